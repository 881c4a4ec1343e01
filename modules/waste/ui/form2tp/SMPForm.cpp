/*
 * Runs a modal window where one enterprise's small business waste report is filled, checked,
 * printed, moved, copied and cleared. Enterprise, region and year live in the shared WS, so a
 * change of region or year is followed by LoadReport, which reopens the report lines. Scrolling
 * those lines runs currentWasteChanged, which reopens the four transfer tables for the current
 * line. Two flags steer the data set hooks: loading_ silences the scroll reaction during a load,
 * and NewLineGuard refuses inserts outside the adding methods. The hooks also give new rows their
 * keys and commit after a post or delete.
 */
#include "modules/waste/ui/form2tp/SMPForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpFill.h"
#include "modules/waste/core/form2tp/F2tpRules.h"
#include "modules/waste/core/form2tp/FkkoDecoding.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/form2tp/CheckSheet.h"
#include "modules/waste/ui/form2tp/F2tpFormsWnd.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/form2tp/SMPAcceptorWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace waste {

namespace {

const QString SmpJournalTask = QStringLiteral("5015");
const QString SmpCheckTemplate = QStringLiteral("Test2ТП(отходы).dbr");
// Written to PQ of new lines and passed to the fill, copy and clear routines. The queries in
// LoadReport spell the same value as GNV(PQ) = 7, so the two have to change together.
constexpr int SmpKind = 7;
// Sheet rows used by CheckReport: the card's messages go in row 2, and the wastes that fail follow
// from row 3 in pairs of rows.
constexpr int SmpCardRow = 2;
constexpr int SmpFirstRow = 3;

// The amount lines of the form: field and caption, page by page.
struct TSmpAmount
{
    // Name of the O2TPR1 field. It is also the key under which addAmount keeps the editor in
    // AmountEdits.
    const char* Field;
    // The source text holds Cyrillic, so buildWastePanel decodes it with fromUtf8, unlike the
    // field name.
    const char* Caption;
};
// The order here is the order of the rows on the page. buildWastePanel looks for NALOTX by name
// and puts the previous year's balance directly under it.
const TSmpAmount FirstPageAmounts[] = {
    {"NALOTX", "(0) Остаток на начало года, т:"},
    {"FACTOB", "(1) Образовано, т:"},
    {"KOLOTX", "(2) Получено от других юридических и физических лиц, всего, т:"},
    {"KOLOTX1", "в т.ч. (2.1) на использование, т:"},
    {"KOLOTX2", "(2.2) на обезвреживание, т:"},
    {"KOLOTX3", "(2.3) на хранение, т:"},
    {"KOLOTX4", "(2.4) на захоронение, т:"},
    {"ISPOTX", "(3) Использовано, т"},
    {"SOTX", "(4) Обезврежено, т"},
    {"OBRAZM", "(5) Направлено на захоронение на собственные объекты захоронения отходов, всего:, т"},
    {"OBRAZMHR", "в т.ч. (5.1) собственных отходов, т:"},
    {"OBRAZMZAH", "(5.2) отходов, принятых без отчуждения права собственности:, т:"},
};
const TSmpAmount SecondPageAmounts[] = {
    {"DRPRED", "(6) Направлено на хранение на собственные объекты хранения отходов, всего, т:"},
    {"DRPREDISP", "(6.1) в т.ч.: собственных отходов, т:"},
    {"DRPREDOB", "(6.2) отходов, принятых без отчуждения права собственности, т:"},
};
// Indexed by the zero-based table number used for Transfers, TransferSources and TransferGrids.
// The stored TYPE_ is one higher, so the caption "(9)" at index 2 belongs to rows with TYPE_ = 3.
const char* const TransferCaptions[] = {"(7) Передано на использование:", "(8) Передано на обезвреживание:",
                                        "(9) Передано на захоронение:", "(10) Передано на хранение:"};

// Asks a question and returns true for Yes alone: No, Cancel and closing the box all count as a
// refusal, so callers need no separate cancel branch.
bool AskSmp(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The window is raised again after the box has gone. The cast gives null for a parent that is
    // not a TVestraForm, and then nothing is raised.
    if (auto* window = qobject_cast<TVestraForm*>(parent))
        window->SetToTop();
    return yes;
}

// Makes an editor bound to one field of the source's current row. The object name comes from the
// field, so KTV gives "KTVEdit".
TDBEdit* SmpEdit(QWidget* parent, TDataSource* source, const QString& field, bool readOnly)
{
    auto* edit = new TDBEdit(parent);
    edit->setObjectName(field + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(field);
    edit->setReadOnly(readOnly);
    return edit;
}

}   // namespace

// The order of the steps matters: data sets and sources first, because buildWindow binds widgets
// to them, then the hooks, and LoadReport last, because it opens the sets and fills widgets that
// must exist by then.
TSMPForm::TSMPForm(QObject* owner, int mode) : TVestraForm(owner), Mode(mode)
{
    setObjectName(QStringLiteral("SMPForm"));
    setWindowTitle(QStringLiteral("Заполнение данных для формы отчета субъектов МСП"));
    setMinimumSize(640, 480);
    Lines = CreateWasteDataSet(this);
    Header = CreateWasteDataSet(this);
    Card = CreateWasteDataSet(this);
    LinesSource = new TDataSource(Lines);
    HeaderSource = new TDataSource(Header);
    // One data set and one source for each transfer table. The index i is the table number that
    // the rest of the class passes around.
    for (int i = 0; i < 4; ++i) {
        Transfers[i] = CreateWasteDataSet(this);
        TransferSources[i] = new TDataSource(Transfers[i]);
    }
    buildWindow();
    hookDataSets();
    RegionEdit->setText(DM->GetRegionFullName(WS.Region));
    Pages->setCurrentIndex(0);
    // With AppType 2 the input button triggers AddAct directly, see buildWindow, so the action
    // takes the caption of a plain choice. Otherwise it is one of two entries in a menu and names
    // its source.
    const bool regional = WS.AppType == 2;
    AddAct->setText(regional ? QStringLiteral("Выбор") : QStringLiteral("из ФККО"));
    // Summing needs more than one child enterprise. With a count of 0 or 1 the command is hidden.
    SumAct->setVisible(DM->CountChildFactories(WS.Kodp) > 1);
    InfoAct->setVisible(!WS.Kodp.isEmpty());
    LoadReport(QStringLiteral("KTV"));
}

// Takes things apart from the outside in: the focus hook, then the grids' links to their sources,
// then the data sets, and the sources last. A grid still linked when its source is deleted would
// hold a dangling pointer.
TSMPForm::~TSMPForm()
{
    disconnect(qApp, nullptr, this, nullptr);   // the children's focus leaves while they go
    KVGrid->SetDataSource(nullptr);
    for (int i = 0; i < 4; ++i) {
        TransferGrids[i]->SetDataSource(nullptr);
        Transfers[i]->Close();
        delete TransferSources[i];
    }
    // The hook goes before the close. Otherwise a scroll raised while closing would run
    // currentWasteChanged and reopen the transfer sets closed just above.
    Lines->AfterScroll = nullptr;
    Lines->Close();
    delete LinesSource;
    delete HeaderSource;
}

// Creates the actions first, because the menus, the bars and buildWastePanel further down put them
// on buttons. The widgets follow from top to bottom, and the focus hook is connected last, when
// all the widgets it reads exist.
void TSMPForm::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("из ФККО"), "AddAct", QKeySequence(), [this] { AddFromFKKO(); });
    InsAct = action(QStringLiteral("из справочника отходов"), "InsAct", QKeySequence(Qt::Key_Insert), [this] { AddWaste(); });
    // Replaces the code of the current line, so it does nothing unless the main grid has the
    // focus.
    SelBtnAct = action(QStringLiteral("Выбор"), "SelBtnAct", QKeySequence(), [this] {
        if (KVGrid->hasFocus())
            AddFromFKKO_One();
    });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteWaste(); });
    // The card may have been edited in the window just shown. CheckReport takes its card messages
    // from this data set, so it is read again here.
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", QKeySequence(), [this] {
        ShowNatureUserInfo(WS.Kodp);
        Card->ReQuery();
    });
    // False opens the list for viewing and editing, so the returned ID is not used. AddTransfer
    // and ChooseTransfer pass true to pick from it.
    AcceptorsAct = action(QStringLiteral("Передача отходов"), "AcceptorsAct", QKeySequence(), [] { ShowSMPAcceptors(false); });
    CheckAct = action(QStringLiteral("Контроль"), "CheckAct", QKeySequence(), [this] { CheckActExecute(); });
    SumAct = action(QStringLiteral("Суммировать"), "SumAct", QKeySequence(), [this] { SumGroup(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintActExecute(); });
    MoveRegionAct = action(QStringLiteral("Перенести в другой субъект РФ"), "MoveRegionAct", QKeySequence(),
                           [this] { MoveToRegion(); });
    CopyYearAct = action(QStringLiteral("Перенос данных из предшествующего года"), "CopyYearAct", QKeySequence(),
                         [this] { CopyFromEarlierYear(); });
    // The action's check mark is copied to DigitLimit before the formats are applied, because
    // applyNumberFormats reads the member and not the action.
    DigitLimitAct = action(QStringLiteral("Ограничивать разрядность"), "DigitLimitAct", QKeySequence(), [this] {
        DigitLimit = DigitLimitAct->isChecked();
        applyNumberFormats();
    });
    DigitLimitAct->setCheckable(true);
    // Makes two checkable actions behave like radio buttons. A triggered action has already
    // toggled itself, so a click on the checked one would leave both off; setting both from the
    // chosen pointer prevents that. The reload then works out the balance in the new mode.
    const auto previousYear = [this](QAction* chosen) {
        PrevYearCodeAct->setChecked(chosen == PrevYearCodeAct);
        PrevYearNameAct->setChecked(chosen == PrevYearNameAct);
        LoadReport(QStringLiteral("KTV"));
    };
    PrevYearCodeAct = action(QStringLiteral("Предшествующий год (только ФККО и класс опасности)"), "PrevYearCodeAct",
                             QKeySequence(), [this, previousYear] { previousYear(PrevYearCodeAct); });
    PrevYearNameAct = action(QStringLiteral("Предшествующий год (с учетом наименования отхода по исходным данным)"),
                             "PrevYearNameAct", QKeySequence(), [this, previousYear] { previousYear(PrevYearNameAct); });
    PrevYearCodeAct->setCheckable(true);
    PrevYearNameAct->setCheckable(true);
    // The starting mode matches by code and hazard class. PreviousYearBalance tests
    // PrevYearNameAct alone, so this mark mainly shows the user which mode is on.
    PrevYearCodeAct->setChecked(true);
    ClearFormAct = action(QStringLiteral("Очистить форму"), "ClearFormAct", QKeySequence(), [this] { ClearForm(); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    // Offers the group the current line already has as the starting point. An empty answer means
    // nothing was picked and leaves the line as it was.
    Sel1Act = action(QStringLiteral("Группа опасных свойств"), "Sel1Act", QKeySequence(), [this] {
        const QString kso = PickClassifierCode(QStringLiteral("KLOSO"), 0, 1, QString(),
                                               Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("KSO"))->AsString());
        if (kso.isEmpty() || Lines->IsEmpty())
            return;
        ApplyPropertyGroup(Lines, kso);
    });
    Clear1Act = action(QStringLiteral("Очистить"), "Clear1Act", QKeySequence(), [this] {
        if (Lines->IsEmpty())
            return;
        ClearPropertyGroup(Lines);
    });
    QAction* helpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [] {
        if (WS.AppType == 2)
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm016.htm"));
        else
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("1.htm"));
    });
    QAction* normAct = action(QStringLiteral("Нормативные документы"), "NormAct", QKeySequence(),
                              [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("prikaz 30.htm")); });
    QAction* letterAct = action(QStringLiteral("Письмо № 00-07-12/2968 от 8.06.2010 г. \"Об отчетности субъектов малого и "
                                               "среднего предпринимательства\""),
                                "LetterAct", QKeySequence(), [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("07122968.htm")); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* file = AddMenuButton(this, fileBar, QStringLiteral("Файл"));
    file->addAction(DelAct);
    file->addSeparator();
    file->addActions({MoveRegionAct, CopyYearAct, DigitLimitAct, PrevYearCodeAct, PrevYearNameAct, ClearFormAct});
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = AddMenuButton(this, fileBar, QStringLiteral("Помощь"));
    help->addActions({normAct, letterAct});
    fileBar->addAction(CloseAct);
    column->addWidget(fileBar);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* input = new QToolButton(toolBar);
    input->setObjectName(QStringLiteral("InputButton"));
    input->setText(QStringLiteral("Ввод"));
    // With AppType 2 a click goes straight to the FKKO picker. In the other case the button opens
    // a menu with both sources, FKKO and the list of wastes.
    if (WS.AppType == 2) {
        connect(input, &QToolButton::clicked, AddAct, &QAction::trigger);
    } else {
        input->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(input);
        menu->addActions({AddAct, InsAct});
        input->setMenu(menu);
    }
    toolBar->addWidget(input);
    toolBar->addActions({SelBtnAct, InfoAct, AcceptorsAct, CheckAct, SumAct, FindAct});
    // Neither action sits on a menu or bar here. Adding them to the window itself is what makes
    // Ctrl+P and F1 work.
    addAction(PrintAct);
    addAction(helpAct);
    column->addWidget(toolBar);
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    // Builds one entry of the print menu. The template and the ok29 flag are captured by value,
    // because the entry runs long after this function has returned.
    const auto printItem = [this](const QString& caption, const QString& templateName, int ok29) {
        connect(PrintMenu->addAction(caption), &QAction::triggered, this, ShowingErrors(this, [this, templateName, ok29] {
                    const QString kodp = WS.Kodp;
                    // WS.Kodp is exchanged for the card's code only while the report is shown. The
                    // guard puts the old value back even when ShowEngineReport throws; otherwise
                    // the whole module would go on with the wrong enterprise.
                    auto restore = qScopeGuard([kodp] { WS.Kodp = kodp; });
                    WS.Ok29 = ok29;
                    // CardCode is empty when LoadReport found no card, and the report then runs
                    // with the enterprise already in WS.
                    if (!CardCode.isEmpty())
                        WS.Kodp = CardCode;
                    ShowEngineReport(templateName);
                }));
    };
    // Four entries come from two templates, each with ok29 as 0 and as 1. The flag is set anew on
    // each print, so it does not need restoring.
    printItem(QStringLiteral("Форма 2-тп(отходы)"), QStringLiteral("2ТП(отходы)N.dbr"), 0);
    printItem(QStringLiteral("Форма 2-тп(отходы) с ОКВЭД 2 (ОК 29)-2014"), QStringLiteral("2ТП(отходы)N.dbr"), 1);
    printItem(QStringLiteral("Форма 2-тп(отходы) с наименованиями отходов по ФККО и РККО"),
              QStringLiteral("2ТП(отходы)NRKKO.dbr"), 0);
    printItem(QStringLiteral("Форма 2-тп(отходы) с наименованиями отходов по ФККО и РККО с ОКВЭД 2 (ОК 29)-2014"),
              QStringLiteral("2ТП(отходы)NRKKO.dbr"), 1);

    auto* top = new QWidget(this);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Год"), top));
    YearBox = new QComboBox(top);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    // Editable, so that a year missing from the list can be typed. The list holds the years that
    // have data plus the last two calendar years.
    YearBox->setEditable(true);
    YearBox->setFixedWidth(70);
    // leaving the year box makes its text the module's year and reloads the report
    const auto yearChosen = ShowingErrors(this, [this] {
        bool number = false;
        const int year = YearBox->currentText().trimmed().toInt(&number);
        // Text such as "20x3" ends here with an exception, before WS.Year is touched, so the
        // loaded report and the module's year still agree.
        if (!number)
            throw EConvertError(NotAValueText(YearBox->currentText(), TValueKind::Integer));
        // Both signals below can fire for one choice, first on picking from the list and again on
        // leaving the box. The second call finds the year already set and spares a reload.
        if (year == WS.Year)
            return;
        WS.Year = year;
        LoadReport(QStringLiteral("KTV"));
    });
    connect(YearBox, &QComboBox::activated, this, yearChosen);
    connect(YearBox->lineEdit(), &QLineEdit::editingFinished, this, yearChosen);
    row->addWidget(YearBox);
    row->addWidget(new QLabel(QStringLiteral("Субъект РФ"), top));
    RegionEdit = new QLineEdit(top);
    RegionEdit->setObjectName(QStringLiteral("RegionEdit"));
    RegionEdit->setReadOnly(true);
    row->addWidget(RegionEdit, 1);
    row->addWidget(new QLabel(QStringLiteral("Код РПН:"), top));
    RpnEdit = new QLineEdit(top);
    RpnEdit->setObjectName(QStringLiteral("RpnEdit"));
    RpnEdit->setMaxLength(3);
    RpnEdit->setFixedWidth(40);
    row->addWidget(RpnEdit);
    RpnButton = new QToolButton(top);
    RpnButton->setText(QStringLiteral("..."));
    // The picker returns a row ID, while the box shows the code, hence the lookup. Nothing is
    // stored yet: SaveAll writes the text later.
    connect(RpnButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                const QString id = PickClassifierCode(QStringLiteral("klrpn"), 1, 1, QString(), QString());
                if (!id.isEmpty())
                    RpnEdit->setText(DM->GetSqlValue(QStringLiteral("select RPN_CODE from KLRPN where ID = ?"), QVariantList{id}));
            }));
    row->addWidget(RpnButton);
    column->addWidget(top);
    Heading = new QLabel(QStringLiteral("Сведения об образовании, использовании, обезвреживании, транспортировании и "
                                        "размещении отходов производства и потребления"),
                         this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setAlignment(Qt::AlignCenter);
    Heading->setWordWrap(true);
    column->addWidget(Heading);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    KVGrid = new TKVGrid(splitter);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    // Rows are edited through the fields of the panel on the right. The grid itself serves for
    // moving between lines and for sorting.
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"KTV", "Код по ФККО", "Код по ФККО", 90},
                            {"NKTV", "Наименование отхода по ФККО", "Наименование отхода по ФККО", 200},
                            {"KL_OP", "КО", "Класс опасности", 32}});
    KVGrid->SetDataSource(LinesSource);
    // A click on a title reloads the whole report in that column's order. LoadReport checks the
    // name and falls back to KTV.
    KVGrid->OnTitleClick = [this](TColumn* title) { LoadReport(title->FieldName()); };
    splitter->addWidget(KVGrid);
    splitter->addWidget(buildWastePanel());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 640});
    column->addWidget(splitter, 1);

    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    column->addWidget(StatusBar);
    // AcceptorsAct depends on which grid has the focus, so the commands have to be worked out
    // again whenever the focus moves.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });   // cut in the destructor
}

// Builds the right side, whose bound editors follow the current row of Lines by themselves.
// HazardClassEdit and PreviousYearEdit are plain line edits with derived values, and
// currentWasteChanged has to fill them.
QWidget* TSMPForm::buildWastePanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* source = new QGridLayout;
    source->addWidget(new QLabel(QStringLiteral("Наименование отхода по исходным данным"), panel), 0, 0);
    source->addWidget(SmpEdit(panel, LinesSource, QStringLiteral("NAMEKTV"), false), 1, 0);
    source->addWidget(new QLabel(QStringLiteral("Класс опасности по\nисходным данным"), panel), 0, 1);
    // Kept as a member because currentWasteChanged locks or frees it, depending on whether the
    // waste code already carries the class.
    KlOpEdit = SmpEdit(panel, LinesSource, QStringLiteral("KL_OP"), false);
    KlOpEdit->setFixedWidth(40);
    source->addWidget(KlOpEdit, 1, 1);
    column->addLayout(source);

    auto* code = new QGroupBox(QStringLiteral(" Код отхода по ФККО "), panel);
    auto* waste = new QGroupBox(QStringLiteral(" Отход "), code);
    auto* codeColumn = new QVBoxLayout(code);
    codeColumn->addWidget(waste);
    auto* wasteGrid = new QGridLayout(waste);
    wasteGrid->addWidget(new QLabel(QStringLiteral("код"), waste), 0, 0);
    // Read-only, because the code comes from the pickers and is not typed.
    TDBEdit* ktv = SmpEdit(waste, LinesSource, QStringLiteral("KTV"), true);
    ktv->setFixedWidth(120);
    wasteGrid->addWidget(ktv, 0, 1);
    FkkoButton = new QToolButton(waste);
    FkkoButton->setObjectName(QStringLiteral("FkkoButton"));
    FkkoButton->setText(QStringLiteral("..."));
    connect(FkkoButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { AddFromFKKO(); }));
    wasteGrid->addWidget(FkkoButton, 0, 2);
    wasteGrid->addWidget(new QLabel(QStringLiteral("наименование"), waste), 1, 0);
    wasteGrid->addWidget(SmpEdit(waste, LinesSource, QStringLiteral("NKTV"), true), 1, 1, 1, 3);
    wasteGrid->addWidget(new QLabel(QStringLiteral("Класс опасности"), waste), 2, 0);
    HazardClassEdit = new QLineEdit(waste);
    HazardClassEdit->setObjectName(QStringLiteral("HazardClassEdit"));
    HazardClassEdit->setReadOnly(true);
    HazardClassEdit->setFixedWidth(40);
    wasteGrid->addWidget(HazardClassEdit, 2, 1, Qt::AlignLeft);
    column->addWidget(code);

    auto* properties = new QGroupBox(QStringLiteral(" Группа опасных свойств отхода "), panel);
    auto* propertiesRow = new QHBoxLayout(properties);
    propertiesRow->addWidget(new QLabel(QStringLiteral("номер"), properties));
    TDBEdit* ksoCode = SmpEdit(properties, LinesSource, QStringLiteral("KSO_CODE"), true);
    ksoCode->setFixedWidth(50);
    propertiesRow->addWidget(ksoCode);
    propertiesRow->addWidget(SmpEdit(properties, LinesSource, QStringLiteral("NKSO"), true), 1);
    for (QAction* act : {Sel1Act, Clear1Act}) {
        auto* button = new QToolButton(properties);
        button->setDefaultAction(act);
        propertiesRow->addWidget(button);
    }
    column->addWidget(properties);

    Pages = new QTabWidget(panel);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Gives each tab a QGridLayout. addAmount and addTransferTable cast the page's layout to that
    // type without a check, so a page with another layout must not be passed to them.
    const auto page = [this](const QString& title) {
        auto* tab = new QWidget(Pages);
        new QGridLayout(tab);
        Pages->addTab(tab, title);
        return tab;
    };
    QWidget* first = page(QStringLiteral("Строки 1 - 5"));
    for (const TSmpAmount& amount : FirstPageAmounts) {
        addAmount(first, QString::fromLatin1(amount.Field), QString::fromUtf8(amount.Caption));
        // Runs just after the NALOTX row has been added, so the extra row lands directly under it.
        // The next addAmount asks for rowCount again and continues below.
        if (qstrcmp(amount.Field, "NALOTX") == 0) {
            auto* grid = static_cast<QGridLayout*>(first->layout());
            const int row = grid->rowCount();
            grid->addWidget(new QLabel(QStringLiteral("Накоплено на конец предшествующего года, т:"), first), row, 0);
            PreviousYearEdit = new QLineEdit(first);
            PreviousYearEdit->setObjectName(QStringLiteral("PreviousYearEdit"));
            PreviousYearEdit->setReadOnly(true);
            PreviousYearEdit->setFixedWidth(130);
            grid->addWidget(PreviousYearEdit, row, 1);
        }
    }
    // The stretch goes to a row below the last one in use and pushes the amounts to the top.
    // Twelve amounts and the previous year row make 13 rows with 26 items, so row 26 takes the
    // free height.
    static_cast<QGridLayout*>(first->layout())->setRowStretch(first->layout()->count(), 1);
    QWidget* second = page(QStringLiteral("Строки 6 - 8"));
    for (const TSmpAmount& amount : SecondPageAmounts)
        addAmount(second, QString::fromLatin1(amount.Field), QString::fromUtf8(amount.Caption));
    // Tables and amounts are placed in the order of these calls, since each takes the next free
    // row. On the third page the part amounts must therefore follow the table they belong to.
    addTransferTable(second, 0, QString::fromUtf8(TransferCaptions[0]));
    addTransferTable(second, 1, QString::fromUtf8(TransferCaptions[1]));
    QWidget* third = page(QStringLiteral("Строки 9 - 11"));
    addTransferTable(third, 2, QString::fromUtf8(TransferCaptions[2]));
    addAmount(third, QStringLiteral("KOLOTX5"), QStringLiteral("(9.1) в т.ч.: с отчуждением права собственности, т:"));
    addAmount(third, QStringLiteral("KOLOTX6"), QStringLiteral("(9.2)  без отчуждения права собственности, т:"));
    addTransferTable(third, 3, QString::fromUtf8(TransferCaptions[3]));
    addAmount(third, QStringLiteral("KOLOTX7"), QStringLiteral("(10.1) в т.ч.: с отчуждением права собственности, т:"));
    addAmount(third, QStringLiteral("KOLOTX8"), QStringLiteral("(10.2)  без отчуждения права собственности, т:"));
    addAmount(third, QStringLiteral("ENDOTX"), QStringLiteral("(11) Накоплено на конец отчетного периода, т:"));
    // The grids of a page that has just been shown get their real size when the layout runs. The
    // zero timer puts the width calculation after that.
    connect(Pages, &QTabWidget::currentChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { resizeColumns(); }); });
    column->addWidget(Pages, 1);
    return panel;
}

// Appends one caption and its editor in the next free row. An empty QGridLayout already reports
// one row, so the first amount goes to row 1.
void TSMPForm::addAmount(QWidget* page, const QString& field, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, page);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    TDBEdit* edit = SmpEdit(page, LinesSource, field, false);
    edit->setFixedWidth(130);
    grid->addWidget(edit, row, 1);
    // applyNumberFormats walks this map to find both the field, by its key, and the editor to
    // refresh. An editor left out would keep its old number format.
    AmountEdits.insert(field, edit);
}

// Adds a title bar with buttons in one row and the grid in the row below. The table number counts
// from 0 and the object names from 1: table 2 gives TransferInsAct3, TransferSelAct3,
// TransferDelAct3 and TransferGrid3.
TKVGrid* TSMPForm::addTransferTable(QWidget* page, int table, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    const int row = grid->rowCount();
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(caption, page));
    bar->addStretch(1);
    const auto button = [this, page, bar](const QString& text, const char* name, auto slot) {
        QAction* act = AddWindowAction(this, text, name, QKeySequence(), slot);
        auto* tool = new QToolButton(page);
        tool->setDefaultAction(act);
        bar->addWidget(tool);
        return act;
    };
    const QByteArray suffix = QByteArray::number(table + 1);
    TransferInsActs[table] = button(QStringLiteral("Ввод"), QByteArray("TransferInsAct" + suffix).constData(),
                                    [this, table] { AddTransfer(table); });
    // Stays null for tables 0 and 1, which get no choose button. Code that walks the array has to
    // test for this, as updateCommands does.
    TransferSelActs[table] = nullptr;
    if (table >= 2)
        TransferSelActs[table] = button(QStringLiteral("Выбор"), QByteArray("TransferSelAct" + suffix).constData(),
                                        [this, table] { ChooseTransfer(table); });
    TransferDelActs[table] = button(QStringLiteral("Удалить"), QByteArray("TransferDelAct" + suffix).constData(),
                                    [this, table] { DeleteTransfer(table); });
    grid->addLayout(bar, row, 0, 1, 2);
    auto* transfers = new TKVGrid(page);
    transfers->setObjectName(QStringLiteral("TransferGrid") + QString::number(table + 1));
    AddGridColumns(transfers, {{"INN", "ИНН", "ИНН", 100},
                               {"NAME", table < 2 ? "Наименование организации" : "Наименование",
                                "Наименование организации", 200},
                               {"VOL", "Масса, т", "Масса переданных отходов", 80}});
    // Tables 2 and 3 carry one more column, GRORO, which ChooseTransfer fills from the register.
    if (table >= 2)
        AddGridColumns(transfers, {{"GRORO", "ГРОРО", "№ ГРОРО", 90}});
    // The INN belongs to the organisation picked from the list and is written together with NAME
    // and IDF. Typing over it here would break that match.
    transfers->Column(0)->SetReadOnly(true);
    transfers->SetDataSource(TransferSources[table]);
    grid->addWidget(transfers, row + 1, 0, 1, 2);
    TransferGrids[table] = transfers;
    return transfers;
}

// Attaches the rules that hold however a row is changed, from a grid, an editor or a method: who
// may insert, which keys a new row gets, and when the work is committed.
void TSMPForm::hookDataSets()
{
    // A stray insert is dropped by EAbort while NewLineGuard is on. The adding methods switch it
    // off and a scope guard switches it on again when they leave.
    Lines->BeforeInsert = [this](TDataSet*) {
        if (NewLineGuard)
            throw EAbort();
    };
    Lines->BeforePost = [](TDataSet* set) {
        TField* id = set->FieldByName(QStringLiteral("ID"));
        // A filled ID marks a row that is already stored, and an edit must not give it new keys.
        if (!id->IsNull())
            return;
        id->SetAsString(DM->NewId());
        // These are the columns LoadReport selects by. A new row posted without them would vanish
        // from the list at the next query.
        set->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        set->FieldByName(QStringLiteral("PQ"))->SetAsInteger(SmpKind);
    };
    Lines->AfterPost = [this](TDataSet* set) {
        // Commits but keeps the transaction open, so the data sets that use it stay open as well.
        // Header is then read again to show the committed state.
        DM->MainTR.CommitRetaining();
        if (Header->Active())
            Header->ReQuery();
        if (set->RecordCount() == 2)
            resizeColumns();
    };
    // The note quotes the code and name of the waste, so it has to be written while the row still
    // exists.
    Lines->BeforeDelete = [this](TDataSet* set) {
        journal(QStringLiteral("Удален отход ") + set->FieldByName(QStringLiteral("KTV"))->AsString() + QLatin1Char(' ') +
                    set->FieldByName(QStringLiteral("NKTV"))->AsString(),
                set->FieldByName(QStringLiteral("ID"))->AsString(), 1);
    };
    Lines->AfterDelete = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 1)
            resizeColumns();
    };
    // While loading_ is set, scrolling does not reopen the transfer tables. LoadReport makes up
    // for that with one call at the end.
    Lines->AfterScroll = [this](TDataSet*) {
        if (!loading_)
            currentWasteChanged();
    };
    for (int i = 0; i < 4; ++i) {
        Transfers[i]->BeforeInsert = [this](TDataSet*) {
            if (NewLineGuard)
                throw EAbort();
        };
        // i is captured by value, so each table stamps its own TYPE_: table 0 writes 1 and table 3
        // writes 4. Posting under another number would move the row to another table at the next
        // load.
        Transfers[i]->BeforePost = [this, i](TDataSet* set) {
            TField* id = set->FieldByName(QStringLiteral("ID"));
            if (!id->IsNull())
                return;
            id->SetAsString(DM->NewId());
            // Ties the transfer to the current line of Lines, so that line needs its ID before a
            // transfer is posted. AddTransfer checks this before it appends.
            set->FieldByName(QStringLiteral("IDM"))->SetAsString(Lines->FieldByName(QStringLiteral("ID"))->AsString());
            set->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
            set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
            set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
            set->FieldByName(QStringLiteral("TYPE_"))->SetAsInteger(i + 1);
        };
        Transfers[i]->AfterPost = [this](TDataSet*) {
            DM->MainTR.CommitRetaining();
            if (Header->Active())
                Header->ReQuery();
        };
        Transfers[i]->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    }
}

// Writes a journal entry under this window's task and the lines table. In this class additions use
// type 0, deletion 1 and the region move 4; an operation on many rows passes an empty rowId.
void TSMPForm::journal(const QString& note, const QString& rowId, int actionType)
{
    DM->WriteJournalRecord(note, SmpJournalTask, QStringLiteral("O2TPR1"), rowId, actionType);
}

// ---- loading ----

void TSMPForm::LoadReport(const QString& sortField)
{
    // Reloads the whole window from WS: the year list, the lines, the header, the card, then
    // everything that hangs on the current line. It is called after any change that affects which
    // rows belong to the report.
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    // Runs on every way out, also when a query throws. Without it the waiting message would stay
    // up and scrolling would remain silenced.
    auto done = qScopeGuard([this] {
        loading_ = false;
        FreeMessageWindow();
    });
    // Opening Lines can scroll it, and the transfer tables should not be reopened before all the
    // main sets are ready.
    loading_ = true;
    // The same CONST row that SaveAll writes.
    RpnEdit->setText(DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID = 845")));
    YearBox->clear();
    {
        TkvIBDataSet years(&DM->MainDB, &DM->MainTR);
        years.SelectSQL().SetText(QStringLiteral("select distinct YEAR_ from O2TPR1 where KODP = :pKODP and "
                                                 "REG starting with :pREG and GNV(PQ) = 7"));
        years.Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        years.Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
        for (years.Open(); !years.Eof(); years.Next())
            YearBox->addItem(years.Fields()[0]->AsString());
    }
    // Offers last year and this year even when they hold no data yet. In 2024 that means 2023 and
    // 2024, each added only if the query has not already supplied it.
    const int thisYear = QDate::currentDate().year();
    for (int year : {thisYear - 1, thisYear})
        if (YearBox->findText(QString::number(year)) < 0)
            YearBox->addItem(QString::number(year));
    YearBox->setCurrentIndex(YearBox->findText(QString::number(WS.Year)));

    // The sort column is joined into the SQL text and cannot be a parameter, so just these three
    // names pass. "nktv" becomes NKTV, and any other field falls back to KTV.
    static const QStringList sortable = {QStringLiteral("KTV"), QStringLiteral("NKTV"), QStringLiteral("KL_OP")};
    const QString order = sortable.contains(sortField.toUpper()) ? sortField.toUpper() : QStringLiteral("KTV");
    const QString region = QStringLiteral(" and REG starting with :pREG");
    Lines->Close();
    Lines->SetTablename(QStringLiteral("O2TPR1"));
    Lines->AutoGen = true;
    Lines->SelectSQL().SetText(QStringLiteral("select * from O2TPR1 where KODP = :pKODP and YEAR_ = :pYEAR and "
                                              "GNV(PQ) = 7") + region + QStringLiteral(" order by ") + order);
    Header->Close();
    Header->SetTablename(QStringLiteral("O2TPR2"));
    Header->AutoGen = true;
    Header->SelectSQL().SetText(QStringLiteral("select * from O2TPR2 where KODP = :pKODP and YEAR_ = :pYEAR and "
                                               "GNV(PQ) = 7") + region);
    // Both queries take the same three parameters. The edit rights are set anew on each load, so a
    // change of WS.ReadOnly takes effect at the next one.
    for (TkvIBDataSet* set : {Lines, Header}) {
        set->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        set->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
        set->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
        set->CanEdit = set->CanInsert = set->CanDelete = !WS.ReadOnly;
        set->Open();
    }
    Card->Close();
    Card->SelectSQL().SetText(QStringLiteral("select * from B0002 where KOD = :pKODP"));
    Card->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    Card->Open();
    // Empty when the enterprise has no card. Printing then keeps the code already in WS.
    CardCode = Card->IsEmpty() ? QString() : Card->FieldByName(QStringLiteral("KOD"))->AsString();
    // From here on scrolling works again. The call below stands in for the scroll events that were
    // skipped during the load.
    loading_ = false;
    currentWasteChanged();
    updateCommands();
    resizeColumns();
}

// Brings everything that depends on the current line up to date: the transfer tables, the hazard
// class, the lock on KL_OP, last year's balance and the number formats. It must also cope with an
// empty list, which is why the fields are read behind IsEmpty.
void TSMPForm::currentWasteChanged()
{
    const QString id = Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("ID"))->AsString();
    // One query serves all four tables, told apart by TYPE_ from 1 to 4. Each set is closed first,
    // because its SQL text and parameters are set anew.
    for (int i = 0; i < 4; ++i) {
        Transfers[i]->Close();
        Transfers[i]->SetTablename(QStringLiteral("O2TPR4"));
        Transfers[i]->AutoGen = true;
        Transfers[i]->SelectSQL().SetText(QStringLiteral(
            "select * from O2TPR4 where IDM = :pIDM and TYPE_ = :pTYPE and KODP = :pKODP and YEAR_ = :pYEAR and "
            "REG starting with :pREG order by INN"));
        TParams& params = Transfers[i]->Params();
        // With no current line the query still runs, with "0" in place of an ID, so the sets are
        // open whatever the state of the list.
        params.ParamByName(QStringLiteral("pIDM")).SetAsString(id.isEmpty() ? QStringLiteral("0") : id);
        params.ParamByName(QStringLiteral("pTYPE")).SetAsInteger(i + 1);
        params.ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        params.ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
        params.ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
        Transfers[i]->CanEdit = Transfers[i]->CanInsert = Transfers[i]->CanDelete = !WS.ReadOnly;
        Transfers[i]->Open();
    }
    const QString ktv = Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("KTV"))->AsString().trimmed();
    // The hazard class is read from the last character of the code, and only from codes longer
    // than ten characters. "91920402604" has eleven and ends in 4, so the box shows 4. A shorter
    // code, or one ending in 0 or in 6 to 9, leaves it blank.
    const QChar last = ktv.isEmpty() ? QChar() : ktv.back();
    HazardClassEdit->setText(ktv.size() > 10 && last >= QLatin1Char('1') && last <= QLatin1Char('5')
                                 ? QString(last) + QLatin1Char(' ')
                                 : QString());
    // When the code ends in something other than 0, the class counts as given by the code and
    // KL_OP is locked. A line without a code, or with one ending in 0, lets the user enter the
    // class, unless the module is read-only.
    const bool classFromCode = !ktv.isEmpty() && last != QLatin1Char('0');
    KlOpEdit->setReadOnly(classFromCode || WS.ReadOnly);
    KlOpEdit->setEnabled(!classFromCode);
    const double previous = PreviousYearBalance();
    // Shown with one decimal under the digit limit and three without it: 12.3456 appears as 12.3
    // or 12.346. An empty list gives an empty box and not a zero.
    PreviousYearEdit->setText(Lines->IsEmpty() ? QString() : QString::number(previous, 'f', DigitLimit ? 1 : 3));
    applyNumberFormats();
    updateCommands();
}

// Sets how the amounts are shown and typed. The format depends on the digit limit and on the
// current line's hazard class, so it is applied again on each change of line.
void TSMPForm::applyNumberFormats()
{
    if (!Lines->Active())
        return;
    const int hazardClass = Lines->IsEmpty() ? 0 : Lines->FieldByName(QStringLiteral("KL_OP"))->AsInteger();
    const TAmountFormat format = F2tpAmountFormat(DigitLimit, hazardClass, FormatSettings().DecimalSeparator);
    for (auto it = AmountEdits.cbegin(); it != AmountEdits.cend(); ++it) {
        // The format belongs to the field and the text to the editor. The editor's link is
        // therefore reset after the field has its new formats, so that the number is shown in
        // them.
        if (TField* field = Lines->FindField(it.key())) {
            field->DisplayFormat = format.DisplayFormat;
            field->EditFormat = format.EditFormat;
            field->EditMask = format.EditMask;
        }
        it.value()->DataLink().Reset();
    }
}

// Works out which commands are available from three things: the read-only flag, whether there is a
// current waste, and where the focus is. It must run after a change to any of them.
void TSMPForm::updateCommands()
{
    const bool editable = !WS.ReadOnly;
    const bool hasWaste = Lines->Active() && !Lines->IsEmpty();
    for (QAction* act : {AddAct, InsAct, SelBtnAct, Sel1Act, Clear1Act, MoveRegionAct, CopyYearAct, ClearFormAct, SumAct})
        act->setEnabled(editable);
    FkkoButton->setEnabled(editable);
    DelAct->setEnabled(editable && hasWaste);
    RpnButton->setEnabled(editable);
    RpnEdit->setReadOnly(!editable);
    // Transfer rows hang on a waste line, so without one there is nothing to add to or choose for.
    for (int i = 0; i < 4; ++i) {
        TransferInsActs[i]->setEnabled(editable && hasWaste);
        TransferDelActs[i]->setEnabled(editable && hasWaste);
        if (TransferSelActs[i])
            TransferSelActs[i]->setEnabled(editable && hasWaste);
    }
    bool transferFocused = false;
    for (TKVGrid* grid : TransferGrids)
        transferFocused = transferFocused || grid->hasFocus();
    // Available only while one of the transfer grids has the focus.
    AcceptorsAct->setEnabled(transferFocused);
}

void TSMPForm::updateStatus()
{
    updateCommands();
    ShowListStatus(this, StatusPanels);
}

// Gives the name column whatever width the others leave. With a viewport of 380 the main grid gets
// 380 - 90 - 32 - 16 = 242; at 280 the code column is hidden and the name gets 280 - 32 - 16 =
// 232. It never goes below 40.
void TSMPForm::resizeColumns()
{
    const int width = KVGrid->viewport()->width();
    KVGrid->Column(0)->SetVisible(width > 300);
    const int code = width > 300 ? KVGrid->Column(0)->Width() : 0;
    KVGrid->Column(1)->SetWidth(std::max(40, width - code - KVGrid->Column(2)->Width() - 16));
    for (int i = 0; i < 4; ++i) {
        TKVGrid* grid = TransferGrids[i];
        // Column 1 holds the name and takes the rest of the width. At a viewport of 500, table 0
        // has 180 in other columns and leaves 302, while table 2 has 270 because of GRORO and
        // leaves 210.
        int others = 0;
        for (int c = 0; c < grid->Columns().Count(); ++c)
            if (c != 1)
                others += grid->Column(c)->Width();
        grid->Column(1)->SetWidth(std::max(40, grid->viewport()->width() - others - (i < 2 ? 18 : 20)));
    }
    Heading->setFixedHeight(width < 706 ? 30 : 18);
}

void TSMPForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // the grids take their new widths once the layout has run
    QTimer::singleShot(0, this, [this] { resizeColumns(); });
}

// Stores everything still open for editing. The lines are posted before the transfers, because a
// transfer row refers to the ID of its waste line.
void TSMPForm::SaveAll()
{
    // Only a set in the edit or insert state has something to post; the others are passed over.
    for (TDataSet* set : {static_cast<TDataSet*>(Lines), static_cast<TDataSet*>(Header)})
        if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
            set->Post();
    // Delete and insert together replace the value whether or not the row existed. An empty box
    // leaves the stored code alone, and nothing is written in read-only mode.
    if (!RpnEdit->text().isEmpty() && !WS.ReadOnly) {
        DM->ExecSql(QStringLiteral("delete from CONST where ID = 845"));
        DM->ExecSql(QStringLiteral("insert into CONST (ID, TEXT) values (845, ?)"), {RpnEdit->text()});
    }
    for (TkvIBDataSet* set : Transfers)
        if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
            set->Post();
}

// Handles Enter, Up and Down; other keys go to the base class. In a grid Enter saves and the
// arrows keep their usual meaning. Elsewhere Enter and Down go to the next control and Up to the
// previous one.
void TSMPForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Up && key != Qt::Key_Down) {
        TVestraForm::keyPressEvent(event);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // The search compares the focused widget with the four grids and returns the end position when
    // it is none of them.
    const bool inTable = focus == KVGrid || std::find(std::begin(TransferGrids), std::end(TransferGrids), focus) !=
                                                std::end(TransferGrids);
    if (inTable) {
        if (enter)
            SaveAll();
        else
            TVestraForm::keyPressEvent(event);
        return;
    }
    focusNextPrevChild(key != Qt::Key_Up);
    // Marks the key as used, so that it does not travel on to a parent widget.
    event->accept();
}

void TSMPForm::closeEvent(QCloseEvent* event)
{
    SaveAll();
    TVestraForm::closeEvent(event);
}

// ---- adding wastes ----

void TSMPForm::AddFromFKKO()
{
    // Inserts are allowed until this method leaves. The scope guard restores the lock on the early
    // return and on an exception too.
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    const QString current = Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("KTV"))->AsString();
    const QStringList codes = PickClassifierCodes(QStringLiteral("KLO786"), 0, 1, QString(), current);
    if (codes.isEmpty()) {
        // The line may have been in the middle of an insert when the picker opened. With nothing
        // picked, that half-made row is dropped.
        if (Lines->State() == dsInsert)
            Lines->Cancel();
        return;
    }
    // The rows are added past the Lines data set, which has to be queried again before it shows
    // them. The returned ID then brings the cursor to the last one added.
    const QString last = InsertFkkoLines({WS.Kodp, WS.Region, WS.Year}, codes, SmpKind, 0);
    Lines->ReQuery();
    Lines->Locate(QStringLiteral("ID"), last, {});
    journal(QStringLiteral("Добавлена группа отходов отход из ФККО "), QString(), 0);
    resizeColumns();
}

void TSMPForm::AddWaste()
{
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    // The flag and not the list decides whether to go on, so a refusal is told apart from a
    // confirmed choice.
    bool confirmed = false;
    const QString current = Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("ID_WASTE"))->AsString();
    const QStringList ids = PickSourceWastes(current, &confirmed);
    if (!confirmed) {
        if (Lines->State() == dsInsert)
            Lines->Cancel();
        return;
    }
    InsertSourceWasteLines({WS.Kodp, WS.Region, WS.Year}, ids, SmpKind, 0);
    // Reads the new rows and returns to a row by its ID, where AddFromFKKO goes to the last line
    // it added.
    Lines->ReQueryAndRelocate(QStringLiteral("ID"));
    journal(QStringLiteral("Добавлена группа отходов отход из справочника отходов "), QString(), 0);
    resizeColumns();
}

// Puts one picked code into Lines through ApplyFkkoCode, where AddFromFKKO inserts a line for
// every code chosen. A cancelled picker leaves both the data and the insert lock untouched.
void TSMPForm::AddFromFKKO_One()
{
    const QString current = Lines->IsEmpty() ? QString() : Lines->FieldByName(QStringLiteral("KTV"))->AsString();
    const QString code = PickClassifierCode(QStringLiteral("KLO786"), 0, 1, QString(), current);
    if (code.isEmpty())
        return;
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    ApplyFkkoCode(Lines, code);
    // The name and ID are read after the code has been applied, so the note describes the line in
    // its new state.
    journal(QStringLiteral("Добавлен отход из ФККО ") + code + QLatin1Char(' ') +
                Lines->FieldByName(QStringLiteral("NKTV"))->AsString(),
            Lines->FieldByName(QStringLiteral("ID"))->AsString(), 0);
}

void TSMPForm::DeleteWaste()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    // Deleting runs the hooks: the journal entry is written before the row goes and the commit
    // follows. The commands are refreshed afterwards, since the list may now be empty.
    if (AskSmp(this, QStringLiteral("Запрос на удаление"), QStringLiteral("Удалить запись?"), QMessageBox::Yes | QMessageBox::No))
        Lines->Delete();
    updateCommands();
}

// ---- transfer tables ----

void TSMPForm::AddTransfer(int table)
{
    // Without a stored waste line there would be no ID to put in the new row's IDM.
    if (Lines->IsEmpty() || Lines->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    // Open edits are stored before another window takes over, so the pending changes to the waste
    // line are not left hanging.
    SaveAll();
    const QString id = ShowSMPAcceptors(true);
    // Called before the test for an empty choice, so it happens after a cancelled pick as well.
    Siblings.CatCloseKl();
    if (id.isEmpty())
        return;
    // Lifted only now, after the pick window has closed, so the lock still holds while the user is
    // choosing.
    NewLineGuard = false;
    auto guard = qScopeGuard([this] { NewLineGuard = true; });
    TkvIBDataSet* set = Transfers[table];
    // Only the organisation is filled here. ID, IDM, TYPE_ and the report keys are added by
    // BeforePost when the row is posted, and the mass is left for the user to type in the grid.
    set->Append();
    set->FieldByName(QStringLiteral("INN"))->SetAsString(DM->GetSqlValue(QStringLiteral("select KODP from INVDOG where ID = ?"), QVariantList{id}));
    set->FieldByName(QStringLiteral("NAME"))->SetAsString(DM->GetSqlValue(QStringLiteral("select NAIP from INVDOG where ID = ?"), QVariantList{id}));
    set->FieldByName(QStringLiteral("IDF"))->SetAsString(id);
    set->Post();
}

void TSMPForm::ChooseTransfer(int table)
{
    TkvIBDataSet* set = Transfers[table];
    if (Lines->IsEmpty() || set->IsEmpty())
        return;
    // The selected column decides what is chosen: in the INN column another organisation, in any
    // other column a GRORO number.
    if (TransferGrids[table]->SelectedIndex() == 0) {
        const QString id = ShowSMPAcceptors(true);
        Siblings.CatCloseKl();
        if (id.isEmpty())
            return;
        // An edit of an existing row. BeforePost finds the ID filled and leaves the keys as they
        // are.
        set->Edit();
        set->FieldByName(QStringLiteral("INN"))->SetAsString(DM->GetSqlValue(QStringLiteral("select KODP from INVDOG where ID = ?"), QVariantList{id}));
        set->FieldByName(QStringLiteral("NAME"))->SetAsString(DM->GetSqlValue(QStringLiteral("select NAIP from INVDOG where ID = ?"), QVariantList{id}));
        set->FieldByName(QStringLiteral("IDF"))->SetAsString(id);
        set->Post();
        return;
    }
    // the register's picker comes with its own window; without it the column stays as typed
    const QString picker = QStringLiteral("SelectGroroObject");
    const QString object = HasOpener(picker) ? RunOpener(picker, {QString(), QString(), 0, 1, 0}) : QString();
    if (object.isEmpty())
        return;
    // The picker returned a row ID, and the column holds the number itself, so it is looked up in
    // KLGRORO before the row is posted.
    set->Edit();
    set->FieldByName(QStringLiteral("GRORO"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select GRORO from KLGRORO where ID = ?"), QVariantList{object}));
    set->Post();
}

void TSMPForm::DeleteTransfer(int table)
{
    TkvIBDataSet* set = Transfers[table];
    if (set->IsEmpty())
        return;
    // The commit follows in the table's AfterDelete hook.
    if (AskSmp(this, QStringLiteral("Запрос на удаление"), QStringLiteral("Удалить запись?"), QMessageBox::Yes | QMessageBox::No))
        set->Delete();
}

// ---- check and printing ----

bool TSMPForm::CheckReport()
{
    // Checks the card and then each line, writes the messages to the check sheet and returns
    // whether all is in order. PrintActExecute also calls it, just for the result.
    bool passed = true;
    const QStringList card = SmallBusinessCardMessages(Card);
    if (!card.isEmpty()) {
        CheckSheetText(1, SmpCardRow, card.join(QLatin1Char('\n')));
        passed = false;
    } else {
        // A height of 0 folds the row away when the card has no messages.
        CheckSheetHeight(SmpCardRow, 0);
    }
    // Kept apart from passed, because the closing rows of the sheet depend on whether a line
    // failed, whatever the card's result was.
    bool wasteFailed = false;
    int row = SmpFirstRow;
    if (Lines->Active())
        WalkCheckedLines(Lines, loading_, [&] {
            TF2tpLine line = F2tpLineOfRecord(Lines);
            // The totals come from the database by waste ID. The Transfers sets could not serve
            // here, as they hold the rows of the line currencWasteChanged last loaded. TYPE_ 3 and
            // 4 are tables 2 and 3 of this window, and coalesce makes the sum 0 where there are no
            // rows.
            const QVariantList table{Lines->FieldByName(QStringLiteral("ID"))->AsString()};
            line.Amounts.insert(QStringLiteral("TABLE9"),
                                DM->GetSqlValue(QStringLiteral("select coalesce(sum(VOL), 0) from O2TPR4 where IDM = ? and TYPE_ = 3"), table).toDouble());
            line.Amounts.insert(QStringLiteral("TABLE10"),
                                DM->GetSqlValue(QStringLiteral("select coalesce(sum(VOL), 0) from O2TPR4 where IDM = ? and TYPE_ = 4"), table).toDouble());
            const QStringList messages = SmallBusinessLineMessages(line);
            // Ends the work on this line only; the walk goes on with the next one.
            if (messages.isEmpty())
                return;
            wasteFailed = true;
            // a fresh pair below the one being filled keeps the sheet's row formats
            CheckSheetInsertRow(row + 2);
            CheckSheetInsertRow(row + 3);
            CheckSheetFont(1, row + 2, 12, 4);
            CheckSheetFont(2, row + 3, 12, 0);
            CheckSheetText(1, row, QStringLiteral("Отход ") + line.Ktv + QStringLiteral("  \"") + line.Nktv +
                                       QStringLiteral("\" :"));
            CheckSheetText(2, row + 1, messages.join(QLatin1Char(';')) + QLatin1Char('.'));
            CheckSheetFont(3, row + 1, 11, 0);
            CheckSheetText(3, row + 1, QStringLiteral("Условие не выполняется"));
            // Moves on to the spare pair. The first failing waste has its title in row 3 and its
            // messages in row 4, with empty rows at 5 and 6, and row becomes 5. A second one then
            // fills 5 and 6.
            row += 2;
        });
    // After the last failing waste one spare pair is left over. With a single failure that is rows
    // 5 and 6, and both are folded away.
    if (wasteFailed) {
        CheckSheetHeight(row, 0);
        CheckSheetHeight(row + 1, 0);
    } else if (passed) {
        // Nothing failed at all, so the first row of the pair carries the message that there are
        // no errors and the second is folded.
        CheckSheetText(1, SmpFirstRow, F2tpNoErrorsText);
        CheckSheetHeight(SmpFirstRow + 1, 0);
    } else {
        CheckSheetHeight(SmpFirstRow + 1, 0);
    }
    passed = passed && !wasteFailed;
    // The result is also kept in a member for use after this call has returned.
    ErrorFlag = !passed;
    return passed;
}

void TSMPForm::CheckActExecute()
{
    // Edits still open have to be posted first, because the transfer totals in CheckReport are
    // read from the database.
    SaveAll();
    ShowCheckProtocol(this, SmpCheckTemplate, QStringLiteral("шаблоны\\") + SmpCheckTemplate, [this] { return CheckReport(); });
}

void TSMPForm::PrintActExecute()
{
    // A report with errors cannot be printed from here: the warning points to the check, and the
    // menu with the forms does not open.
    if (!CheckReport()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"),
                        QStringLiteral("Форма 2-тп(отходы) заполнена с ошибками, воспользуйтесь кнопкой \"Контроль\""),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Opens the menu at the left edge of the window, level with the heading. popup expects screen
    // coordinates, hence the conversion.
    PrintMenu->popup(mapToGlobal(QPoint(0, Heading->y())));
}

// ---- moving, copying, clearing, summing ----

void TSMPForm::MoveToRegion()
{
    if (!AskSmp(this, QStringLiteral("Вопрос..."), QStringLiteral("Перенести данный отчет по форме 2-тп(отходы) в другой субъект РФ?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        return;
    const QString region = PickClassifierCode(QStringLiteral("KLCITY"), 0, 1, QString(), WS.Region);
    if (region.isEmpty())
        return;
    // WS.Region must still hold the old region while the rows are moved, since it tells
    // MoveReportRegion which report to take. It is changed after the journal entry, and the reload
    // then follows the report to its new region.
    const QString old = WS.Region;
    MoveReportRegion({WS.Kodp, WS.Region, WS.Year}, region, true);
    journal(QStringLiteral("Отчет СМП из субъекта РФ ") + old + QStringLiteral(" в ") + region, QString(), 4);
    WS.Region = region;
    RegionEdit->setText(DM->GetRegionFullName(region));
    LoadReport(QStringLiteral("KTV"));
}

void TSMPForm::CopyFromEarlierYear()
{
    // The question is asked only when there are lines to lose. An empty report goes straight on to
    // the choice of year.
    if (Lines->Active() && !Lines->IsEmpty() &&
        !AskSmp(this, QStringLiteral("Вопрос..."),
                QStringLiteral("Скопировать отчет из предшествующего года? Текущие данные будут утеряны."),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        return;
    if (YearBox->currentText().trimmed().isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."),
                                 QStringLiteral("Укажите год, для которого необходимо сформировать отчет."));
        return;
    }
    bool number = false;
    // The target is the year shown in the box. Text that is not a number falls back to the year in
    // WS.
    int target = YearBox->currentText().trimmed().toInt(&number);
    if (!number)
        target = WS.Year;
    // Zero means that no source year was chosen, and nothing has been changed up to this point.
    const int source = SelectReportYear(WS.Kodp, target);
    if (source == 0)
        return;
    CopyReportYear({WS.Kodp, WS.Region, target}, source, SmpKind);
    Lines->ReQuery();
    Header->ReQuery();
    // The copied lines have their own transfers, so the four tables and the derived boxes are
    // loaded again.
    currentWasteChanged();
}

void TSMPForm::ClearForm()
{
    // Enterprise and region pick out the report to clear. With either missing there is no single
    // report to act on, so nothing happens.
    if (WS.Kodp.isEmpty() || WS.Region.isEmpty())
        return;
    if (!AskSmp(this, QStringLiteral("Вопрос..."),
                QStringLiteral("Очистить форму 2-тп(отходы) по ") + DM->GetEnterpriseShortName(WS.Kodp) +
                    QLatin1Char(' ') + RegionEdit->text() + QStringLiteral(" за ") + QString::number(WS.Year) +
                    QStringLiteral("?\r\nВнимание! Операция очистки необратима, будут удалены все данные из текущещй "
                                   "формы без возможности их восстановления."),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        return;
    // Followed by a full reload, since the open data sets still show the deleted rows.
    ClearReport({WS.Kodp, WS.Region, WS.Year}, SmpKind, false);
    LoadReport(QStringLiteral("KTV"));
}

void TSMPForm::SumGroup()
{
    // The waiting message raised here is taken down at the latest by LoadReport, whose guard frees
    // it on leaving.
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowF2tpFormsWnd(WS.Kodp, 0);
    LoadReport(QStringLiteral("KTV"));
}

// Adds up ENDOTX of the year before for the same enterprise, region, code and hazard class. The
// result appears next to NALOTX, so the user can compare last year's end with this year's start.
// An empty list gives 0.
double TSMPForm::PreviousYearBalance() const
{
    if (!Lines->Active() || Lines->IsEmpty())
        return 0;
    // The values stand in the order of the question marks in the query. The optional condition
    // adds its mark and its value at the end of both, which keeps them in step.
    QVariantList params{WS.Kodp, WS.Region, WS.Year - 1, Lines->FieldByName(QStringLiteral("KTV"))->AsString(),
                        Lines->FieldByName(QStringLiteral("KL_OP"))->AsInteger()};
    QString sql = QStringLiteral("select sum(ENDOTX) from O2TPR1 where KODP = ? and REG = ? and YEAR_ = ? and KTV = ? "
                                 "and KL_OP = ?");
    if (PrevYearNameAct->isChecked()) {
        sql += QStringLiteral(" and ID_WASTE = ?");
        params << Lines->FieldByName(QStringLiteral("ID_WASTE"))->AsString();
    }
    return DM->GetSqlValue(sql, params).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// ---- opener ----

void ShowSMPForm(int mode)
{
    // The form lives on the stack until ShowModal returns, so its destructor runs here. Its
    // constructor loads the report, and only then is a waiting message taken down and the window
    // shown.
    TSMPForm form(nullptr, mode);
    form.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    form.SetToTop();
    form.ShowModal();
}

void RegisterSMPWindows()
{
    RegisterOpener(QStringLiteral("ShowSMPForm"), [](const QVariantList& args) {
        // Without an argument the mode is 77. The opener returns an empty string because the
        // window has no result to hand back.
        ShowSMPForm(args.value(0, 77).toInt());
        return QString();
    });
}

}   // namespace waste
