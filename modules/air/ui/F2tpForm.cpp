/*
 * Runs the window in which the yearly form 2-tp (air) is filled, checked and printed for one
 * enterprise, region and year. Data sets of DM2 feed the tabs through one data source per section,
 * and section 2 appears on two tabs. The module-wide CurKODP, CurRegion and CurYear select the
 * rows; changes of year and refills from the inventory end in ReloadSections. Checks and prints
 * take their data sets from the data sources, which lets a statistics print swap in others for a
 * while. The free functions at the end settle the region and make sure DM2 exists before a window
 * is built.
 */
#include "modules/air/ui/F2tpForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"
#include "modules/air/ui/F2tpFormsWnd.h"
#include "modules/air/ui/F2tpPrint.h"
#include "modules/air/ui/GetRegForm.h"
#include "modules/air/ui/NOForm.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/Vubor.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Zero-based tab positions, which follow the order of the NewPage calls in buildGrids. A tab
// inserted before them shifts both.
constexpr int Section2Page = 1;
constexpr int SupplementPage = 5;
constexpr int ActionUpdateInterval = 200;   // ms between the idle updates of the actions
const int FixedSection2Codes[] = {703, 322, 410};

// Qt keeps override cursors on a stack, so each set needs its restore. Tying the pair to a scope
// keeps them matched when a database call throws.
struct TWaitCursor
{
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QAction* NewAction(QWidget* form, const char* name, const QString& caption, const QString& hint = QString())
{
    auto* action = new QAction(caption, form);
    action->setObjectName(QString::fromLatin1(name));
    // The tool tip falls back to the caption, while the status tip stays empty without a hint.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    // Adding the action to the form itself lets its shortcut work even when no menu or toolbar
    // holds it, as with the section actions.
    form->addAction(action);
    return action;
}

// Group captions shared by several headers: the first two by section 1 and the supplement, the
// third by section 2 as well.
const QString BlownOut = QStringLiteral("Выбрасывается без очистки");
const QString Captured = QStringLiteral("Из поступивших на очистку уловлено и обезврежено");
const QString Norms = QStringLiteral("Установл. нормативы выбросов ЗВ на отчетный год в т/год");

// A title carries its printed column number after the last line break. The pointers are kept as
// given, so string literals are expected.
struct TGridColumn
{
    const char* field;
    const char* title;
    int width;
    bool readOnly = false;
};

// A section's grid under its header: the captions of the columns with their numbers, group
// captions spanning the columns they cover. The grid itself shows no titles.
TKVGrid* NewGrid(QWidget* page, const char* name, TDataSource* source, std::initializer_list<TGridColumn> columns,
                 std::vector<THeaderGroup> groups = {})
{
    // The page must already have a layout, which NewPage provides. A group gives the zero-based
    // first column and the number of columns: {BlownOut, 3, 2} on KVGrid1 spans the fourth and
    // fifth, C2 and C3.
    auto* grid = new TKVGrid(page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetShowGlyphs(false);
    QStringList titles;
    for (const TGridColumn& column : columns) {
        TColumn* added = grid->Columns().Add(QString::fromLatin1(column.field));
        titles << QString::fromUtf8(column.title);
        // The column's own title is the part after the last line break, so "Код ЗВ\n1" gives "1";
        // the header gets the whole text.
        added->SetTitle(titles.last().section(QLatin1Char('\n'), -1));
        added->SetWidth(column.width);
        added->SetReadOnly(column.readOnly);
    }
    grid->SetDataSource(source);
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    QWidget* header = NewGroupedHeader(page, titles, groups, 32);
    // eventFilter finds the header by this name, the grid's name plus "Header". Changing one
    // without the other stops the header from following the grid.
    header->setObjectName(QString::fromLatin1(name) + QStringLiteral("Header"));
    page->layout()->addWidget(header);
    page->layout()->addWidget(grid);
    return grid;
}

QWidget* NewPage(QTabWidget* pages, const QString& caption, const QString& heading, const QString& note)
{
    // An empty heading or note adds no label, so the grid moves up. The tab's index is simply its
    // place in the order of calls.
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, page);
        title->setWordWrap(true);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
    }
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    pages->addTab(page, caption);
    return page;
}

}   // namespace

// With start false the controls are built but no section is opened and the year stays blank.
// Sources and actions are created before the toolbars and grids that take their pointers.
TF2tpForm::TF2tpForm(QObject* caller, bool start) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("F2tpForm"));
    setWindowTitle(QStringLiteral("Заполнение данных для формы № 2-тп (воздух)"));
    setMinimumSize(800, 560);
    QVBoxLayout* content = CreateDocPanel();

    // These take addresses inside DM2, so DM2 has to exist before the form is constructed and stay
    // alive until it is gone.
    R1Source = new TDataSource(&DM2->R1Table);
    R2Source = new TDataSource(&DM2->R2Table);
    R3Source = new TDataSource(&DM2->R3Table);
    R4Source = new TDataSource(&DM2->R4Table);
    R5Source = new TDataSource(&DM2->R5Table);

    buildActions();

    ToolBar2 = new QToolBar(DocPanel);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ServiceButton = new QToolButton(ToolBar2);
    ServiceButton->setText(QStringLiteral("Сервис"));
    ServiceButton->setPopupMode(QToolButton::InstantPopup);
    auto* serviceMenu = new QMenu(ServiceButton);
    serviceMenu->addAction(DelAct);
    serviceMenu->addSeparator();
    serviceMenu->addAction(FormAct);
    serviceMenu->addAction(NewYearAct);
    ServiceButton->setMenu(serviceMenu);
    HelpButton = new QToolButton(ToolBar2);
    HelpButton->setText(QStringLiteral("Помощь"));
    HelpButton->setPopupMode(QToolButton::InstantPopup);
    auto* helpMenu = new QMenu(HelpButton);
    helpMenu->addAction(HelpAct);
    helpMenu->addAction(NormDocAct);
    HelpButton->setMenu(helpMenu);
    ToolBar2->addWidget(ServiceButton);
    ToolBar2->addWidget(HelpButton);
    ToolBar2->addAction(CloseAct);
    content->addWidget(ToolBar2);

    ToolBar1 = new QToolBar(DocPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1->addAction(VubAct);
    ToolBar1->addAction(ObSvAct);
    ToolBar1->addAction(ContrAct);
    PrintButton = new QToolButton(ToolBar1);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    auto* printMenu = new QMenu(PrintButton);
    for (QAction* action : {PrintAct, PrintAct2, PrintDop1Act, Vubr5yearAct, PrintKlOpAct})
        printMenu->addAction(action);
    PrintButton->setMenu(printMenu);
    ToolBar1->addWidget(PrintButton);
    ToolBar1->addAction(SumAct);
    content->addWidget(ToolBar1);

    Panel3 = new QWidget(DocPanel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* header = new QHBoxLayout(Panel3);
    header->setContentsMargins(4, 2, 4, 2);
    header->addWidget(new QLabel(QStringLiteral("Субъект РФ"), Panel3));
    RnEdit = new QLineEdit(QStringLiteral("Все"), Panel3);
    RnEdit->setObjectName(QStringLiteral("RnEdit"));
    RnEdit->setReadOnly(true);
    header->addWidget(RnEdit, 1);
    RegButton = new QToolButton(Panel3);
    RegButton->setDefaultAction(RegAct);
    RegButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header->addWidget(RegButton);
    header->addWidget(new QLabel(QStringLiteral("Год"), Panel3));
    YearEdit = new QLineEdit(Panel3);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setFixedWidth(60);
    header->addWidget(YearEdit);
    content->addWidget(Panel3);

    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setAlignment(Qt::AlignCenter);
    YearLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    content->addWidget(YearLabel);

    // Creates PageControl1, which the next line puts into the layout.
    buildGrids();
    content->addWidget(PageControl1, 1);

    // textEdited fires for typing but not for setText, while editingFinished also fires when focus
    // just passes through. The flag keeps such a pass, or a year set by code, from reloading the
    // sections.
    connect(YearEdit, &QLineEdit::textEdited, this, [this] { yearEdited_ = true; });
    connect(YearEdit, &QLineEdit::editingFinished, this, [this] {
        if (yearEdited_)
            YearEditExit();
    });
    // Connected after the pages are added, so building them causes no update. A tab change
    // refreshes the actions at once instead of at the next tick.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { UpdateActions(); });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TF2tpForm::UpdateActions);
    idle->start(ActionUpdateInterval);

    // Decided once for the life of the window, unlike the states that UpdateActions keeps current.
    PrintDop1Act->setVisible(!WindowKODP().isEmpty());
    if (!start)
        return;
    // The order matters: the report year is settled first, then shown in the edit, and
    // ReloadSections reads it back from the edit. An edit still blank would give year 0 and leave
    // the sections closed.
    TDM2::InitReportYear();
    YearEdit->setText(QString::number(CurYear));
    PageControl1->setCurrentIndex(0);
    ReloadSections();
    setWindowState(windowState() | Qt::WindowMaximized);
    showRegionName();
    UpdateActions();
}

TF2tpForm::~TF2tpForm()
{
    for (TDataSource* source : {R1Source, R2Source, R3Source, R4Source, R5Source})
        delete source;
}

void TF2tpForm::buildActions()
{
    VubAct = NewAction(this, "VubAct", QStringLiteral("Выбор ЗВ"), QStringLiteral("Выбор загрязняющего вещества"));
    DelAct = NewAction(this, "DelAct", QStringLiteral("Удалить запись"), QStringLiteral("Удалить запись"));
    FormAct = NewAction(this, "FormAct", QStringLiteral("Сформировать из инвентаризации"));
    NewYearAct = NewAction(this, "NewYearAct", QStringLiteral("Перенос на следующий год"));
    RegAct = NewAction(this, "RegAct", QStringLiteral("..."), QStringLiteral("Изменение субъекта РФ"));
    RegAct->setIconText(QStringLiteral("…"));
    SumAct = NewAction(this, "SumAct", QStringLiteral("Суммировать"), QStringLiteral("Сводная форма по подразделениям"));
    ObSvAct = NewAction(this, "ObSvAct", QStringLiteral("Информация"), QStringLiteral("Общие сведения о природопользователе"));
    ContrAct = NewAction(this, "ContrAct", QStringLiteral("Контроль"), QStringLiteral("Контроль правильности заполнения формы"));
    PrintAct = NewAction(this, "PrintAct", QStringLiteral("Форма 2-тп (воздух)"), QStringLiteral("Печать формы 2ТП"));
    PrintAct2 = NewAction(this, "PrintAct2", QStringLiteral("Форма 2-тп (воздух) для статистики"));
    PrintDop1Act = NewAction(this, "PrintDop1Act", QStringLiteral("Выбросы ЗВ их очистка и утилизация"));
    Vubr5yearAct = NewAction(this, "Vubr5yearAct", QStringLiteral("Выбросы за 5 лет"));
    PrintKlOpAct = NewAction(this, "PrintKlOpAct", QStringLiteral("Загрязняющие вещества по классам опасности"));
    HelpAct = NewAction(this, "HelpAct", QStringLiteral("Руководство пользователя"));
    NormDocAct = NewAction(this, "NormDocAct", QStringLiteral("Нормативная документация"));
    CloseAct = NewAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"));

    connect(VubAct, &QAction::triggered, this, &TF2tpForm::VubActExecute);
    connect(DelAct, &QAction::triggered, this, &TF2tpForm::DelActExecute);
    connect(FormAct, &QAction::triggered, this, &TF2tpForm::FormActExecute);
    connect(NewYearAct, &QAction::triggered, this, &TF2tpForm::NewYearActExecute);
    connect(RegAct, &QAction::triggered, this, &TF2tpForm::RegActExecute);
    connect(SumAct, &QAction::triggered, this, &TF2tpForm::SumActExecute);
    // The form raises itself afterwards because the other window may have left it behind.
    connect(ObSvAct, &QAction::triggered, this, [this] {
        EditNatureUser(WindowKODP());
        raise();
        activateWindow();
    });
    connect(ContrAct, &QAction::triggered, this, &TF2tpForm::ShowControlReport);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(0); });
    connect(PrintAct2, &QAction::triggered, this, [this] { PrintActExecute(1); });
    connect(PrintDop1Act, &QAction::triggered, this, [] { PrintReportByName(QStringLiteral("2TPVD1.DBR")); });
    connect(Vubr5yearAct, &QAction::triggered, this, [this] {
        // The template depends on whether the window has an enterprise, tested at the moment of
        // the click.
        PrintReportByName(WindowKODP().isEmpty() ? QStringLiteral("Vubr5year.dbr") : QStringLiteral("Vubr5year_pr.dbr"));
    });
    connect(PrintKlOpAct, &QAction::triggered, this, [] { PrintReportByName(QStringLiteral("ListZVKlOp.dbr")); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\f2tp"), QString()); });
    connect(NormDocAct, &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("336\\Instr2tpv.html")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // Alt+1 to Alt+5 open the section tabs; for section 3 this is Key_0 + 3 and tab index 2. The
    // supplement gets no shortcut.
    for (int section = 1; section <= 5; ++section) {
        QAction* page = NewAction(this, "", QString(), QString());
        page->setObjectName(QStringLiteral("Action%1").arg(section));
        page->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + section)));
        // PageControl1 does not exist yet at this point. The lambda captures the form and reads
        // the member when triggered, so that does no harm.
        connect(page, &QAction::triggered, this, [this, section] { PageControl1->setCurrentIndex(section - 1); });
    }
}

void TF2tpForm::buildGrids()
{
    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    QWidget* page = NewPage(PageControl1, QStringLiteral("Раздел 1"),
                            QStringLiteral("Выбросы загрязняющих веществ в атмосферу, их очистка и утилизация"),
                            QStringLiteral("Коды загрязняющих веществ указаны по перечню кодов веществ, загрязняющих "
                                           "атмосферный воздух, 2008 г.; код по ОКЕИ: тонн-168 "));
    // Field names do not follow the printed numbers throughout: C9 stands under number 8 and C10
    // under 9. Section 2 differs too, with C4 under 3. Go by the field when changing a column.
    KVGrid1 = NewGrid(page, "KVGrid1", R1Source,
                      {{"CA", "№ строки\nА", 40, true}, {"C1", "Код ЗВ\n1", 45},
                       {"CB", "Наименование загрязняющего вещества\nБ", 220}, {"C2", "всего\n2", 75},
                       {"C3", "в том числе от орг. источн. загрязн.\n3", 75},
                       {"C4", "Поступило на очистные сооружения всего\n4", 80}, {"C5", "всего\n5", 75},
                       {"C6", "из них утилизиро- вано\n6", 70},
                       {"C7", "Всего выброшено в атмосферу ЗВ за отчетный год\n7", 85},
                       {"C9", "предельно допустимый выброс (ПДВ)\n8", 60}, {"C10", "временно согласов. выброс (ВСВ)\n9", 60}},
                      {{BlownOut, 3, 2}, {Captured, 6, 2}, {Norms, 9, 2}});

    page = NewPage(PageControl1, QStringLiteral("Раздел 2"),
                   QStringLiteral("Выброс в атмосферу специфических загрязняющих веществ"),
                   QStringLiteral("В разделе указываются все загрязняющие вещества, кроме диоксида серы, оксида "
                                  "углерода и оксидов азота"));
    KVGrid2 = NewGrid(page, "KVGrid2", R2Source,
                      {{"CA", "№ строки\nА", 40, true}, {"C1", "Код ЗВ\n1", 60},
                       {"CB", "Наименование загрязняющего вещества\nБ", 300, true},
                       {"C2", "Выброшено в атмосферу за отчетный год\n2", 100},
                       {"C4", "предельно допустимый выброс (ПДВ)\n3", 90}, {"C5", "временно согласов. выброс (ВСВ)\n4", 90}},
                      {{Norms, 4, 2}});

    page = NewPage(PageControl1, QStringLiteral("Раздел 3"), QStringLiteral("Источники загрязнения атмосферы"), QString());
    KVGrid3 = NewGrid(page, "KVGrid3", R3Source,
                      {{"CA", "№ строки\nА", 40, true}, {"CB", "Наименование\nБ", 280}, {"C1", "всего\n1", 100},
                       {"C2", "из них организованных\n2", 100}, {"C3", "Разрешенный выброс, т\n3", 100},
                       {"C4", "Фактически выброшено, т\n4", 100}},
                      {{QStringLiteral("Количество источников на конец отчетного года"), 2, 2}});

    page = NewPage(PageControl1, QStringLiteral("Раздел 4"),
                   QStringLiteral("Выполнение мероприятий по уменьшению выбросов загрязняющих веществ в атмосферу"),
                   QStringLiteral("Уменьшение выбросов указывается со знаком минус"));
    KVGrid4 = NewGrid(page, "KVGrid4", R4Source,
                      {{"CA", "№ строки\nА", 40, true}, {"CB", "Производство, оборудование\nБ", 160},
                       {"CC", "наименование\nВ", 160}, {"C1", "группа\n1", 60}, {"C2", "выполнено\n2", 60},
                       {"C3", "в отчетном году\n3", 90}, {"C4", "в предыдущем году\n4", 90},
                       {"C5", "ожидаемое\n5", 90}, {"C6", "фактическое\n6", 90}},
                      {{QStringLiteral("Мероприятия, предусмотренные в отчетном году"), 2, 3},
                       {QStringLiteral("Затраты на выполнение мероприятий, тыс. руб."), 5, 2},
                       {QStringLiteral("Уменьшение выбросов ЗВ в атмосферу, т/год"), 7, 2}});
    // Shares the data source with the grid, so it shows and edits the full CC text of the grid's
    // current row, which a narrow cell would cut.
    MemoCC = new TDBMemo(page);
    MemoCC->setObjectName(QStringLiteral("MemoCC"));
    MemoCC->SetDataSource(R4Source);
    MemoCC->SetDataField(QStringLiteral("CC"));
    MemoCC->setFixedHeight(60);
    page->layout()->addWidget(MemoCC);

    page = NewPage(PageControl1, QStringLiteral("Раздел 5"),
                   QStringLiteral("Выбросы загрязняющих веществ в атмосферный воздух от отдельных групп источников "
                                  "загрязнения"),
                   QString());
    KVGrid5 = NewGrid(page, "KVGrid5", R5Source,
                      {{"CA", "№ строки\nА", 40, true}, {"C1", "Код ЗВ\n1", 60}, {"C2", "Наименование ЗВ\n2", 260},
                       {"C3", "от сжигания топлива для выработки электро- и теплоэнергии\n3", 120},
                       {"C4", "от технологических и других процессов\n4", 120}},
                      {{QStringLiteral("Выброшено в атмосферный воздух, т"), 3, 2}});

    page = NewPage(PageControl1, QStringLiteral("Дополнение к разделу 2"), QString(), QString());
    // Bound to the same source as KVGrid2, so both tabs have one current row and a value changed
    // on one appears on the other.
    KVGrid6 = NewGrid(page, "KVGrid6", R2Source,
                      {{"C1", "Код ЗВ\n1", 60, true}, {"CB", "Наименование загрязняющего вещества\nБ", 220},
                       {"C62", "всего\n2", 80}, {"C63", "в том числе от орг. источн. загрязн.\n3", 80},
                       {"C64", "Поступило на очистные сооружения всего\n4", 80}, {"C65", "всего\n5", 80},
                       {"C66", "из них утилизиро- вано\n6", 80},
                       {"C2", "Всего выброшено в атмосферу ЗВ за отчетный год\n7", 80},
                       {"C4", "предельно допустимый выброс (ПДВ)\n8", 70}, {"C5", "временно согласов. выброс (ВСВ)\n9", 70},
                       {"SOST", "Агрегатное состояние\n10", 40, true}},
                      {{BlownOut, 2, 2}, {Captured, 5, 2}, {Norms, 8, 2}});
    // Key presses reach the grid itself, while the width available to the columns changes with its
    // viewport. Hence the filter is installed on two kinds of object.
    for (TKVGrid* grid : {KVGrid2, KVGrid6})
        grid->installEventFilter(this);
    for (TKVGrid* grid : {KVGrid1, KVGrid2, KVGrid3, KVGrid4, KVGrid5, KVGrid6})
        grid->viewport()->installEventFilter(this);
}

QWidget* TF2tpForm::addPage(const QString& caption, const QString& heading, const QString& note)
{
    return NewPage(PageControl1, caption, heading, note);
}

QString TF2tpForm::WindowKODP() const
{
    return CurKODP;
}

QString TF2tpForm::WindowReg() const
{
    return CurRegion;
}

void TF2tpForm::showRegionName()
{
    if (CurRegion.isEmpty()) {
        RnEdit->setText(QStringLiteral("Все"));
        return;
    }
    // This also updates the module-wide CurRegionName. If the classifier has no such region, the
    // edit shows the code instead of a blank.
    CurRegionName = DM->GetSQL(QStringLiteral("select name from klreg where kod=:KOD"), {CurRegion});
    RnEdit->setText(CurRegionName.isEmpty() ? CurRegion : CurRegionName);
}

void TF2tpForm::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    UpdateActions();
}

// Enter in the code or name column of section 2 or its supplement opens the pollutant picker; the
// headers follow their grids' columns.
bool TF2tpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == KVGrid2 || watched == KVGrid6)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* grid = static_cast<TKVGrid*>(watched);
        const TField* field = grid->SelectedField();
        // While a cell editor is open, Enter belongs to the editor and is passed on.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !grid->EditorMode() && field &&
            (field->FieldName == QLatin1String("C1") || field->FieldName == QLatin1String("CB"))) {
            // VubActExecute does nothing when its action is disabled, and that state may be up to
            // one timer interval old, so it is refreshed first.
            UpdateActions();
            VubActExecute();
            // The key is used up here; otherwise the grid would handle Enter as well.
            return true;
        }
    }
    if (event->type() == QEvent::Resize)
        for (TKVGrid* grid : {KVGrid1, KVGrid2, KVGrid3, KVGrid4, KVGrid5, KVGrid6})
            if (watched == grid->viewport())
                LayOutGroupedHeader(grid->parentWidget()->findChild<QWidget*>(grid->objectName() + QStringLiteral("Header")), grid);
    return TVestraForm::eventFilter(watched, event);
}

// ---- sections ----

void TF2tpForm::ReloadSections()
{
    YearLabel->setText(GetModuleCaption());
    bool read = false;
    // Text that is not a number gives year 0, for which openSection closes the data sets and opens
    // nothing.
    const int year = YearEdit->text().trimmed().toInt(&read);
    SetYearPR(read ? year : 0);
    openSection(DM2->R1Table, 1, 9);
    DM2->R2Table.CanInsert = !ReadOnlyMode;
    openSection(DM2->R2Table, 2, 3);
    // openSection leaves inserting forbidden when it returns. Section 2 is the one where the user
    // adds pollutants, so the permission is given back after the call.
    DM2->R2Table.CanInsert = !ReadOnlyMode;
    openSection(DM2->R3Table, 3, 3);
    openSection(DM2->R4Table, 4, 5);
    openSection(DM2->R5Table, 5, 5);
    // Set again because SetYearPR may have changed the year after the first caption was made.
    YearLabel->setText(GetModuleCaption());
}

void TF2tpForm::openSection(TkvIBDataSet& dataSet, int number, int rowCount)
{
    dataSet.DisableControls();
    // Runs on each way out, including an exception: the first row becomes current, the controls
    // are enabled again and inserting is closed. A caller that wants inserting must allow it
    // afterwards.
    auto enable = qScopeGuard([&] {
        if (dataSet.Active())
            dataSet.First();
        dataSet.EnableControls();
        dataSet.CanInsert = false;
    });
    dataSet.Close();
    // Without an enterprise or a year the section stays closed, so the grid is empty and no blank
    // lines are written for an unknown key.
    if (WindowKODP().isEmpty() || CurYear == 0)
        return;
    // Needed for the Append calls below; the guard takes it back at the end.
    dataSet.CanInsert = !ReadOnlyMode;
    dataSet.Open();
    // Existing lines are never topped up: a section with one row left stays at one. In read-only
    // mode an empty section stays empty.
    if (ReadOnlyMode || !dataSet.IsEmpty())
        return;
    for (int i = 1; i <= rowCount; ++i) {
        dataSet.Append();
        dataSet.FieldByName(QStringLiteral("CA"))->SetAsInteger(100 * number + i);
        dataSet.FieldByName(QStringLiteral("KODP"))->SetAsString(WindowKODP());
        dataSet.FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
        // Section 2 lines need their pollutant code from the start; i counts from 1 and the array
        // from 0.
        if (number == 2)
            dataSet.FieldByName(QStringLiteral("C1"))->SetAsInteger(FixedSection2Codes[i - 1]);
        dataSet.Post();
    }
}

void TF2tpForm::UseStatisticsSources()
{
    // The two arrays are paired by index. Section 4 has no statistics data set in this list and
    // keeps its usual one.
    TkvIBDataSet* statistics[] = {&DM2->R1TableStat, &DM2->R2TableStat, &DM2->R3TableStat, &DM2->R5TableStat};
    TDataSource* sources[] = {R1Source, R2Source, R3Source, R5Source};
    for (int i = 0; i < 4; ++i) {
        // Controls stay disabled on return, so the grids do not repaint with the statistics rows.
        // PrintForm enables them again when it puts the former data sets back.
        statistics[i]->DisableControls();
        statistics[i]->Close();
        statistics[i]->Open();
        sources[i]->SetDataSet(statistics[i]);
    }
}

// ---- actions ----

void TF2tpForm::UpdateActions()
{
    const int page = PageControl1->currentIndex();
    // A pollutant can be picked for section 2 or its supplement, and just when an enterprise and a
    // year exist to own the row.
    VubAct->setEnabled(!ReadOnlyMode && !WindowKODP().isEmpty() && CurYear > 0 &&
                       (page == Section2Page || page == SupplementPage));
    const TDataSet* section2 = R2Source->DataSet();
    // Starting from true keeps deletion off when section 2 is closed or empty.
    bool fixedRow = true;
    if (section2 && section2->Active() && !section2->IsEmpty()) {
        const int code = section2->FieldByName(QStringLiteral("C1"))->AsInteger();
        // The same codes as in FixedSection2Codes; the two lists have to change together, or a
        // line created by openSection could be deleted.
        fixedRow = code == 410 || code == 322 || code == 703;
    }
    // The supplement shows the same rows, but deleting is offered on the section 2 tab alone.
    DelAct->setEnabled(!ReadOnlyMode && page == Section2Page && !fixedRow);
    FormAct->setVisible(AppType != 2);
    FormAct->setEnabled(!ReadOnlyMode);
    NewYearAct->setEnabled(!ReadOnlyMode);
    RegAct->setVisible(!ReadOnlyMode);
    SumAct->setEnabled(currentRowHasSubdivisions());
}

bool TF2tpForm::currentRowHasSubdivisions()
{
    // The code comes from the current row of section 1 if that data set is open, not empty and has
    // a KODP field, otherwise from the window's enterprise.
    const TDataSet* section1 = R1Source->DataSet();
    const TField* kodp = section1 && section1->Active() ? section1->FindField(QStringLiteral("KODP")) : nullptr;
    const QString code = kodp && !section1->IsEmpty() ? kodp->AsString() : WindowKODP();
    // UpdateActions runs at each tick, so the database is asked again just when the code differs
    // from the last one. Until then the stored answer is used.
    if (code != subdivisionsCode_) {
        subdivisionsCode_ = code;
        hasSubdivisions_ = !code.isEmpty() && DM->HasSubdivisions(code);
    }
    return hasSubdivisions_;
}

void TF2tpForm::VubActExecute()
{
    // eventFilter calls this directly and so bypasses the action's own enabled state.
    if (!VubAct->isEnabled())
        return;
    TKVGrid* grid = PageControl1->currentIndex() == SupplementPage ? KVGrid6 : KVGrid2;
    // With the cursor in the name column the list is ordered by its second column, the name;
    // otherwise by the code. Codes 301, 330 and 337 are left out of the list.
    const bool byName = grid->SelectedField() && grid->SelectedField()->FieldName == QLatin1String("CB");
    TLookupList* list = MakeLookupList(
        R2Source, QStringLiteral("C1,KDZV"), QStringLiteral("KDZV;NAMEK"), nullptr, QString(), false,
        QStringLiteral("select kdzv,namek from klzav where not kdzv in (301, 330, 337) order by ") +
            (byName ? QStringLiteral("2") : QStringLiteral("1")),
        QStringLiteral("Код ЗВ,Наименование ЗВ"));
    // The list may come back null, and then nothing opens. The grid passed is the one on the
    // visible tab.
    if (list)
        list->DropDown(grid, DM2->R2Table.FieldByName(QStringLiteral("C1")), QString());
}

void TF2tpForm::DelActExecute()
{
    // The current row may have changed since the last tick, so the test that protects the fixed
    // rows is made anew before asking.
    UpdateActions();
    if (!DelAct->isEnabled())
        return;
    if (QMessageBox::question(this, QString(), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        DM2->R2Table.Delete();
}

void TF2tpForm::FormActExecute()
{
    if (QMessageBox::question(this, QStringLiteral("Внимание"),
                              QStringLiteral("Старые данные будут удалены. Сформировать форму, \n"
                                             "используя данные инвентаризации отчетного года?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    {
        // The inner block ends the wait cursor before the reload. The commit follows the fifth
        // procedure, so an exception in an earlier one skips it and the form is not committed half
        // rebuilt.
        const TWaitCursor wait;
        for (int section = 1; section <= 5; ++section)
            DM->ExecQuerySQL(QStringLiteral("execute procedure p2tpr%1(:YEAR_, :KODP, :REG)").arg(section),
                             {CurYear, WindowKODP(), WindowReg()});
        // A retaining commit keeps the transaction context open, so data sets on this transaction
        // need not be reopened because of the commit itself.
        DM->MainTR.CommitRetaining();
    }
    // The procedures change the tables behind the open data sets, so the sections have to be read
    // again to show the result.
    ReloadSections();
}

void TF2tpForm::NewYearActExecute()
{
    // The base is the year in the edit: 2022 there makes 2023 current, and the query receives 2023
    // as YEAR_.
    SetYearPR(YearEdit->text().trimmed().toInt() + 1);
    DM2->NewYearSQL.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    DM2->NewYearSQL.ParamByName(QStringLiteral("KODP")).SetAsString(WindowKODP());
    DM2->NewYearSQL.ExecQuery();
    DM->MainTR.CommitRetaining();
    // The edit must hold the new year before the reload, because ReloadSections takes the year
    // from it and would otherwise return to the old one. Setting it in code does not raise
    // yearEdited_.
    YearEdit->setText(QString::number(CurYear));
    ReloadSections();
}

bool TF2tpForm::YearEditExit()
{
    // Cleared before anything else, so the focus change caused by the error message does not start
    // the check a second time.
    yearEdited_ = false;
    int calendarYear = QDate::currentDate().year();
    // A computer clock set to 2000 or earlier would leave almost no valid year, so the upper limit
    // never falls below 2001.
    if (calendarYear <= 2000)
        calendarYear = 2001;
    bool read = false;
    const int year = YearEdit->text().trimmed().toInt(&read);
    // Years from 2000 to the calendar year pass: with the clock in 2024, 2024 is taken and 2025
    // refused. On refusal the sections and CurYear stay as they were.
    if (!read || year < 2000 || year > calendarYear) {
        ShowError(QStringLiteral("Неверный год"), this);
        YearEdit->setFocus();
        return false;
    }
    SetYearPR(year);
    ReloadSections();
    return true;
}

void TF2tpForm::RegActExecute()
{
    const TDataSet* section1 = R1Source->DataSet();
    QString current = CurRegion;
    // The region stored in the rows takes precedence over the module's current one, since the rows
    // are what will be moved.
    if (section1->Active() && !section1->IsEmpty())
        current = section1->FieldByName(QStringLiteral("REG"))->AsString();
    const QString region = PickF2tpRegion(this, WindowKODP(), current);
    // Choosing the same region must stop here: MoveToRegion begins by deleting the target region's
    // rows, which would then be the form's own.
    if (region.isEmpty() || region == current)
        return;
    const QString filled =
        DM->GetSQL(QStringLiteral("select c2 from f2tpr1 where year_=:YEAR_ and kodp=:KODP and reg=:REG and ca=101"),
                   {CurYear, WindowKODP(), region});
    if (filled.toDouble() > 0 &&
        QMessageBox::question(this, QStringLiteral("Внимание"),
                              QStringLiteral("В выбранном регионе уже есть заполненная форма! Заменить старые данные?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    MoveToRegion(region);
}

void TF2tpForm::MoveToRegion(const QString& region)
{
    // Moves the open rows to another region instead of copying them. The region passed must differ
    // from the one the rows carry, because whatever is stored under it is deleted first.
    SetCurrentRegion(region);
    showRegionName();
    // In read-only mode the current region changes, but no rows are touched.
    if (ReadOnlyMode)
        return;
    for (int section = 1; section <= 5; ++section) {
        TkvIBDataSet& dataSet = DM2->Section(section);
        // The deletion goes before the rows are marked with the new region; done afterwards it
        // would remove the rows just moved.
        DM->ExecSQL(QStringLiteral("delete from %1 where year_=:YEAR_ and kodp=:KODP and reg=:REG").arg(dataSet.Tablename()),
                    {CurYear, WindowKODP(), region});
        // A closed section has no rows to move, though the target region's rows are deleted for it
        // as well.
        if (!dataSet.Active())
            continue;
        // Keeps the select's REG parameter equal to the region the rows are about to get.
        dataSet.Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
        // The walk through the rows would otherwise make the bound grid scroll and repaint at each
        // step.
        dataSet.DisableControls();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            dataSet.Edit();
            dataSet.FieldByName(QStringLiteral("REG"))->SetAsString(region);
            dataSet.Post();
        }
        dataSet.First();
        dataSet.EnableControls();
    }
}

void TF2tpForm::SumActExecute()
{
    const QString region = CurRegion;
    // The list works on the wider region given by the first two characters, so 3601 becomes 36
    // until ShowF2tpFormsList returns.
    if (region.size() > 2) {
        SetCurrentRegion(region.left(2));
        DM->LoadEnterpriseName();
    }
    auto restore = qScopeGuard([region] {
        // Comparing with the region saved at the start also undoes a change made while the list
        // was open. The enterprise name is loaded again together with the region.
        if (CurRegion != region) {
            SetCurrentRegion(region);
            DM->LoadEnterpriseName();
        }
    });
    ShowF2tpFormsList();
}

// ---- checks and prints ----

TF2tpSections TF2tpForm::checkSections()
{
    // The card goes into the result as PrTable, so it is refreshed before each check. The sections
    // come from the data sources, so what is checked is what the window shows; section 4 takes no
    // part.
    DM2->RefreshFactoryCard();
    return {&DM2->PrTable, R1Source->DataSet(), R2Source->DataSet(), R3Source->DataSet(), R5Source->DataSet()};
}

void TF2tpForm::Validate()
{
    // Remarks passed as text are shown as warnings and the check goes on. A failed check leaves as
    // T2tpException, which the caller has to catch.
    ValidateF2tp(checkSections(), [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("Внимание"), text); });
}

void TF2tpForm::ShowControlReport()
{
    PrintF2tpControlReport(checkSections(), false);
}

void TF2tpForm::PrintActExecute(int kind)
{
    try {
        // Nothing is printed while the form has an error: the user gets the message and then the
        // control report instead.
        Validate();
    } catch (const T2tpException& failed) {
        QMessageBox::warning(this, QStringLiteral("Ошибка заполнения формы"), failed.Message);
        ShowControlReport();
        return;
    }
    // Kind 1 is the statistics print. Its nitrogen oxide step comes before the data sources are
    // switched, since it reads the ordinary section 2, and a false result cancels the print.
    if (kind == 1 && !PrepareNitrogenOxide())
        return;
    PrintForm(kind);
}

void TF2tpForm::PrintForm(int kind)
{
    TDataSource* sources[] = {R1Source, R2Source, R3Source, R5Source};
    // Taken before any switch, so the guard knows what to put back.
    TDataSet* remembered[] = {R1Source->DataSet(), R2Source->DataSet(), R3Source->DataSet(), R5Source->DataSet()};
    auto restore = qScopeGuard([&] {
        for (int i = 0; i < 4; ++i) {
            // A source that was not switched is left alone, so the guard suits both kinds. It also
            // works when the print throws, and it balances the DisableControls made in
            // UseStatisticsSources.
            if (sources[i]->DataSet() != remembered[i]) {
                sources[i]->DataSet()->EnableControls();
                sources[i]->SetDataSet(remembered[i]);
            }
        }
    });
    if (kind == 1)
        UseStatisticsSources();
    DM2->RefreshFactoryCard();
    // The data sets are asked for after the switch, so for kind 1 the report gets the statistics
    // ones. Section 4 is the same in both kinds.
    PrintF2tpReport({&DM2->PrTable, R1Source->DataSet(), R2Source->DataSet(), R3Source->DataSet(),
                     R4Source->DataSet(), R5Source->DataSet()},
                    kind, false);
}

bool TF2tpForm::PrepareNitrogenOxide()
{
    TDataSet* section2 = R2Source->DataSet();
    // The list stays empty if no row has code 304, which is told apart from a row whose values are
    // zero.
    QVariantList oxide;
    section2->DisableControls();
    for (section2->First(); !section2->Eof(); section2->Next())
        if (section2->FieldByName(QStringLiteral("C1"))->AsInteger() == 304) {
            oxide = {section2->FieldByName(QStringLiteral("C2"))->AsFloat(),
                     section2->FieldByName(QStringLiteral("C4"))->AsFloat(),
                     section2->FieldByName(QStringLiteral("C5"))->AsFloat()};
            // The first matching row is used; a further row with the same code is not added to it.
            break;
        }
    // The search moved the cursor, so the data set is returned to its first row and not to the one
    // the user was on.
    section2->First();
    section2->EnableControls();
    // No such row, or no positive emission in C2, leaves nothing to ask: the print may go on. With
    // C2 at 1.5 the edit window opens, and its answer decides.
    if (oxide.isEmpty() || oxide[0].toDouble() <= 0)
        return true;
    return EditNitrogenOxide(this, oxide[0].toDouble(), oxide[1].toDouble(), oxide[2].toDouble());
}

// ---- the shell's entries ----

bool FindF2tpRegion()
{
    // An exact match leaves the current region as it is. Otherwise the lowest code that starts
    // with it becomes current: with 36 set and 3602 and 3601 present, 3601 is taken. False means
    // that the enterprise has no entry there, and both callers stop.
    QString region;
    DM->GetQuerySQL(QStringLiteral("select ngdu from spisokkr where kodp=:KODP and ngdu=:REG"), region,
                    {CurKODP, CurRegion});
    if (!region.isEmpty())
        return true;
    DM->GetQuerySQL(QStringLiteral("select first 1 ngdu from spisokkr where kodp=:KODP and ngdu starting with :REG "
                                   "order by ngdu"),
                    region, {CurKODP, CurRegion});
    if (region.isEmpty())
        return false;
    SetCurrentRegion(region);
    // Name and enterprise are loaded again because both were read for the shorter region code.
    CurRegionName = DM->GetSQL(QStringLiteral("select name from klreg where kod=:KOD"), {region});
    DM->LoadEnterpriseName();
    return true;
}

void ShowF2tpAirWindow()
{
    if (!FindF2tpRegion())
        return;
    // An existing DM2 is used and left alone; a new one lasts until the function ends. It is
    // declared before the window, so the window, whose data sources point into DM2, is destroyed
    // first. Nothing here assigns DM2, so the TDM2 constructor has to.
    std::unique_ptr<TDM2> created(DM2 ? nullptr : new TDM2);
    auto window = std::make_unique<TF2tpForm>();
    FreeMessageWindow();
    window->raise();
    window->activateWindow();
    window->exec();
}

void DeleteF2tpAirData()
{
    // This table is cleared by the enterprise code alone, the ones below just for the current year
    // and region.
    DM->ExecQuerySQL(QStringLiteral("delete from f2tp where nucode=:KODP"), {CurKODP});
    for (const char* table : {"f2tpr1", "f2tpr2", "f2tpr3", "f2tpr4", "f2tpr5", "f2tpr1no", "f2tpr3no", "f2tpr5no"})
        DM->ExecQuerySQL(QStringLiteral("delete from %1 where kodp=:KODP and year_=:YEAR_ and reg=:REG")
                             .arg(QString::fromLatin1(table)),
                         {CurKODP, CurYear, CurRegion});
    // One commit after the last table, so an exception on the way leaves the deletions
    // uncommitted.
    DM->MainTR.CommitRetaining();
}

bool CheckF2tpAirForExport()
{
    if (!FindF2tpRegion())
        return false;
    // Declared before the window for the same reason as in ShowF2tpAirWindow: locals are destroyed
    // in reverse order.
    std::unique_ptr<TDM2> created(DM2 ? nullptr : new TDM2);
    // The window is never shown; it is built for its data sources and checks. False stands both
    // for a region not found, which brings no message here, and for a failed check.
    TF2tpForm window;
    try {
        window.Validate();
        return true;
    } catch (const T2tpException& failed) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка заполнения формы"), failed.Message);
        // The box has no parent, since the form is not on the screen, so this flag keeps it from
        // opening behind other windows.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        window.ShowControlReport();
        return false;
    }
}
