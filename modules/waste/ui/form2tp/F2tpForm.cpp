/*
 * Shows, edits, checks and prints one year's 2-TP (waste) report: waste lines from O2TPR1 and the
 * report row from O2TPR2, for one enterprise, for enterprises sharing an INN (mode 1) or summed
 * for a region (mode 3). UpdateTable reopens the data sets for the code, region and year held in
 * WS, rebinds the editors and ends in CurrentLineChanged, which decodes the current line's waste
 * code. Later scrolling reloads just what depends on the scrolled set, and loading_ silences those
 * handlers during a reload. New rows get their key in BeforePost, and AfterPost commits; printing
 * saves first.
 */
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/CheckSheet.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpLayout.h"
#include "modules/waste/core/form2tp/F2tpRules.h"
#include "modules/waste/core/form2tp/FkkoDecoding.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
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
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

// The window constructed last. ShowF2tpForm picks it up instead of building another, and the
// destructor clears it only if it still points to the dying window, so a newer one stays
// registered.
TF2tpForm* Instance = nullptr;

// The amounts that take the number format of the line's hazard class.
const char* const FormattedAmounts[] = {"NALOTX",   "FACTOB",   "KOLOTX",    "KOLOTXIMP", "ISPOTX",
                                        "SOTX",     "DRPRED",   "DRPREDISP", "DRPREDOB",  "DRPREDHR",
                                        "DRPREDZAH", "OBRAZM",  "OBRAZMHR",  "OBRAZMZAH", "ENDOTX"};

// The totals of the region summary; tko only from 2019.
const char* const SummedAmounts[] = {"NALOTX",   "FACTOB",   "KOLOTX",    "KOLOTXIMP", "ISPOTX",     "SOTX",
                                     "DRPRED",   "DRPREDISP", "DRPREDOB", "DRPREDHR",  "DRPREDZAH",  "OBRAZM",
                                     "OBRAZMHR", "OBRAZMZAH", "ENDOTX",   "TOTAL_UTIL", "UTIL_1",    "UTIL_2",
                                     "SOTX_1"};

const QString JournalTask = QStringLiteral("5015");
// PrintProtocol uses this both as the template's name and as the last part of its path below the
// module folder, so the file on disk must carry exactly this name.
const QString ProtocolTemplate = QStringLiteral("Test2ТП(отходы).dbr");

// Rows of the protocol template: the card's messages go into row 2, the lines go before row 3.
constexpr int ProtocolCardRow = 2;
// Each failing line takes two inserted rows, so after n of them the template's own row 3 stands at
// 3 + 2n: with two failing lines at row 7. Test2TP follows it in its row counter.
constexpr int ProtocolFirstRow = 3;

// Switches both the behaviour and the background, so that a locked field can be told from an open
// one. Callers use it repeatedly on the same editor, as CurrentLineChanged does with KlOpEdit, so
// both states are set explicitly.
void SetReadOnlyLook(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    // The locked colour is taken from the palette's button colour and follows the style; the open
    // colour is fixed white, because the editor's own base colour may already have been
    // overwritten by an earlier call.
    palette.setColor(QPalette::Base, readOnly ? edit->palette().color(QPalette::Button) : QColor(Qt::white));
    edit->setPalette(palette);
}

// For values that are computed or looked up and set by setText, not bound to a field. A width of 0
// leaves the size to the layout.
QLineEdit* ReadOnlyEdit(QWidget* parent, int width = 0)
{
    auto* edit = new QLineEdit(parent);
    SetReadOnlyLook(edit, true);
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

// Binds one editor to one field of the source's data set. The object name is derived from the
// field, so KTV gives KTVEdit; two editors on the same field in different places therefore share a
// name.
TDBEdit* FieldEdit(QWidget* parent, TDataSource* source, const QString& field)
{
    auto* edit = new TDBEdit(parent);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    edit->setObjectName(field + QStringLiteral("Edit"));
    return edit;
}

// The data set's select: editable through the table (unless the module runs read-only), or a
// read-only total without one.
void PrepareSelect(TkvIBDataSet* set, const QString& table, const QString& sql)
{
    // Closed before the statement is replaced: the old rows, fields and parameters belong to the
    // previous SQL.
    set->Close();
    set->CloseAndClearSql();
    set->SetTablename(table);
    set->AutoGen = !table.isEmpty();
    set->SelectSQL().SetText(sql);
    // One condition for the three rights: with table O2TPR1 and WS.ReadOnly false they become
    // true, while an empty table name, as the grouped selects of mode 3 pass, gives false whatever
    // ReadOnly says.
    set->CanEdit = set->CanInsert = set->CanDelete = !table.isEmpty() && !WS.ReadOnly;
}

}   // namespace

// WS must already hold the enterprise code, region and year, because the constructor loads the
// data itself through SetUpForm. The order is fixed: data sets, their sources, the widgets bound
// to these sources, the event handlers, and then the first load.
TF2tpForm::TF2tpForm(QObject* owner, int mode) : TVestraForm(owner), Mode(mode)
{
    setObjectName(QStringLiteral("F2tpForm"));
    setWindowTitle(mode == 77 ? QStringLiteral("Заполнение данных для формы СМП")
                              : QStringLiteral("Заполнение данных для формы № 2-тп (отходы)"));
    // The six sets share one database and one transaction, so the CommitRetaining in any post or
    // delete handler commits what the others have posted too.
    const auto dataSet = [this] {
        TkvIBDataSet* set = CreateDataSet();
        set->SetDatabase(&DM->MainDB);
        set->SetTransaction(&DM->MainTR);
        return set;
    };
    Lines = dataSet();
    Report = dataSet();
    Card = dataSet();
    Inns = dataSet();
    HeadOrg = dataSet();
    PreviousYear = dataSet();
    // The sources get no window as parent; the destructor deletes them by hand after the sets are
    // closed.
    LinesSource = new TDataSource(Lines);
    ReportSource = new TDataSource(Report);
    CardSource = new TDataSource(Card);
    InnsSource = new TDataSource(Inns);
    HeadOrgSource = new TDataSource(HeadOrg);
    PreviousSource = new TDataSource(PreviousYear);
    buildWindow();
    // Hooked before SetUpForm opens anything, since the handlers refer to widgets made by
    // buildWindow and guard themselves by loading_.
    hookDataSets();

    CurrentCardCode.clear();
    // SetCaption reads this code for the organisation's name, so it has to be set before that
    // call.
    ReportingCode = WS.Kodp;
    SetCaption();
    SetUpForm();
    // Hidden until ContrAct opens it; that action runs the check when the panel becomes visible,
    // so an open panel at start would show an empty protocol.
    ProtocolPanel->hide();
    Instance = this;
}

// Takes the window apart from the outside in: grids let go of their sources, the sets lose their
// scroll handlers and are closed, and the sources are deleted last.
TF2tpForm::~TF2tpForm()
{
    if (Instance == this)
        Instance = nullptr;
    for (TKVGrid* grid : {KVGrid, InnGrid, SubGrid})
        grid->SetDataSource(nullptr);
    for (TDataSet* set : {static_cast<TDataSet*>(Lines), static_cast<TDataSet*>(Report), static_cast<TDataSet*>(Card),
                          static_cast<TDataSet*>(Inns), static_cast<TDataSet*>(HeadOrg),
                          static_cast<TDataSet*>(PreviousYear)}) {
        // The scroll handlers capture this window and reopen other sets, so they are removed
        // first; otherwise a scroll raised while closing could start a reload in the middle of
        // destruction.
        set->AfterScroll = nullptr;
        set->Close();
    }
    delete LinesSource;
    delete ReportSource;
    delete CardSource;
    delete InnsSource;
    delete HeadOrgSource;
    delete PreviousSource;
}

// The buttons are the sole store of the chosen section. If neither is checked, as before SetUpForm
// has run, the answer is 1.
int TF2tpForm::Section() const
{
    return SectionTwoButton->isChecked() ? 2 : 1;
}

// ---- building ----

void TF2tpForm::buildWindow()
{
    QVBoxLayout* column = CreateDocPanel();
    // Wraps AddWindowAction with an empty key sequence, so none of the actions made here carries a
    // shortcut from this place.
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    const auto toggle = [this](const QString& caption, const char* name, auto slot) {
        QAction* act = AddWindowAction(this, caption, name, QKeySequence(), slot);
        act->setCheckable(true);
        return act;
    };
    // The lambda captures the window, not the action, and reads OpenTreeAct at the click, by which
    // time this assignment has been made.
    OpenTreeAct = action(QStringLiteral("Показать"), "OpenTreeAct", [this] { ShowHostTree(OpenTreeAct); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", [this] { deleteLine(); });
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    // Toggles the protocol panel and checks only when it opens. The check walks through the lines
    // and leaves the last one current, so opening the panel moves the selection.
    ContrAct = action(QStringLiteral("Контроль"), "ContrAct", [this] {
        ProtocolPanel->setVisible(!ProtocolPanel->isVisible());
        if (ProtocolPanel->isVisible())
            LocalCheck();
    });
    TestAct = action(QStringLiteral("Протокол тестирования"), "TestAct", [this] { PrintProtocol(); });
    // Needs no handler: Test2TP reads the tick when it runs and then passes without testing.
    // LocalCheck, which fills the panel, takes no notice of it.
    NoControlAct = toggle(QStringLiteral("Отключить контроль"), "NoControlAct", [] {});
    // The search goes to the grid that has the keyboard focus; with the focus in an editor nothing
    // happens.
    FindAct = action(QStringLiteral("Поиск"), "FindAct", [this] {
        for (TKVGrid* grid : {KVGrid, InnGrid, SubGrid})
            if (grid->hasFocus())
                grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", [this] { Print(); });
    PrintAct->setToolTip(QStringLiteral("Печать формы 2-тп (отходы)"));
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", [] {
        if (WS.AppType == 2)
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm016.htm"));
        else
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("1.htm"));
    });
    // The year is read at the click, so the topic follows a changed WS.Year. The conditions are
    // tried from the top: 2019 has its own topic, 2020 to 2024 share one, and what is left, 2018
    // and 2025 onwards, takes the last.
    NormDocAct = action(QStringLiteral("Нормативные документы"), "NormDocAct", [] {
        const int year = WS.Year;
        const QString topic = year <= 2016   ? QStringLiteral("new2tp.htm")
                              : year == 2017 ? QStringLiteral("2tp2017.htm")
                              : year == 2019 ? QStringLiteral("p766.htm")
                              : year >= 2020 && year <= 2024 ? QStringLiteral("p627.htm")
                                                             : QStringLiteral("p614.htm");
        ShowHelp(QStringLiteral("waste.chm"), topic);
    });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] { close(); });
    // Changes only how amounts are shown and typed, so the formats are reapplied without reading
    // the data again.
    DigitLimitAct = toggle(QStringLiteral("Ограничивать разрядность"), "DigitLimitAct", [this] {
        DigitLimit = DigitLimitAct->isChecked();
        ApplyNumberFormats();
    });
    // Takes a column out of the grouping of mode 3, which changes the number of rows; therefore
    // the select has to run again, in the order last asked for.
    IgnoreNameAct = toggle(QStringLiteral("Игнорировать наим. отх. по исх. данным"), "IgnoreNameAct",
                           [this] { UpdateTable(order_); });
    IgnoreNameAct->setToolTip(QStringLiteral("Игнорировать наименование отхода по исходным данным"));
    IgnoreKsoAct = toggle(QStringLiteral("Игнорировать группу опасн. свойств"), "IgnoreKsoAct",
                          [this] { UpdateTable(order_); });
    IgnoreKsoAct->setToolTip(QStringLiteral("Игнорировать группу опасных свойств"));
    PrevYearCodeAct = toggle(QStringLiteral("Предшествующий год (только ФККО и класс опасности)"), "PrevYearCodeAct",
                             [this] { choosePreviousYear(PrevYearCodeAct); });
    PrevYearCodeAct->setToolTip(QStringLiteral("Показать сведения о наличии отхода на конец прошлого отчетного года"));
    PrevYearNameAct =
        toggle(QStringLiteral("Предшествующий год (с учетом наименования отхода по исходным данным)"),
               "PrevYearNameAct", [this] { choosePreviousYear(PrevYearNameAct); });
    PrevYearNameAct->setToolTip(PrevYearCodeAct->toolTip());
    // The section actions must exist before buildNamePanel runs, since it makes them the default
    // actions of the two section buttons.
    SectionOneAct = action(QStringLiteral("Раздел I"), "SectionOneAct", [this] { chooseSection(1); });
    SectionTwoAct = action(QStringLiteral("Раздел II"), "SectionTwoAct", [this] { chooseSection(2); });

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(OpenTreeAct);
    ToolBar->addAction(DelAct);
    QMenu* control = AddMenuButton(this, ToolBar, QStringLiteral("Контроль"));
    control->addAction(ContrAct);
    control->addAction(TestAct);
    for (QAction* tool : {FindAct, PrintAct, CloseAct})
        ToolBar->addAction(tool);
    column->addWidget(ToolBar);
    FileToolBar = new QToolBar(this);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* file = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    file->addAction(DelAct);
    buildXmlCommands(ToolBar, file);
    file->addSeparator();
    for (QAction* item : {DigitLimitAct, IgnoreNameAct, IgnoreKsoAct, NoControlAct, PrevYearCodeAct, PrevYearNameAct})
        file->addAction(item);
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = AddMenuButton(this, FileToolBar, QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    help->addAction(NormDocAct);
    FileToolBar->addAction(CloseAct);
    // Inserted at position 0, so this bar stands above ToolBar although it was added to the column
    // later.
    column->insertWidget(0, FileToolBar);

    column->addWidget(buildTopPanel());
    NamePanel = buildNamePanel();
    column->addWidget(NamePanel);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    column->addWidget(splitter, 1);
    SumPanel = buildSumPanel();
    splitter->addWidget(SumPanel);
    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    KVGrid = new TKVGrid(left);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    // The positions are used as numbers elsewhere: 3 is the tick column in the drawing handler and
    // in toggleTko, and ResizeColumns sets column 1 from the widths of 0, 2 and 3. The tick column
    // has no field name, because ISTKO is painted by hand.
    AddGridColumns(KVGrid, {{"KTV", "Код по ФККО", "Код по ФККО", 90},
                            {"NKTV", "Наименование отхода по ФККО", "Наименование отхода по ФККО", 182},
                            {"KL_OP", "КО", "Класс опасности", 32},
                            {"", "ТКО", "Твердые коммунальные отходы", 32}});
    KVGrid->Column(0)->SetColor(palette().color(QPalette::Button));
    KVGrid->SetDataSource(LinesSource);
    // Leaves the bound columns to the grid and paints the ISTKO tick in the fourth. Without an
    // open, filled set there is no record to read, so it returns early.
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 3 || !Lines->Active() || Lines->IsEmpty())
            return;
        const TField* istko = Lines->FindField(QStringLiteral("ISTKO"));
        // With the cell's centre at (100, 20) the box spans 94 to 105 across and 14 to 25 down;
        // the tick then runs from (96, 19) down to (99, 23) and up to (103, 16).
        const QRect box(rect.center().x() - 6, rect.center().y() - 6, 12, 12);
        painter.drawRect(box);
        if (istko && istko->AsInteger() == 1) {
            painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
    };
    KVGrid->OnDblClick = [this](QObject*) { toggleTko(); };
    // A click on a title reloads the lines ordered by that column. The tick column has no field
    // and is skipped; modes 1 and 3 reload as well but keep their fixed order, see openLines.
    KVGrid->OnTitleClick = [this](TColumn* column) {
        if (!column->FieldName().isEmpty())
            UpdateTable(column->FieldName());
    };
    leftColumn->addWidget(KVGrid, 1);
    ProtocolPanel = new QWidget(left);
    ProtocolPanel->setObjectName(QStringLiteral("ProtocolPanel"));
    auto* protocolColumn = new QVBoxLayout(ProtocolPanel);
    protocolColumn->setContentsMargins(0, 0, 0, 0);
    Memo = new QPlainTextEdit(ProtocolPanel);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    protocolColumn->addWidget(Memo);
    leftColumn->addWidget(ProtocolPanel);
    splitter->addWidget(left);

    auto* right = new QWidget(splitter);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Сведения об образовании, использовании, обезвреживании, транспортировании "
                                              "и размещении отходов производства и потребления"),
                               right);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    rightColumn->addWidget(heading);
    rightColumn->addWidget(buildWasteGroup());
    Pages = new QTabWidget(right);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Must run before buildReportTabs: the amounts take tabs 0 to 2 and the report row tabs 3 to
    // 5, and ApplyLayout shows, hides and titles them by these numbers.
    buildAmountTabs();
    buildReportTabs();
    rightColumn->addWidget(Pages, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({200, 420, 800});

    buildFillCommands(ToolBar, file);

    StatusBar = new QStatusBar(this);
    for (QLabel*& panel : StatusPanels) {
        panel = new QLabel(StatusBar);
        // Only the second panel stretches; the others keep the width of their text.
        StatusBar->addWidget(panel, panel == StatusPanels[1] ? 1 : 0);
    }
    column->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, StatusBar, [this] { updateStatus(); });   // ends with the panels
}

// Mixes bound and unbound fields: the OKTMO code comes from the report row, while the year, the
// territory's name and the RPN code are plain editors filled by SetCaption and UpdateTable.
QWidget* TF2tpForm::buildTopPanel()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Год"), panel));
    YearEdit = ReadOnlyEdit(panel, 48);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaxLength(4);
    row->addWidget(YearEdit);
    row->addWidget(new QLabel(QStringLiteral("ОКТМО:"), panel));
    OktmoName = ReadOnlyEdit(panel);
    OktmoName->setObjectName(QStringLiteral("OktmoName"));
    row->addWidget(OktmoName, 1);
    OktmoEdit = FieldEdit(panel, ReportSource, QStringLiteral("OKTMO"));
    // Not typed in directly; the button beside it calls ChooseOktmo. The name next to it is looked
    // up from this code in UpdateTable.
    OktmoEdit->setReadOnly(true);
    OktmoEdit->setFixedWidth(100);
    row->addWidget(OktmoEdit);
    OktmoButton = new QToolButton(panel);
    OktmoButton->setObjectName(QStringLiteral("OktmoButton"));
    OktmoButton->setText(QStringLiteral("..."));
    connect(OktmoButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseOktmo(); }));
    row->addWidget(OktmoButton);
    row->addWidget(new QLabel(QStringLiteral("Код РПН:"), panel));
    // Not bound to a data set: UpdateTable reads the value from row 845 of CONST and Save writes
    // it back there. It is one value for the whole database, not one for each report.
    RpnEdit = new QLineEdit(panel);
    RpnEdit->setObjectName(QStringLiteral("RpnEdit"));
    RpnEdit->setMaxLength(3);
    RpnEdit->setFixedWidth(40);
    row->addWidget(RpnEdit);
    // The period box stays hidden: a period only reloads the same data.
    PeriodLabel = new QLabel(QStringLiteral("Период:"), panel);
    PeriodBox = new QComboBox(panel);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The item positions matter: SetUpForm selects item Mode - 100, so mode 101 picks the first
    // quarter and 104 the fourth, while position 0 means the whole year.
    PeriodBox->addItems({QStringLiteral("год"), QStringLiteral("I кв."), QStringLiteral("II кв."), QStringLiteral("III кв."),
                         QStringLiteral("IV кв.")});
    PeriodLabel->hide();
    PeriodBox->hide();
    connect(PeriodBox, &QComboBox::activated, this, ShowingErrors(this, [this] { UpdateTable(order_); }));
    row->addWidget(PeriodLabel);
    row->addWidget(PeriodBox);
    return panel;
}

// The first row holds the organisation and the report's number and date, the second the section
// buttons. SetUpForm fixes the panel's height at 30 or 60, so a further row would need these
// numbers changed.
QWidget* TF2tpForm::buildNamePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("NamePanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Отчитывающаяся организация:"), panel), 0, 0);
    NameEdit = ReadOnlyEdit(panel);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    grid->addWidget(NameEdit, 0, 1);
    RegNmbLabel = new QLabel(QStringLiteral("Рег № отчета:"), panel);
    grid->addWidget(RegNmbLabel, 0, 2);
    RegNmbEdit = FieldEdit(panel, ReportSource, QStringLiteral("REG_NMB"));
    grid->addWidget(RegNmbEdit, 0, 3);
    InDateLabel = new QLabel(QStringLiteral("Принят:"), panel);
    grid->addWidget(InDateLabel, 0, 4);
    InDateEdit = FieldEdit(panel, ReportSource, QStringLiteral("INDATE"));
    grid->addWidget(InDateEdit, 0, 5);
    SectionBar = new QWidget(panel);
    SectionBar->setObjectName(QStringLiteral("SectionBar"));
    auto* bar = new QHBoxLayout(SectionBar);
    bar->setContentsMargins(0, 0, 0, 0);
    // The two sections act as a pair of exclusive buttons.
    const auto sectionButton = [this, bar](const char* name, QAction* choose) {
        auto* button = new QToolButton(SectionBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(choose);
        // Has to follow setDefaultAction, which copies the action's own state, not checkable, to
        // the button. The checked state is then kept on the button, where Section reads it;
        // chooseSection makes the pair exclusive.
        button->setCheckable(true);
        bar->addWidget(button);
        return button;
    };
    SectionOneButton = sectionButton("SectionOneButton", SectionOneAct);
    SectionTwoButton = sectionButton("SectionTwoButton", SectionTwoAct);
    bar->addStretch(1);
    grid->addWidget(SectionBar, 1, 0, 1, 6);
    return panel;
}

// The side panel of mode 1, a chain of details: the INN chosen above selects the enterprises
// below, and the enterprise chosen there selects the lines and the report row in the rest of the
// window. The AfterScroll handlers in hookDataSets carry this through.
QWidget* TF2tpForm::buildSumPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SumPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    InnGrid = new TKVGrid(panel);
    InnGrid->setObjectName(QStringLiteral("InnGrid"));
    InnGrid->ReadOnly = true;
    AddGridColumns(InnGrid, {{"INN", "ИНН", "ИНН", 100}});
    InnGrid->SetDataSource(InnsSource);
    column->addWidget(InnGrid, 1);
    SubGrid = new TKVGrid(panel);
    SubGrid->setObjectName(QStringLiteral("SubGrid"));
    SubGrid->ReadOnly = true;
    // SFLAG and EFLAG are not columns of B0002: openSummation computes them in the select from a
    // line of the enterprise. Columns 2 and 3 are drawn as tick boxes below.
    AddGridColumns(SubGrid, {{"KOD", "Код", "Код подразделения", 90},
                             {"SNAZ", "Наименование", "Наименование", 150},
                             {"SFLAG", "Вкл.", "Включать в суммарный отчет", 30},
                             {"EFLAG", "Не выгр.", "Передавать на федеральный уровень", 50}});
    SubGrid->SetDataSource(CardSource);
    // ticked boxes for the flags; the head organisation in the highlight colour
    SubGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                       TGridDrawState) {
        if (dataCol < 2 || !Card->Active() || Card->IsEmpty())
            return;
        const TField* flag = Card->FindField(dataCol == 2 ? QStringLiteral("SFLAG") : QStringLiteral("EFLAG"));
        // Both flag columns are bound to number fields, so the cell is cleared before the box is
        // drawn; otherwise a digit already painted there would show through.
        painter.fillRect(rect, palette().base());
        const QRect box(rect.center().x() - 6, rect.center().y() - 6, 12, 12);
        painter.drawRect(box);
        if (flag && flag->AsInteger() == 1) {
            painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
        }
    };
    // Compares each enterprise's KOD with the KODP stored as head organisation for the INN. As
    // long as no head organisation is stored, the colours stay as the grid set them.
    SubGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (!Card->Active() || Card->IsEmpty() || !HeadOrg->Active() || HeadOrg->IsEmpty())
            return;
        const bool head = Card->FieldByName(QStringLiteral("KOD"))->AsString() ==
                          HeadOrg->FieldByName(QStringLiteral("KODP"))->AsString();
        fontColor = palette().color(head ? QPalette::Highlight : QPalette::WindowText);
    };
    column->addWidget(SubGrid, 2);
    column->addWidget(new QLabel(QStringLiteral("Головная организация:"), panel));
    HeadNameEdit = FieldEdit(panel, HeadOrgSource, QStringLiteral("NAME"));
    HeadNameEdit->setReadOnly(true);
    HeadKodpEdit = FieldEdit(panel, HeadOrgSource, QStringLiteral("KODP"));
    HeadKodpEdit->setReadOnly(true);
    column->addWidget(HeadNameEdit);
    column->addWidget(HeadKodpEdit);
    return panel;
}

// Shows the waste of the current line in three boxes. Code, names and property group are bound to
// the line, while hazard class, physical state and dangerous properties in the first box are
// decoded from the code's digits by CurrentLineChanged.
QWidget* TF2tpForm::buildWasteGroup()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* code = new QGroupBox(QStringLiteral(" Код отхода по ФККО "), box);
    auto* grid = new QGridLayout(code);
    KtvEdit = FieldEdit(code, LinesSource, QStringLiteral("KTV"));
    KtvEdit->setReadOnly(true);
    KtvEdit->setFixedWidth(120);
    NktvEdit = FieldEdit(code, LinesSource, QStringLiteral("NKTV"));
    NktvEdit->setReadOnly(true);
    FkkoButton = new QToolButton(code);
    FkkoButton->setObjectName(QStringLiteral("FkkoButton"));
    FkkoButton->setText(QStringLiteral("..."));
    grid->addWidget(KtvEdit, 0, 0);
    grid->addWidget(NktvEdit, 0, 1, 1, 2);
    grid->addWidget(FkkoButton, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Класс опасности"), code), 1, 0);
    // The class decoded from the code. It is separate from KlOpEdit below, which shows the KL_OP
    // stored in the line and can be edited when the code itself gives no class.
    HazardClassEdit = ReadOnlyEdit(code, 40);
    HazardClassEdit->setObjectName(QStringLiteral("HazardClassEdit"));
    grid->addWidget(HazardClassEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Агрегатное состояние и физическая форма отхода :"), code), 2, 0);
    StateCodeEdit = ReadOnlyEdit(code, 40);
    StateCodeEdit->setObjectName(QStringLiteral("StateCodeEdit"));
    StateNameEdit = ReadOnlyEdit(code);
    StateNameEdit->setObjectName(QStringLiteral("StateNameEdit"));
    grid->addWidget(StateCodeEdit, 2, 1);
    grid->addWidget(StateNameEdit, 2, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Опасные свойства отхода :"), code), 3, 0);
    PropertyCodeEdit = ReadOnlyEdit(code, 40);
    PropertyCodeEdit->setObjectName(QStringLiteral("PropertyCodeEdit"));
    PropertyNameEdit = ReadOnlyEdit(code);
    PropertyNameEdit->setObjectName(QStringLiteral("PropertyNameEdit"));
    grid->addWidget(PropertyCodeEdit, 3, 1);
    grid->addWidget(PropertyNameEdit, 3, 2, 1, 2);
    column->addWidget(code);

    auto* source = new QGroupBox(QStringLiteral("Наименование отхода по исходным данным"), box);
    auto* sourceRow = new QHBoxLayout(source);
    NameKtvEdit = FieldEdit(source, LinesSource, QStringLiteral("NAMEKTV"));
    sourceRow->addWidget(NameKtvEdit, 1);
    sourceRow->addWidget(new QLabel(QStringLiteral("Класс опасности по\r\nисходным данным"), source));
    // CurrentLineChanged locks or opens this editor for each line, so no fixed read-only state is
    // set here.
    KlOpEdit = FieldEdit(source, LinesSource, QStringLiteral("KL_OP"));
    KlOpEdit->setFixedWidth(40);
    sourceRow->addWidget(KlOpEdit);
    column->addWidget(source);

    auto* properties = new QGroupBox(QStringLiteral(" Группа опасных свойств отхода "), box);
    auto* propertiesRow = new QHBoxLayout(properties);
    NksoEdit = FieldEdit(properties, LinesSource, QStringLiteral("NKSO"));
    NksoEdit->setReadOnly(true);
    KsoCodeEdit = FieldEdit(properties, LinesSource, QStringLiteral("KSO_CODE"));
    KsoCodeEdit->setReadOnly(true);
    KsoCodeEdit->setFixedWidth(60);
    propertiesRow->addWidget(NksoEdit, 1);
    propertiesRow->addWidget(KsoCodeEdit);
    column->addWidget(properties);
    return box;
}

// Adds a caption and an editor as one grid row and registers both under the key, by which
// ApplyLayout finds them later. The tab must already have a QGridLayout, as the cast is not
// checked. The field bound here is just a start: the layout of the year may bind another field or
// none.
TDBEdit* TF2tpForm::addAmount(QWidget* tab, const QString& key, int row)
{
    auto* grid = static_cast<QGridLayout*>(tab->layout());
    auto* caption = new QLabel(tab);
    caption->setObjectName(key + QStringLiteral("Caption"));
    caption->setWordWrap(true);
    auto* edit = FieldEdit(tab, LinesSource, key);
    edit->setObjectName(key + QStringLiteral("Edit"));
    edit->setFixedWidth(130);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    AmountEdits.insert(key, edit);
    AmountCaptions.insert(key, caption);
    return edit;
}

// Builds the editors for the forms of all years at once, in three tabs whose contents come from
// the key lists of the layout module. Nothing is rebuilt when the year changes; ApplyLayout hides,
// renames and rebinds what exists.
void TF2tpForm::buildAmountTabs()
{
    // The page has no parent yet; it passes to a scroll area at the end of this method, and the
    // scroll area to Pages.
    const auto newTab = [](const QString& name) {
        auto* page = new QWidget;
        page->setObjectName(name);
        auto* grid = new QGridLayout(page);
        grid->setColumnStretch(0, 1);
        return page;
    };
    const auto heading = [](QWidget* tab, int row, const QString& text) {
        auto* label = new QLabel(text, tab);
        static_cast<QGridLayout*>(tab->layout())->addWidget(label, row, 0);
        return label;
    };
    FirstTab = newTab(QStringLiteral("FirstTab"));
    int row = 0;
    for (const QString& key : F2tpFirstTabKeys()) {
        if (key == QLatin1String("KOLOTX_OTHER") || key == QLatin1String("KOLOTX_SELF"))
            NewHeadings << heading(FirstTab, row++, QStringLiteral("из них:"));
        // A heading takes a row of its own before this one: if the counter stands at 4 when
        // KOLOTX_OTHER comes, the heading goes to row 4 and the editor to row 5.
        addAmount(FirstTab, key, row++);
        if (key == QLatin1String("NALOTX")) {
            // Last year's closing amount is placed directly under this year's opening amount, so
            // that the two can be compared. It is bound to its own data set and is not registered
            // in AmountEdits, so ApplyLayout handles its caption separately.
            PreviousYearCaption = new QLabel(FirstTab);
            PreviousYearCaption->setObjectName(QStringLiteral("PreviousYearCaption"));
            PreviousYearEdit = FieldEdit(FirstTab, PreviousSource, QStringLiteral("ENDOTX"));
            PreviousYearEdit->setObjectName(QStringLiteral("PreviousYearEdit"));
            PreviousYearEdit->setReadOnly(true);
            PreviousYearEdit->setFixedWidth(130);
            static_cast<QGridLayout*>(FirstTab->layout())->addWidget(PreviousYearCaption, row, 0);
            static_cast<QGridLayout*>(FirstTab->layout())->addWidget(PreviousYearEdit, row++, 1);
        }
    }
    // The row after the last editor takes the spare height and keeps the editors together at the
    // top.
    static_cast<QGridLayout*>(FirstTab->layout())->setRowStretch(row, 1);

    OldSecondTab = newTab(QStringLiteral("OldSecondTab"));
    row = 0;
    for (const QString& key : F2tpOldSecondTabKeys()) {
        // Here the heading follows its total, DRPRED or OBRAZM, and stands above the parts that
        // come next in the list; on the first tab it precedes the key instead.
        addAmount(OldSecondTab, key, row++);
        if (key == QLatin1String("DRPRED") || key == QLatin1String("OBRAZM"))
            OldHeadings << heading(OldSecondTab, row++, QStringLiteral("из них :"));
    }
    static_cast<QGridLayout*>(OldSecondTab->layout())->setRowStretch(row, 1);

    NewSecondTab = newTab(QStringLiteral("NewSecondTab"));
    auto* newColumn = static_cast<QGridLayout*>(NewSecondTab->layout());
    // Each group has a grid of its own inside the box, which is what addAmount expects of the
    // widget it is given.
    const auto group = [this, newColumn](const char* name, int at) {
        auto* box = new QGroupBox(NewSecondTab);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(0, 1);
        newColumn->addWidget(box, at, 0, 1, 2);
        return box;
    };
    GroupOne = group("GroupOne", 0);
    GroupTwo = group("GroupTwo", 1);
    GroupThree = group("GroupThree", 2);
    // One counter serves the three groups. As each has its own grid, a group that starts at a
    // higher number merely has empty rows above, which take no height; only the order within the
    // group counts.
    row = 0;
    for (const QString& key : F2tpNewSecondTabKeys()) {
        // Sorts the keys by name: a key beginning with GROUP2 goes to the second box, OBRAZMHR_20
        // and OBRAZMZAH_20 to the third, ENDOTX_20 stands alone on the page, and what matches none
        // of these lands in the first box. A new key needs a branch here unless it belongs there.
        QWidget* box = key.startsWith(QLatin1String("GROUP2")) ? GroupTwo
                       : key == QLatin1String("OBRAZMHR_20") || key == QLatin1String("OBRAZMZAH_20") ? GroupThree
                       : key == QLatin1String("ENDOTX_20") ? NewSecondTab
                                                           : GroupOne;
        // Row 3 of the page lies below the three group boxes in rows 0 to 2; inside the boxes the
        // running counter is used.
        addAmount(box, key, box == NewSecondTab ? 3 : row++);
    }
    newColumn->setRowStretch(4, 1);

    // The order gives the tabs the numbers 0, 1 and 2 that ApplyLayout relies on. It also replaces
    // the titles of the first two, while the third keeps the one given here.
    for (const auto& [page, title] : {std::pair{FirstTab, "Графы 1 - 6"}, std::pair{OldSecondTab, "Графы 7 - 15"},
                                      std::pair{NewSecondTab, "Графы 15 - 29"}}) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        Pages->addTab(scroll, QString::fromUtf8(title));
    }
    // Both keys must occur in the key lists above, because the editor found is used without a
    // check.
    for (const QString& key : {QStringLiteral("ENDOTX"), QStringLiteral("ENDOTX_20")})
        AmountEdits.value(key)->setReadOnly(true);
}

void TF2tpForm::buildReportTabs()
{
    // Like the amount tabs, each page sits in a scroll area that owns it; the pages added here
    // become tabs 3, 4 and 5.
    const auto formTab = [this](const QString& name, const QString& title) {
        auto* page = new QWidget;
        page->setObjectName(name);
        auto* grid = new QGridLayout(page);
        grid->setColumnStretch(0, 1);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        Pages->addTab(scroll, title);
        return page;
    };
    // Works for any widget with a grid layout, page or group box. It returns the editor so that
    // the caller can change it, as the signer's fields do with their width.
    const auto reportEdit = [this](QWidget* page, int row, const QString& caption, const QString& field) {
        auto* grid = static_cast<QGridLayout*>(page->layout());
        auto* label = new QLabel(caption, page);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        auto* edit = FieldEdit(page, ReportSource, field);
        edit->setFixedWidth(130);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    FinalTab = formTab(QStringLiteral("FinalTab"), QStringLiteral("Строки 600 - 602"));
    static_cast<QGridLayout*>(FinalTab->layout())
        ->addWidget(new QLabel(QStringLiteral(" Объекты размещения отходов "), FinalTab), 0, 0);
    // KOLOB and PLOB are bound a second time on the tab of section III. Both editors work on the
    // same field of the report row, so a value entered in one belongs to the other too.
    reportEdit(FinalTab, 1, QStringLiteral("Количество собственных объектов захоронения отходов"), QStringLiteral("KOLOB"));
    reportEdit(FinalTab, 2,
               QStringLiteral("Количество собственных объектов захоронения отходов, не отвечающих действующим нормативам"),
               QStringLiteral("KOLOBNO"));
    reportEdit(FinalTab, 3, QStringLiteral("Площадь, занимаемая собственными объектами захоронения отходов, га"),
               QStringLiteral("PLOB"));
    static_cast<QGridLayout*>(FinalTab->layout())->setRowStretch(4, 1);

    SectionThreeTab = formTab(QStringLiteral("SectionThreeTab"), QStringLiteral("Раздел III"));
    // The position in the table is the grid row, so the order is that of the printed numbers 11 to
    // 31. The field names follow these numbers except for 11 and 29, which use the older fields
    // KOLOB and PLOB.
    static const char* const items[][2] = {
        {"KOLOB", "11. Количество эксплуатируемых респондентом объектов захоронения отходов, ед:"},
        {"R3_12", "12. из них ТКО, ед:"},
        {"R3_13", "13. Количество эксплуатируемых респондентом объектов хранения отходов, ед:"},
        {"R3_14", "14. Количество эксплуатируемых респондентом объектов захоронения отходов, отвечающих "
                  "установленным требованиям, ед:"},
        {"R3_15", "15. из них ТКО, ед:"},
        {"R3_16", "16. Количество эксплуатируемых респондентом объектов хранения отходов, отвечающих установленным "
                  "требованиям, ед:"},
        {"R3_17", "17. Вместимость эксплуатируемых респондентом объектов захоронения отходов согласно проектной "
                  "документации, т:"},
        {"R3_18", "18. из них ТКО, т:"},
        {"R3_19", "19. Остаточная вместимость эксплуатируемых респондентом объектов захоронения отходов, т:"},
        {"R3_20", "20. из них ТКО, т:"},
        {"R3_21", "21. Вместимость эксплуатируемых респондентом объектов захоронения отходов согласно проектной "
                  "документации, м3:"},
        {"R3_22", "22. из них ТКО, м3:"},
        {"R3_23", "23. Остаточная вместимость эксплуатируемых респондентом объектов захоронения отходов, м3:"},
        {"R3_24", "24. из них ТКО, м3:"},
        {"R3_25", "25. Вместимость эксплуатируемых респондентом объектов хранения отходов согласно проектной "
                  "документации, т:"},
        {"R3_26", "26. Остаточная вместимость эксплуатируемых респондентом объектов хранения отходов, т:"},
        {"R3_27", "27. Вместимость эксплуатируемых респондентом объектов хранения отходов согласно проектной "
                  "документации, м3:"},
        {"R3_28", "28. Остаточная вместимость эксплуатируемых респондентом объектов хранения отходов, м3:"},
        {"PLOB", "29. Площадь, занимаемая эксплуатируемыми респондентом объектами захоронения отходов, га:"},
        {"R3_30", "30. из них ТКО, га:"},
        {"R3_31", "31. Площадь, занимаемая эксплуатируемыми респондентом объектами хранения отходов, га:"},
    };
    int row = 0;
    for (const auto& [field, caption] : items)
        reportEdit(SectionThreeTab, row++, QString::fromUtf8(caption), QString::fromLatin1(field));

    SignTab = formTab(QStringLiteral("SignTab"), QStringLiteral("Подписи"));
    auto* signer = new QGroupBox(QStringLiteral("Подписант"), SignTab);
    // Needed before the loop below, since reportEdit places its widgets into the layout of the
    // widget it is given.
    signer->setLayout(new QGridLayout);
    static_cast<QGridLayout*>(signer->layout())->setColumnStretch(0, 1);
    static_cast<QGridLayout*>(SignTab->layout())->addWidget(signer, 0, 0, 1, 2);
    // What is entered under the surname's caption is stored in PNAME, and what is entered under
    // the first name's in PSURNAME; code that reads the signer has to follow these captions.
    static const char* const signFields[][2] = {
        {"PNAME", "Фамилия:"},          {"PSURNAME", "Имя:"},   {"PATRONYMIC", "Отчество:"},
        {"WORK_POSITION", "Должность:"}, {"PHONE", "Телефон:"}, {"EMAIL", "e-mail:"},
        {"ATTORNEY_DETAILS", "Реквизиты доверенности:"},
    };
    row = 0;
    for (const auto& [field, caption] : signFields)
        reportEdit(signer, row++, QString::fromUtf8(caption), QString::fromLatin1(field))->setFixedWidth(260);
    CeoBox = new QCheckBox(QStringLiteral("Подписант это руководитель"), signer);
    CeoBox->setObjectName(QStringLiteral("CeoBox"));
    static_cast<QGridLayout*>(signer->layout())->addWidget(CeoBox, row, 0, 1, 2);
    // Listens to clicked, which a click raises but setChecked does not. UpdateTable can therefore
    // set the box from the record without putting the report row into edit state.
    connect(CeoBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
        // In mode 3 the report row is a total without IS_CEO, so there is nothing to write to.
        if (!Report->Active() || Mode == 3)
            return;
        // An edit or insert already under way is continued, and the other changes in it are kept.
        // The value stays in the record until it is posted, for instance by Save.
        if (Report->State() == dsBrowse)
            Report->Edit();
        Report->FieldByName(QStringLiteral("IS_CEO"))->SetAsInteger(CeoBox->isChecked() ? 1 : 0);
    }));
    static_cast<QGridLayout*>(SignTab->layout())->setRowStretch(1, 1);
}

// ---- data ----

void TF2tpForm::hookDataSets()
{
    // Stops an insert silently: EAbort is the exception that ends an operation without a message.
    // SetUpForm raises the guard, so code that adds a line on purpose has to lower NewLineGuard
    // first.
    Lines->BeforeInsert = [this](TDataSet*) {
        if (NewLineGuard)
            throw EAbort();
    };
    // Everything after the key check applies to new rows alone: fillNewRowKey answers false for a
    // row that has its ID, so editing an existing line leaves its section as it is.
    Lines->BeforePost = [this](TDataSet* set) {
        if (!fillNewRowKey(set))
            return;
        if (WS.Year >= 2019) {
            // Stores the section in which the line was added. openLines filters by this number, so
            // a line added in section 2 is found there again after a reload.
            set->FieldByName(QStringLiteral("PARTNMBR"))->SetAsInteger(Section());
            if (Section() == 2)
                set->FieldByName(QStringLiteral("ISTKO"))->SetAsInteger(1);
        }
    };
    Lines->AfterPost = [this](TDataSet* set) {
        // Committed at once, line by line, and retaining, so that the transaction goes on and the
        // open data sets stay usable.
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 2)
            ResizeColumns(0);
        if (Report->Active())
            Report->Refresh();
    };
    Lines->AfterDelete = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 1)
            ResizeColumns(0);
    };
    // Scrolling within a reload or a check would decode and query for each record passed; loading_
    // suppresses that, and whoever set it calls CurrentLineChanged once at the end.
    Lines->AfterScroll = [this](TDataSet*) {
        if (!loading_)
            CurrentLineChanged();
    };
    // A new report row gets PQ = 0 because the selects ask for GNV(PQ) = 0 and the row has to be
    // found again.
    Report->BeforePost = [this](TDataSet* set) {
        if (fillNewRowKey(set))
            set->FieldByName(QStringLiteral("PQ"))->SetAsInteger(0);
    };
    Report->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // A null INN marks a new head organisation row, which is given the current INN, region and
    // year. The full region is stored, while openSummation searches by its first two characters: a
    // row stored with region 4501 is found by the prefix 45.
    HeadOrg->BeforePost = [this](TDataSet* set) {
        TField* inn = set->FieldByName(QStringLiteral("INN"));
        if (!inn->IsNull())
            return;
        inn->SetAsString(Inns->FieldByName(QStringLiteral("INN"))->AsString());
        set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };
    HeadOrg->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // A move to another INN reopens the enterprises, the head organisation, the lines and the
    // report row. The sets are opened in the other modes too, so the handler checks the mode
    // itself.
    Inns->AfterScroll = [this](TDataSet*) {
        if (loading_ || Mode != 1)
            return;
        openSummation();
        ResizeColumns(0);
        ResizeColumns(2);
    };
    Card->AfterScroll = [this](TDataSet*) {
        if (loading_ || Mode != 1)
            return;
        // Set before the two selects below, because bindReportKey takes the enterprise code from
        // here in mode 1.
        CurrentCardCode = Card->IsEmpty() ? QString() : Card->FieldByName(QStringLiteral("KOD"))->AsString();
        openLines(order_);
        openReportRow();
        openPreviousYear();
    };
}

// Uses the null ID as the mark of a new row, fills its key and answers true; an existing row is
// left untouched and gives false. Lines and report rows share it, since both tables have the same
// key columns.
bool TF2tpForm::fillNewRowKey(TDataSet* set) const
{
    TField* id = set->FieldByName(QStringLiteral("ID"));
    if (!id->IsNull())
        return false;
    id->SetAsString(DM->NewId());
    // In mode 1 the row belongs to the enterprise chosen in the side panel, in the other modes to
    // the one in WS. bindReportKey makes the same choice, so the new row falls into the set it was
    // added to.
    set->FieldByName(QStringLiteral("KODP"))->SetAsString(Mode == 1 ? CurrentCardCode : WS.Kodp);
    set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    return true;
}

// With the federal export window open the region must match exactly, otherwise as a prefix: for
// pREG 45 the first form finds rows of 45 alone, the second those of 4501 and 4502 too. The column
// name goes straight into the SQL, so pass a constant.
QString TF2tpForm::regionCondition(const QString& column) const
{
    return FederalExportWindowOpen ? column + QStringLiteral(" = :pREG") : column + QStringLiteral(" starting with :pREG");
}

void TF2tpForm::bindReportKey(TkvIBDataSet* set) const
{
    // The enterprise code is optional, because the totals of mode 3 have no such parameter. Year
    // and region must occur in each statement bound here.
    if (TParam* kodp = set->Params().FindParam(QStringLiteral("pKODP")))
        kodp->SetAsString(Mode == 1 ? CurrentCardCode : WS.Kodp);
    set->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    // Mode 1 collects enterprises from the whole region, so a WS.Region of 4501 is cut to 45;
    // keyCondition uses the prefix comparison to match.
    set->Params().ParamByName(QStringLiteral("pREG")).SetAsString(Mode == 1 ? WS.Region.left(2) : WS.Region);
}

// The condition shared by the lines and the report row. It names the three parameters that
// bindReportKey fills, so the two must be changed together.
QString TF2tpForm::keyCondition() const
{
    return QStringLiteral("KODP = :pKODP and YEAR_ = :pYEAR and GNV(PQ) = 0 and ") +
           (Mode == 1 ? QStringLiteral("REG starting with :pREG") : regionCondition(QStringLiteral("REG")));
}

void TF2tpForm::openLines(const QString& orderColumn)
{
    // The order is pasted into the SQL text and cannot be a parameter, hence the test for a single
    // plain name: KTV passes, while "KTV desc" fails because of the space and gives the default
    // order.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString order = plainName.match(orderColumn).hasMatch() ? orderColumn : QString();
    if (Mode == 3) {
        // The same list stands in the select and in the group by, as a grouped select requires; a
        // column added here enters both.
        QString keys = QStringLiteral("KTV, NKTV, KL_OP, ISTKO");
        // Each column left out merges rows. Two lines alike in the other keys, with KOLOTX 2 and 3
        // but different NAMEKTV, give two rows; with the names ignored they give one row with 5.
        if (!IgnoreNameAct->isChecked())
            keys += QStringLiteral(", NAMEKTV");
        if (!IgnoreKsoAct->isChecked())
            keys += QStringLiteral(", KSO, NKSO, KSO_CODE");
        QStringList sums;
        // The sum keeps the column's own name, since both places of %1 are replaced, so the
        // editors and the format code find the totals under the same field names as the single
        // lines.
        for (const char* column : SummedAmounts)
            sums << QStringLiteral("sum(%1) as %1").arg(QString::fromLatin1(column));
        if (WS.Year >= 2019)
            sums << QStringLiteral("sum(TKO) as TKO");
        // An empty table name makes the set read-only: a summed row stands for several records and
        // cannot be posted. Lines whose FLAGEXPORT is 1 are left out of the totals.
        PrepareSelect(Lines, QString(),
                      QStringLiteral("select ") + keys + QStringLiteral(", ") + sums.join(QStringLiteral(", ")) +
                          QStringLiteral(" from O2TPR1 where REG starting with :pREG and YEAR_ = :pYEAR and GNV(PQ) = 0 "
                                         "and GNV(FLAGEXPORT) <> 1 group by ") +
                          keys + QStringLiteral(" order by KL_OP, KTV, NKTV"));
    } else {
        QString where = keyCondition();
        // From 2019 the lines are split by section, and the comparison <= 1 puts lines numbered 0
        // as well as 1 into the first. Mode 1 shows both sections together.
        if (WS.Year >= 2019 && Mode != 1)
            where += Section() == 2 ? QStringLiteral(" and GNV(PARTNMBR) = 2") : QStringLiteral(" and GNV(PARTNMBR) <= 1");
        // Mode 1 has a fixed order; elsewhere the requested column wins, and without a valid one
        // the lines are ordered by hazard class and code.
        const QString orderBy = Mode == 1          ? QStringLiteral("KTV, NKTV, KL_OP")
                                : order.isEmpty() ? QStringLiteral("KL_OP, KTV, NKTV")
                                                  : order;
        PrepareSelect(Lines, QStringLiteral("O2TPR1"),
                      QStringLiteral("select * from O2TPR1 where ") + where + QStringLiteral(" order by ") + orderBy);
    }
    // The parameters belong to the statement set just before, so binding has to stand between
    // PrepareSelect and Open.
    bindReportKey(Lines);
    Lines->Open();
}

void TF2tpForm::openReportRow()
{
    // The sum without grouping returns one row even if no report matches, with nulls in it. In
    // mode 3 the set is therefore not empty once open, and its fields can be read without a test
    // for that.
    if (Mode == 3)
        PrepareSelect(Report, QString(),
                      QStringLiteral("select sum(KOLOB) as KOLOB, sum(KOLOBNO) as KOLOBNO, sum(PLOB) as PLOB from O2TPR2 "
                                     "where REG = :pREG and YEAR_ = :pYEAR and GNV(PQ) = 0"));
    else
        PrepareSelect(Report, QStringLiteral("O2TPR2"), QStringLiteral("select * from O2TPR2 where ") + keyCondition());
    bindReportKey(Report);
    Report->Open();
}

void TF2tpForm::openSummation()
{
    // Loads all that depends on the current INN, in the order of dependence: the enterprises
    // first, then the current enterprise code, the head organisation, and last the lines and the
    // report row, which need that code.
    Card->Close();
    // SFLAG and EFLAG: the card's flags for summation and export, 0 without lines
    const QString flag = QStringLiteral(
        "coalesce((select first 1 cast(GNV(%1) as integer) from O2TPR1 where KODP = B0002.KOD and GNV(PQ) = 0 and "
        "REG starting with :pREG and YEAR_ = :pYEAR), 0) as %2");
    // The flags are read from a single line of the enterprise (first 1), on the understanding that
    // its lines carry the same flags; an enterprise without lines in that year shows 0 in both.
    Card->SelectSQL().SetText(QStringLiteral("select B0002.*, ") + flag.arg(QStringLiteral("FLAGSUMM"), QStringLiteral("SFLAG")) +
                              QStringLiteral(", ") + flag.arg(QStringLiteral("FLAGEXPORT"), QStringLiteral("EFLAG")) +
                              QStringLiteral(" from B0002 where INN = :pINN order by KOD"));
    Card->Params().ParamByName(QStringLiteral("pINN")).SetAsString(
        Inns->IsEmpty() ? QString() : Inns->FieldByName(QStringLiteral("INN"))->AsString());
    Card->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region.left(2));
    Card->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    Card->Open();
    // Set here as well as in the scroll handler, which returns at once while loading_ is set and
    // so cannot be relied on during UpdateTable.
    CurrentCardCode = Card->IsEmpty() ? QString() : Card->FieldByName(QStringLiteral("KOD"))->AsString();
    HeadOrg->Close();
    // Unlike the enterprises above, this set gets a table name and AutoGen, because head
    // organisation rows are also written; their key is filled in its BeforePost.
    HeadOrg->SetTablename(QStringLiteral("O2TPR3"));
    HeadOrg->AutoGen = true;
    HeadOrg->SelectSQL().SetText(
        QStringLiteral("select * from O2TPR3 where INN = :pINN and REG starting with :pREG and YEAR_ = :pYEAR"));
    HeadOrg->Params().ParamByName(QStringLiteral("pINN")).SetAsString(
        Inns->IsEmpty() ? QString() : Inns->FieldByName(QStringLiteral("INN"))->AsString());
    HeadOrg->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region.left(2));
    HeadOrg->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    HeadOrg->Open();
    openLines(order_);
    openReportRow();
}

void TF2tpForm::openPreviousYear()
{
    // Closed before the test, so that without a current line no amount of another line stays on
    // show. The query runs even while both previous-year choices are off; layoutPreviousYear
    // merely hides the editor.
    PreviousYear->Close();
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    QString sql = QStringLiteral("select ENDOTX from O2TPR1 where KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR and "
                                 "GNV(PQ) = 0 and KTV = :pKTV and KL_OP = :pKLOP");
    // The comparison by waste name needs ID_WASTE, which the grouped select of mode 3 does not
    // return; there the match stays on code and hazard class.
    const bool byName = PrevYearNameAct->isChecked() && Lines->FindField(QStringLiteral("ID_WASTE"));
    if (byName)
        sql += QStringLiteral(" and ID_WASTE = :pIDW");
    PreviousYear->SelectSQL().SetText(sql);
    const TField* kodp = Lines->FindField(QStringLiteral("KODP"));
    const TField* reg = Lines->FindField(QStringLiteral("REG"));
    // Single lines name their own enterprise and region, which matters in mode 1, where these
    // differ from WS. The grouped lines of mode 3 have neither column, so the values of WS stand
    // in.
    PreviousYear->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(kodp ? kodp->AsString() : WS.Kodp);
    PreviousYear->Params().ParamByName(QStringLiteral("pREG")).SetAsString(reg ? reg->AsString() : WS.Region);
    // For a report of 2024 this looks up the closing amounts of 2023.
    PreviousYear->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year - 1);
    PreviousYear->Params().ParamByName(QStringLiteral("pKTV")).SetAsString(Lines->FieldByName(QStringLiteral("KTV"))->AsString());
    PreviousYear->Params().ParamByName(QStringLiteral("pKLOP")).SetAsInteger(Lines->FieldByName(QStringLiteral("KL_OP"))->AsInteger());
    if (byName)
        // a line without a waste name of the source data matches none, its null is no number to convert
        PreviousYear->Params().ParamByName(QStringLiteral("pIDW")).SetValue(Lines->FieldByName(QStringLiteral("ID_WASTE"))->AsVariant());
    PreviousYear->Open();
    // The set has just been reopened, so its ENDOTX field needs the number format of the current
    // line again.
    ApplyNumberFormats();
}

void TF2tpForm::UpdateTable(const QString& orderColumn)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    // Clears the flag and the waiting window even if a select throws. Otherwise the scroll
    // handlers would stay silent for the rest of the window's life.
    auto done = qScopeGuard([this] {
        loading_ = false;
        FreeMessageWindow();
    });
    loading_ = true;
    // Remembered so that the toggles, the section change and the scroll handlers can reload in the
    // same order.
    order_ = orderColumn;
    RpnEdit->setText(DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID = 845")));
    const bool editable = !WS.ReadOnly && Mode != 3;
    if (Mode == 1) {
        Inns->Close();
        // Collects the INN values shared by several enterprises: one found on three cards with
        // lines in that year is listed once, one found on a single card is dropped by the having
        // clause. Cards without an INN are excluded, as they would otherwise form a group of their
        // own.
        QString sql = QStringLiteral("select INN from B0002 where KOD in (select KODP from O2TPR1 where YEAR_ = :pYEAR "
                                     "and REG starting with :pREG and GNV(PQ) = 0) and coalesce(INN, '') <> ''");
        // Inside the dock window the list is narrowed to the INN of the enterprise selected there.
        // The same flag decides below whether pKODP is bound, since the parameter exists only with
        // the added condition.
        const bool oneInn = DockWndOpen && !WS.Kodp.isEmpty();
        if (oneInn)
            sql += QStringLiteral(" and INN = (select INN from B0002 where KOD = :pKODP)");
        Inns->SelectSQL().SetText(sql + QStringLiteral(" group by INN having count(*) > 1 order by INN"));
        Inns->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
        Inns->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region.left(2));
        if (oneInn)
            Inns->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        Inns->Open();
        openSummation();
    } else {
        openLines(orderColumn);
        openReportRow();
        Card->Close();
        Inns->Close();
        HeadOrg->Close();
        // A regional total has no single enterprise, so the card stays closed in mode 3; the
        // checks and the printing test for this before they read it.
        if (Mode != 3) {
            Card->SelectSQL().SetText(QStringLiteral("select * from B0002 where KOD = :pKODP"));
            Card->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
            Card->Open();
            CurrentCardCode = Card->IsEmpty() ? QString() : Card->FieldByName(QStringLiteral("KOD"))->AsString();
        }
    }
    for (TDBEdit* edit : {RegNmbEdit, InDateEdit}) {
        // The totals of mode 3 contain neither field, so the editors are unbound there and bound
        // again in the other modes.
        edit->SetDataField(Mode == 3 ? QString() : edit == RegNmbEdit ? QStringLiteral("REG_NMB") : QStringLiteral("INDATE"));
        edit->setEnabled(Mode != 3);
        edit->setReadOnly(Mode == 3);
    }
    // When mode 3 ignores the source names, NAMEKTV is missing from the select and the editor
    // shows the catalogue name instead.
    NameKtvEdit->SetDataField(Mode == 3 && IgnoreNameAct->isChecked() ? QStringLiteral("NKTV") : QStringLiteral("NAMEKTV"));
    // The same for the property group: with it ignored, NKSO and KSO_CODE are not selected, and
    // binding to them would fail to find a field.
    const bool propertiesBound = !(Mode == 3 && IgnoreKsoAct->isChecked());
    NksoEdit->SetDataField(propertiesBound ? QStringLiteral("NKSO") : QString());
    KsoCodeEdit->SetDataField(propertiesBound ? QStringLiteral("KSO_CODE") : QString());
    FkkoButton->setEnabled(editable);
    DelAct->setEnabled(editable && !Lines->IsEmpty());
    openPreviousYear();
    if (Mode != 3) {
        // Runs before OKTMO is read, so that a territory it may have filled in is the one whose
        // name is looked up next.
        applyDefaultTerritory();
        const QString oktmo = Report->IsEmpty() ? QString() : Report->FieldByName(QStringLiteral("OKTMO"))->AsString();
        OktmoName->setText(oktmo.isEmpty() ? QString()
                                           : DM->GetSqlValue(QStringLiteral("select NAME from KLOKTMO where KOD = ?"),
                                                             QVariantList{oktmo}));
        CeoBox->setChecked(!Report->IsEmpty() && Report->FieldByName(QStringLiteral("IS_CEO"))->AsInteger() == 1);
    } else {
        OktmoName->clear();
        CeoBox->setChecked(false);
    }
    // Needs the open lines: it binds an amount only if the select returned its field, and the
    // columns differ between the modes.
    ApplyLayout();
    // Cleared by hand ahead of the guard, because CurrentLineChanged skips the previous year's
    // amount while the flag is set.
    loading_ = false;
    CurrentLineChanged();
}

// ---- set-up and layout ----

void TF2tpForm::SetCaption()
{
    // Before ReportingCode is set the enterprise of WS is used, so the name is not looked up with
    // an empty code.
    NameEdit->setText(DM->GetEnterpriseShortName(ReportingCode.isEmpty() ? WS.Kodp : ReportingCode));
    YearEdit->setText(QString::number(WS.Year));
}

void TF2tpForm::SetUpForm()
{
    // Brings the window to the state for its mode and WS.Year: resets the number limit and the
    // insert guard, shows what the mode uses, then loads the data. It can be called again on an
    // existing window, as HostRowChanged and chooseSection do.
    OpenTreeAct->setVisible(false);
    DigitLimit = false;
    DigitLimitAct->setChecked(false);
    NewLineGuard = true;
    const bool regional = WS.AppType == 2;
    for (QWidget* widget : {static_cast<QWidget*>(RegNmbLabel), static_cast<QWidget*>(RegNmbEdit),
                            static_cast<QWidget*>(InDateLabel), static_cast<QWidget*>(InDateEdit)})
        widget->setVisible(regional);
    // The panel also holds the section buttons, so modes 1 and 3, which hide it, offer no choice
    // of section.
    NamePanel->setVisible(Mode == 0 || Mode == 99 || Mode > 100 || Mode == 77);
    SumPanel->setVisible(Mode == 1);
    PrevYearNameAct->setVisible(Mode != 1);
    PeriodBox->setEnabled(Mode > 100);
    // Mode 103 selects item 3. With five items, mode 105 would give 5, which is out of range and
    // falls back to 0, as do the modes up to 100.
    PeriodBox->setCurrentIndex(Mode > 100 && Mode - 100 < PeriodBox->count() ? Mode - 100 : 0);
    if (WS.Year < 2019) {
        SectionBar->hide();
        NamePanel->setFixedHeight(30);
    } else {
        SectionBar->show();
        NamePanel->setFixedHeight(60);
        // Checks the first section only if the second is not chosen, so that a repeated call, for
        // example from chooseSection, keeps the user's choice.
        if (!SectionTwoButton->isChecked())
            SectionOneButton->setChecked(true);
    }
    FkkoButton->setEnabled(Mode != 3);
    IgnoreNameAct->setVisible(Mode == 3);
    IgnoreKsoAct->setVisible(Mode == 3);
    updateXmlCommands();
    UpdateTable(QStringLiteral("ktv"));
    updateFillCommands();
    ApplyLayout();
    Pages->setCurrentIndex(0);
}

void TF2tpForm::ApplyLayout()
{
    // The layout depends on both year and section, so this is called after either has changed;
    // UpdateTable does so at the end of each load.
    ApplyLayout(F2tpLayoutFor(WS.Year, Section()));
}

// Carries a computed layout over to the existing widgets. Afterwards an amount is bound only if
// the form of that year shows it and the open select returns its field.
void TF2tpForm::ApplyLayout(const TF2tpLayout& layout)
{
    for (const TF2tpEditLayout& edit : layout.Edits) {
        TDBEdit* widget = AmountEdits.value(edit.Key);
        QLabel* caption = AmountCaptions.value(edit.Key);
        // The layout may name a key for which no editor was built; it is skipped.
        if (!widget)
            continue;
        // A closed set counts as having the field, so that the binding is in place when it opens.
        // A field missing in an open set leaves the editor visible but unbound.
        const bool present = !Lines->Active() || Lines->FindField(edit.Field);
        widget->SetDataField(edit.Visible && present ? edit.Field : QString());
        widget->setVisible(edit.Visible);
        caption->setVisible(edit.Visible);
        caption->setText(edit.Caption);
    }
    const auto indent = [](QLabel* label, bool on) { label->setIndent(on ? 130 : 0); };
    // These six captions are taken as present and used without a test, so their keys must stay in
    // the lists from which the tabs are built.
    for (const char* key : {"DRPREDISP", "DRPREDOB", "DRPREDHR", "DRPREDZAH", "OBRAZMHR", "OBRAZMZAH"})
        indent(AmountCaptions.value(QString::fromLatin1(key)), layout.SubLinesIndented);
    for (QLabel* heading : OldHeadings)
        heading->setVisible(layout.OldHeadingsVisible);
    for (QLabel* heading : NewHeadings)
        heading->setVisible(layout.NewHeadingsVisible);
    GroupOne->setTitle(layout.GroupOneCaption);
    GroupTwo->setTitle(layout.GroupTwoCaption);
    GroupThree->setTitle(layout.GroupThreeCaption);
    GroupThree->setVisible(layout.GroupThreeVisible);
    PreviousYearCaption->setText(layout.PreviousYearCaption);
    // Tab numbers follow the order of building: 0 first, 1 old second, 2 new second, 3 final
    // lines, 4 section III, 5 signatures. A tab inserted before another shifts the numbers here.
    Pages->setTabText(0, layout.FirstTabTitle);
    Pages->setTabText(1, layout.OldSecondTabTitle);
    Pages->setTabVisible(1, layout.OldSecondTabVisible);
    Pages->setTabVisible(2, layout.NewSecondTabVisible);
    Pages->setTabText(3, layout.FinalTabTitle);
    Pages->setTabVisible(4, layout.SectionThreeVisible);
    SectionBar->setVisible(layout.SectionsOffered);
    layoutPreviousYear();
    // As UpdateTable ends here, each reload returns to the first tab; this also avoids staying on
    // one that has just been hidden.
    Pages->setCurrentIndex(0);
}

void TF2tpForm::layoutPreviousYear()
{
    const bool shown = PrevYearCodeAct->isChecked() || PrevYearNameAct->isChecked();
    PreviousYearEdit->setVisible(shown);
    PreviousYearCaption->setVisible(shown);
}

void TF2tpForm::chooseSection(int section)
{
    // The buttons are set first, because Section reads them while the lines are selected and while
    // a layout is chosen.
    SectionOneButton->setChecked(section == 1);
    SectionTwoButton->setChecked(section == 2);
    UpdateTable(order_);
    SetUpForm();
    ResizeColumns(0);
}

void TF2tpForm::choosePreviousYear(QAction* chosen)
{
    // Ticks the chosen one even if the click has just unticked it, and unticks the other. The pair
    // behaves like radio buttons: once one has been chosen, a click changes between them but does
    // not turn both off.
    chosen->setChecked(true);
    (chosen == PrevYearCodeAct ? PrevYearNameAct : PrevYearCodeAct)->setChecked(false);
    UpdateTable(order_);
    layoutPreviousYear();
}

void TF2tpForm::CurrentLineChanged()
{
    // Without a current line the code is empty and the decoded fields are filled from that, which
    // replaces the values of the line shown before.
    const QString ktv = Lines->Active() && !Lines->IsEmpty() ? Lines->FieldByName(QStringLiteral("KTV"))->AsString().trimmed()
                                                             : QString();
    // The decoder asks for names through this callback. The key column depends on the table: KSO
    // for KLOSO2, KAS for any other. The code is passed as a parameter, while the table name goes
    // into the text.
    const TFkkoDecoded decoded = DecodeFkko(ktv, [](const QString& table, int code) {
        return DM->GetSqlValue(QStringLiteral("select NAME from ") + table + QStringLiteral(" where ") +
                                   (table == QLatin1String("KLOSO2") ? QStringLiteral("KSO") : QStringLiteral("KAS")) +
                                   QStringLiteral(" = ?"),
                               QVariantList{code});
    });
    HazardClassEdit->setText(decoded.HazardClass);
    StateCodeEdit->setText(decoded.StateCode);
    StateNameEdit->setText(decoded.StateName);
    PropertyCodeEdit->setText(decoded.PropertyCode);
    PropertyNameEdit->setText(decoded.PropertyName);
    // A last digit from 1 to 9 is the hazard class itself, so the class is locked: a code ending
    // in 4 fixes it. A code ending in 0, or an empty one, leaves the class to be entered by hand,
    // except in the totals of mode 3.
    const bool classFromCode = !ktv.isEmpty() && ktv.back().isDigit() && ktv.back() != QLatin1Char('0');
    SetReadOnlyLook(KlOpEdit, classFromCode || Mode == 3);
    // During a load the previous year is opened by UpdateTable itself. On ordinary scrolling it is
    // fetched anew for each line, since code and class select it.
    if (!loading_)
        openPreviousYear();
    ApplyNumberFormats();
}

void TF2tpForm::ApplyNumberFormats()
{
    if (!Lines->Active())
        return;
    // Without a line the class is 0, and the format for it is used until a line becomes current.
    const int hazardClass = Lines->IsEmpty() ? 0 : Lines->FieldByName(QStringLiteral("KL_OP"))->AsInteger();
    const TAmountFormat format = F2tpAmountFormat(DigitLimit, hazardClass, FormatSettings().DecimalSeparator);
    // The format depends on the current line's class but is set on the whole column, so it must be
    // renewed with each change of line. Columns the select does not return are passed over.
    for (const char* column : FormattedAmounts)
        if (TField* field = Lines->FindField(QString::fromLatin1(column))) {
            field->DisplayFormat = format.DisplayFormat;
            field->EditFormat = format.EditFormat;
            field->EditMask = format.EditMask;
        }
    // Last year's amount is shown in the same format, so both numbers can be compared digit by
    // digit. It is read-only and needs no edit format.
    if (PreviousYear->Active())
        if (TField* field = PreviousYear->FindField(QStringLiteral("ENDOTX")))
            field->DisplayFormat = format.DisplayFormat;
    // The editors keep the text they have already shown; resetting the links makes them take the
    // value again in the new format.
    for (TDBEdit* edit : AmountEdits)
        edit->DataLink().Reset();
}

void TF2tpForm::ResizeColumns(int grid)
{
    // The argument names the grid: 0 the lines, 1 the INN list, 2 the enterprises. The name column
    // takes what the others leave, with at least 40 so that it cannot vanish.
    if (grid == 0) {
        const int client = KVGrid->viewport()->width();
        // In a view of 300 or less the code column is hidden to leave room for the name; its width
        // is set regardless, ready for when it reappears.
        KVGrid->Column(0)->SetVisible(client > 300);
        KVGrid->Column(0)->SetWidth(90);
        int others = 18;
        for (int i : {0, 2, 3})
            if (KVGrid->Column(i)->Visible())
                others += KVGrid->Column(i)->Width();
        // With the widths given at building and a view of 600, the others take 18 + 90 + 32 + 32 =
        // 172 and the name gets 428. At 300 the code is hidden, the others take 82 and the name
        // gets 218.
        KVGrid->Column(1)->SetWidth(std::max(40, client - others));
    } else if (grid == 1) {
        InnGrid->Column(0)->SetWidth(std::max(40, InnGrid->viewport()->width() - 14));
    } else if (grid == 2) {
        SubGrid->Column(1)->SetWidth(std::max(40, SubGrid->viewport()->width() - SubGrid->Column(0)->Width() - 16));
    }
}

// ---- editing ----

void TF2tpForm::deleteLine()
{
    if (!Lines->Active() || Lines->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"), QStringLiteral("Удалить запись?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Read before the deletion, because afterwards the set stands on another line or on none.
    const QString id = Lines->FieldByName(QStringLiteral("ID"))->AsString();
    const QString note = QStringLiteral("Удален отход ") + Lines->FieldByName(QStringLiteral("KTV"))->AsString() +
                         QLatin1Char(' ') + Lines->FieldByName(QStringLiteral("NKTV"))->AsString();
    Lines->Delete();
    // Written after Delete has returned, so a deletion that throws leaves no journal record.
    DM->WriteJournalRecord(note, JournalTask, QStringLiteral("O2TPR1"), id, 1);
    DelAct->setEnabled(!Lines->IsEmpty());
}

void TF2tpForm::toggleTko()
{
    // Acts only on the tick column of single lines in the first section: lines of section 2 are
    // marked as municipal waste when they are added, and a total of mode 3 stands for several
    // records.
    if (KVGrid->SelectedIndex() != 3 || Section() != 1 || Mode == 3 || !Lines->Active() || Lines->IsEmpty())
        return;
    TField* istko = Lines->FieldByName(QStringLiteral("ISTKO"));
    // Any value other than 1 counts as unticked and becomes 1, the same reading as in the drawing
    // handler.
    const int value = istko->AsInteger() == 1 ? 0 : 1;
    Lines->Edit();
    istko->SetAsInteger(value);
    // Posted at once, so the change is committed by AfterPost and does not wait for Save.
    Lines->Post();
    // The tick column is bound to no field, so the cell is repainted by request.
    KVGrid->viewport()->update();
}

void TF2tpForm::Save()
{
    // Posts unfinished edits of the lines and the report row; their AfterPost handlers commit.
    // Closed sets and those without changes are passed over, so calling Save repeatedly does no
    // harm.
    for (TDataSet* set : {static_cast<TDataSet*>(Lines), static_cast<TDataSet*>(Report)})
        if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert || set->Modified()))
            set->Post();
    const QString rpn = RpnEdit->text().trimmed();
    // An empty box leaves the stored value alone, so clearing the box does not delete the code.
    if (!rpn.isEmpty()) {
        // Delete and insert replace the single row whether or not it existed; both are committed
        // together afterwards.
        DM->ExecSql(QStringLiteral("delete from CONST where ID = 845"));
        DM->ExecSql(QStringLiteral("insert into CONST (ID, TEXT) values (845, ?)"), {rpn});
        DM->MainTR.CommitRetaining();
    }
}

// ---- checks ----

bool TF2tpForm::LocalCheck()
{
    // Checks the card, the report row and each line, writes the findings to the protocol panel and
    // answers whether there were none. It tests the records as they stand in the sets and saves
    // nothing itself.
    Memo->clear();
    QStringList lines;
    // In mode 3 no card is open, so the messages about the enterprise are left out.
    if (Mode != 3 && Card->Active())
        lines << F2tpCardMessages(Card);
    if (Report->Active() && !Report->IsEmpty()) {
        const QString message = F2tpReportRowMessage(Report->FieldByName(QStringLiteral("KOLOB"))->AsFloat(),
                                                     Report->FieldByName(QStringLiteral("KOLOBNO"))->AsFloat());
        if (!message.isEmpty())
            lines << message;
    }
    if (Lines->Active()) {
        // The walk decodes no line; the last one is decoded once it ends there.
        loading_ = true;
        // Lifts the flag before the call, so that the line on which the walk ends gets its decoded
        // fields and its previous year. The guard does this even if a check throws.
        auto decode = qScopeGuard([this] {
            loading_ = false;
            CurrentLineChanged();
        });
        for (Lines->First(); !Lines->Eof(); Lines->Next()) {
            const TF2tpLine line = F2tpLineOfRecord(Lines);
            const QStringList messages = F2tpLineMessages(WS.Year, line);
            if (messages.isEmpty())
                continue;
            // The heading tells which line the following messages belong to; lines without
            // findings are not mentioned.
            lines << F2tpLineHeading(line) << messages;
        }
        Lines->Last();
    }
    // Taken before the text for "no errors" is added, since from then on the list is no longer
    // empty.
    const bool passed = lines.isEmpty();
    if (passed)
        lines << F2tpNoErrorsText;
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
    return passed;
}

bool TF2tpForm::Test2TP()
{
    // The same checks as in LocalCheck, written to the rows of the protocol sheet. With the
    // control switched off it passes at once, before anything is written, so Print goes ahead.
    if (NoControlAct->isChecked())
        return true;
    bool passed = true;
    QStringList head;
    if (Mode != 3)
        head << F2tpCardMessages(Card);
    if (Report->Active() && !Report->IsEmpty()) {
        const QString message = F2tpReportRowMessage(Report->FieldByName(QStringLiteral("KOLOB"))->AsFloat(),
                                                     Report->FieldByName(QStringLiteral("KOLOBNO"))->AsFloat());
        if (!message.isEmpty())
            head << message;
    }
    if (!head.isEmpty()) {
        // Messages about the card and the report row share one cell, each on its own line; any of
        // them makes the whole test fail.
        CheckSheetText(1, ProtocolCardRow, head.join(QStringLiteral("\r\n")));
        passed = false;
    } else {
        CheckSheetHeight(ProtocolCardRow, -1);
    }
    // Set from the head messages first and raised again by any failing line below, so it ends up
    // false only if nothing was found.
    ErrorFlag = !head.isEmpty();
    int row = ProtocolFirstRow;
    if (Lines->Active())
        WalkCheckedLines(Lines, loading_, [&] {
            const TF2tpLine line = F2tpLineOfRecord(Lines);
            const QStringList messages = F2tpLineMessages(WS.Year, line);
            if (messages.isEmpty())
                return;
            passed = false;
            ErrorFlag = true;
            // A failing line gets two rows: this one with its heading and the next with the
            // messages and the verdict.
            const int heading = CheckSheetInsertRow(row);
            CheckSheetFont(1, heading, 12, 4);
            CheckSheetText(1, heading, F2tpLineHeading(line));
            const int found = CheckSheetInsertRow(row + 1);
            CheckSheetFont(2, found, 12, 0);
            // Several messages are joined in one cell: two messages a and b become "a;b.".
            CheckSheetText(2, found, messages.join(QLatin1Char(';')) + QLatin1Char('.'));
            CheckSheetFont(3, found, 11, 0);
            CheckSheetText(3, found, QStringLiteral("Условие не выполняется"));
            // Moves past the two rows just inserted, so the next failing line follows them and the
            // template's spare row stays below.
            row += 2;
        });
    // The template's spare row below the inserted lines says that nothing failed, or goes.
    if (passed)
        CheckSheetText(1, ProtocolFirstRow, F2tpNoErrorsText);
    else
        CheckSheetHeight(row, -1);
    return passed;
}

void TF2tpForm::PrintProtocol()
{
    // Pending edits are posted first, so that the protocol reports on what is stored.
    Save();
    // The test is handed over as a callback, because it writes to the protocol sheet that
    // ShowCheckProtocol deals with.
    ShowCheckProtocol(this, ProtocolTemplate, WS.ModuleFolder + QStringLiteral("шаблоны\\") + ProtocolTemplate,
                      [this] { return Test2TP(); });
}

// ---- printing ----

QString TF2tpForm::PrintTemplate() const
{
    const int year = WS.Year;
    // Both chains run from the newest year down, so each test gives just the lower limit: 2018
    // passes over 2020 and 2019 and takes the template of 2017. The totals of mode 3 have a
    // template of their own from 2025, which the other modes do not.
    if (Mode == 3) {
        if (year >= 2025)
            return QStringLiteral("2ТП(отходы)R2025.dbr");
        if (year >= 2020)
            return QStringLiteral("2ТП(отходы)R2020N.dbr");
        if (year == 2019)
            return QStringLiteral("2ТП(отходы)R2019N.dbr");
        if (year >= 2017)
            return QStringLiteral("2ТП(отходы)R2017.dbr");
        // Before 2017 the totals have two templates, depending on whether the property group is
        // part of the grouping.
        return IgnoreKsoAct->isChecked() ? QStringLiteral("2ТП(отходы)RK.dbr") : QStringLiteral("2ТП(отходы)R.dbr");
    }
    if (year >= 2020)
        return QStringLiteral("2ТП(отходы)R2020N.dbr");
    if (year == 2019)
        return QStringLiteral("2ТП(отходы)R2019N.dbr");
    if (year >= 2017)
        return QStringLiteral("2ТП(отходы)R2017.dbr");
    // No single template for a single report up to 2016; Print takes the empty name as the sign to
    // offer a menu.
    return QString();
}

// The report gets its parameters through WS, so the values are put there before it is shown. The
// template name is passed on as it is.
void TF2tpForm::PrintTemplateOf(const QString& templateName, int ok29)
{
    const bool cardLoaded = Card->Active() && !Card->IsEmpty();
    WS.Ok29 = ok29;
    // In mode 3 the card is closed, so the codes are emptied and do not stay from an earlier
    // print.
    WS.Okpo = cardLoaded ? Card->FieldByName(QStringLiteral("OKPO"))->AsString() : QString();
    WS.Okved = cardLoaded ? Card->FieldByName(QStringLiteral("OK29"))->AsString() : QString();
    WS.Okato = DM->GetSqlValue(QStringLiteral("select OKATO from ADDRESSES where NUCODE = ? and ID = 0"),
                               QVariantList{CurrentCardCode.isEmpty() ? WS.Kodp : CurrentCardCode});
    // The templates read the lines of the code as a prefix: an empty code prints the region's.
    const QString kodp = WS.Kodp;
    // Puts the enterprise code back when the report returns or throws. The value is captured by
    // copy, because WS.Kodp itself is changed below and the rest of the module works with it.
    auto restore = qScopeGuard([kodp] { WS.Kodp = kodp; });
    if (Mode == 3)
        WS.Kodp.clear();
    else if (!CurrentCardCode.isEmpty())
        WS.Kodp = CurrentCardCode;
    ShowEngineReport(templateName);
}

void TF2tpForm::Print()
{
    // Saved first, since the report is drawn from the stored data; this also comes before the
    // test, so a report that fails it is saved all the same.
    Save();
    if (Mode != 3) {
        // Reset by hand, because Test2TP returns before touching the flag when the control is
        // switched off.
        ErrorFlag = false;
        if (!Test2TP()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"),
                            QStringLiteral("Форма 2-тп(отходы) заполнена с ошибками, воспользуйтесь кнопкой "
                                           "\"Контроль\""),
                            QMessageBox::Ok, this);
            box.exec();
            return;
        }
    }
    const QString templateName = PrintTemplate();
    if (!templateName.isEmpty()) {
        // The classification chosen earlier is passed on unchanged; only the menu below sets it to
        // 0 or 1.
        PrintTemplateOf(templateName, WS.Ok29);
        return;
    }
    // Reached for years up to 2016 outside mode 3. The choice combines two templates with the two
    // values of Ok29, which makes four entries.
    QMenu menu(this);
    const auto entry = [this, &menu](const QString& caption, const QString& name, int ok29) {
        // Template name and classification are captured by value, because the lambda runs long
        // after this call of entry has ended.
        connect(menu.addAction(caption), &QAction::triggered, this,
                ShowingErrors(this, [this, name, ok29] { PrintTemplateOf(name, ok29); }));
    };
    entry(QStringLiteral("Форма 2-тп(отходы)"), QStringLiteral("2ТП(отходы)N.dbr"), 0);
    entry(QStringLiteral("Форма 2-тп(отходы) с наименованиями отходов по ФККО и РККО"),
          QStringLiteral("2ТП(отходы)NRKKO.dbr"), 0);
    entry(QStringLiteral("Форма 2-тп(отходы) с ОКВЭД 2 (ОК 29)-2014"), QStringLiteral("2ТП(отходы)N.dbr"), 1);
    entry(QStringLiteral("Форма 2-тп(отходы) с наименованиями отходов по ФККО и РККО с ОКВЭД 2 (ОК 29)-2014"),
          QStringLiteral("2ТП(отходы)NRKKO.dbr"), 1);
    menu.setObjectName(QStringLiteral("PrintMenu"));
    // Blocks until an entry is chosen or the menu is closed, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

// ---- window ----

void TF2tpForm::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

void TF2tpForm::HostRowChanged()
{
    // The host has already put the new enterprise into WS; the caption and the selects are brought
    // in line with it from here.
    ReportingCode = WS.Kodp;
    SetUpForm();
    SetCaption();
    UpdateTable(QStringLiteral("ktv"));
    for (int grid : {0, 1, 2})
        ResizeColumns(grid);
}

void TF2tpForm::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    // Decided here and not in the constructor, because the window factory sets DockedTag after
    // construction. A docked window goes without its own close command, file bar and status bar.
    CloseAct->setVisible(!DockedTag);
    FileToolBar->setVisible(!DockedTag);
    StatusBar->setVisible(!DockedTag);
    // The grid has its real width only once the window is shown, so the columns are fitted again.
    ResizeColumns(0);
}

void TF2tpForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns(0);
    // The side panel exists in all modes but is shown in mode 1 alone; hidden grids have no useful
    // width to fit to.
    if (SumPanel->isVisible()) {
        ResizeColumns(1);
        ResizeColumns(2);
    }
}

void TF2tpForm::closeEvent(QCloseEvent* event)
{
    // A failed save is reported, and the window closes nevertheless; an exception must not leave
    // the event handler, as Qt does not carry it through the event loop.
    try {
        Save();
    } catch (...) {
        ShowError(ExceptionMessage(std::current_exception()));
    }
    TVestraForm::closeEvent(event);
}

// Runs the window to its end and answers 0 in each case; the result of the check in mode 99
// travels through WS.ReportCheckFailed instead.
int ShowF2tpForm(int mode)
{
    auto* form = Instance ? Instance : new TF2tpForm(nullptr, mode);
    // Deletes the window on every way out, including an exception, so nothing may keep a pointer
    // to it after this call.
    auto cleanUp = qScopeGuard([form] {
        delete form;
        Instance = nullptr;
    });
    form->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    if (mode == 99) {
        // The check's outcome decides what the package export answers.
        WS.ReportCheckFailed = !form->LocalCheck();
        form->Save();
        return 0;
    }
    form->SetToTop();
    // Modal, so the call returns after the window is closed and the guard does not delete it while
    // in use.
    form->ShowModal();
    return 0;
}

void RegisterF2tpWindows()
{
    RegisterOpener(QStringLiteral("ShowF2tpForm"), [](const QVariantList& args) {
        // A missing argument gives an empty variant and thus mode 0, the single report.
        ShowF2tpForm(args.value(0).toInt());
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TF2tpForm"), [](const QVariantList& args) -> TVestraForm* {
        // Here the mode is the second argument, unlike in the opener above. The window is returned
        // without a parent and is not shown, so both are left to the caller.
        auto* form = new TF2tpForm(nullptr, args.value(1).toInt());
        // Set before the window is first shown, because showEvent reads it to hide the parts a
        // docked window goes without.
        form->DockedTag = true;
        form->StatusBar->hide();
        return form;
    });
}

}   // namespace waste
