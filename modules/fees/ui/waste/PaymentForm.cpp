/*
 * Runs the window that calculates the waste placement fee of one nature user for a region, year
 * and period. Three datasets form a chain: the permit row selects the waste rows and the waste row
 * selects its movement for the period, so a scroll reopens everything below it. The shared state
 * is Calc, whose PermitId, RowId, Region, Year and PeriodIndex must match the controls before a
 * query or a calculation runs. Edits are posted, Recalculate lets Calc work on the stored rows,
 * and the rows and totals are then read again. opening_ mutes the handlers while the code itself
 * moves controls or datasets. A docked form takes the nature user and region from its host on each
 * OpenBase.
 */
#include "modules/fees/ui/waste/PaymentForm.h"


#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/waste/WasteRates.h"
#include "modules/fees/core/waste/WastePeriods.h"
#include "modules/fees/core/waste/WasteTwoTp.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/waste/OtxPlata.h"
#include "modules/fees/ui/waste/PlataKMR.h"
#include "modules/fees/ui/waste/SetUpPaymentWnd.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/Vubor.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HandColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace feecalc {

namespace {

const char* const Captions[] = {"Расчет размера платы за размещение отходов",
                                "Корректировка расчета размера платы за размещение отходов",
                                "Расчет размера платы за размещение отходов.",
                                "Корректировка расчета размера платы за размещение отходов."};
// The default heading of the factory totals. permitChanged puts it back because it also resets the
// totals to type 0, so the heading and the sums shown under it stay in step.
const QString FactoryHeading = QStringLiteral("Суммарная плата за размещение отходов по предприятию за период");
// Splits two ways of entering Kot. For 2015 the button drops down the list of economic regions;
// for 2016 and later it offers a single menu item that stores 2. SetYearLabels changes the caption
// at the same year.
constexpr int FirstYearOfAdditionalKot = 2016;

// The movement columns the window edits.
const char* const MovementColumns[] = {"WBEGIN",   "PBEGIN",     "WBEGIN11",   "FORMING",    "ARRIVAL",
                                       "RAZM",     "RAZM_CP",    "ISPOTX",     "SOTX",       "ACCUMUL_SUM",
                                       "ACCUMUL",  "ACCUMUL_CP", "ACCUMUL_18", "ACCUMUL_CP_18", "ACCUMUL_24",
                                       "WEND11"};

QString Money(double value)
{
    return FormatFloat(QStringLiteral("0.00"), value);
}

// A hidden action is disabled too, so the two follow the same rule.
void ShowWhileAvailable(QAction* action, bool available)
{
    action->setEnabled(available);
    action->setVisible(available);
}

// data columns of the waste grid
enum { NameColumn = 2, KindColumn = 4, PlacementColumn = 10 };

// FS.Year is text, so a value that is no number falls back to the current calendar year instead of
// giving year 0.
int ModuleYear()
{
    return StrToIntDef(FS.Year, QDate::currentDate().year());
}

}   // namespace

// The order matters: Calc gets its keys and callbacks first, the controls are built next, then the
// regions are filled, and syncContext copies the chosen controls into Calc before the first query.
// Mode 0 or 2 is a calculation and mode 1 or 3 a correction of one; periodIndex is a position in
// PeriodBox.
TPaymentForm::TPaymentForm(QWidget* owner, int mode, int periodIndex) : TVestraForm(owner), Mode(mode)
{
    setObjectName(QStringLiteral("PaymentForm"));
    // The clamp protects just the caption lookup: an argument of 7 would show caption 3, while
    // Mode and Calc.Mode keep the 7.
    setWindowTitle(QString::fromUtf8(Captions[std::clamp(mode, 0, 3)]));
    Calc.Kodp = FS.Kodp;
    Calc.Year = ModuleYear();
    Calc.Mode = mode;
    Calc.PeriodIndex = periodIndex;
    Calc.ReadOnly = FS.ReadOnly;
    // Calc asks and reports through these three callbacks, so its dialogs get this form as their
    // parent. They capture the form itself and must not be called after it is gone.
    Calc.Ask = [this](const QString& text) { return AskYes(this, text); };
    Calc.Inform = [this](const QString& caption, const QString& text) {
        Show(this, QMessageBox::Information, caption, text);
    };
    Calc.Warn = [this](const QString& caption, const QString& text) { Show(this, QMessageBox::Warning, caption, text); };
    buildWindow();
    buildPrintMenu();
    fillRegions();
    // Setting PeriodBox emits currentIndexChanged, which would run PeriodChanged and open the
    // datasets before the rest of the context is ready. The flag holds that back until syncContext
    // has run.
    opening_ = true;
    YearEdit->setText(QString::number(Calc.Year));
    PeriodBox->setCurrentIndex(periodIndex);
    opening_ = false;
    PrintAct->setEnabled(FS.AppType != 2);
    SetYearLabels();
    syncContext();
    // Part 1 reads the permits and sets Calc.PermitId; part 0 then settles the sort column and
    // reads the waste rows again. CopyWaste and the check below it come afterwards because they
    // work on the permit chosen here.
    OpenBase(1);
    OpenBase(0);
    Calc.CopyWaste();
    // One row of this permit and year with an empty IDNORM is enough to have all wastes
    // recalculated on opening. Without a permit the left side of the && is false and the query is
    // not run.
    Calc.AllWastes = !Calc.PermitId.isEmpty() &&
                     !DM->QueryRows(QStringLiteral("select 1 from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR "
                                                   "and IDNORM is null"),
                                    {Calc.PermitId, Calc.Year})
                          .empty();
    if (Calc.AllWastes)
        Recalculate(true);
    else
        Calc.AllWastes = false;
    updateActions();
}

TPaymentForm::~TPaymentForm() = default;

// The sets made here share one database and one transaction, so a CommitRetaining on DM->MainTR
// commits the changes of all of them together while their cursors stay open.
TkvIBDataSet* TPaymentForm::feeDataSet(const QString& name)
{
    TkvIBDataSet* set = CreateDataSet();
    set->Name = name;
    set->SetDatabase(&DM->MainDB);
    set->SetTransaction(&DM->MainTR);
    return set;
}

// Creation order is part of the contract. Actions exist before the menus that list them, and Facts
// with FactSource and OroAct exist before buildMovementPanel, which binds edits to the source and
// hides or shows the action. The signals are connected near the end, when the controls they touch
// are there.
void TPaymentForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    // ShowingErrors hands back a callable and does not run the body itself. connect takes it as it
    // is, while the dataset and grid handlers below add a second pair of brackets to run it at
    // once.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    // Creates an action and gives it a tool bar button. Actions made with AddFormAction directly
    // have no button there and are reached through the menus or their shortcut.
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key = QKeySequence()) {
        QAction* created = AddFormAction(this, name, caption, QString(), key);
        bar->addAction(created);
        return created;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    FillButton = new QToolButton(bar);
    FillButton->setObjectName(QStringLiteral("FillButton"));
    FillButton->setText(QStringLiteral("Заполнить"));
    FillButton->setPopupMode(QToolButton::InstantPopup);
    FillMenu = new QMenu(FillButton);
    FillButton->setMenu(FillMenu);
    bar->addWidget(FillButton);
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"));
    OroAct = action("OroAct", QStringLiteral("ОРО"));
    NormsAct = action("NormsAct", QStringLiteral("Нормативы"));
    PermitsAct = action("PermitsAct", QStringLiteral("Разр. док."));
    CalcAct = action("CalcAct", QStringLiteral("Расчет"));
    PropCalcAct = AddFormAction(this, "PropCalcAct",
                                QStringLiteral("Расчитать плату пропорционально периодам действия разрешений"));
    TransferButton = new QToolButton(bar);
    TransferButton->setObjectName(QStringLiteral("TransferButton"));
    TransferButton->setText(QStringLiteral("Перенос"));
    TransferButton->setToolTip(QStringLiteral("Перенос данных"));
    TransferButton->setPopupMode(QToolButton::InstantPopup);
    auto* transfers = new QMenu(TransferButton);
    YearAsPlanAct = transfers->addAction(QStringLiteral("Платежи за год как плановые"));
    CorrectionCopyAct = transfers->addAction(QStringLiteral("Расчет за текущий квартал для корректировки"));
    MoveToPermitAct = transfers->addAction(QStringLiteral("Перенос расчета на другой лимит"));
    TransferButton->setMenu(transfers);
    bar->addWidget(TransferButton);
    PrintAct = action("PrintAct", QStringLiteral("Печать"));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    DocsAct = AddFormAction(this, "DocsAct", QStringLiteral("Нормативные документы"));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    CarryOverAct = AddFormAction(this, "CarryOverAct", QStringLiteral("Откл. автоматический перенос остатков"));
    CarryOverAct->setCheckable(true);
    ExemptionsAct = action("ExemptionsAct", QStringLiteral("Льготы"));
    // the group fee setting, for a nature user with subdivisions only
    SetupAct = AddFormAction(this, "SetupAct", QStringLiteral("Настройка"));
    Create2tpAct = AddFormAction(this, "Create2tpAct",
                                 QStringLiteral("Сформировать отчет 2-тп(отходы) на основании расчета платы"));
    FindAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    GroupListAct = AddFormAction(this, "GroupListAct", QStringLiteral("Общий справочник отходов для всех подразделений"));
    GroupListAct->setCheckable(true);
    TechReportAct = action("TechReportAct", QStringLiteral("Тех. отчет"));
    const char* const clearings[] = {"Очистить расчет за выбранный квартал", "Очистить расчет за выбранный год",
                                     "Очистить расчет для выбранного отхода за выбранный год",
                                     "Очистить расчет для выбранного отхода за выбранный квартал"};
    // The position in the caption array is the kind passed on to Calc.Clear: 0 the quarter, 1 the
    // year, 2 the selected waste for the year, 3 the selected waste for the quarter. Reordering
    // the captions would make a command clear something else.
    for (int kind = 0; kind < 4; ++kind) {
        QAction* clearing = AddFormAction(this, qPrintable(QStringLiteral("ClearAct%1").arg(kind)),
                                          QString::fromUtf8(clearings[kind]));
        connect(clearing, &QAction::triggered, this, guarded([this, kind] { ClearCalculation(kind); }));
        ClearActs << clearing;
    }
    // the window's menus: on the top bar stand-alone, on the tool bar docked
    TopBar = new QToolBar(this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    // Position 0 places this bar above the tool bar, although that one was added to the layout
    // earlier.
    layout->insertWidget(0, TopBar);
    FileMenu = AddMenuButton(this, TopBar, QStringLiteral("Файл"));
    HelpMenu = AddMenuButton(this, TopBar, QStringLiteral("Помощь"));

    // This item and the next must stay at positions 0 and 1 of the menu: syncContext renames the
    // first and hides the second by index. Each filling is followed by OpenBase(0), so that the
    // grid shows the rows as Calc left them.
    FillMenu->addAction(QStringLiteral("Заполнить платежи данными из \"Обращения с отходами\""), this,
                        guarded([this] { Calc.FillPayment(0); OpenBase(0); }));
    FillMenu->addAction(QStringLiteral("Заполнить квартальный платеж как 1/4 годового из \"Обращения с отходами\""),
                        this, guarded([this] { Calc.FillPayment(1); OpenBase(0); }));
    QMenu* fromPermit = FillMenu->addMenu(QStringLiteral("Заполнить перечень отходов из текущего лимита на размещение"));
    fromPermit->addAction(QStringLiteral("Заполнить с учетом размещения (по ГРОРО и ОКТМО)"), this,
                          guarded([this] { Calc.FillPayment(2); OpenBase(0); }));
    fromPermit->addAction(QStringLiteral("Заполнить без учета размещения"), this,
                          guarded([this] { Calc.FillPayment(77); OpenBase(0); }));
    // Kept in a member because syncContext enables it for period 5, the whole year, and disables
    // it for the forecast and for single quarters.
    YearSumFillAct = FillMenu->addAction(QStringLiteral("Заполнить годовой платеж как сумму квартальных"), this,
                                         guarded([this] { Calc.FillPayment(3); OpenBase(0); }));
    FillMenu->addAction(QStringLiteral("Заполнить перечень отходов из \"Исходных сведений...\""), this,
                        guarded([this] { Calc.FillWastesAct(); OpenBase(0); }));
    // The same menu serves the tool button and the file menu. The title is what the file menu
    // shows for the submenu entry; the button has its own text.
    FillMenu->setTitle(QStringLiteral("Заполнить"));
    FileMenu->addAction(AddAct);
    FileMenu->addMenu(FillMenu);
    for (QAction* item : {DelAct, FindAct, NormsAct, CalcAct, PropCalcAct, CarryOverAct, GroupListAct})
        FileMenu->addAction(item);
    for (QAction* item : ClearActs)
        FileMenu->addAction(item);
    for (QAction* item : {SetupAct, Create2tpAct, CloseAct})
        FileMenu->addAction(item);
    HelpMenu->addAction(HelpAct);
    HelpMenu->addAction(DocsAct);

    // Region, year and period stand together on one panel so that Dock can hide them at once; a
    // docked form takes the region from the module and starts at period 0.
    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new QLabel(QStringLiteral("Субъект РФ:"), this));
    RegionBox = new QComboBox(this);
    RegionBox->setObjectName(QStringLiteral("RegionBox"));
    top->addWidget(RegionBox, 1);
    top->addWidget(new QLabel(QStringLiteral("Год:"), this));
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    // The mask demands a digit in all four places, so toInt() in the year handlers gets a complete
    // number.
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(60);
    top->addWidget(YearEdit);
    top->addWidget(new QLabel(QStringLiteral("Период:"), this));
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The index of this box goes straight into Calc.PeriodIndex: 0 is the forecast, 1 to 4 are the
    // quarters and 5 is the year. PeriodNames must keep that order.
    PeriodBox->addItems(PeriodNames());
    top->addWidget(PeriodBox);
    layout->addWidget(TopPanel);
    auto* lines = new QHBoxLayout;
    RegLabel = new QLabel(this);
    RegLabel->setObjectName(QStringLiteral("RegLabel"));
    OkatoLabel = new QLabel(this);
    OkatoLabel->setObjectName(QStringLiteral("OkatoLabel"));
    lines->addWidget(RegLabel, 1);
    lines->addWidget(OkatoLabel, 1);
    layout->addLayout(lines);

    PeriodPanel = new QGroupBox(this);
    PeriodPanel->setObjectName(QStringLiteral("PeriodPanel"));
    auto* periodLayout = new QVBoxLayout(PeriodPanel);
    auto* splitter = new QSplitter(Qt::Vertical, PeriodPanel);
    periodLayout->addWidget(splitter);
    layout->addWidget(PeriodPanel, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusCaption = new QLabel(QStringLiteral("Наименование графы:"), StatusBar);
    StatusText = new QLabel(StatusBar);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    StatusCount = new QLabel(StatusBar);
    StatusCount->setObjectName(QStringLiteral("StatusCount"));
    StatusBar->addWidget(StatusCaption);
    StatusBar->addWidget(StatusText, 1);
    StatusBar->addWidget(StatusCount);
    layout->addWidget(StatusBar);
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateStatus(); });
    // The status line and the availability of three actions depend on the focused widget and the
    // selected grid column, so they are polled instead of being tied to many signals. UpdateStatus
    // therefore runs about three times a second and should not query the database.
    idle->start(300);

    Permits = feeDataSet(QStringLiteral("WASTE_PMAIN"));
    // Takes permits that overlap the period, not just those covering it. For 1 April to 30 June, a
    // permit valid from 15 February to 15 May is listed: it starts before the period's end and
    // ends after its start. For a period beginning 1 October it is not. REG is matched by prefix,
    // so codes that continue the region's code belong to it too.
    Permits->SelectSQL().SetText(QStringLiteral(
        "select * from WASTE_PMAIN where KODP = :pKODP and REG starting with :pREG and (IDPOL is null or IDPOL = -1) "
        "and GetNumValue(JOB_CODE) <> 99 and LIMD1 <= :pEND and LIMD2 >= :pSTART order by LIMD1"));
    // KotEdit saves its coefficient through this statement while the form stands alone; Dock moves
    // that edit to the PLKOEF row.
    Permits->ModifySQL().SetText(QStringLiteral("update WASTE_PMAIN set KECW = :KECW, LIMS = :LIMS, LIMD3 = :LIMD3 "
                                                "where ID = :OLD_ID"));
    // Stops an insert before a blank row appears. Permits are added in the window that PermitsAct
    // opens, after which the list is read again.
    Permits->BeforeInsert = [](TDataSet*) { throw EAbort(); };
    // Opening and moving inside OpenBase also scroll the set. The flag suppresses those calls, and
    // OpenBase calls permitChanged once itself when everything is open.
    Permits->AfterScroll = [this](TDataSet*) {
        if (!opening_)
            ShowingErrors(this, [this] { permitChanged(); })();
    };
    // Recalculate closes and reopens datasets, which must not happen inside the Post that is still
    // running, so it is queued for the next turn of the event loop. A permit's edit can touch
    // every waste under it, hence the argument true. If Recalculate itself posts something, one
    // more run is queued; that run finds nothing pending and the chain ends.
    Permits->AfterPost = [this](TDataSet*) { QTimer::singleShot(0, this, [this] { Recalculate(true); }); };
    PermitSource = new TDataSource(Permits);
    PermitGrid = new TKVGrid(splitter);
    PermitGrid->setObjectName(QStringLiteral("PermitGrid"));
    AddGridColumns(PermitGrid, {
        {"LIMS", "Серия", "Серия разрешения", 60},
        {"LIMN", "Рег. №", "Регистрационный номер", 100},
        {"LIMD3", "Выдан", "Дата выдачи", 80},
        {"LIMD1", "Действует с", "Начало действия", 80},
        {"LIMD2", "Действует до", "Окончание действия", 80},
        {"DOC_NAME", "Тип документа", "Тип документа", 200},
        {"NOTE", "Примечание", "Примечание", 150},
    });
    for (int i = 1; i < 6; ++i)
        PermitGrid->Column(i)->SetReadOnly(true);
    PermitGrid->SetDataSource(PermitSource);
    // permits without a limit stand out
    PermitGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        // The highlighted row keeps its selection colours; the link colour is given to the other
        // rows with NOLIMIT equal to 1.
        if (!highlight && Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() == 1)
            fontColor = palette().color(QPalette::Link);
    };

    Payments = feeDataSet(QStringLiteral("WASTE_PAYMENT"));
    // Covers the limits, their carried remainders with the P prefix, the coefficients and HAVED.
    // Territory, waste kind and the municipal mark are changed by separate statements or by Calc,
    // so a newly editable field has to be added here to be saved.
    Payments->ModifySQL().SetText(QStringLiteral(
        "update WASTE_PAYMENT set LIMITO = :LIMITO, LIMIT = :LIMIT, LIMIT_CP = :LIMIT_CP, LIMITN = :LIMITN, "
        "LIMITN_CP = :LIMITN_CP, PLIMITO = :PLIMITO, PLIMIT = :PLIMIT, PLIMIT_CP = :PLIMIT_CP, PLIMITN = :PLIMITN, "
        "PLIMITN_CP = :PLIMITN_CP, KMR = :KMR, KMR_CP = :KMR_CP, KMRV = :KMRV, KMRV_CP = :KMRV_CP, KMRV_MP = :KMRV_MP, "
        "HAVED = :HAVED where ID = :OLD_ID"));
    Payments->DeleteSQL().SetText(QStringLiteral("delete from WASTE_PAYMENT where ID = :OLD_ID"));
    // Rows enter this table through Calc, by choosing or filling wastes, so an insert started from
    // the dataset is cancelled.
    Payments->BeforeInsert = [](TDataSet*) { throw EAbort(); };
    Payments->AfterScroll = [this](TDataSet*) {
        if (!opening_)
            ShowingErrors(this, [this] { paymentChanged(); })();
    };
    // Queued for the same reason as the permit's handler. An edited waste row does not ask for all
    // wastes, so the argument is false.
    Payments->AfterPost = [this](TDataSet*) { QTimer::singleShot(0, this, [this] { Recalculate(false); }); };
    // permitChanged closes the set and opens it with new text, so the display hook is attached
    // after each opening. It turns the number in WTYPE into a name, and needs the hazard class
    // KL_OP of the same row to do so.
    Payments->AfterOpen = [](TDataSet* set) {
        TField* kind = set->FieldByName(QStringLiteral("WTYPE"));
        kind->OnGetText = [set](TField* field, QString& text, bool) {
            text = WasteKindName(set->FieldByName(QStringLiteral("KL_OP"))->AsInteger(), field->AsInteger());
        };
    };
    PaymentSource = new TDataSource(Payments);
    WasteGrid = new TKVGrid(splitter);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    // Cells are not typed into. A double click or ChooseAct leads to ChooseInColumn, which changes
    // the stored row and has the grid read again.
    WasteGrid->ReadOnly = true;
    // The order here is tied to NameColumn, KindColumn and PlacementColumn: NKTV is at index 2,
    // WTYPE at 4 and GRORO at 10. Inserting a column before one of them requires changing the
    // enum, or the hand cursor and FormResize act on the wrong column.
    AddGridColumns(WasteGrid, {
        {"KTV", "Код", "Код отхода", 70},
        {"KTV786", "Код ФККО", "Код по ФККО", 90},
        {"NKTV", "Наименование отхода по исходным данным", "Наименование отхода", 300},
        {"KL_OP", "Кл. оп.", "Класс опасности", 40},
        {"WTYPE", "Вид", "Вид отхода V класса", 95},
        {"TKO", "ТКО", "Твердые коммунальные отходы", 35},
        {"NKEI_RAS_C", "Ед. изм.", "Единица измерения", 45},
        {"PLATA", "Норматив", "Норматив платы в пределах лимита, руб./т", 80},
        {"SVPLATA", "Норматив св. лимита", "Норматив платы сверх лимита, руб./т", 80},
        {"KIND", "Кинд.", "Коэффициент индексации", 50},
        {"GRORO", "№ ГРОРО", "Номер объекта размещения в ГРОРО", 100},
        {"OKATO", "ОКТМО", "Код ОКТМО места размещения", 90},
    });
    WasteGrid->SetDataSource(PaymentSource);
    // the hand over the cells that pick: the codes, the name, the placement object, a class V row's kind
    ShowHandWhere(WasteGrid, [this](int column, const QPoint& position) {
        if (column == KindColumn) {
            // The pointer may be over a row that is not current, so the hazard class is read from
            // the cell to the left, KL_OP, and not from the dataset. This relies on KL_OP standing
            // directly before WTYPE.
            const QModelIndex cell = WasteGrid->indexAt(position);
            return cell.isValid() && cell.siblingAtColumn(cell.column() - 1).data().toString().trimmed() == QLatin1String("5");
        }
        return column <= NameColumn || column == PlacementColumn;
    });
    // Both grids share one refitting routine, since FormResize adjusts the columns of the two
    // together.
    for (QWidget* grid : {static_cast<QWidget*>(PermitGrid), static_cast<QWidget*>(WasteGrid)})
        RefitOnResize(grid, [this] { FormResize(); });

    // The movement of one waste for one period: IDM is the ID of the WASTE_PAYMENT row and PQ the
    // period code from Calc.
    Facts = feeDataSet(QStringLiteral("WASTE_FACT"));
    Facts->SelectSQL().SetText(QStringLiteral("select * from WASTE_FACT where IDM = :pIDM and PQ = :pPQ"));
    // The update and insert texts are generated from MovementColumns. For FORMING the pieces are
    // "FORMING = :FORMING", "FORMING" and ":FORMING". Adding a column to that array makes it saved
    // in both statements and checked for negative amounts in BeforePost.
    QStringList sets, columns, values;
    for (const char* column : MovementColumns) {
        sets << QStringLiteral("%1 = :%1").arg(QLatin1String(column));
        columns << QLatin1String(column);
        values << QLatin1Char(':') + QLatin1String(column);
    }
    Facts->ModifySQL().SetText(QStringLiteral("update WASTE_FACT set ") + sets.join(QStringLiteral(", ")) +
                               QStringLiteral(" where ID = :OLD_ID"));
    Facts->InsertSQL().SetText(QStringLiteral("insert into WASTE_FACT (ID, IDM, PQ, ") + columns.join(QStringLiteral(", ")) +
                               QStringLiteral(") values (:ID, :IDM, :PQ, ") + values.join(QStringLiteral(", ")) +
                               QLatin1Char(')'));
    // A movement row needs a waste row to belong to, and read-only data takes none.
    Facts->BeforeInsert = [this](TDataSet*) {
        if (Payments->IsEmpty() || Calc.ReadOnly)
            throw EAbort();
    };
    // Amounts are checked before any key is written. A new row gets an ID once; IDM and PQ are
    // written on every post from Calc, so Calc must still describe the edited row at that moment.
    // That is why Recalculate posts before it does anything else.
    Facts->BeforePost = [this](TDataSet* set) {
        for (const char* column : MovementColumns)
            RefuseNegativeAmount(set->FieldByName(QLatin1String(column))->AsFloat());
        if (set->FieldByName(QStringLiteral("ID"))->IsNull())
            set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        set->FieldByName(QStringLiteral("IDM"))->SetAsString(Calc.RowId);
        set->FieldByName(QStringLiteral("PQ"))->SetAsInteger(Calc.PeriodCode());
    };
    Facts->AfterPost = [this](TDataSet*) { QTimer::singleShot(0, this, [this] { Recalculate(false); }); };
    FactSource = new TDataSource(Facts);

    auto* bottom = new QWidget(splitter);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(buildMovementPanel(), 2);

    auto* right = new QVBoxLayout;
    LimitBox = new QGroupBox(QStringLiteral("Лимит"), bottom);
    LimitBox->setObjectName(QStringLiteral("LimitBox"));
    auto* limits = new QGridLayout(LimitBox);
    const struct
    {
        const char* Field;
        const char* Caption;
    } limitFields[] = {{"LIMITO", "Образование:"},
                       {"LIMIT", "Захоронение (общ., муницип. и иные объекты):"},
                       {"LIMIT_CP", "Захоронение (собственные объекты):"},
                       {"LIMITN", "Хранение (собственные объекты):"},
                       {"LIMITN_CP", "Хранение (общ., муницип. объекты):"}};
    // the place kind of the stimulating coefficients beside each limit but formation's
    const int placeKinds[] = {-1, 0, 2, 4, 3};
    int row = 0;
    for (const auto& field : limitFields) {
        limits->addWidget(new QLabel(QString::fromUtf8(field.Caption), LimitBox), row, 0);
        // Formation and the two storage limits can be typed, rows 0, 3 and 4; the two disposal
        // limits, rows 1 and 2, are for display. SetRemaindersView repeats the rule by index, so a
        // change belongs in both places.
        const bool editable = !FS.ReadOnly && (row == 0 || row >= 3);
        LimitEdits << BoundEdit(LimitBox, PaymentSource, QLatin1String(field.Field), !editable, 90);
        limits->addWidget(LimitEdits.constLast(), row, 1);
        // Formation has -1 and so gets no button. The other rows open EditCoefficients with their
        // own place kind, which does not follow the row number: row 2 passes 2, but row 3 passes 4
        // and row 4 passes 3.
        if (const int kind = placeKinds[row]; kind >= 0) {
            auto* button = new QToolButton(LimitBox);
            button->setObjectName(QStringLiteral("KstButton%1").arg(kind));
            button->setText(QStringLiteral("Кст"));
            button->setEnabled(!FS.ReadOnly);
            connect(button, &QToolButton::clicked, this, guarded([this, kind] { EditCoefficients(kind); }));
            limits->addWidget(button, row, 2);
            KstButtons << button;
        }
        ++row;
    }
    // Both boxes start at 1. The second is collected in OverLimitBoxes and receives the
    // coefficient of the year from SetYearLabels; the first stays at 1.
    for (const char* caption : {"Кл", "Ксл"}) {
        limits->addWidget(new QLabel(QString::fromUtf8(caption), LimitBox), row, 0, Qt::AlignRight);
        auto* box = new QLabel(LimitBox);
        box->setObjectName(QString::fromUtf8(caption) == QStringLiteral("Кл") ? QStringLiteral("InLimitBox")
                                                                              : QStringLiteral("OverLimitBox"));
        box->setText(QStringLiteral("1"));
        limits->addWidget(box, row++, 1);
        if (box->objectName() == QLatin1String("OverLimitBox"))
            OverLimitBoxes << box;
    }
    RemaindersButton = new QToolButton(LimitBox);
    RemaindersButton->setObjectName(QStringLiteral("RemaindersButton"));
    RemaindersButton->setText(QStringLiteral("Остатки"));
    RemaindersButton->setToolTip(QStringLiteral("Переходящие остатки"));
    limits->addWidget(RemaindersButton, row, 0, 1, 3, Qt::AlignLeft);
    connect(RemaindersButton, &QToolButton::clicked, this, guarded([this] { SetRemaindersView(!RemaindersView); }));
    right->addWidget(LimitBox);
    auto* kot = new QHBoxLayout;
    KotLabel = new QLabel(bottom);
    KotLabel->setObjectName(QStringLiteral("KotLabel"));
    kot->addWidget(KotLabel, 1);
    // Bound to the permit's own KECW here. The docked form binds the same edit to the region's
    // row, so code working with Kot should go through the edit's data source and not assume
    // Permits.
    KotEdit = BoundEdit(bottom, PermitSource, QStringLiteral("KECW"), FS.ReadOnly, 60);
    kot->addWidget(KotEdit);
    KotButton = new QToolButton(bottom);
    KotButton->setObjectName(QStringLiteral("KotButton"));
    KotButton->setText(QStringLiteral("..."));
    KotButton->setToolTip(QStringLiteral("Выбор коэффициента экологической ситуации"));
    KotButton->setEnabled(!FS.ReadOnly);
    kot->addWidget(KotButton);
    right->addLayout(kot);

    TotalsTabs = new QTabWidget(bottom);
    TotalsTabs->setObjectName(QStringLiteral("TotalsTabs"));
    // Fills the list row by row with five edits each, so the index is row * 5 + column: 0 to 4
    // disposal, 5 to 9 storage, 10 to 14 the total. Storage over the limit, row 1 and column 1, is
    // edit 6. showWasteTotals and OpenWastePay write by these positions. A null heading pointer
    // gives a page without the heading line.
    const auto totalsPage = [this](QList<QLineEdit*>& edits, QLabel** heading) {
        auto* page = new QWidget(TotalsTabs);
        auto* grid = new QGridLayout(page);
        int line = 0;
        if (heading) {
            *heading = new QLabel(FactoryHeading, page);
            (*heading)->setObjectName(QStringLiteral("TotalsHeading"));
            grid->addWidget(*heading, line++, 0, 1, 6);
        }
        const char* columns[] = {"в пределах лимита", "сверх лимита", "всего", "с коэффициентами", "с льготами"};
        for (int c = 0; c < 5; ++c)
            grid->addWidget(new QLabel(QString::fromUtf8(columns[c]), page), line, c + 1, Qt::AlignCenter);
        ++line;
        for (const char* rowName : {"Захоронение:", "Хранение:", "Итого:"}) {
            grid->addWidget(new QLabel(QString::fromUtf8(rowName), page), line, 0);
            for (int c = 0; c < 5; ++c) {
                auto* edit = new QLineEdit(page);
                edit->setReadOnly(true);
                edit->setMaximumWidth(90);
                edit->setBackgroundRole(QPalette::Button);
                grid->addWidget(edit, line, c + 1);
                edits << edit;
            }
            ++line;
        }
        return page;
    };
    TotalsTabs->addTab(totalsPage(WasteTotals, nullptr), QStringLiteral("По отходу:"));
    TotalsTabs->addTab(totalsPage(FactoryTotals, &TotalsHeading), QStringLiteral("По предприятию:"));
    auto* sources = new QHBoxLayout;
    const struct
    {
        const char* Caption;
        int Type;
        const char* Hint;
    } totalsSources[] = {
        {"По предприятию", 0, "Суммарная плата за размещение отходов по предприятию за период"},
        {"По ТКО", 1000, "Суммарная плата за размещение твердых коммунальных отходов за период"},
        {"Кроме ТКО", 2000, "Суммарная плата за размещение отходов, кроме твердых коммунальных, за период"},
        {"По текущему разрешению", -1, "Суммарная плата за размещение отходов по текущему разрешению за период"},
    };
    // Type 0, 1000 or 2000 is added to the period code to find the stored sums; -1 reads the sums
    // of the current permit instead. Type and hint are copied into the handler because the loop's
    // entry does not outlive this method.
    for (const auto& source : totalsSources) {
        auto* button = new QToolButton(bottom);
        button->setText(QString::fromUtf8(source.Caption));
        button->setToolTip(QString::fromUtf8(source.Hint));
        const int type = source.Type;
        const QString hint = QString::fromUtf8(source.Hint);
        // The chosen type is remembered in totalsType_, so moving to another waste row keeps this
        // view; moving to another permit returns to type 0.
        connect(button, &QToolButton::clicked, this, guarded([this, type, hint] {
                    TotalsHeading->setText(hint);
                    OpenWastePay(type);
                }));
        sources->addWidget(button);
    }
    right->addWidget(TotalsTabs);
    right->addLayout(sources);
    bottomLayout->addLayout(right, 3);

    connect(RegionBox, &QComboBox::currentIndexChanged, this, guarded([this] {
                if (!opening_)
                    RegionChanged();
            }));
    connect(PeriodBox, &QComboBox::currentIndexChanged, this, guarded([this] {
                if (!opening_)
                    PeriodChanged();
            }));
    // editingFinished also comes when the field merely loses focus. Comparing with Calc.Year keeps
    // a plain tab through the field from reopening and recalculating everything.
    connect(YearEdit, &QLineEdit::editingFinished, this, guarded([this] {
                if (!opening_ && YearEdit->text().toInt() != Calc.Year)
                    YearChanged();
            }));
    connect(AddAct, &QAction::triggered, this, guarded([this] { ChooseWastes(true); }));
    connect(ChooseAct, &QAction::triggered, this, guarded([this] { ChooseInColumn(); }));
    WasteGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ChooseInColumn(); })(); };
    WasteGrid->OnTitleClick = [this](TColumn* column) {
        if (column)
            ShowingErrors(this, [this, column] { SortByTitle(column->FieldName()); })();
    };
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteWaste(); }));
    connect(CalcAct, &QAction::triggered, this, guarded([this] { Recalculate(true); }));
    connect(PropCalcAct, &QAction::triggered, this, guarded([this] { Recalculate(true, true); }));
    connect(OroAct, &QAction::triggered, this, guarded([this] {
                // on the row's placement object, or its territory when it has none
                QString key;
                // The row is looked at just when there is one; otherwise the window of placement
                // objects opens with an empty key. The leading 0 opens it for viewing, while
                // ChooseTerritory passes 1 to get a code back.
                if (Payments->Active() && !Payments->IsEmpty()) {
                    key = Payments->FieldByName(QStringLiteral("GRORO"))->AsString();
                    if (key.isEmpty())
                        key = Payments->FieldByName(QStringLiteral("OKATO"))->AsString();
                }
                RunFeeChoice(QStringLiteral("ShowObjectInfoWindow"), {0, Calc.PermitId, key});
            }));
    connect(NormsAct, &QAction::triggered, this, guarded([this] {
                // the rates valid on the period's first day; the date is ours, never typed text
                const QString day = Calc.PeriodStart().toString(Qt::ISODate);
                // For a period starting on 1 April 2023 the condition reads BDATE <= '2023-04-01'
                // and (EDATE >= '2023-04-01' or EDATE is null), so open-ended rates are included.
                // The picked value is ignored: the list is opened just to be consulted.
                PickFromClassifier(QStringLiteral("b1100"),
                                   QStringLiteral("BDATE <= '%1' and (EDATE >= '%1' or EDATE is null)").arg(day));
                CloseClassifier();
            }));
    connect(PermitsAct, &QAction::triggered, this, guarded([this] {
                // Permits may have been added, changed or removed in that window, so the whole
                // chain is read again from the permits down.
                RunFeeOpener(QStringLiteral("ShowPermissionsWindow"), {Calc.Region, Calc.Year, 0, Calc.PermitId});
                OpenBase(1);
            }));
    connect(PrintAct, &QAction::triggered, this, guarded([this] { PrintActExecute(); }));
    connect(YearAsPlanAct, &QAction::triggered, this, guarded([this] {
                // The question is asked just when there are rows to lose; an empty list is filled
                // at once.
                if (!Payments->IsEmpty() && !AskYes(this, QStringLiteral("Заполнить платежи за год как плановые "
                                                                         "платежи?\r\nСуществующие данные будут "
                                                                         "очищены.")))
                    return;
                Calc.Transfer(2);
                OpenBase(0);
            }));
    connect(CorrectionCopyAct, &QAction::triggered, this, guarded([this] {
                if (!Payments->IsEmpty() &&
                    !AskYes(this, QStringLiteral("Скопировать расчет по %1 кварталу для корректировки?\r\nСуществующие "
                                                 "данные будут очищены.")
                                      .arg(Calc.PeriodIndex)))
                    return;
                // The transfer kind carries the quarter: quarter 1 gives 4, quarter 2 gives 5 and
                // quarter 4 gives 7. Kind 2 is taken by the year-as-plan transfer above.
                Calc.Transfer(3 + Calc.PeriodIndex);
                OpenBase(0);
            }));
    connect(MoveToPermitAct, &QAction::triggered, this, guarded([this] {
                const QString target = RunFeeChoice(QStringLiteral("ShowPermitChoice"), {Calc.PermitId});
                // An empty answer means that no permit was chosen. The permits are reopened after
                // a move that Calc reports as done, and otherwise the screen stays as it is.
                if (!target.isEmpty() && Calc.MoveToPermit(target))
                    OpenBase(1);
            }));
    connect(ExemptionsAct, &QAction::triggered, this, guarded([this] {
                if (Payments->IsEmpty() || Calc.RowId.isEmpty())
                    return;
                const QPoint below = mapToGlobal(QPoint(width() / 2, 60));
                ShowExtraValues(11, below.x(), below.y(), PaymentSource);
            }));
    connect(Create2tpAct, &QAction::triggered, this, guarded([this] {
                // Create2tpLines gets Calc and not the edits, so values still being typed are
                // posted first.
                postPending();
                Create2tpLines(Calc);
            }));
    connect(SetupAct, &QAction::triggered, this, guarded([this] {
                if (ShowPaymentSetupWindow())
                    Show(this, QMessageBox::Information, QStringLiteral("Внимание!"),
                         QStringLiteral("Изменен способ начисления платы за размещение отходов для многоуровневых "
                                        "предприятий.\r\nИзменения вступят в силу при следующем входе в блок "
                                        "\"Расчет размера платы за размещение отходов\".\r\nПодробнее см. Помощь"));
            }));
    // triggered fires for the user's click but not for setChecked, so permitChanged can set the
    // tick from the stored state without running this handler.
    connect(CarryOverAct, &QAction::triggered, this, guarded([this] {
                Calc.SetCarryOverOff(CarryOverAct->isChecked());
                RemaindersButton->setVisible(Calc.RemaindersAvailable());
                // isVisibleTo tells whether the button is meant to be shown within the form, even
                // while the form itself is hidden, which isVisible would answer with false.
                if (RemaindersButton->isVisibleTo(this))
                    SetRemaindersView(CarryOverAct->isChecked());
                updateActions();
            }));
    // before 2016 the coefficient of the economic region, from the list of regions
    KotList = MakeLookupList(this, PermitSource, QStringLiteral("select kf, name from sprkec order by id"),
                             QStringLiteral("KECW,KF"), QStringLiteral("\"Экономические районы РФ\",\"Коэффициент\""),
                             QStringLiteral("NAME;KF"));
    // The lookup list brings its own dataset, which has no connection yet; it is attached to the
    // shared database and transaction here and opened on first use.
    auto* economicRegions = static_cast<TkvIBDataSet*>(KotList->DataSource()->DataSet());
    economicRegions->SetDatabase(&DM->MainDB);
    economicRegions->SetTransaction(&DM->MainTR);
    connect(KotButton, &QToolButton::clicked, this, guarded([this] {
                // Asks the edit for its dataset because that is the permit's row stand-alone and
                // the PLKOEF row when docked. With no row there is nothing to store the
                // coefficient in.
                TDataSet* kotRow = KotEdit->DataSource()->DataSet();
                if (!kotRow->Active() || kotRow->IsEmpty())
                    return;
                if (Calc.Year < FirstYearOfAdditionalKot) {
                    auto* regions = static_cast<TkvIBDataSet*>(KotList->DataSource()->DataSet());
                    if (!regions->Active())
                        regions->Open();
                    // The row must be in edit state before the list writes the picked coefficient
                    // into KECW. It is not posted here; postPending takes care of an edit still
                    // open.
                    kotRow->Edit();
                    KotList->DropDown(KotEdit, kotRow->FieldByName(QStringLiteral("KECW")), QString());
                    return;
                }
                QMenu menu(this);
                menu.addAction(QStringLiteral("Территоря, водный объект или их часть, подлежащие особой охране в "
                                              "соответствии с законодательством Российской Федерации"));
                // exec returns null when the menu is dismissed, and the coefficient then stays as
                // it was. A choice is posted at once, so the dataset's AfterPost handler follows.
                if (menu.exec(KotButton->mapToGlobal(QPoint(0, KotButton->height())))) {
                    kotRow->Edit();
                    kotRow->FieldByName(QStringLiteral("KECW"))->SetAsFloat(2);
                    kotRow->Post();
                }
            }));
    connect(HelpAct, &QAction::triggered, this, [this] {
        if (Mode < 2)
            OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"),
                         Mode == 0 ? QStringLiteral("p04.htm") : QStringLiteral("article.htm"));
    });
    connect(DocsAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("pr1043.htm#Par1914"));
    });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(FindAct, &QAction::triggered, this, [this] { WasteGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(TechReportAct, &QAction::triggered, this, guarded([] {
                ShowOtherModuleTask(FS.ConnectUser, FS.ConnectPassword, FS.ConnectDatabase, FS.Kodp, FS.Year, FS.Region,
                                    QStringLiteral("51903;%1").arg(FS.AppType), QStringLiteral("dumpsites.dll"));
            }));
}

// Builds the movement edits on FactSource and returns their box. The mode decides which fields
// exist and which start balance is shown. Fields offered as totals, such as TOTAL_ARRIVAL,
// RAZM_SUM and ACCUMUL_SUMN, are read-only and absent from MovementColumns, so this form does not
// save them.
QWidget* TPaymentForm::buildMovementPanel()
{
    MovementBox = new QGroupBox(this);
    MovementBox->setObjectName(QStringLiteral("MovementBox"));
    auto* grid = new QGridLayout(MovementBox);
    int row = 0;
    // Adds one line and moves row on, so a button that belongs beside the field just added has to
    // use row - 1. The returned pair lets the caller keep the label and the edit.
    const auto add = [&](const char* caption, const char* field, bool readOnly) {
        auto* label = new QLabel(QString::fromUtf8(caption), MovementBox);
        TDBEdit* edit = BoundEdit(MovementBox, FactSource, QLatin1String(field), readOnly || FS.ReadOnly, 90);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
        return std::make_pair(label, edit);
    };
    const bool correction = Mode == 1 || Mode == 3;
    // A correction types its start balance into PBEGIN. The other modes show WBEGIN locked, until
    // SetRemaindersView switches the edit to PBEGIN.
    std::tie(BeginLabel, BeginEdit) = add("На начало периода:", correction ? "PBEGIN" : "WBEGIN", !correction);
    // The 11-month parts of the start and end balances exist in mode 2 alone; MonthsFields
    // collects their labels and edits.
    if (Mode == 2) {
        const auto [label, edit] = add("в т.ч. свыше 11 мес.:", "WBEGIN11", false);
        MonthsFields << label << edit;
    }
    add("Образовано:", "FORMING", false);
    add("Поступило от других организаций:", "ARRIVAL", false);
    add("Всего в наличии:", "TOTAL_ARRIVAL", true);
    add("Захоронено всего:", "RAZM_SUM", true);
    add("на общ., муницип. и иных объектах:", "RAZM", false);
    add("на собственных объектах:", "RAZM_CP", false);
    add("Утилизировано (использовано):", "ISPOTX", false);
    auto* recyclingHelp = new QToolButton(MovementBox);
    recyclingHelp->setObjectName(QStringLiteral("KlrButton"));
    recyclingHelp->setText(QStringLiteral("Клр"));
    connect(recyclingHelp, &QToolButton::clicked, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("pr255.htm#B001"));
    });
    grid->addWidget(recyclingHelp, row - 1, 2);
    add("Обезврежено:", "SOTX", false);
    add("Передано:", "SENTED", true);
    // the transfers by purpose, right-aligned to the button and just below it
    auto* sentDetails = new QToolButton(MovementBox);
    sentDetails->setObjectName(QStringLiteral("SentDetailsButton"));
    sentDetails->setText(QStringLiteral("Расшифровка"));
    connect(sentDetails, &QToolButton::clicked, this, ShowingErrors(this, [this, sentDetails] {
                if (!Facts->Active() || Facts->IsEmpty())
                    return;
                const QPoint corner = sentDetails->mapToGlobal(QPoint(sentDetails->width(), sentDetails->height()));
                ShowExtraValues(1, corner.x() - 300, corner.y(), FactSource);
            }));
    grid->addWidget(sentDetails, row - 1, 2);
    // The stored total can be typed in a correction; in the other modes it is for display, and its
    // two parts below are typed.
    AccumulSumEdit = add("Хранится всего:", "ACCUMUL_SUM", !correction).second;
    add("на собственных объектах:", "ACCUMUL", false);
    add("на общ., муницип. объектах:", "ACCUMUL_CP", false);
    OrderPanel = new QGroupBox(QStringLiteral("Исп. хранившихся в течении 3-х лет"), MovementBox);
    OrderPanel->setObjectName(QStringLiteral("OrderPanel"));
    auto* orders = new QGridLayout(OrderPanel);
    const struct
    {
        const char* Caption;
        const char* Field;
    } orderFields[] = {{"на собственных объектах (Приказ № 182):", "ACCUMUL_18"},
                       {"на иных объектах (Приказ № 182):", "ACCUMUL_CP_18"},
                       {"Приказ № 204:", "ACCUMUL_24"}};
    int orderRow = 0;
    for (const auto& field : orderFields) {
        orders->addWidget(new QLabel(QString::fromUtf8(field.Caption), OrderPanel), orderRow, 0);
        orders->addWidget(BoundEdit(OrderPanel, FactSource, QLatin1String(field.Field), FS.ReadOnly, 90), orderRow++, 1);
    }
    grid->addWidget(OrderPanel, row++, 0, 1, 2);
    add("На конец периода:", "ACCUMUL_SUMN", true);
    if (Mode == 2) {
        const auto [label, edit] = add("в т.ч. меньше 11 мес.:", "WEND11", false);
        MonthsFields << label << edit;
    }
    // Modes 0 and 1 show the panel of the two orders and hide the ORO action; modes 2 and 3 do the
    // opposite.
    const bool ordersShown = Mode <= 1;
    OrderPanel->setVisible(ordersShown);
    OroAct->setVisible(!ordersShown);
    // typing into the movement of a waste without one starts its row
    for (TDBEdit* edit : MovementBox->findChildren<TDBEdit*>())
        if (!edit->isReadOnly())
            connect(edit, &QLineEdit::textEdited, this, [this] {
                // textEdited comes from typing and not from setText, so loading a record does not
                // start a row. The first keystroke appends it, and the dsBrowse check keeps later
                // keystrokes from appending again. Without a waste row BeforeInsert would abort,
                // so that case is left out beforehand.
                if (Facts->Active() && Facts->IsEmpty() && Facts->State() == dsBrowse && !Payments->IsEmpty())
                    Facts->Append();
            });
    return MovementBox;
}

// RegionCodes and RegionBox are filled in step, so that an index in the box finds its code in the
// list. followHost later replaces both when the form is docked.
void TPaymentForm::fillRegions()
{
    if (FS.RegionFromOkato) {
        // FS.Region holds a territory code here and is padded with zeros on the right to 11
        // characters: "45" becomes "45000000000". The region code found replaces FS.Region for the
        // rest of the module; with no match the value stays.
        const QString region = DM->QueryFirstValue(QStringLiteral("select min(KOD) from KLREG where OKATO = :pOKATO"),
                                                   {FS.Region.leftJustified(11, QLatin1Char('0'))});
        if (!region.isEmpty())
            FS.Region = region;
    }
    opening_ = true;
    const auto rows = DM->QueryRows(QStringLiteral("select NGDU from SPISOKKR where KODP = :pKODP order by NGDU"),
                                    {FS.Kodp});
    for (const QVariantList& row : rows) {
        RegionCodes << row[0].toString();
        RegionBox->addItem(DM->GetRegionFullName(row[0].toString()));
    }
    const int index = RegionCodes.indexOf(FS.Region);
    // An unlisted region selects the first entry. If the nature user has no regions at all, the
    // box stays without a selection and syncContext falls back to FS.Region.
    RegionBox->setCurrentIndex(index >= 0 ? index : 0);
    opening_ = false;
}

// Copies the controls into Calc and adjusts captions to the period. It has to run before OpenBase,
// which takes the region and the period's dates from Calc. It runs no query and is repeated
// freely, for instance on each docked OpenBase.
void TPaymentForm::syncContext()
{
    // value() returns an empty string for index -1, so an empty region box leads to FS.Region
    // instead of a failure.
    const QString chosen = RegionCodes.value(RegionBox->currentIndex());
    Calc.Region = chosen.isEmpty() ? FS.Region : chosen;
    Calc.PeriodIndex = PeriodBox->currentIndex();
    FS.Print.Quarter = Calc.PeriodIndex;
    const int period = Calc.PeriodIndex;
    const QString year = QString::number(Calc.Year);
    // With 2023, index 0 gives "Прогноз на 2023 год", index 5 gives "2023 год", and a quarter
    // gives its name from the box followed by "2023 года".
    PeriodPanel->setTitle(period == 0   ? QStringLiteral("Прогноз на ") + year + QStringLiteral(" год")
                          : period == 5 ? year + QStringLiteral(" год")
                                        : PeriodBox->currentText() + QLatin1Char(' ') + year + QStringLiteral(" года"));
    MovementBox->setTitle(period == 0 ? QStringLiteral("План (движение отходов)")
                                      : QStringLiteral("Факт (движение отходов)"));
    YearSumFillAct->setEnabled(period == 5);
    // For a single quarter the first filling command names the quarterly payment and the second, a
    // quarter of the yearly data, is offered; for the forecast and the year it is hidden.
    FillMenu->actions().at(0)->setText(period >= 1 && period <= 4
                                           ? QStringLiteral("Заполнить квартальный платеж данными из \"Обращения с "
                                                            "отходами\"")
                                           : QStringLiteral("Заполнить платежи данными из \"Обращения с отходами\""));
    FillMenu->actions().at(1)->setVisible(period >= 1 && period <= 4);
}

// Part 1 reads the permits again; part 0 keeps them and settles the order of the waste rows. Both
// end in permitChanged, which rebuilds the waste rows, the movement and the totals. Callers pick 1
// when the region, period, year or permits changed and 0 when rows of the current permit did.
void TPaymentForm::OpenBase(int part, const QString& orderColumn)
{
    ShowWaitWindow();
    // The host's current row may have changed since the last opening, so the nature user and
    // region are taken again before they enter a query.
    if (Docked)
        followHost();
    if (part == 0) {
        // the column enters the statement's text: only a column the table has
        const QString column = orderColumn.trimmed().toUpper();
        // A column name cannot be passed as a parameter, so it is looked up in the system table
        // first; trim is needed because names there are padded with blanks. An empty or unknown
        // name falls back to KTV786.
        const bool known = !DM->QueryRows(QStringLiteral("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = "
                                                         "'WASTE_PAYMENT' and trim(RDB$FIELD_NAME) = :pNAME"),
                                          {column})
                                .empty();
        const QString ordered = known ? column : QStringLiteral("KTV786");
        // A new sort column starts ascending; reopening by the same one keeps the direction that
        // SortByTitle has set.
        if (ordered != orderColumn_)
            orderDescending_ = false;
        orderColumn_ = ordered;
    }
    opening_ = true;
    if (part == 1) {
        Calc.CheckLimits();
        Permits->Close();
        Permits->Params().ParamByName(QStringLiteral("pKODP")).SetValue(Calc.Kodp);
        Permits->Params().ParamByName(QStringLiteral("pREG")).SetValue(Calc.Region);
        Permits->Params().ParamByName(QStringLiteral("pEND")).SetValue(Calc.PeriodEnd());
        Permits->Params().ParamByName(QStringLiteral("pSTART")).SetValue(Calc.PeriodStart());
        Permits->Open();
        if (!Calc.ReadOnly) {
            // Makes sure that the region has a coefficient row for the year: a missing row is
            // inserted with KECW 1 and an empty KECW becomes 1, while a value already entered is
            // kept. Read-only data skips this, since it writes.
            if (DM->QueryRows(QStringLiteral("select 1 from PLKOEF where REG = :pREG and YEAR_ = :pYEAR"),
                              {Calc.Region, Calc.Year})
                    .empty())
                DM->ExecSqlText(QStringLiteral("insert into PLKOEF (REG, YEAR_, KECW) values (:pREG, :pYEAR, 1)"),
                                {Calc.Region, Calc.Year});
            else
                DM->ExecSqlText(QStringLiteral("update PLKOEF set KECW = 1 where REG = :pREG and YEAR_ = :pYEAR and "
                                               "KECW is null"),
                                {Calc.Region, Calc.Year});
        }
    }
    opening_ = false;
    // AfterScroll was muted during the opening, so the dependent rows are loaded by this one
    // explicit call. It also covers an empty permit list.
    permitChanged();
    HideWaitWindow();
}

// Everything that depends on the current permit is renewed here, from top to bottom:
// Calc.PermitId, the limit box, the carry-over state, the waste rows, the labels and finally,
// through paymentChanged, the movement and totals. SetRemaindersView runs before the rows are
// opened, so the edits are bound to the right fields by then.
void TPaymentForm::permitChanged()
{
    Calc.PermitId = Permits->IsEmpty() ? QString() : Permits->FieldByName(QStringLiteral("ID"))->AsString();
    const bool noPermit = !Permits->IsEmpty() && Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() == 1;
    LimitBox->setVisible(!noPermit);
    if (!Calc.PermitId.isEmpty() && !Calc.ReadOnly) {
        // A coefficient of 0 counts as missing, like null, and is stored as 1.
        TField* kot = Permits->FieldByName(QStringLiteral("KECW"));
        if (kot->IsNull() || kot->AsFloat() == 0)
            DM->ExecSqlText(QStringLiteral("update WASTE_PMAIN set KECW = 1 where ID = :pID"), {Calc.PermitId});
    }
    CarryOverAct->setChecked(Calc.CarryOverOff());
    RemaindersButton->setVisible(Calc.RemaindersAvailable());
    SetRemaindersView(CarryOverAct->isChecked());
    opening_ = true;
    Payments->Close();
    // orderColumn_ goes into the text as it stands and relies on the check in OpenBase. For years
    // after 2005 the unit is shown as Т whatever NKEI_RAS holds. GRORO is the first placement
    // object of the enterprise's group for the same year whose OKTMO equals the row's territory.
    Payments->SelectSQL().SetText(QStringLiteral(
        "select P.*, iif(P.YEAR_ > 2005, 'Т', P.NKEI_RAS) NKEI_RAS_C, iif(P.ISTKO = 1, 'V', '') TKO, "
        "(select KIND from WASTE_INDEXATION(P.IDNORM, :pKINDYEAR, P.KL_OP, P.WTYPE)) KIND, "
        "(select first 1 O.GRORO from WASTE_ORO_LIST O where O.KODP in (select KODP from SPISOKALLPRNAME("
        "(select first 1 KODP from GETMAINPR(P.KODP)))) and O.YEAR_ = P.YEAR_ and O.OKTMO = P.OKATO) GRORO "
        "from WASTE_PAYMENT P where P.IDM = :pIDM and P.YEAR_ = :pYEAR order by P.") + orderColumn_ +
        (orderDescending_ ? QStringLiteral(" desc") : QString()));
    Payments->Params().ParamByName(QStringLiteral("pKINDYEAR")).SetValue(Calc.Year);
    // Without a permit the key is "0", so that the query opens with defined columns instead of
    // staying closed.
    Payments->Params().ParamByName(QStringLiteral("pIDM")).SetValue(Calc.PermitId.isEmpty() ? QVariant(QStringLiteral("0"))
                                                                                            : QVariant(Calc.PermitId));
    Payments->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(Calc.Year);
    Payments->Open();
    opening_ = false;
    // The sums of the previous choice would otherwise be shown under a heading that no longer fits
    // the new permit.
    totalsType_ = 0;
    TotalsHeading->setText(FactoryHeading);
    // In modes 0 and 1 the registration number is looked up for the region; in modes 2 and 3 it
    // depends on the nature user alone.
    RegLabel->setText(QStringLiteral("Рег. №: ") +
                      (Mode <= 1 ? DM->GetRegInfoField(Calc.Kodp, Calc.Region, QString(), 0)
                                 : DM->GetRegistrationNumber(Calc.Kodp)));
    Calc.TerritoryCode = DM->QueryFirstValue(QStringLiteral("select OKTMO from ADDRESSES where NUCODE = :pKODP and ID = 2"),
                                             {Calc.Kodp});
    OkatoLabel->setText(QStringLiteral("ОКАТО/ОКТМО: ") + Calc.TerritoryCode);
    paymentChanged();
    updateActions();
}

// Moves the movement and totals to the current waste row. With no rows RowId is empty and the key
// "0" is queried, which clears the edits and brings the waste totals to 0.00. The factory totals
// keep their chosen type.
void TPaymentForm::paymentChanged()
{
    Calc.RowId = Payments->IsEmpty() ? QString() : Payments->FieldByName(QStringLiteral("ID"))->AsString();
    Facts->Close();
    Facts->Params().ParamByName(QStringLiteral("pIDM")).SetValue(Calc.RowId.isEmpty() ? QVariant(QStringLiteral("0"))
                                                                                       : QVariant(Calc.RowId));
    Facts->Params().ParamByName(QStringLiteral("pPQ")).SetValue(Calc.PeriodCode());
    Facts->Open();
    showWasteTotals();
    OpenWastePay(totalsType_);
}

// The query gives ten sums, five for disposal and five for storage, in the order of the edits.
// Inside each sum coalesce keeps one empty column from turning the whole addition into null.
void TPaymentForm::showWasteTotals()
{
    const auto rows = DM->QueryRows(
        QStringLiteral("select sum(coalesce(LIMPLATA, 0) + coalesce(LIMPLATA_CP, 0)), "
                       "sum(coalesce(SVLIMPLATA, 0) + coalesce(SVLIMPLATA_CP, 0)), "
                       "sum(coalesce(LIMPLATA, 0) + coalesce(LIMPLATA_CP, 0) + coalesce(SVLIMPLATA, 0) + "
                       "coalesce(SVLIMPLATA_CP, 0)), sum(TOTALLCOST_Z), sum(TOTALLCOST_LGZ), "
                       "sum(coalesce(LIMPLATAN, 0) + coalesce(LIMPLATAN_CP, 0) + coalesce(LIMPLATAN_MP, 0)), "
                       "sum(coalesce(SVLIMPLATAN, 0) + coalesce(SVLIMPLATAN_CP, 0) + coalesce(SVLIMPLATAN_MP, 0)), "
                       "sum(coalesce(LIMPLATAN, 0) + coalesce(LIMPLATAN_CP, 0) + coalesce(LIMPLATAN_MP, 0) + "
                       "coalesce(SVLIMPLATAN, 0) + coalesce(SVLIMPLATAN_CP, 0) + coalesce(SVLIMPLATAN_MP, 0)), "
                       "sum(TOTALLCOST_X), sum(TOTALLCOST_LGX) from WASTE_FACT where IDM = :pIDM and PQ = :pPQ"),
        {Calc.RowId.isEmpty() ? QStringLiteral("0") : Calc.RowId, Calc.PeriodCode()});
    const QVariantList sums = rows.empty() ? QVariantList(10) : rows.front();
    for (int i = 0; i < 10; ++i)
        WasteTotals[i]->setText(Money(sums.value(i).toDouble()));
    // The last line adds disposal and storage column by column: 100.50 in edit 0 and 20.25 in edit
    // 5 give 120.75 in edit 10.
    for (int i = 0; i < 5; ++i)
        WasteTotals[10 + i]->setText(Money(sums.value(i).toDouble() + sums.value(5 + i).toDouble()));
}

// Shows stored sums and calculates no fee, so it is current after Recalculate. Any negative type
// means the permit; the others are offsets for the period code.
void TPaymentForm::OpenWastePay(int totalsType)
{
    totalsType_ = totalsType;
    const QString sums = QStringLiteral("sum(LIMPLATA), sum(SVLIMPLATA), sum(coalesce(LIMPLATA, 0) + "
                                        "coalesce(SVLIMPLATA, 0)), sum(KLIMPLATA_ZX), sum(LKLIMPLATA_ZX), "
                                        "sum(LIMPLATAN), sum(SVLIMPLATAN), sum(coalesce(LIMPLATAN, 0) + "
                                        "coalesce(SVLIMPLATAN, 0)), sum(KLIMPLATA_ST), sum(LKLIMPLATA_ST), "
                                        "sum(TPLATA), sum(LTPLATA)");
    // The offset separates the groups in one table: if PeriodCode() is 2, type 0 reads PQ 2, type
    // 1000 reads PQ 1002 for municipal waste and type 2000 reads PQ 2002 for the rest. The
    // permit's sums lie in another table and are found by its ID.
    const auto rows = totalsType < 0
                          ? DM->QueryRows(QStringLiteral("select ") + sums +
                                              QStringLiteral(" from WASTE_PAY_FOR_LIM where ID = :pID and PQ = :pPQ"),
                                          {Calc.PermitId.isEmpty() ? QStringLiteral("0") : Calc.PermitId,
                                           Calc.PeriodCode()})
                          : DM->QueryRows(QStringLiteral("select ") + sums +
                                              QStringLiteral(" from WASTE_PAY where KODP = :pKODP and REG = :pREG and "
                                                             "YEAR_ = :pYEAR and PQ = :pPQ"),
                                          {Calc.Kodp, Calc.Region, Calc.Year, Calc.PeriodCode() + totalsType});
    const QVariantList values = rows.empty() ? QVariantList(12) : rows.front();
    for (int i = 0; i < 10; ++i)
        FactoryTotals[i]->setText(Money(values.value(i).toDouble()));
    // The first three totals are disposal plus storage. The last two are not added up here but
    // come from TPLATA and LTPLATA, at positions 10 and 11 of the query.
    FactoryTotals[10]->setText(Money(values.value(0).toDouble() + values.value(5).toDouble()));
    FactoryTotals[11]->setText(Money(values.value(1).toDouble() + values.value(6).toDouble()));
    FactoryTotals[12]->setText(Money(values.value(2).toDouble() + values.value(7).toDouble()));
    FactoryTotals[13]->setText(Money(values.value(10).toDouble()));
    totalFee_ = values.value(10).toDouble();
    FactoryTotals[14]->setText(Money(values.value(11).toDouble()));
}

// Reads the year from FS.Year and not from Calc, so YearChanged has to set FS.Year before calling
// this.
void TPaymentForm::SetYearLabels()
{
    const int year = ModuleYear();
    KotLabel->setText(year < FirstYearOfAdditionalKot ? QStringLiteral("Коэффициент экологической ситуации:")
                                                      : QStringLiteral("Дополнительный коэффициент, Кот:"));
    const QString overLimit = QString::number(LawCoefficient(*DM, TFeeRegime::WasteOverLimit, year));
    for (QLabel* box : OverLimitBoxes)
        box->setText(overLimit);
}

void TPaymentForm::PeriodChanged()
{
    syncContext();
    OpenBase(1);
}

// Unlike a change of period, a change of region also recalculates, after the new region's permit
// and rows have been opened.
void TPaymentForm::RegionChanged()
{
    syncContext();
    OpenBase(1);
    Recalculate(false);
}

// FS.Year is shared by the module, so the new year reaches other windows too. CopyWaste runs once
// the permits of the new year are open, and the final Recalculate reads the rows again, so what it
// changed becomes visible.
void TPaymentForm::YearChanged()
{
    Calc.Year = YearEdit->text().toInt();
    FS.Year = QString::number(Calc.Year);
    syncContext();
    OpenBase(1);
    Calc.CopyWaste();
    SetYearLabels();
    Recalculate(false);
}

// Posts from the permit down to the movement. Sets that are closed or just browsing are skipped,
// so the call costs nothing when there is no edit.
void TPaymentForm::postPending()
{
    for (TDataSet* set : {static_cast<TDataSet*>(Permits), static_cast<TDataSet*>(Payments), static_cast<TDataSet*>(Facts)})
        if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
            set->Post();
}

// The common end of nearly every change. Open edits are posted first because Calc works on stored
// data; then Calc runs with the two flags, and the waste rows are read again with their handlers
// muted. Read-only data leaves before anything is posted.
void TPaymentForm::Recalculate(bool allWastes, bool proportional)
{
    if (Calc.ReadOnly)
        return;
    postPending();
    // Kept before the calculation, since reopening may leave another row current. If the row has
    // been deleted in the meantime, Locate finds nothing and paymentChanged takes the row that is
    // current.
    const QString row = Calc.RowId;
    Calc.AllWastes = allWastes;
    Calc.Proportional = proportional;
    Calc.ReCalc();
    opening_ = true;
    Payments->ReQueryAndRelocate(QStringLiteral("ID"));
    opening_ = false;
    if (!row.isEmpty())
        Payments->Locate(QStringLiteral("ID"), row, TLocateOptions());
    paymentChanged();
}

// Serves both adding wastes and replacing the current one. The chooser answers with text, one
// "key=value" per line, and an empty answer changes nothing.
void TPaymentForm::ChooseWastes(bool adding)
{
    if (Permits->IsEmpty() || Calc.ReadOnly || !Calc.CheckPeriods())
        return;
    // the nature user's own wastes, or the group's with the common list; several only when adding
    const QString chosen = RunFeeChoice(
        QStringLiteral("ShowWasteClassifierWindow"),
        {QStringLiteral("klotx"), true, true,
         Payments->IsEmpty() ? QString() : Payments->FieldByName(QStringLiteral("ID_WASTE"))->AsString(),
         GroupListAct->isChecked() ? QStringLiteral("group:") + Calc.Kodp : Calc.Kodp, adding});
    if (chosen.isEmpty())
        return;
    QHash<QString, QString> values;
    // section with a start of 1 returns everything after the first "=", so a value that itself
    // contains that sign is kept whole.
    for (const QString& line : chosen.split(QLatin1Char('\n')))
        values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    if (values.contains(QStringLiteral("ID_0"))) {
        QStringList ids;
        // Several wastes come as ID_0, ID_1 and so on. Reading stops at the first missing number:
        // with ID_0, ID_1 and ID_3 two wastes are added.
        for (int i = 0; values.contains(QStringLiteral("ID_%1").arg(i)); ++i)
            ids << values.value(QStringLiteral("ID_%1").arg(i));
        Calc.AddWastes(ids);
    } else if (values.contains(QStringLiteral("kl_op"))) {
        // A single waste comes with its id, class and code. A class that is not a number is taken
        // as 5.
        Calc.ChooseWaste({values.value(QStringLiteral("id")), StrToIntDef(values.value(QStringLiteral("kl_op")), 5),
                          values.value(QStringLiteral("ktv786"))},
                         adding);
    }
    Recalculate(false);
}

// The same edits show either the limits or what is left of them: the prefix P turns LIMITN into
// PLIMITN. Remainders cannot be typed. The array must list the fields in the order in which
// LimitEdits was filled.
void TPaymentForm::SetRemaindersView(bool remainders)
{
    RemaindersView = remainders;
    const char* const limits[] = {"LIMITO", "LIMIT", "LIMIT_CP", "LIMITN", "LIMITN_CP"};
    for (int i = 0; i < LimitEdits.size(); ++i) {
        LimitEdits[i]->SetDataField((remainders ? QStringLiteral("P") : QString()) + QLatin1String(limits[i]));
        LimitEdits[i]->setReadOnly(FS.ReadOnly || remainders || (i == 1 || i == 2));
    }
    LimitBox->setTitle(remainders ? QStringLiteral("Остаток лимита") : QStringLiteral("Лимит"));
    // The hint names the view that the next click brings, not the one being shown.
    RemaindersButton->setToolTip(remainders ? QStringLiteral("Лимиты") : QStringLiteral("Переходящие остатки лимитов"));
    QPalette colours = BeginLabel->palette();
    colours.setColor(QPalette::WindowText, remainders ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    BeginLabel->setPalette(colours);
    // the start balance: the carried remainder, else as the mode has it
    const bool correction = Mode == 1 || Mode == 3;
    // While remainders are shown, the start balance can be typed in every mode, unless the data is
    // read-only; a correction allows it in both views.
    BeginEdit->SetDataField(remainders || correction ? QStringLiteral("PBEGIN") : QStringLiteral("WBEGIN"));
    BeginEdit->setReadOnly(FS.ReadOnly || !(remainders || correction));
}

void TPaymentForm::SortByTitle(const QString& fieldName)
{
    static const QStringList sortingColumns{QStringLiteral("KTV"), QStringLiteral("KTV786"), QStringLiteral("NKTV"),
                                            QStringLiteral("KL_OP"), QStringLiteral("GRORO")};
    if (!sortingColumns.contains(SelectedField()))
        return;
    const QString field = fieldName.trimmed().toUpper();
    // A repeated click on the same column turns the direction over: ascending KTV becomes
    // descending, and the next click brings it back. Clicking another column gives false, so it
    // starts ascending. This must precede OpenBase, which replaces orderColumn_.
    orderDescending_ = field == orderColumn_ && !orderDescending_;
    OpenBase(0, field);
}

// Decides just whether ChooseAct is offered, and reads nothing but the current row because the
// timer calls it constantly; ChooseInColumn tests the conditions again. The rate column chooses
// for class 4 from 2018 on, so a class 4 row in 2017 gives false.
bool TPaymentForm::CanChooseInColumn() const
{
    const QString field = SelectedField();
    const bool rows = Payments->Active() && !Payments->IsEmpty();
    const int hazardClass = rows ? Payments->FieldByName(QStringLiteral("KL_OP"))->AsInteger() : 0;
    const bool permits = Permits->Active() && !Permits->IsEmpty() && !Calc.ReadOnly;
    static const QStringList choosing{QStringLiteral("KTV"), QStringLiteral("KTV786"), QStringLiteral("NKTV"),
                                      QStringLiteral("GRORO"), QStringLiteral("OKATO"), QStringLiteral("TKO")};
    return (permits && choosing.contains(field)) || (rows && field == QLatin1String("WTYPE") && hazardClass == 5) ||
           (permits && rows && field == QLatin1String("PLATA") && hazardClass == 4 && Calc.Year >= 2018);
}

void TPaymentForm::UpdateStatus()
{
    // This is the focus child that the form remembers, so the grid still counts while another
    // window is active.
    QWidget* focus = focusWidget();
    const bool onGrid = focus == WasteGrid;
    // The timer can fire while a dataset is between states. An error then clears the line instead
    // of raising a message every 300 milliseconds.
    try {
        StatusCount->setText(QString::number(Payments->Active() ? Payments->RecordCount() : 0));
        QString caption = QStringLiteral("Наименование графы:");
        QString text;
        if (auto* grid = qobject_cast<TKVGrid*>(focus)) {
            if (grid == WasteGrid && SelectedField() == QLatin1String("NKTV")) {
                caption = QStringLiteral("Наименование отхода:");
                text = Payments->IsEmpty() ? QString() : Payments->FieldByName(QStringLiteral("NKTV"))->AsString();
            } else if (auto* column = dynamic_cast<TkvColumn*>(grid->SelectedColumn())) {
                text = column->FullName;
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(focus)) {
            text = tree->currentItem() ? tree->currentItem()->text(0) : QString();
        } else if (focus) {
            text = focus->toolTip();
        }
        StatusCaption->setText(caption);
        StatusText->setText(text);
    } catch (const std::exception&) {
        StatusText->clear();
        StatusCount->clear();
    }
    // deleting wants the grid of the stand-alone window, choosing the grid on a column that chooses,
    // the exemptions the grid on a stored row
    ShowWhileAvailable(DelAct, !Docked && !Calc.ReadOnly && onGrid && Payments->Active() && !Payments->IsEmpty());
    ShowWhileAvailable(ChooseAct, onGrid && CanChooseInColumn());
    ExemptionsAct->setEnabled(onGrid && !Calc.RowId.isEmpty());
}

// At a width of 700 the name column has its short title, at 800 the long one, and the kind column
// appears above 900. The name and note columns are fitted afterwards, when the visible set is
// settled.
void TPaymentForm::FormResize()
{
    const int client = width();
    WasteGrid->Column(NameColumn)->SetTitle(client < 701 ? QStringLiteral("Наименование")
                                                         : QStringLiteral("Наименование отхода по исходным данным"));
    WasteGrid->Column(KindColumn)->SetVisible(client > 900);
    FitFieldColumn(PermitGrid, QStringLiteral("NOTE"), 20, 60);
    FitFieldColumn(WasteGrid, QStringLiteral("NKTV"), 24, 60);
}

// Empty when no column is selected, which matches none of the field names compared by the callers.
QString TPaymentForm::SelectedField() const
{
    const int index = WasteGrid->SelectedIndex();
    return index >= 0 ? WasteGrid->Column(index)->FieldName() : QString();
}

// Leads from the selected column to its own way of choosing. With no rows the class is 0, so the
// branches that need a class are skipped, while the code and name columns still open the chooser,
// where a waste can be picked.
void TPaymentForm::ChooseInColumn()
{
    const QString field = SelectedField();
    const int hazardClass = Payments->Active() && !Payments->IsEmpty()
                                ? Payments->FieldByName(QStringLiteral("KL_OP"))->AsInteger()
                                : 0;
    if (field == QLatin1String("KTV") || field == QLatin1String("KTV786") || field == QLatin1String("NKTV")) {
        ChooseWastes(false);
    } else if (field == QLatin1String("GRORO") || field == QLatin1String("OKATO")) {
        ChooseTerritory();
    } else if (field == QLatin1String("WTYPE") && hazardClass == 5) {
        const int kind = popupChoice(WasteKindCaptions());
        if (kind >= 0)
            SetWasteKind(kind);
    } else if (field == QLatin1String("TKO") && hazardClass >= 3 && hazardClass <= 5) {
        ToggleSolidMunicipal();
    } else if (field == QLatin1String("PLATA") && hazardClass == 4 && Calc.Year >= 2018) {
        const int item = popupChoice(ClassFourRateCaptions());
        // The second caption is the municipal rate, so index 1 becomes true and index 0 false; -1
        // from a dismissed menu changes nothing.
        if (item >= 0)
            SetClassFourRate(item == 1);
    }
}

// The position of a caption is the stored waste kind, and the journal entry is written from the
// same list, so the order must not change.
QStringList TPaymentForm::WasteKindCaptions()
{
    return {QStringLiteral("добывающая промышленность"), QStringLiteral("перерабатывающая промышленность"),
            QStringLiteral("прочие")};
}

QStringList TPaymentForm::ClassFourRateCaptions()
{
    return {QStringLiteral("отходы IV класса опасности (малоопасные)"),
            QStringLiteral("твердые коммунальные отходы IV класса опасности (малоопасные) по Постановлению "
                           "Правительства РФ от 29.06.2018 N 758 \"О ставках платы за НВОС...\"")};
}

// Returns the position of the clicked caption, or -1 when the menu is closed without a choice. The
// callers give the positions their meaning.
int TPaymentForm::popupChoice(const QStringList& captions)
{
    QMenu menu(this);
    for (const QString& caption : captions)
        menu.addAction(caption);
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? static_cast<int>(menu.actions().indexOf(chosen)) : -1;
}

void TPaymentForm::SetWasteKind(int kind)
{
    if (Calc.ReadOnly || Payments->IsEmpty())
        return;
    // The row and the waste's name are taken before the change, since Recalculate reopens the
    // dataset that they come from.
    const QString row = Calc.RowId;
    const QString waste = Payments->FieldByName(QStringLiteral("KTV"))->AsString() + QLatin1Char(' ')
                          + Payments->FieldByName(QStringLiteral("NKTV"))->AsString();
    Calc.SetWasteKind(row, kind);
    Calc.Journal(QStringLiteral(" отход ") + waste + QStringLiteral(" установлена принадлежность к ")
                     + WasteKindCaptions().value(kind),
                 4, row);
    Recalculate(false);
}

void TPaymentForm::ToggleSolidMunicipal()
{
    if (Calc.ReadOnly || Payments->IsEmpty())
        return;
    // Any value but 1 counts as unmarked and becomes marked; 1 becomes unmarked.
    Calc.SetSolidMunicipal(Calc.RowId, Payments->FieldByName(QStringLiteral("ISTKO"))->AsInteger() != 1);
    Recalculate(false);
}

void TPaymentForm::SetClassFourRate(bool municipal)
{
    if (Calc.ReadOnly || Payments->IsEmpty())
        return;
    Calc.SetDecreeRate(Calc.RowId, municipal);
    Recalculate(false);
}

void TPaymentForm::ClearCalculation(int kind)
{
    if (Calc.ReadOnly)
        return;
    // A value still being typed has to be stored before the clearing, or it would be posted
    // afterwards over the cleared row.
    postPending();
    Calc.Clear(kind, PeriodBox->currentText(),
               Payments->IsEmpty() ? QString() : Payments->FieldByName(QStringLiteral("NKTV"))->AsString());
    OpenBase(0);
}

// Kind 1 opens the transfers by purpose on the movement row and kind 11 the exemptions on the
// waste row. The two pointers travel as void*, so the receiver has to cast them back to exactly
// TPaymentForm* and TDataSource*.
void TPaymentForm::ShowExtraValues(int kind, int left, int top, TDataSource* source)
{
    RunFeeOpener(QStringLiteral("ShowAddFieldsWindow"), {kind, left, top, QVariant::fromValue<void*>(this),
                                                         QVariant::fromValue<void*>(source)});
    Recalculate(false);
}

// Gives the current row another placement territory. Modes 0 and 1 pick it from the territory
// classifier, modes 2 and 3 from the list of placement objects of the permit.
void TPaymentForm::ChooseTerritory()
{
    if (Payments->IsEmpty() || Calc.ReadOnly)
        return;
    QString code;
    if (Mode < 2) {
        code = PickFromClassifier(QStringLiteral("klokato"));
    } else {
        code = RunFeeChoice(QStringLiteral("ShowObjectInfoWindow"),
                            {1, Calc.PermitId, Payments->FieldByName(QStringLiteral("GRORO"))->AsString()});
        // The answer "-1" stands for a list of objects that has not been filled. Clearing the code
        // makes the method stop below, after the classifier has been closed.
        if (code == QLatin1String("-1")) {
            Show(this, QMessageBox::Warning, QStringLiteral("Ошибка..."),
                 QStringLiteral("Необходимо заполнить список объектов размещения отходов (кнопка ОРО)"));
            code.clear();
        }
    }
    CloseClassifier();
    if (code.isEmpty())
        return;
    const QString oktmo = DM->QueryFirstValue(QStringLiteral("select first 1 OKTMO from KLOKATO where KOD = :pKOD and "
                                                             "coalesce(OKTMO, '') <> ''"),
                                              {code});
    // A territory with an OKTMO code is stored under that code; one without keeps the code that
    // was picked. The duplicate check uses the result, so it compares what would really be stored.
    const QString territory = oktmo.isEmpty() ? code : oktmo;
    // Within a permit, region and year a waste may be listed once for each territory. The check
    // comes before the update, so a refusal leaves the row untouched.
    const int same = DM->QueryFirstValue(
                           QStringLiteral("select count(*) from WASTE_PAYMENT where IDM = :pIDM and ID_WASTE = :pW and "
                                          "KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR and OKATO = :pOKATO"),
                           {Calc.PermitId, Payments->FieldByName(QStringLiteral("ID_WASTE"))->AsVariant(), Calc.Kodp,
                            Calc.Region, Calc.Year, territory})
                         .toInt();
    if (same > 0) {
        Show(this, QMessageBox::Warning, QStringLiteral("Ошибка..."), QStringLiteral("Такой отход уже есть в списке"));
        return;
    }
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set OKATO = :pOKATO where ID = :pID"), {territory, Calc.RowId});
    Recalculate(false);
}

void TPaymentForm::EditCoefficients(int placeKind)
{
    if (Payments->IsEmpty() || Calc.ReadOnly)
        return;
    TFPlataKMR window(this, Calc.Year);
    window.SetPlacementKind(PaymentSource, placeKind);
    // The row is put into edit state because the dialog works on it through PaymentSource. After
    // acceptance Calc stores the factors and the two ticks, and Recalculate posts the row.
    Payments->Edit();
    if (window.exec() != QDialog::Accepted)
        return;
    Calc.StoreProducts(Calc.RowId, placeKind, window.Factors(), window.Keep03Box->isChecked(), window.NoFeeBox->isChecked());
    Recalculate(false);
}

void TPaymentForm::DeleteWaste()
{
    if (Payments->IsEmpty() || Calc.ReadOnly)
        return;
    // Name, code and ID are read while the row still exists; the question and the journal entry
    // need them after it is gone.
    const QString name = Payments->FieldByName(QStringLiteral("NKTV"))->AsString();
    if (!AskYes(this, QStringLiteral("Удалить ") + name + QLatin1Char('?'), QStringLiteral("Внимание")))
        return;
    const QString code = Payments->FieldByName(QStringLiteral("KTV"))->AsString();
    const QString row = Calc.RowId;
    // The movement of all periods goes first, since its rows refer to the waste row by IDM and
    // would be left without an owner. The deletion is then committed before it is written to the
    // journal.
    DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM = :pID"), {row});
    Payments->Delete();
    DM->MainTR.CommitRetaining();
    Calc.Journal(QStringLiteral(" удален отход ") + code + QLatin1Char(' ') + name, 1, row);
    Recalculate(false);
}

// Sets the states that depend on the permit, the mode and the enterprise, which change rarely;
// those that follow the focus are left to UpdateStatus. It includes a count query, so it is called
// after openings and not from the timer.
void TPaymentForm::updateActions()
{
    const bool writable = !Calc.ReadOnly;
    const bool permits = Permits->Active() && !Permits->IsEmpty();
    ShowWhileAvailable(AddAct, permits && writable);
    UpdateStatus();
    CalcAct->setEnabled(writable);
    CalcAct->setVisible(writable);
    FillButton->setEnabled(permits && writable);
    YearAsPlanAct->setVisible((Mode == 0 || Mode == 2) && FS.AppType == 1);
    CorrectionCopyAct->setVisible(Mode == 1 || Mode == 3);
    // Moving a calculation needs a second permit to move to, so one listed permit is not enough.
    const bool move = FS.AppType == 2 && Calc.ListedPermits().size() > 1;
    MoveToPermitAct->setVisible(move);
    TransferButton->setEnabled(((Mode == 1 || Mode == 3) && writable) || move);
    const bool group = DM->CountChildFactories(Calc.Kodp) > 0;
    SetupAct->setVisible(group);
    SetupAct->setEnabled(group);
}

// Stores what is still being typed and keeps the period index with the nature user in SPISOK
// before the base class closes the form.
void TPaymentForm::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] {
        postPending();
        DM->ExecSqlText(QStringLiteral("update SPISOK set OTX = :pOTX where KODP = :pKODP"), {Calc.PeriodIndex, Calc.Kodp});
    })();
    TVestraForm::closeEvent(event);
}

// Turns a finished stand-alone form into a child of the host's panel; call it once, after
// construction. Docked is set first because it makes each OpenBase follow the host, and RegionKoef
// must exist before the first such call.
void TPaymentForm::Dock(QWidget* panel)
{
    Docked = true;
    // Changing the parent hides a widget in Qt, which is why the method ends with show().
    setParent(panel, Qt::Widget);
    TopPanel->hide();
    CloseAct->setEnabled(false);
    CloseAct->setVisible(false);
    // the tool bar's own menus stand in for the hidden top bar
    TopBar->hide();
    StatusBar->hide();
    auto* bar = findChild<QToolBar*>(QStringLiteral("ToolBar"));
    for (QMenu* menu : {FileMenu, HelpMenu}) {
        auto* button = new QToolButton(bar);
        button->setText(menu->title());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(button);
    }

    opening_ = true;
    // The docked form starts with the forecast. The signal is muted because RegionKoef, which a
    // docked OpenBase needs, is created further down; followHost passes the index on to Calc.
    PeriodBox->setCurrentIndex(0);
    opening_ = false;

    // Kot is the region's for the year, not the permit's
    RegionKoef = feeDataSet(QStringLiteral("PLKOEF"));
    RegionKoef->SelectSQL().SetText(QStringLiteral("select * from PLKOEF where REG = :pREG and YEAR_ = :pYEAR"));
    RegionKoef->ModifySQL().SetText(QStringLiteral("update PLKOEF set KECW = :KECW where ID = :OLD_ID"));
    // The region's coefficient is committed as soon as it is posted, and the cursors stay open.
    RegionKoef->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // Opens the region's coefficient row, so its fields exist when KotEdit is bound to it below.
    followHost();
    auto* koefSource = new TDataSource(RegionKoef);
    // unbound first, so that the edit takes the new row's field
    KotEdit->SetDataSource(nullptr);
    KotEdit->SetDataSource(koefSource);
    // The first lookup list writes to the permit's KECW. The docked form needs one on the region's
    // row, with its own dataset to connect.
    KotList = MakeLookupList(this, koefSource, QStringLiteral("select kf, name from sprkec order by id"),
                             QStringLiteral("KECW,KF"), QStringLiteral("\"Экономические районы РФ\",\"Коэффициент\""),
                             QStringLiteral("NAME;KF"));
    auto* economicRegions = static_cast<TkvIBDataSet*>(KotList->DataSource()->DataSet());
    economicRegions->SetDatabase(&DM->MainDB);
    economicRegions->SetTransaction(&DM->MainTR);

    OpenBase(1);
    OpenBase(0);
    updateActions();
    show();
}

// The row current in the host's list wins; with no host open or an empty list the module's nature
// user is used.
QString TPaymentForm::HostNatureUser() const
{
    const TOtxPlata* host = OtxPlataWindow();
    const QString listed = host ? host->ListCode() : QString();
    return !listed.isEmpty() ? listed : FS.Kodp;
}

void TPaymentForm::followHost()
{
    Calc.Kodp = HostNatureUser();
    // The region box and the coefficient row are rebuilt when the module's region differs from the
    // one held, or on the first call, when RegionKoef is still closed. Otherwise they stay, so an
    // edit in that row survives a plain change of nature user.
    if (RegionCodes != QStringList{FS.Region} || !RegionKoef->Active()) {
        // only the module's region
        opening_ = true;
        RegionCodes = {FS.Region};
        RegionBox->clear();
        RegionBox->addItem(IsChosen(FS.Region) ? DM->GetRegionFullName(FS.Region)
                                               : QStringLiteral("Российская Федерация"));
        opening_ = false;
        RegionKoef->Close();
        RegionKoef->Params().ParamByName(QStringLiteral("pREG")).SetValue(FS.Region);
        RegionKoef->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(Calc.Year);
        RegionKoef->Open();
    }
    syncContext();
}

// The panel becomes the form's parent and deletes it along with itself, so the caller keeps the
// pointer just to reach the form.
TPaymentForm* CreateDockedPaymentWindow(QWidget* panel, int mode, int periodIndex)
{
    auto* form = new TPaymentForm(panel, mode, periodIndex);
    form->Dock(panel);
    return form;
}

void ShowPaymentWindow(int argument)
{
    ShowWaitWindow();
    // Arguments 41 to 43 carry a quarter: 42 opens mode 2 at period 2. Any other argument is the
    // mode itself and opens at period 5, the year.
    const bool quarterOfDeclaration = argument >= 41 && argument <= 43;
    TPaymentForm form(nullptr, quarterOfDeclaration ? 2 : argument, quarterOfDeclaration ? argument - 40 : 5);
    form.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    form.raise();
    // exec returns when the window is closed, and the form on the stack is destroyed after that,
    // so callers regain control with the edits already posted.
    form.exec();
}

void RegisterPaymentWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPaymentWindow"), [](const QVariantList& args) {
        // A missing argument reads as 0 and opens the plain calculation. The result 1 is returned
        // once the window has closed.
        ShowPaymentWindow(args.value(0).toInt());
        return QVariant(1);
    });
}

}   // namespace feecalc
