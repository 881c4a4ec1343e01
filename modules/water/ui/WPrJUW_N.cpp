/*
 * Shows an enterprise's water accounting points, the devices of the current point, the dated
 * readings of the current device and the point's journal, and lets the user edit, fill, total and
 * print them. Control runs down a chain: moving to another point reopens its devices and journal,
 * and reopening or moving among the devices reopens the readings. The chosen kind, page, method
 * tab, period and record view are shared state from which the queries are built, so a change to
 * one of them has to be followed by the matching reopen calls. A start needs the work context,
 * then SetInit, then an enterprise, because the period comes from the working year and the queries
 * from the enterprise and region. Changed tables are collected while the user works and announced
 * when the data sets are closed.
 */
#include "modules/water/ui/WPrJUW_N.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/JournalPoints.h"
#include "modules/water/core/JournalPrints.h"
#include "modules/water/core/SystemKinds.h"
#include "modules/water/ui/EquipInfo.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/NewJournalRecord.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/GKInputUnit.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/KLUnit.h"
#include "shared/forms/PeriodPoverokUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace hydrouse {

namespace {

// SetInit reads the last used kind and pages from this section and CloseForm writes them back
// there. Both must use the same text, or the window opens on its defaults.
const QString PropertySection = QStringLiteral("Hydrouse.dll.FWPrJUW_N");

// A point stores only IDO, the key of what it measures, so the number NOB and the full name NAMEOB
// are looked up here by TIP: 10 takes a supply source from WP_SYS11, 20 an outlet from WATER_OBJ.
// The outlet's ID is cast to text because IDO is text. The coalesce keeps the word "Выпуск" when
// no outlet matches, since joining text with NULL gives NULL; outlet 3 reads "Выпуск № 3". KOORD
// is NULL when either of its two parts is.
const QString JuwPointSelect = QStringLiteral(
    "select p.*, case when p.TIP = 10 then (select s.NAME || ' ист.№' || w.NAMEIZ from WP_SYS11 w join WP_SYS s "
    "on s.ID = w.ID1 where w.ID = coalesce(p.IDO, '0')) "
    "when p.TIP = 20 then 'Выпуск' || coalesce((select ' № ' || o.NUM from WATER_OBJ o where o.KODP = p.KODP "
    "and cast(o.ID as varchar(20)) = p.IDO), '') end NOB, "
    "case when p.TIP = 10 then (select 'Система водоснабжения ' || s.NAME || ' источник №' || w.NAMEIZ from WP_SYS11 w "
    "join WP_SYS s on s.ID = w.ID1 where w.ID = coalesce(p.IDO, '0')) "
    "when p.TIP = 20 then (select o.NAKIW || ' ' || o.NAIM from WATER_OBJ o where o.KODP = p.KODP "
    "and cast(o.ID as varchar(20)) = p.IDO) end NAMEOB, "
    "p.SHSTR || '  ' || p.DLSTR KOORD from JUW_OBJ p where p.KODP = :KODP and p.REG = :REG and p.TIP = :TIP "
    "order by p.ID");

// The indirect methods by tab: NUMP is tab - 3, VIKV tab + 41.
struct TIndirectMethod
{
    // Besides naming the tab, this text is stored as NAMEP of the device that EnsureIndirectDevice
    // creates, so a changed caption also changes the name new devices get.
    const char* Tab;
    // Title of the RASH column while this method's tab is shown; the three methods share one grid,
    // so showIndirectPage swaps the titles.
    const char* Rate;
    // Title of the POK_VAL column for the same shared grid.
    const char* Quantity;
    // Paints both the legend panel and the journal rows of this method, which keeps the two in
    // step.
    QColor Colour;
};
// The order is part of the stored data: index 0 belongs to NUMP -3 and VIKV 41, index 1 to -2 and
// 42, index 2 to -1 and 43. The record menu, the legend texts and the row colours count in the
// same order, so moving an entry would attach existing devices to another method.
const TIndirectMethod IndirectMethods[] = {
    {"По удельному расходу электроэнергии", "Удельный расход электроэнергии\nна забор воды, кВт·ч/м3",
     "Расход электроэнергии,\nна забор воды, тыс.кВт·ч", QColor(0xA6, 0xCA, 0xF0)},
    {"       По данным работы насосов             ", "Производительность насоса,\nм3/ч",
     "Количество часов работы насоса\nв сутки, ч", QColor(0xC0, 0xDC, 0xC0)},
    {"По количеству выпускаемой продукции", "Норма водопотребления на \nединицу продукции, м3",
     "Объем выпущенной продукции,\nт, шт., м3", QColor(0xFF, 0xFB, 0xF0)}};

const QString NoDevice = QStringLiteral("Введите запись нажатием на кнопку \"Ввод\"");

// The date a single-value query gives; invalid for none.
QDate QueryDate(const QString& sql, const QVariantList& params)
{
    // An aggregate such as max gives one row even when nothing matches, and its NULL converts to
    // an invalid date just as a missing row does. Callers therefore test isValid alone.
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(sql, params);
    return rows.empty() ? QDate() : rows.front().value(0).toDate();
}

void TellNoDevice(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), NoDevice, QMessageBox::Ok, parent);
    box.exec();
}

QToolBar* NamedBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    return bar;
}

// Builds a grid bound to the source with its columns in the order of the list. Other code
// addresses them by position, as Columns()[n] and in the weights of FitGrids, so inserting or
// moving a column means adjusting those places too.
TKVGrid* JuwGrid(QWidget* parent, const char* name, TDataSource* source,
              const std::vector<std::pair<const char*, const char*>>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns)
        AddGridColumn(grid, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(110);
    return grid;
}

}   // namespace

// Folds the stored method codes to the few types the window tells apart. Codes from 40 up are
// indirect methods and pass unchanged; of the instrument codes the last digit decides, so 12 and
// 22 both become 32. An unlisted code such as 5, or no device, gives 0, which callers treat as no
// type chosen yet.
int AccountingType(bool hasDevice, int vikv)
{
    if (!hasDevice)
        return 0;
    if (vikv >= 40)
        return vikv;
    switch (vikv) {
    case 11: case 21: case 31: return 31;
    case 12: case 22: case 32: return 32;
    case 13: case 23: case 33: return 33;
    default: return 0;
    }
}

// Turns the chosen systems, one ID per line, into the IDO values that outlet points store: the
// system's NUM with "1" appended, so NUM 7 gives "71". OpenEquipmentList matches the same form,
// NUM || '1', to get back from a point to its system, so the two must change together.
QString OutletObjects(const QString& systemIds)
{
    QStringList objects;
    for (const QString& system : systemIds.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString number = mdm::DM->GetSQL(QStringLiteral("select NUM from WP_SYS where ID = :ID"), {system.trimmed()});
        // A system without a number leaves an empty line instead of a bare "1"; InsertPoints skips
        // empty lines.
        objects << (number.isEmpty() ? QString() : number + QLatin1Char('1'));
    }
    return objects.join(QLatin1Char('\n'));
}

// The order of construction matters: the data sets come first, the sources wrap them, the page
// builders hand those sources to their grids, and the hooks and event filters at the end use grids
// that must exist by then. No data is read here; that waits for OpenEnterprise or SchemaSync.
TFWPrJUW_N::TFWPrJUW_N(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrJUW_N"));
    setWindowTitle(QStringLiteral("Формы 1.1 - 1.6 по приказу Минприроды России от 9 ноября 2020 г №903"));
    Points = CreateDataSet();
    Points->Name = QStringLiteral("points");
    Points->SetTablename(QStringLiteral("JUW_OBJ"));
    Points->AutoGen = true;
    Devices = CreateDataSet();
    Devices->Name = QStringLiteral("devices");
    Devices->SetTablename(QStringLiteral("JUW_DEVICE"));
    Devices->AutoGen = true;
    Readings = CreateDataSet();
    Readings->Name = QStringLiteral("readings");
    Readings->SetTablename(QStringLiteral("JUW_POK"));
    Readings->AutoGen = true;
    Journal = CreateDataSet();
    Journal->Name = QStringLiteral("journal");
    Journal->SetTablename(QStringLiteral("JUW_JOURNAL"));
    Journal->AutoGen = true;
    pointSource_ = new TDataSource(Points);
    deviceSource_ = new TDataSource(Devices);
    readingSource_ = new TDataSource(Readings);
    journalSource_ = new TDataSource(Journal);

    QVBoxLayout* layout = CreateDocPanel();
    auto* kinds = new QHBoxLayout;
    ConsumptionButton = new QToolButton(DocPanel);
    ConsumptionButton->setObjectName(QStringLiteral("ConsumptionButton"));
    ConsumptionButton->setText(QStringLiteral("Водопотребление"));
    DischargeButton = new QToolButton(DocPanel);
    DischargeButton->setObjectName(QStringLiteral("DischargeButton"));
    DischargeButton->setText(QStringLiteral("Водоотведение"));
    auto* group = new QButtonGroup(this);
    for (QToolButton* button : {ConsumptionButton, DischargeButton}) {
        button->setCheckable(true);
        group->addButton(button);
        kinds->addWidget(button);
    }
    kinds->addStretch(1);
    FormLabel = new QLabel(DocPanel);
    FormLabel->setObjectName(QStringLiteral("FormLabel"));
    PeriodText = new QLabel(DocPanel);
    PeriodText->setObjectName(QStringLiteral("PeriodText"));
    kinds->addWidget(FormLabel);
    kinds->addSpacing(6);
    kinds->addWidget(PeriodText);
    kinds->addStretch(1);
    layout->addLayout(kinds);
    // The signal is clicked and not toggled, because SetInit and SetKind set the checked state
    // themselves; with toggled those calls would come back into SetKind and query again.
    connect(ConsumptionButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { SetKind(1); }));
    connect(DischargeButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { SetKind(2); }));

    auto* split = new QSplitter(Qt::Vertical, DocPanel);
    layout->addWidget(split, 1);
    // The instruments page has to be built before the indirect one, which reuses its record view
    // menu.
    buildPoints(split);
    Pages = new QTabWidget(split);
    Pages->setObjectName(QStringLiteral("Pages"));
    auto* instruments = new QWidget;
    buildInstruments(instruments);
    Pages->addTab(instruments, QStringLiteral("Учет по приборам"));
    auto* indirect = new QWidget;
    buildIndirect(indirect);
    Pages->addTab(indirect, QStringLiteral("Косвенный учет"));
    // Connected after both pages are added: adding the first tab already changes the current index
    // and would run PageChange while the window is still being built.
    connect(Pages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { PageChange(Pages->currentIndex()); }));

    auto* status = new QHBoxLayout;
    StatusWhat = new QLabel(DocPanel);
    StatusWhat->setObjectName(QStringLiteral("StatusWhat"));
    StatusWhat->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusWhat->setMinimumWidth(220);
    StatusValue = new QLabel(DocPanel);
    StatusValue->setObjectName(QStringLiteral("StatusValue"));
    StatusValue->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->addWidget(StatusWhat);
    status->addWidget(StatusValue, 1);
    layout->addLayout(status);

    // One date editor serves the date columns of all the grids. It stays hidden until editDate
    // moves it into a grid and places it over the current cell.
    DateEditor = new QDateEdit(this);
    DateEditor->setObjectName(QStringLiteral("DateEditor"));
    DateEditor->setCalendarPopup(true);
    DateEditor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEditor->hide();

    // An appended point gets the same enterprise, region and TIP that openPoints filters by;
    // without them the new row would vanish at the next requery. TIP is Kind times ten: 10 for
    // consumption, 20 for discharge.
    Points->OnNewRecord = [this](TDataSet*) {
        Points->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Points->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        Points->FieldByName(QStringLiteral("REG"))->SetAsString(region_);
        Points->FieldByName(QStringLiteral("TIP"))->SetAsInteger(Kind * 10);
    };
    // Numbers a device one above the highest positive number of the point. Negative numbers belong
    // to the indirect methods, so a point with 1, 2 and -3 gets 3. A result below 1 falls back to
    // 1, which keeps the device inside the NUMP > 0 filter of the instruments page.
    Devices->OnNewRecord = [this](TDataSet*) {
        const int number = mdm::DM->GetIntSQL(
            QStringLiteral("select GNV(max(NUMP)) + 1 from JUW_DEVICE where PID = :PID and NUMP > 0"), 1, {pointId()});
        Devices->FieldByName(QStringLiteral("NUMP"))->SetAsInteger(number > 0 ? number : 1);
        Devices->FieldByName(QStringLiteral("PID"))->SetAsString(pointId());
        Devices->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    };
    // The reading is tied to the current device. With no device deviceId gives "0", so the methods
    // that append readings check hasDevices first.
    Readings->OnNewRecord = [this](TDataSet*) {
        Readings->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Readings->FieldByName(QStringLiteral("PID"))->SetAsString(deviceId());
    };
    Journal->OnNewRecord = [this](TDataSet*) {
        Journal->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Journal->FieldByName(QStringLiteral("WID"))->SetAsString(pointId());
    };
    // every post is committed at once; a changed table is told the other copies on leaving
    for (TkvIBDataSet* dataSet : {Points, Devices, Readings, Journal}) {
        // Notes the table's name once, however many records change. The lambda holds its own data
        // set pointer, so one body serves the four sets; CloseDataSets empties the list.
        const auto changed = [this, dataSet](TDataSet*) {
            if (!changedTables_.contains(dataSet->Tablename()))
                changedTables_ << dataSet->Tablename();
        };
        dataSet->BeforePost = changed;
        dataSet->BeforeDelete = changed;
        // A retaining commit makes the record visible to others while the transaction stays open,
        // so the data sets can go on being read.
        dataSet->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    }
    // Enterprise, region and year are read when the notice is sent, not when the change was made.
    // That is why OpenEnterprise closes the data sets before it switches the work context.
    SendNotice = [this](const QString& table) { SendChangeNotice(table, KODP(), region_, QString::number(Year())); };
    // readings before the period are kept as they are
    Readings->AfterScroll = [this](TDataSet*) {
        // The comparison is strict: with a period from 01.03 a reading of 28.02 is locked and one
        // of 01.03 can be edited. The record check comes first because an empty set has no date to
        // compare; then the window's own ReadOnly alone decides.
        ReadingGrid->ReadOnly = ReadOnly || (HasRecords(Readings) && Readings->FieldByName(QStringLiteral("POK_DATE"))
                                                                                 ->AsDateTime() < DateOf(PeriodStart));
    };

    // Shows the systems window modally, cut down to a single kind of system, and returns the
    // chosen keys as lines of IDO values. For consumption these are source rows, for discharge the
    // systems are converted by OutletObjects. The picker flags are set before CB1Change so that
    // the list it builds already follows them. Being a replaceable function, it lets InsertPoints
    // work without knowing the window.
    PickObjects = [this](int kind) {
        TFWPrS systems;
        systems.SetWorkContext(KODP(), region_, Year());
        systems.OpenSystemDetails();
        const int systemKind = kind == 1 ? SupplySystem : OutletSystem;
        systems.CB1->clear();
        systems.CB1->addItem(SystemKindName(systemKind).Long);
        systems.CB1->setCurrentIndex(0);
        systems.PickerMode = true;
        systems.PickSourceRow = kind == 1;
        systems.CB1Change();
        systems.exec();
        return kind == 1 ? systems.ChosenSourceId : OutletObjects(systems.ChosenSystemId);
    };
    OpenEquipmentCard = [](const QString& id) { ShowEquipmentInfo(id); };
    // The filter goes on the viewports because these are what change size with the visible area;
    // eventFilter compares against the same six.
    for (TKVGrid* grid : {PointGrid, DeviceGrid, ReadingGrid, JournalGrid, IndirectDataGrid, IndirectJournalGrid})
        grid->viewport()->installEventFilter(this);
}

// Spreads the columns over the width by weight, for one grid or, given null, for all six. The
// weights stand in column order: in DeviceGrid the name and type columns get three times the share
// of the number. A column added to a grid needs a weight here.
void TFWPrJUW_N::FitGrids(TKVGrid* grid)
{
    const std::pair<TKVGrid*, std::vector<int>> weights[] = {
        {PointGrid, {2, 1, 2, 2, 2}},     {DeviceGrid, {1, 3, 3, 2, 2, 2, 2}}, {ReadingGrid, {1, 1, 1, 1, 1}},
        {JournalGrid, {1, 1, 2, 1, 1}},   {IndirectDataGrid, {0, 1, 1}},       {IndirectJournalGrid, {1, 2, 2, 1}}};
    for (const auto& [each, weight] : weights)
        if (!grid || grid == each)
            FitGridColumns(each, weight, each == PointGrid ? PointHeader : nullptr);
    // The grouped header is a separate widget above the grid, so it has to be laid out again after
    // the column widths have changed.
    if (!grid || grid == PointGrid)
        LayOutGroupedHeader(PointHeader, PointGrid);
}

// Refits just the grid whose viewport was resized. The event is then passed on to the base class
// and not swallowed, so the viewport still handles its own resize.
bool TFWPrJUW_N::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        for (TKVGrid* grid : {PointGrid, DeviceGrid, ReadingGrid, JournalGrid, IndirectDataGrid, IndirectJournalGrid})
            if (watched == grid->viewport())
                FitGrids(grid);
    return TVestraForm::eventFilter(watched, event);
}

TFWPrJUW_N::~TFWPrJUW_N()
{
    // Closing posts pending edits and sends notices, which can throw. An exception leaving a
    // destructor would end the program, so it stops here.
    try {
        CloseDataSets();
    } catch (...) {
    }
    // The grids in the panel are bound to the sources, so the panel goes first and the sources
    // after it. Deleting a null pointer does nothing, which covers a panel that is already gone.
    delete DocPanel.data();
    delete pointSource_;
    delete deviceSource_;
    delete readingSource_;
    delete journalSource_;
}

// Builds the top part: the list of points with its tool bar, and the handlers of its cells. The
// ellipsis button in a cell and the classifier button on the bar run one shared handler that acts
// on the selected column.
void TFWPrJUW_N::buildPoints(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    QToolBar* bar = NamedBar(panel, "PointBar");
    PointInsertButton = AddBarButton(bar, "PointInsertButton", QStringLiteral("Ввод"));
    PointDeleteButton = AddBarButton(bar, "PointDeleteButton", QStringLiteral("Удалить"));
    QToolButton* classifier = AddBarButton(bar, "PointClassifierButton", QStringLiteral("Классификатор"));
    QToolButton* find = AddBarButton(bar, "PointFindButton", QStringLiteral("Поиск"));
    QToolButton* period = AddBarButton(bar, "PeriodButton", QStringLiteral("Период"));
    connect(find, &QToolButton::clicked, this, ShowingErrors(this, [this] { FindInGrid(); }));
    layout->addWidget(bar);
    PointGrid = JuwGrid(panel, "PointGrid", pointSource_,
                     {{"NOB", "№ вып"}, {"NZ", "Цех"}, {"KOBJ", "участок"}, {"NAME", "Наименование"}, {"KOORD", "Координаты"}});
    for (int column : {0, 1, 2, 4})
        PointGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    // Number and coordinates are computed by the select and are no columns of their own in
    // JUW_OBJ, so typing into them could not be stored.
    PointGrid->Columns()[0]->SetReadOnly(true);
    PointGrid->Columns()[4]->SetReadOnly(true);
    PointGrid->Columns()[4]->SetColor(palette().color(QPalette::Midlight));
    PointHeader = NewGroupedHeaderOver(PointGrid, {{QStringLiteral("Пункт учета воды"), 3, 2}});
    layout->addWidget(PointHeader);
    layout->addWidget(PointGrid, 1);
    connect(PointInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertPoints(); }));
    connect(PointDeleteButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Points); }));
    connect(period, &QToolButton::clicked, this, ShowingErrors(this, [this] { SelectPeriod(); }));
    // Acts on the selected column. Coordinates are edited by a dialog keyed on the point's ID,
    // workshop and site come from classifiers limited to this enterprise, and the number merely
    // shows the systems window. After a change the point is queried again, as the list shows
    // values derived in the select.
    const auto pointCell = [this] {
        if (!HasRecords(Points))
            return;
        const QString field = PointGrid->SelectedColumn() ? PointGrid->SelectedColumn()->FieldName() : QString();
        if (field == QLatin1String("KOORD")) {
            EditCoordinates(QStringLiteral("JUW_OBJ"), QStringLiteral("SH"), QStringLiteral("DL"), QStringLiteral("ID"),
                            pointId(), QStringLiteral("GKMODE"));
            Points->ReQueryAndRelocate(QStringLiteral("ID"));
        } else if (field == QLatin1String("NZ") || field == QLatin1String("KOBJ")) {
            // The workshop classifier leaves out the zero numbers in their three spellings. The
            // enterprise code is spliced into the filter text, so it goes through SqlTextLiteral
            // for quoting.
            const bool workshop = field == QLatin1String("NZ");
            const QString code = klunit::SelectClassifierCode(
                workshop ? QStringLiteral("b0100") : QStringLiteral("klobj"),
                workshop ? QStringLiteral("KODP=%1 and NZ not in ('0','0.0','0.00')").arg(SqlTextLiteral(KODP()))
                         : QStringLiteral("KODP=") + SqlTextLiteral(KODP()),
                Points->FieldByName(field)->AsString(), QStringLiteral("kodp=") + KODP(), nullptr, !ReadOnly, true);
            // An empty code or "0" counts as no choice and leaves the stored value as it was.
            if (code.isEmpty() || code == QLatin1String("0"))
                return;
            StartEdit(*Points);
            Points->FieldByName(field)->SetAsString(code);
            Points->Post();
            Points->ReQueryAndRelocate(QStringLiteral("ID"));
        } else if (field == QLatin1String("NOB")) {
            PickObjects(Kind);   // for reference: the point keeps its object
        }
    };
    PointGrid->OnEditButtonClick = [this, pointCell](QObject*) { ShowingErrors(this, pointCell)(); };
    connect(classifier, &QToolButton::clicked, this, ShowingErrors(this, pointCell));
    // A click refreshes the status line and allows the classifier button for the four columns that
    // pointCell handles. The number column shows NAMEOB, the long name of the measured object, and
    // not the short text of the cell; the workshop shows its name in place of its code.
    PointGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        if (!HasRecords(Points) || !PointGrid->SelectedColumn())
            return;
        const QString field = PointGrid->SelectedColumn()->FieldName();
        const QString kodp = FieldText(Points, "KODP");
        findChild<QToolButton*>(QStringLiteral("PointClassifierButton"))
            ->setEnabled(QStringList{"NOB", "NZ", "KOBJ", "KOORD"}.contains(field));
        if (field == QLatin1String("NOB")) {
            StatusWhat->setText(Kind == 1 ? QStringLiteral("Номер источника") : QStringLiteral("Наименование выпуска"));
            StatusValue->setText(FieldText(Points, "NAMEOB"));
        } else if (field == QLatin1String("NZ")) {
            StatusWhat->setText(QStringLiteral("Цех(участок)"));
            StatusValue->setText(WorkshopName(kodp, FieldText(Points, "NZ")));
        } else if (field == QLatin1String("NAME")) {
            StatusWhat->setText(QStringLiteral("Наименование пункта учета воды"));
            StatusValue->setText(FieldText(Points, "NAME"));
        } else if (field == QLatin1String("KOORD")) {
            StatusWhat->setText(QStringLiteral("Координаты пункта учета воды"));
            StatusValue->setText(FieldText(Points, "KOORD"));
        }
    };
}

// Builds the page of measuring instruments: devices above their readings on one tab, the journal
// on the other, plus the equipment list that drops over the device grid. It also creates the
// record view menu and the journal's context menu, which buildIndirect attaches to its own
// journal, so this method has to run first.
void TFWPrJUW_N::buildInstruments(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    InstrumentPages = new QTabWidget(parent);
    InstrumentPages->setObjectName(QStringLiteral("InstrumentPages"));
    layout->addWidget(InstrumentPages);

    auto* devicesPage = new QWidget;
    auto* devicesLayout = new QVBoxLayout(devicesPage);
    QToolBar* deviceBar = NamedBar(devicesPage, "DeviceBar");
    DeviceInsertButton = AddBarButton(deviceBar, "DeviceInsertButton", QStringLiteral("Ввод"));
    DeviceDeleteButton = AddBarButton(deviceBar, "DeviceDeleteButton", QStringLiteral("Удалить"));
    QToolButton* classifier = AddBarButton(deviceBar, "DeviceClassifierButton", QStringLiteral("Классификатор"));
    AddBarButton(deviceBar, "DeviceFindButton", QStringLiteral("Поиск"));   // no action of its own
    devicesLayout->addWidget(deviceBar);
    DeviceGrid = JuwGrid(devicesPage, "DeviceGrid", deviceSource_,
                      {{"NUMP", "№ прибора"}, {"TYPEP", "Тип учета"}, {"NAMEP", "Наименование\n устройства"},
                       {"MARKAP", "марка устройства"}, {"INIT_POK", "Начальные показания"}, {"DATEP", "Дата\nповерки"},
                       {"CONTROL_PERIOD", "Период\nповерки"}});
    // These are the columns DeviceEllipsis knows: type, name, mark, calibration date and
    // calibration period. The number and the initial reading are typed in the cell.
    for (int column : {1, 2, 3, 5, 6})
        DeviceGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    devicesLayout->addWidget(DeviceGrid, 1);
    QToolBar* readingBar = NamedBar(devicesPage, "ReadingBar");
    ReadingInsertButton = AddBarButton(readingBar, "ReadingInsertButton", QStringLiteral("Ввод"));
    QToolButton* readingDelete = AddBarButton(readingBar, "ReadingDeleteButton", QStringLiteral("Удалить"));
    devicesLayout->addWidget(readingBar);
    ReadingGrid = JuwGrid(devicesPage, "ReadingGrid", readingSource_,
                       {{"POK_DATE", "Дата"}, {"N_DIAG", "№ диаграммы"}, {"POK_VAL", "Показания\nприбора, тыс. м3"},
                        {"RASH", "Расход вод,\r\nм3/час"}, {"N_DIAG", "Часы работы,\r\nчас/сут"}});
    ReadingGrid->Columns()[0]->ButtonStyle = cbsEllipsis;
    devicesLayout->addWidget(ReadingGrid, 1);
    InstrumentPages->addTab(devicesPage, QStringLiteral(" Приборы учета "));

    auto* journalPage = new QWidget;
    auto* journalLayout = new QVBoxLayout(journalPage);
    QToolBar* journalBar = NamedBar(journalPage, "JournalBar");
    JournalInsertButton = AddBarButton(journalBar, "JournalInsertButton", QStringLiteral("Ввод"));
    QToolButton* journalDelete = AddBarButton(journalBar, "JournalDeleteButton", QStringLiteral("Удалить"));
    QToolButton* records = AddBarButton(journalBar, "RecordViewButton", QStringLiteral("Записи журнала"));
    QToolButton* form = AddBarButton(journalBar, "FormButton", QStringLiteral("Сформировать"));
    QToolButton* print = AddBarButton(journalBar, "PrintButton", QStringLiteral("Печать"));
    journalLayout->addWidget(journalBar);
    JournalGrid = JuwGrid(journalPage, "JournalGrid", journalSource_,
                       {{"DATEI", "Дата измерения"}, {"NUMPR", "Номер измерительного прибора"},
                        {"STRVAL", "Показания измерительного прибора или номер диаграммы"},
                        {"WORKTIME", "Время работы измерительного прибора, сут"}, {"VOLSTR", "Расход воды, м3/сут (тыс.м3)"}});
    JournalGrid->Columns()[0]->ButtonStyle = cbsEllipsis;
    // The volume cell shows VOL and its unit joined by the text hook of ReopenJournal; such a text
    // has no single field to go back to.
    JournalGrid->Columns()[4]->SetReadOnly(true);
    journalLayout->addWidget(JournalGrid, 1);
    Totals = new QLabel(journalPage);
    Totals->setObjectName(QStringLiteral("Totals"));
    journalLayout->addWidget(Totals);
    InstrumentPages->addTab(journalPage, QStringLiteral("Журнал"));

    RecordViewMenu = new QMenu(QStringLiteral("Записи журнала"), this);
    RecordViewMenu->setObjectName(QStringLiteral("RecordViewMenu"));
    auto* views = new QActionGroup(RecordViewMenu);
    // SetRecordView finds the menu item by position, 0 for all, 1 for the period with its bounds,
    // 2 for the period, so this order and the index there must agree.
    const std::pair<const char*, ERecordView> viewItems[] = {{"Все записи", ERecordView::All},
                                                             {"За выбранный период и граничные", ERecordView::PeriodAndBounds},
                                                             {"За выбранный период", ERecordView::Period}};
    for (const auto& [caption, view] : viewItems) {
        QAction* item = RecordViewMenu->addAction(QString::fromUtf8(caption));
        item->setCheckable(true);
        item->setChecked(view == RecordView);
        views->addAction(item);
        // The signal is triggered, which setChecked does not raise, so SetRecordView can tick its
        // item without calling itself. The capture view = view makes a copy, because a structured
        // binding cannot be captured directly in C++17.
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, view = view] { SetRecordView(view); }));
    }
    records->setMenu(RecordViewMenu);
    records->setPopupMode(QToolButton::InstantPopup);

    connect(DeviceInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertDevice(); }));
    connect(DeviceDeleteButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                ConfirmAndDelete(*Devices, QStringLiteral("Вы уверены в удалении записи о приборе?\nУдаление записи приведет "
                                                          "к удалению всех записей\nв таблицах показателей и журнале"));
            }));
    connect(classifier, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                if (DeviceGrid->SelectedColumn())
                    DeviceEllipsis(DeviceGrid->SelectedColumn()->FieldName());
            }));
    DeviceGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] {
            if (DeviceGrid->SelectedColumn())
                DeviceEllipsis(DeviceGrid->SelectedColumn()->FieldName());
        })();
    };
    // the initial reading is typed for a meter only
    DeviceGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        if (field && field->FieldName == QLatin1String("INIT_POK") &&
            Devices->FieldByName(QStringLiteral("VIKV"))->AsInteger() != 31)
            background = palette().color(QPalette::Button);
    };
    DeviceGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        if (!HasRecords(Devices) || !DeviceGrid->SelectedColumn())
            return;
        const QString field = DeviceGrid->SelectedColumn()->FieldName();
        findChild<QToolButton*>(QStringLiteral("DeviceClassifierButton"))
            ->setEnabled(QStringList{"TYPEP", "NAMEP", "MARKAP"}.contains(field));
        // The lock is set on the whole grid and worked out anew with each click: choosing the
        // initial reading of a device whose VIKV is not 31 sets it, choosing another column lifts
        // it again.
        DeviceGrid->ReadOnly = field == QLatin1String("INIT_POK") && Devices->FieldByName(QStringLiteral("VIKV"))->AsInteger() != 31;
        const std::pair<const char*, const char*> hints[] = {
            {"NUMP", "Порядковый номер прибора"}, {"NAMEP", "Наименование водомерного устройства"},
            {"MARKAP", "Тип, марка водомерного устройства"}, {"DATEP", "Дата аттестации водомерного устройства"},
            {"CONTROL_PERIOD", "Период аттестации водомерного устройства"}};
        // The type is shown by the name of its folded code, so a device with VIKV 12 shows the
        // name stored for 32.
        if (field == QLatin1String("TYPEP")) {
            StatusWhat->setText(QStringLiteral("Тип учета объемов воды"));
            StatusValue->setText(mdm::DM->GetSQL(QStringLiteral("select NAME205 from KLIKW where KIK = :KIK"),
                                                 {CurrentAccountingType()}));
        }
        for (const auto& [name, hint] : hints)
            if (field == QLatin1String(name)) {
                StatusWhat->setText(QString::fromUtf8(hint));
                StatusValue->setText(Devices->FieldByName(field)->AsString());
            }
    };
    connect(ReadingInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertReading(); }));
    connect(readingDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Readings); }));
    ReadingGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { editDate(ReadingGrid, Readings, QStringLiteral("POK_DATE")); })();
    };
    // readings before the period are greyed and kept as they are
    ReadingGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool) {
        if (Readings->FieldByName(QStringLiteral("POK_DATE"))->AsDateTime() < DateOf(PeriodStart))
            background = palette().color(QPalette::Button);
    };
    connect(JournalInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertJournalRecord(); }));
    connect(journalDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Journal); }));
    connect(form, &QToolButton::clicked, this, ShowingErrors(this, [this] { FormJournal(); }));
    connect(print, &QToolButton::clicked, this, ShowingErrors(this, [this] { PrintJournal(); }));
    JournalGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { editDate(JournalGrid, Journal, QStringLiteral("DATEI")); })();
    };
    // the device column offers the point's devices
    JournalGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        // The list is rebuilt at each click, so devices added or renamed since the last one are
        // offered. ChooseJournalDevice later recognises the entry by its full text.
        if (JournalGrid->SelectedColumn() && JournalGrid->SelectedColumn()->FieldName() == QLatin1String("NUMPR"))
            JournalGrid->SelectedColumn()->PickList = JournalDeviceEntries();
    };
    auto* journalMenu = new QMenu(this);
    journalMenu->setObjectName(QStringLiteral("JournalMenu"));
    QMenu* recalculate = journalMenu->addMenu(QStringLiteral("Пересчитать показатели"));
    // no recalculation is defined for this journal's readings
    for (const char* none : {"Текущую запись", "Все записи"})
        recalculate->addAction(QString::fromUtf8(none))->setEnabled(false);
    // Adding a menu to another does not transfer its ownership, so this one menu can hang here and
    // on both record view buttons, and its tick is the same in all of them.
    journalMenu->addMenu(RecordViewMenu);
    JournalGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(JournalGrid, &QWidget::customContextMenuRequested, this,
            [this, journalMenu](const QPoint& at) { journalMenu->popup(JournalGrid->mapToGlobal(at)); });
    JournalGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        // Red marks several records of one device on one day and must stay visible on the selected
        // row too; the other colours give way to the highlight.
        const QColor colour = JournalRecordColour();
        if (colour == QColor(Qt::red) || !highlight)
            background = colour;
    };
    // The page number is kept for CloseForm, and the totals are fetched when the journal tab is
    // opened, which spares the query while the user works with devices.
    connect(InstrumentPages, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
                InstrumentPage = InstrumentPages->currentIndex();
                if (InstrumentPage == 1)
                    ShowTotals();
            }));

    // the equipment of the point's object, dropped down under the device's cell
    EquipmentPanel = new QWidget(DeviceGrid);
    // The panel is a child of the grid, so it moves and hides with it, and OpenEquipmentList can
    // place it in the grid's coordinates.
    EquipmentPanel->setObjectName(QStringLiteral("EquipmentPanel"));
    // A plain child widget paints no background of its own; without this the device rows would
    // show through between the list and the buttons.
    EquipmentPanel->setAutoFillBackground(true);
    auto* panelLayout = new QVBoxLayout(EquipmentPanel);
    EquipmentList = new QTableWidget(0, 4, EquipmentPanel);
    EquipmentList->setObjectName(QStringLiteral("EquipmentList"));
    EquipmentList->setHorizontalHeaderLabels({QStringLiteral("Наименование"), QStringLiteral("Тип, марка"),
                                              QStringLiteral("Последняя поверка"), QStringLiteral("Период поверок")});
    EquipmentList->setSelectionBehavior(QAbstractItemView::SelectRows);
    EquipmentList->setSelectionMode(QAbstractItemView::SingleSelection);
    EquipmentList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EquipmentList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    panelLayout->addWidget(EquipmentList, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), EquipmentPanel);
    ok->setObjectName(QStringLiteral("EquipmentOkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), EquipmentPanel);
    cancel->setObjectName(QStringLiteral("EquipmentCancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    panelLayout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, ShowingErrors(this, [this] { CloseEquipmentList(true); }));
    // Cancelling leaves CloseEquipmentList before it touches the database, so this connection does
    // without the error wrapper.
    connect(cancel, &QPushButton::clicked, this, [this] { CloseEquipmentList(false); });
    EquipmentPanel->hide();
}

// Builds the page of indirect methods. Four tabs share two stacked pages: the three methods use
// one data page, whose titles change with the tab, and the fourth tab shows the journal. The data
// grid is bound to the same readings data set as the instruments page, so one set serves both and
// openDevices decides whose readings it holds.
void TFWPrJUW_N::buildIndirect(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    IndirectTabs = new QTabBar(parent);
    IndirectTabs->setObjectName(QStringLiteral("IndirectTabs"));
    for (const TIndirectMethod& method : IndirectMethods)
        IndirectTabs->addTab(QString::fromUtf8(method.Tab));
    IndirectTabs->addTab(QStringLiteral("Журнал"));
    layout->addWidget(IndirectTabs);
    IndirectPages = new QStackedWidget(parent);
    IndirectPages->setObjectName(QStringLiteral("IndirectPages"));
    layout->addWidget(IndirectPages, 1);

    auto* dataPage = new QWidget;
    auto* dataLayout = new QVBoxLayout(dataPage);
    QToolBar* dataBar = NamedBar(dataPage, "IndirectDataBar");
    IndirectInsertButton = AddBarButton(dataBar, "IndirectInsertButton", QStringLiteral("Ввод"));
    QToolButton* dataDelete = AddBarButton(dataBar, "IndirectDeleteButton", QStringLiteral("Удалить"));
    dataLayout->addWidget(dataBar);
    // Two titles start empty, since they depend on the method; showIndirectPage fills them in
    // before the page is used.
    IndirectDataGrid = JuwGrid(dataPage, "IndirectDataGrid", readingSource_,
                            {{"POK_DATE", "Дата"}, {"RASH", ""}, {"POK_VAL", ""}});
    IndirectDataGrid->Columns()[0]->ButtonStyle = cbsEllipsis;
    dataLayout->addWidget(IndirectDataGrid, 1);
    IndirectPages->addWidget(dataPage);

    auto* journalPage = new QWidget;
    auto* journalLayout = new QVBoxLayout(journalPage);
    QToolBar* journalBar = NamedBar(journalPage, "IndirectJournalBar");
    QToolButton* insert = AddBarButton(journalBar, "IndirectJournalInsertButton", QStringLiteral("Ввод"));
    auto* kinds = new QMenu(insert);
    const char* recordKinds[] = {"Запись учета по расходу электроэнергии на перекачку воды",
                                 "Запись учета по производительности насосов", "Запись по учету выпущенной продукции"};
    // The tag counts the methods from 1, so tag 1 is index 0 of the methods table.
    // InsertIndirectRecord derives from it the number tag - 4 and the type tag + 40.
    for (int tag = 1; tag <= 3; ++tag)
        connect(kinds->addAction(QString::fromUtf8(recordKinds[tag - 1])), &QAction::triggered, this,
                ShowingErrors(this, [this, tag] { InsertIndirectRecord(tag); }));
    insert->setMenu(kinds);
    // With this mode the button itself opens the window for a new record, while its arrow opens
    // the menu of the three kinds.
    insert->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* journalDelete = AddBarButton(journalBar, "IndirectJournalDeleteButton", QStringLiteral("Удалить"));
    QToolButton* records = AddBarButton(journalBar, "IndirectRecordViewButton", QStringLiteral("Записи журнала"));
    records->setMenu(RecordViewMenu);
    records->setPopupMode(QToolButton::InstantPopup);
    QToolButton* form = AddBarButton(journalBar, "IndirectFormButton", QStringLiteral("Сформировать"));
    QToolButton* print = AddBarButton(journalBar, "IndirectPrintButton", QStringLiteral("Печать"));
    journalLayout->addWidget(journalBar);
    IndirectJournalGrid = JuwGrid(
        journalPage, "IndirectJournalGrid", journalSource_,
        {{"DATEI", "Дата измерения"},
         {"LPOK", "Удельный расход эл.энергии, кВт·ч/м3\r\nпроизводительность насосов, м3/ч\r\nнорма водопотребления на ед. "
                  "продукции, м3"},
         {"POK", "Расход электроэнергии, кВт·ч\r\nкол-во часов работы насоса, ч\r\nобъем выпущенной продукции, м3"},
         {"VOL", "Расход воды за отчетный период, м3"}});
    IndirectJournalGrid->Columns()[0]->ButtonStyle = cbsEllipsis;
    journalLayout->addWidget(IndirectJournalGrid, 1);
    auto* legend = new QHBoxLayout;
    const char* legends[] = {"Учет по расходу электроэнергии на перекачку воды", "Учет по времени работы насосов",
                             "Учет по нормам водопотребления на единицу продукции"};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(legends[i]), journalPage);
        panel->setObjectName(QStringLiteral("Legend%1").arg(i + 1));
        // The label paints the Window colour of its palette only with this flag set; otherwise the
        // method's colour below would not appear.
        panel->setAutoFillBackground(true);
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, IndirectMethods[i].Colour);
        panel->setPalette(colours);
        legend->addWidget(panel);
    }
    journalLayout->addLayout(legend);
    IndirectTotals = new QLabel(journalPage);
    IndirectTotals->setObjectName(QStringLiteral("IndirectTotals"));
    journalLayout->addWidget(IndirectTotals);
    IndirectPages->addWidget(journalPage);

    // Connected after the tabs are in place, because adding the first one changes the current tab
    // and would run the handler too early.
    connect(IndirectTabs, &QTabBar::currentChanged, this,
            ShowingErrors(this, [this] { IndirectTabChange(IndirectTabs->currentIndex()); }));
    connect(IndirectInsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertIndirectData(); }));
    connect(dataDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Readings); }));
    connect(insert, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertJournalRecord(); }));
    connect(journalDelete, &QToolButton::clicked, this, ShowingErrors(this, [this] { ConfirmAndDelete(*Journal); }));
    connect(form, &QToolButton::clicked, this, ShowingErrors(this, [this] { FormJournal(); }));
    connect(print, &QToolButton::clicked, this, ShowingErrors(this, [this] { PrintJournal(); }));
    IndirectDataGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] {
            if (!hasDevices())
                TellNoDevice(this);
            else
                editDate(IndirectDataGrid, Readings, QStringLiteral("POK_DATE"));
        })();
    };
    IndirectJournalGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(IndirectJournalGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        findChild<QMenu*>(QStringLiteral("JournalMenu"))->popup(IndirectJournalGrid->mapToGlobal(at));
    });
    IndirectJournalGrid->OnEditButtonClick = [this](QObject*) {
        ShowingErrors(this, [this] { editDate(IndirectJournalGrid, Journal, QStringLiteral("DATEI")); })();
    };
    IndirectJournalGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        // Turns the stored number back into an index of the methods table: -3 gives 0 and -1 gives
        // 2. An ordinary device 1 gives 4, falls outside the range and keeps the default
        // background, so the check also guards the array access.
        const int method = Journal->FieldByName(QStringLiteral("NUMP"))->AsInteger() + 3;
        if (!highlight && method >= 0 && method < 3)
            background = IndirectMethods[method].Colour;
    };
}

QString TFWPrJUW_N::pointId() const
{
    return HasRecords(Points) ? Points->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// Returns "0" and not an empty text when there is no device, so queries by PID always get a value.
// A caller that wants to store the result has to check hasDevices before.
QString TFWPrJUW_N::deviceId() const
{
    return HasRecords(Devices) ? Devices->FieldByName(QStringLiteral("ID"))->AsString() : QStringLiteral("0");
}

bool TFWPrJUW_N::hasDevices()
{
    return HasRecords(Devices);
}

int TFWPrJUW_N::CurrentAccountingType() const
{
    // The record check is repeated for the second argument so that VIKV is not read from an empty
    // set; with no device the result is 0.
    return AccountingType(HasRecords(Devices), HasRecords(Devices) ? Devices->FieldByName(QStringLiteral("VIKV"))->AsInteger() : 0);
}

// Gives the value that fills and filters the journal's FORM column: "2" for consumption and "4"
// for discharge on the instruments page, "62" and "64" on the indirect page. Queries use it as a
// number, so the same point keeps separate journals for its two pages.
QString TFWPrJUW_N::FormCode() const
{
    return (Page == 1 ? QStringLiteral("6") : QString()) + (Kind == 1 ? QStringLiteral("2") : QStringLiteral("4"));
}

// Prepares the window before an enterprise is opened: period, editing rights and the pages used
// last time. It depends on the working year and ReadOnly being set already, and it runs no query
// of the points.
void TFWPrJUW_N::SetInit()
{
    TraceLog(QStringLiteral("TFWPrJUW_N.SetInit 0"));
    const QDate today = QDate::currentDate();
    // In the current year the period is the current month, in another year January. In May 2024
    // the working year 2024 gives 01.05 to 31.05.2024, and 2023 gives 01.01 to 31.01.2023.
    const int month = Year() == today.year() ? today.month() : 1;
    PeriodStart = EncodeDate(Year(), month, 1);
    PeriodEnd = EndOfMonthOf(PeriodStart);
    PointText.clear();
    for (TkvIBDataSet* dataSet : {Points, Devices, Readings}) {
        dataSet->CanEdit = !ReadOnly;
        dataSet->CanDelete = !ReadOnly;
    }
    Points->CanInsert = false;   // points come from the picker only
    TraceLog(QStringLiteral("TFWPrJUW_N.SetInit 1"));
    // Only a stored "1" means consumption; another value, or none at all, opens the window on
    // discharge.
    const bool consumption = GetBridgeProperty(PropertySection, QStringLiteral("System")) == QLatin1String("1");
    (consumption ? ConsumptionButton : DischargeButton)->setChecked(true);
    Kind = consumption ? 1 : 2;
    PointGrid->Columns()[0]->SetTitle(Kind == 1 ? QStringLiteral("№ ист") : QStringLiteral("№ вып"));
    // A missing or unreadable value converts to 0, and a number out of range is pulled to the
    // nearest end. This matters because the tab later serves as an index into the methods table.
    const auto number = [](const QString& name, int maximum) {
        return qBound(0, GetBridgeProperty(PropertySection, name).toInt(), maximum);
    };
    Page = number(QStringLiteral("UType"), 1);
    IndirectTab = number(QStringLiteral("KPage"), 3);
    InstrumentPage = number(QStringLiteral("PPage"), 1);
    {
        // With signals on, setting the pages would run PageChange and IndirectTabChange, which
        // query points that are not open yet. The blockers end with this scope.
        const QSignalBlocker quietPages(Pages), quietTabs(IndirectTabs), quietInstruments(InstrumentPages);
        Pages->setCurrentIndex(Page);
        IndirectTabs->setCurrentIndex(IndirectTab);
        InstrumentPages->setCurrentIndex(InstrumentPage);
    }
    // The tab signal was blocked, so the page and the column titles have to be brought in line by
    // hand.
    showIndirectPage();
    // The journal's two delete buttons depend on ReadOnly alone and are not touched by
    // updateActions, so they are set once here. They are found by object name, which ties these
    // texts to those given when the buttons were built.
    findChild<QToolButton*>(QStringLiteral("JournalDeleteButton"))->setEnabled(!ReadOnly);
    findChild<QToolButton*>(QStringLiteral("IndirectJournalDeleteButton"))->setEnabled(!ReadOnly);
    setWindowState(Qt::WindowMaximized);
    TraceLog(QStringLiteral("TFWPrJUW_N.SetInit end"));
}

// Stores the four settings SetInit restores. It has to run while the window still exists, hence
// the check in ShowWaterJournals903.
void TFWPrJUW_N::CloseForm()
{
    SetBridgeProperty(PropertySection, QStringLiteral("System"), Kind == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    SetBridgeProperty(PropertySection, QStringLiteral("UType"), QString::number(Page));
    SetBridgeProperty(PropertySection, QStringLiteral("KPage"), QString::number(IndirectTab));
    SetBridgeProperty(PropertySection, QStringLiteral("PPage"), QString::number(InstrumentPage));
}

void TFWPrJUW_N::OpenEnterprise(const QString& kodp, const QString& region)
{
    // Pending edits are posted and the notices sent while the old enterprise is still the work
    // context; after the next line they would go out under the new one.
    CloseDataSets();
    SetWorkContext(kodp, region, Year());
    region_ = region;
    SchemaSync();
    ShowPeriod();
}

// Switches between consumption and discharge. The kind is set before SchemaSync, since the points
// query and the form code are built from it. The first column's title changes in the grid, so the
// grouped header above it is told to take over the new text.
void TFWPrJUW_N::SetKind(int kind)
{
    Kind = kind;
    (kind == 1 ? ConsumptionButton : DischargeButton)->setChecked(true);
    PointGrid->Columns()[0]->SetTitle(kind == 1 ? QStringLiteral("№ ист") : QStringLiteral("№ вып"));
    RefreshHeaderColumns(PointHeader, PointGrid);
    SchemaSync();
}

// Posts and closes the four sets, then announces the changed tables. Posting comes first in each
// step because closing would drop an edit still in progress, and a post made here still adds its
// table to the list sent below.
void TFWPrJUW_N::CloseDataSets()
{
    for (TkvIBDataSet* dataSet : {Readings, Points, Devices, Journal}) {
        PostAndCommit(*dataSet);
        dataSet->Close();
    }
    // The list is emptied before the first notice goes out, so a table is not announced twice if
    // sending leads back here or fails midway.
    for (const QString& table : std::exchange(changedTables_, {}))
        SendNotice(table);
}

// Reloads everything and puts the user back on the same point, device and reading. The IDs are
// noted before the sets close, as they cannot be read afterwards. The rows are restored from the
// top down, because moving to a device loads the readings among which the last row is sought.
void TFWPrJUW_N::SchemaSync()
{
    const QString point = pointId();
    const QString device = HasRecords(Devices) ? deviceId() : QString();
    const QString reading = HasRecords(Readings) ? FieldText(Readings, "ID") : QString();
    CloseDataSets();
    openPoints();
    // A point number handed over at the start is matched with the displayed NOB and takes
    // precedence over the remembered point.
    if (!PointText.isEmpty())
        Points->Locate(QStringLiteral("NOB"), PointText, {});
    else if (!point.isEmpty())
        Points->Locate(QStringLiteral("ID"), point, {});
    openDevices();
    // The reading is looked for only if its device was found; otherwise the open readings belong
    // to a different device.
    if (!device.isEmpty() && Devices->Locate(QStringLiteral("ID"), device, {}) && !reading.isEmpty())
        Readings->Locate(QStringLiteral("ID"), reading, {});
    ReopenJournal();
    updateActions();
    FitGrids();
}

void TFWPrJUW_N::openPoints()
{
    // The hook is off while the rows are fetched, or devices and journal would be queried while
    // the cursor runs through the points. Callers therefore open the devices and the journal
    // themselves afterwards.
    Points->AfterScroll = nullptr;
    Points->Close();
    Points->SelectSQL().SetText(JuwPointSelect);
    Points->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    Points->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    Points->Params().ParamByName(QStringLiteral("TIP")).SetAsInteger(Kind * 10);
    Points->Open();
    Points->FetchAll();
    Points->AfterScroll = [this](TDataSet*) {
        openDevices();
        ReopenJournal();
        updateActions();
    };
}

// Opens the devices of the current point for the current page and then their readings. The
// instruments page lists the positive numbers, the indirect page selects the one device of the
// method on the tab. The scroll hook is attached after opening, so the layout and the readings are
// refreshed directly at the end.
void TFWPrJUW_N::openDevices()
{
    PostAndCommit(*Devices);
    Devices->AfterScroll = nullptr;
    Readings->Close();
    Devices->Close();
    QString select = QStringLiteral("select * from JUW_DEVICE where PID = :ID and ");
    select += Page == 0 ? QStringLiteral("NUMP > 0 order by NUMP") : QStringLiteral("NUMP = :NUMP");
    Devices->SelectSQL().SetText(select);
    Devices->Params().ParamByName(QStringLiteral("ID")).SetAsString(pointId());
    // Tabs 0 to 2 give the numbers -3 to -1. The journal tab, 3, has no method of its own and uses
    // the last one, -1. The parameter exists only in this page's query, so it is set under the
    // same condition.
    if (Page == 1)
        Devices->Params().ParamByName(QStringLiteral("NUMP")).SetAsInteger(qMin(IndirectTab, 2) - 3);
    Devices->Open();
    Devices->AfterScroll = [this](TDataSet*) {
        layOutReadings();
        ReopenPok();
        updateActions();
    };
    layOutReadings();
    ReopenPok();
}

// Fits the readings grid to the device's VIKV: the diagram number shows for 32, the flow rate and
// the hours for 33, neither for 31, and the value column takes the matching unit. For another
// code, such as an indirect method or no device, the layout stays as it was.
void TFWPrJUW_N::layOutReadings()
{
    TDBGridColumns& columns = ReadingGrid->Columns();
    const int vikv = HasRecords(Devices) ? Devices->FieldByName(QStringLiteral("VIKV"))->AsInteger() : 0;
    const char* header = nullptr;
    switch (vikv) {
    case 31: header = "Показания\nприбора, тыс. м3"; break;
    case 32: header = "Показания\nприбора, м3/сут"; break;
    case 33: header = "Разовые показания\nприбора, м3/час"; break;
    default: return;
    }
    columns[1]->SetVisible(vikv == 32);
    columns[3]->SetVisible(vikv == 33);
    columns[4]->SetVisible(vikv == 33);
    columns[2]->SetTitle(QString::fromUtf8(header));
}

void TFWPrJUW_N::ReopenPok()
{
    PostAndCommit(*Readings);
    Readings->Close();
    const QString device = deviceId();
    QString select = QStringLiteral("select * from JUW_POK where PID = :ID");
    QDate before;
    if (RecordView != ERecordView::All) {
        before = QueryDate(QStringLiteral("select max(POK_DATE) from JUW_POK where PID = :ID and POK_DATE < :D"),
                           {device, DateToQt(PeriodStart)});
        select += QStringLiteral(" and (POK_DATE between :D1 and :D2");
        // The extra condition and its parameter B are added only when an earlier reading exists;
        // the same test below keeps the text and the parameters in agreement.
        if (before.isValid())
            select += QStringLiteral(" or POK_DATE = :B");
        select += QLatin1Char(')');
    }
    select += QStringLiteral(" order by POK_DATE");
    TraceLog(QStringLiteral("TFWPrJUW_N.formPokSql ") + select);
    Readings->SelectSQL().SetText(select);
    TParams& params = Readings->Params();
    params.ParamByName(QStringLiteral("ID")).SetAsString(device);
    if (RecordView != ERecordView::All) {
        QDate from = DateToQt(PeriodStart), to = DateToQt(PeriodEnd);
        if (RecordView == ERecordView::PeriodAndBounds) {
            const QDate after =
                QueryDate(QStringLiteral("select min(POK_DATE) from JUW_POK where PID = :ID and POK_DATE > :D"), {device, to});
            // If there is no neighbouring reading, the range grows by a day instead. That adds no
            // rows, because the query has just shown that nothing lies beyond that end.
            from = before.isValid() ? before : from.addDays(-1);
            to = after.isValid() ? after : to.addDays(1);
        }
        params.ParamByName(QStringLiteral("D1")).SetAsDate(DateFromQt(from));
        params.ParamByName(QStringLiteral("D2")).SetAsDate(DateFromQt(to));
        if (before.isValid())
            params.ParamByName(QStringLiteral("B")).SetAsDate(DateFromQt(before));
    }
    Readings->Open();
    Readings->FetchAll();
    TraceLog(QStringLiteral("TFWPrJUW_N.ReopenPok pok.RecordCount=") + QString::number(Readings->RecordCount()));
}

// Loads the journal of the current point for the form of the current page and kind. SAMEDAY counts
// the records with the same point, device and date, the record itself included, so 1 is normal and
// 2 or more makes JournalRecordColour return red. Unlike the readings, the period view takes
// nothing from before the period.
void TFWPrJUW_N::ReopenJournal()
{
    TraceLog(QStringLiteral("TFWPrJUW_N.ReopenJournal "));
    PostAndCommit(*Journal);
    Journal->Close();
    ShowPeriod();
    QString select = QStringLiteral(
        "select j.*, cast(j.NUMP as varchar(12)) NUMPR, (select e.NAME from KLEI e where e.KOD = j.EIVOL) VOLSTR, "
        "(select count(*) from JUW_JOURNAL d where d.WID = j.WID and d.DID = j.DID and d.DATEI = j.DATEI) SAMEDAY "
        "from JUW_JOURNAL j where j.WID = :ID and j.FORM = :FORM");
    QDate from = DateToQt(PeriodStart), to = DateToQt(PeriodEnd);
    // Widens the period to the nearest records of the point on both sides. For March with records
    // on 25.02 and 03.04 the range becomes 25.02 to 03.04; a side without a record moves by a day.
    if (RecordView == ERecordView::PeriodAndBounds) {
        const QString point = pointId();
        const QDate left =
            QueryDate(QStringLiteral("select max(DATEI) from JUW_JOURNAL where WID = :ID and DATEI < :D"), {point, from});
        const QDate right =
            QueryDate(QStringLiteral("select min(DATEI) from JUW_JOURNAL where WID = :ID and DATEI > :D"), {point, to});
        from = left.isValid() ? left : from.addDays(-1);
        to = right.isValid() ? right : to.addDays(1);
    }
    if (RecordView != ERecordView::All)
        select += QStringLiteral(" and j.DATEI between :D1 and :D2");
    Journal->SelectSQL().SetText(select + QStringLiteral(" order by j.DATEI, j.ID"));
    Journal->Params().ParamByName(QStringLiteral("ID")).SetAsString(pointId());
    Journal->Params().ParamByName(QStringLiteral("FORM")).SetAsInteger(FormCode().toInt());
    if (RecordView != ERecordView::All) {
        Journal->Params().ParamByName(QStringLiteral("D1")).SetAsDate(DateFromQt(from));
        Journal->Params().ParamByName(QStringLiteral("D2")).SetAsDate(DateFromQt(to));
    }
    Journal->Open();
    Journal->FetchAll();
    // the volume with the name of its unit
    Journal->FieldByName(QStringLiteral("VOLSTR"))->OnGetText = [this](TField* field, QString& text, bool) {
        // The query puts the unit's name into VOLSTR, and the hook sets the volume before it: VOL
        // 12 with the unit "м3" is shown as "12 м3".
        const QString unit = field->AsString();
        TraceLog(QStringLiteral("TFWPrJUW_N.journalVOlStrGetText EIVOL=") + FieldText(Journal, "EIVOL") +
                 QStringLiteral("  s=") + unit);
        text = FieldText(Journal, "VOL") + QLatin1Char(' ') + unit;
    };
    // a device chosen in the grid's list, stored once the grid has written it
    Journal->FieldByName(QStringLiteral("NUMPR"))->OnSetText = [this](TField*, const QString& text) {
        // The choice is stored by posting and querying again, which would pull the record from
        // under the grid while it is still writing the cell. A timer of zero runs it once control
        // is back in the event loop; the text is copied for that.
        QTimer::singleShot(0, this, ShowingErrors(this, [this, text] { ChooseJournalDevice(text); }));
    };
}

// Lets the stored procedure fill the journal for the point, the period and the form, then commits
// and reads the journal again to show the result. The dates are those of the period, whatever
// record view is set.
void TFWPrJUW_N::FormJournal()
{
    if (!HasRecords(Points))
        return;
    mdm::DM->ExecSQL(QStringLiteral("execute procedure JUW_JOURNAL_FORM(:WID, :D1, :D2, :FORM)"),
                     {pointId(), DateToQt(PeriodStart), DateToQt(PeriodEnd), FormCode().toInt()});
    mdm::DM->MainTR.CommitRetaining();
    ReopenJournal();
    ShowTotals();
}

void TFWPrJUW_N::ShowTotals()
{
    if (!HasRecords(Points))
        return;
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select VOLY, VOLK, VOLM, VOLP from JUW_JOURNAL_SUM(:WID, :D1, :D2, :FORM)"),
        {pointId(), DateToQt(PeriodStart), DateToQt(PeriodEnd), FormCode().toInt()});
    if (rows.empty())
        return;
    // The row holds year, quarter and month in columns 0, 1 and 2, while the labels read month,
    // quarter, year, hence the reversed numbers below. Volumes are shown with three decimals. Both
    // labels are filled, since the journal can be seen on either page.
    const auto volume = [&](int column) { return FormatFloat(QStringLiteral("0.000"), rows.front().value(column).toDouble()); };
    Totals->setText(QStringLiteral("Расход воды: с начала месяца, тыс.м3 %1   с начала квартала, тыс.м3 %2    с начала "
                                   "года, тыс.м3 %3")
                        .arg(volume(2), volume(1), volume(0)));
    IndirectTotals->setText(QStringLiteral("Расход воды с начала месяца, тыс.м3 %1   Расход воды с начала квартала, тыс.м3 "
                                           "%2   Расход воды с начала года, тыс.м3 %3")
                                .arg(volume(2), volume(1), volume(0)));
}

void TFWPrJUW_N::ShowPeriod()
{
    FormLabel->setText(Page == 1 ? QStringLiteral("форма 1.6 за")
                                 : Kind == 1 ? QStringLiteral("форма 1.2 за") : QStringLiteral("форма 1.4 за"));
    PeriodText->setText(RecordView == ERecordView::All
                            ? QStringLiteral("весь период ведения журнала ")
                            : QStringLiteral("период с ") + DateToStr(PeriodStart) + QStringLiteral(" по ") +
                                  DateToStr(PeriodEnd));
}

void TFWPrJUW_N::SelectPeriod()
{
    // The dialog works on copies, so the period is replaced only when it returns 0. The new dates
    // then need both the journal and the readings to be read again.
    TDateTime start = PeriodStart, end = PeriodEnd;
    if (SelectPeriodWithPresets(start, end) == 0) {
        PeriodStart = start;
        PeriodEnd = end;
        ShowPeriod();
        ReopenJournal();
        ReopenPok();
    }
    ShowTotals();
}

void TFWPrJUW_N::SetRecordView(ERecordView view)
{
    RecordView = view;
    // The numbers follow the order in which buildInstruments added the menu items. Ticking the
    // item here keeps the menu right when the view is set from code.
    const int index = view == ERecordView::All ? 0 : view == ERecordView::PeriodAndBounds ? 1 : 2;
    RecordViewMenu->actions().at(index)->setChecked(true);
    ReopenJournal();
    // The current reading is noted before ReopenPok closes the set and is found again if the new
    // view still lists it.
    const QString reading = HasRecords(Readings) ? FieldText(Readings, "ID") : QString();
    ReopenPok();
    if (!reading.isEmpty())
        Readings->Locate(QStringLiteral("ID"), reading, {});
}

// Page is set first, since the device filter and the form code depend on it. For the indirect page
// the tab handler then shows the right stacked page and its titles.
void TFWPrJUW_N::PageChange(int page)
{
    Page = page;
    openDevices();
    ReopenJournal();
    if (page == 1)
        IndirectTabChange(IndirectTabs->currentIndex());
    ShowPeriod();
    updateActions();
}

void TFWPrJUW_N::IndirectTabChange(int tab)
{
    // A tab bar can report -1 for no current tab; taking 0 instead keeps the index usable for the
    // methods table.
    IndirectTab = qMax(0, tab);
    // The journal tab belongs to no single method, so the devices stay as they are; it reloads the
    // records and totals and shows the second page.
    if (IndirectTab == 3) {
        ReopenJournal();
        ReopenPok();
        IndirectPages->setCurrentIndex(1);
        ShowTotals();
        return;
    }
    openDevices();
    showIndirectPage();
}

void TFWPrJUW_N::showIndirectPage()
{
    IndirectPages->setCurrentIndex(IndirectTab == 3 ? 1 : 0);
    // The methods table has three entries, so the journal's index 3 must not reach the lines
    // below.
    if (IndirectTab == 3)
        return;
    IndirectDataGrid->Columns()[1]->SetTitle(QString::fromUtf8(IndirectMethods[IndirectTab].Rate));
    IndirectDataGrid->Columns()[2]->SetTitle(QString::fromUtf8(IndirectMethods[IndirectTab].Quantity));
}

// Makes sure the current method has its device row, which the user never enters by hand. Tab 1,
// for example, creates NUMP -2 with VIKV 42. The table itself is asked whether the row exists, and
// reopening the devices then makes the new row current, so readings can be attached to it.
void TFWPrJUW_N::EnsureIndirectDevice()
{
    if (Page != 1 || IndirectTab > 2 || !HasRecords(Points))
        return;
    const int number = IndirectTab - 3;
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from JUW_DEVICE where PID = :PID and NUMP = :NUMP"), 0,
                           {pointId(), number}) > 0)
        return;
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_DEVICE (ID, PID, NUMP, VIKV, NAMEP) values (:ID, :PID, :NUMP, :VIKV, "
                                    ":NAMEP)"),
                     {mdm::DM->NewId(), pointId(), number, IndirectTab + 41, QString::fromUtf8(IndirectMethods[IndirectTab].Tab)});
    mdm::DM->MainTR.CommitRetaining();
    openDevices();
}

// Starts a new reading for the method on the tab, carrying over the rate of the current reading.
// The pending reading is posted first so that the search for a free date sees it, and the method's
// device is created if the point has none. The new record stays unposted for the user to complete.
void TFWPrJUW_N::InsertIndirectData()
{
    if (!HasRecords(Points))
        return;
    PostAndCommit(*Readings);
    EnsureIndirectDevice();
    if (!hasDevices())
        return;
    QVariant rate;
    QDate date = QDate::currentDate();
    if (HasRecords(Readings)) {
        rate = Readings->FieldByName(QStringLiteral("RASH"))->AsVariant();
        date = Readings->FieldByName(QStringLiteral("POK_DATE"))->AsVariant().toDate();
        // Moves on day by day until the device has no reading on that date. From a current reading
        // of 05.03, with 06.03 also taken, the new one gets 07.03.
        while (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from JUW_POK where PID = :PID and POK_DATE = :D"), 0,
                                  {deviceId(), date}) > 0)
            date = date.addDays(1);
    }
    Readings->Append();
    Readings->FieldByName(QStringLiteral("RASH"))->SetAsVariant(rate);
    Readings->FieldByName(QStringLiteral("POK_DATE"))->SetAsVariant(date);
    IndirectDataGrid->SetSelectedIndex(0);
}

// Adds a journal record for one of the three methods by direct SQL, so the keys that OnNewRecord
// would fill are given here. Tag 2 works with NUMP -2 and VIKV 42. If that device's last record up
// to the current date is of 10.03 with LPOK 25, the new one gets 11.03, LPOK 25 and POK 0; without
// an earlier record it gets today and no rate.
void TFWPrJUW_N::InsertIndirectRecord(int tag)
{
    if (!HasRecords(Points))
        return;
    PostAndCommit(*Journal);
    const int number = tag - 4;
    QString device = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from JUW_DEVICE where PID = :PID and NUMP = :NUMP"),
                                     {pointId(), number});
    if (device.isEmpty()) {
        device = mdm::DM->NewId();
        mdm::DM->ExecSQL(QStringLiteral("insert into JUW_DEVICE (ID, PID, VIKV, NUMP) values (:ID, :PID, :VIKV, :NUMP)"),
                         {device, pointId(), tag + 40, number});
    }
    // The search goes back from the date of the current record, or from today if the journal is
    // empty or the date is missing, so a record can be added after an earlier one.
    const QVariant current = HasRecords(Journal) ? Journal->FieldByName(QStringLiteral("DATEI"))->AsVariant() : QVariant();
    const std::vector<QVariantList> previous = mdm::DM->QueryRows(
        QStringLiteral("select first 1 DATEI, LPOK from JUW_JOURNAL where WID = :WID and DID = :DID and DATEI <= :D "
                       "order by DATEI desc"),
        {pointId(), device, current.isNull() ? QVariant(QDate::currentDate()) : current});
    const QDate date = previous.empty() ? QDate::currentDate() : previous.front().value(0).toDate().addDays(1);
    const QVariant rate = previous.empty() ? QVariant() : previous.front().value(1);
    const QString id = mdm::DM->NewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_JOURNAL (ID, DATEI, DID, NUMP, WID, POK, LPOK, FORM) values (:ID, :D, "
                                    ":DID, :NUMP, :WID, 0, :LPOK, :FORM)"),
                     {id, date, device, number, pointId(), rate, FormCode().toInt()});
    mdm::DM->MainTR.CommitRetaining();
    ReopenJournal();
    Journal->Locate(QStringLiteral("ID"), id, {});
    TraceLog(QStringLiteral("TFWPrJUW_N.N11Click ID=") + id + QStringLiteral("  journal.ID=") + FieldText(Journal, "ID") +
             QStringLiteral(" journal.eof=") + (Journal->Eof() ? QStringLiteral("True") : QStringLiteral("False")));
    if (!ReadOnly)
        StartEdit(*Journal);
}

// Creates one point for each object chosen in the picker; an empty answer changes nothing. Besides
// IDO, the fields come from the new record hook.
void TFWPrJUW_N::InsertPoints()
{
    TraceLog(QStringLiteral("TFWPrJUW_N.actInsertExecute  ttyp=") + QString::number(Kind));
    const QString chosen = PickObjects(Kind);
    if (chosen.trimmed().isEmpty())
        return;
    const auto scroll = Points->AfterScroll;
    // Without this, each appended point would reopen the devices and the journal. They are opened
    // once at the end instead.
    Points->AfterScroll = nullptr;
    Points->CanInsert = true;
    // Inserting is allowed for this loop alone. The guard withdraws it on the way out, even when a
    // post throws.
    const auto forbid = qScopeGuard([this] { Points->CanInsert = false; });
    for (const QString& line : chosen.split(QLatin1Char('\n'))) {
        const QString object = line.trimmed();
        if (object.isEmpty())
            continue;
        Points->Append();
        Points->FieldByName(QStringLiteral("IDO"))->SetAsString(object);
        Points->Post();
    }
    Points->AfterScroll = scroll;
    Points->ReQueryAndRelocate(QStringLiteral("ID"));
    openDevices();
    ReopenJournal();
    updateActions();
}

void TFWPrJUW_N::InsertDevice()
{
    if (!HasRecords(Points))
        return;
    // The device is posted at once, with just its keys and number, so that it exists in the table
    // before the type is chosen. Column 1 is the type, the next thing the user has to enter.
    Devices->Append();
    Devices->Post();
    Devices->ReQueryAndRelocate(QStringLiteral("ID"));
    updateActions();
    DeviceGrid->SetSelectedIndex(1);
    DeviceEllipsis(QStringLiteral("TYPEP"));
}

// Handles the ellipsis of a device column. It is also called by InsertDevice to ask for the type
// of a new device, which is why the column is passed by name and not read from the grid.
void TFWPrJUW_N::DeviceEllipsis(const QString& field)
{
    if (!hasDevices()) {
        TellNoDevice(this);
        return;
    }
    // A device taken from the equipment list keeps its link in IDEQUIP. Its calibration date and
    // period belong to the equipment card, so they are opened there; without a link they are
    // edited in the device itself.
    const bool linked = !FieldText(Devices, "IDEQUIP").isEmpty();
    if (field == QLatin1String("TYPEP")) {
        const int type = CurrentAccountingType();
        const QString code = klunit::SelectClassifierCode(QStringLiteral("klikw_JU_1"), QString(),
                                                          type == 0 ? QString() : QString::number(type), QString(),
                                                          nullptr, false, true);
        if (code.isEmpty() || code == QLatin1String("0"))
            return;
        StartEdit(*Devices);
        Devices->FieldByName(QStringLiteral("VIKV"))->SetAsInteger(code.toInt());
        // An indirect type also stores the text of its rate in SUDPOK: code 42 gives the pump's
        // capacity. An instrument type folds to 31, 32 or 33 and clears the text, so none is left
        // over from an earlier type.
        const int folded = AccountingType(true, code.toInt());
        const QString rate = folded == 41   ? QStringLiteral("Удельный расход электроэнергии, кВт/м3")
                             : folded == 42 ? QStringLiteral("Мощность насоса, м3/час.")
                             : folded == 43 ? QStringLiteral("Удельный расход воды, м3/ед.продукции")
                                            : QString();
        Devices->FieldByName(QStringLiteral("SUDPOK"))->SetAsString(rate);
        Devices->Post();
        Devices->ReQueryAndRelocate(QStringLiteral("ID"));
        // The columns of the readings depend on the type just stored, so they are laid out again
        // before the readings are reloaded.
        layOutReadings();
        ReopenPok();
    } else if (field == QLatin1String("NAMEP") || field == QLatin1String("MARKAP")) {
        OpenEquipmentList();
    } else if (field == QLatin1String("DATEP")) {
        if (linked)
            OpenEquipmentCard(FieldText(Devices, "IDEQUIP"));
        else
            editDate(DeviceGrid, Devices, QStringLiteral("DATEP"));
    } else if (field == QLatin1String("CONTROL_PERIOD")) {
        if (linked) {
            OpenEquipmentCard(FieldText(Devices, "IDEQUIP"));
        } else {
            int count = Devices->FieldByName(QStringLiteral("NPERIOD"))->AsInteger();
            int kind = Devices->FieldByName(QStringLiteral("PERIOD"))->AsInteger();
            // The dialog changes count and kind in place, and the record is touched only if it is
            // confirmed.
            if (EditCalibrationPeriod(count, kind, 1)) {
                StartEdit(*Devices);
                Devices->FieldByName(QStringLiteral("NPERIOD"))->SetAsInteger(count);
                Devices->FieldByName(QStringLiteral("PERIOD"))->SetAsInteger(kind);
                Devices->Post();
                Devices->ReQueryAndRelocate(QStringLiteral("ID"));
            }
        }
    }
}

// Fills and drops down the equipment that belongs to the point's object. Type 43 goes by product
// quantity and has no equipment, so nothing opens and the result is false. The owner is the source
// itself for consumption, checked to belong to this enterprise; for discharge it is the system
// whose NUM with "1" appended equals IDO, so IDO "71" leads to NUM 7.
bool TFWPrJUW_N::OpenEquipmentList()
{
    const int type = CurrentAccountingType();
    if (type == 43)
        return false;
    QString owner = Kind == 1
                        ? mdm::DM->GetSQL(QStringLiteral("select w.ID from WP_SYS11 w join WP_SYS s on s.ID = w.ID1 "
                                                         "where w.ID = :ID and s.KODP = :KODP"),
                                          {FieldText(Points, "IDO"), KODP()})
                        : mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_SYS where KODP = :KODP and "
                                                         "NUM || '1' = :IDO"),
                                          {KODP(), FieldText(Points, "IDO")});
    if (owner.isEmpty())
        owner = QStringLiteral("00");
    const QList<TJournalDevice> equipment = OwnerDevices(owner, type < 40 ? 1 : 2);
    EquipmentList->setRowCount(int(equipment.size()));
    int current = equipment.isEmpty() ? -1 : 0;
    for (int row = 0; row < equipment.size(); ++row) {
        const TJournalDevice& device = equipment.at(row);
        const QString cells[] = {device.Vid, device.Marka, device.LastCheck, device.Period};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The ID is attached to the cells and not shown; CloseEquipmentList takes it from
            // column 0.
            item->setData(Qt::UserRole, device.Id);
            EquipmentList->setItem(row, column, item);
        }
        // The row whose name and mark equal those of the device is preselected; without a match
        // the first row stays selected.
        if (device.Vid == FieldText(Devices, "NAMEP") && device.Marka == FieldText(Devices, "MARKAP"))
            current = row;
    }
    if (current >= 0)
        EquipmentList->selectRow(current);
    // The cell's rectangle is relative to the viewport, but the panel is a child of the grid.
    // Adding the viewport's y makes up for the header above it, so the panel opens right below the
    // cell.
    const QRect cell = DeviceGrid->visualRect(DeviceGrid->currentIndex());
    EquipmentPanel->setGeometry(cell.left(), cell.bottom() + DeviceGrid->viewport()->y() + 1, 560, 180);
    EquipmentPanel->show();
    EquipmentPanel->raise();
    EquipmentList->setFocus();
    return true;
}

// Hides the list and, if the choice was confirmed and a row and a device are there, copies the
// equipment into the device. The data is read again by ID, which gives typed values instead of the
// list's texts; if the equipment no longer exists, the device stays unchanged.
void TFWPrJUW_N::CloseEquipmentList(bool take)
{
    EquipmentPanel->hide();
    const int row = EquipmentList->currentRow();
    if (!take || row < 0 || !EquipmentList->item(row, 0) || !hasDevices())
        return;
    const QString id = EquipmentList->item(row, 0)->data(Qt::UserRole).toString();
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select VID, MARKA, DATEP, DPOV, NPOV from WP_SYS_EQUIP where ID = :ID"), {id});
    if (rows.empty())
        return;
    const QVariantList& device = rows.front();
    StartEdit(*Devices);
    // Storing the link is what makes DeviceEllipsis open the card from now on for the calibration
    // date and period.
    Devices->FieldByName(QStringLiteral("IDEQUIP"))->SetAsString(id);
    Devices->FieldByName(QStringLiteral("NAMEP"))->SetAsVariant(device.value(0));
    Devices->FieldByName(QStringLiteral("MARKAP"))->SetAsVariant(device.value(1));
    Devices->FieldByName(QStringLiteral("DATEP"))->SetAsVariant(device.value(2));
    Devices->FieldByName(QStringLiteral("PERIOD"))->SetAsVariant(device.value(3));
    Devices->FieldByName(QStringLiteral("NPERIOD"))->SetAsVariant(device.value(4));
    Devices->Post();
    Devices->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Posts a reading still being edited, appends a new one for the current device and opens the date
// editor on it. The new record is left in the insert state until the user finishes it.
void TFWPrJUW_N::InsertReading()
{
    if (!hasDevices()) {
        TellNoDevice(this);
        return;
    }
    PostAndCommit(*Readings);
    Readings->Append();
    ReadingGrid->SetSelectedIndex(0);
    editDate(ReadingGrid, Readings, QStringLiteral("POK_DATE"));
}

void TFWPrJUW_N::InsertJournalRecord()
{
    if (!HasRecords(Points))
        return;
    PostAndCommit(*Journal);
    ShowNewJournalRecord(*this);
    const QString current = HasRecords(Journal) ? FieldText(Journal, "ID") : QString();
    if (!current.isEmpty())
        Journal->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Picks the background by the first rule that fits, so the order is the priority: a duplicate
// dated before the period is red, not gray. It reads the current record of the journal, which is
// the row the grid is painting when its handler calls this.
QColor TFWPrJUW_N::JournalRecordColour() const
{
    if (Journal->FieldByName(QStringLiteral("SAMEDAY"))->AsInteger() > 1)
        return Qt::red;
    if (Journal->FieldByName(QStringLiteral("DATEI"))->AsDateTime() < DateOf(PeriodStart))
        return Qt::gray;
    if (Journal->FieldByName(QStringLiteral("MODE"))->AsInteger() != 0)
        return palette().color(QPalette::Midlight);
    return Qt::white;
}

void TFWPrJUW_N::PrintJournal()
{
    if (TaskVariant == 2 || !HasRecords(Points))
        return;
    TraceLog(QStringLiteral("TFWPrJUW_N.ToolButton10Click  Vikv=") + QString::number(CurrentAccountingType()));
    // The template follows the same two choices as FormCode: the indirect page has one form for
    // both kinds, the instruments page one for each.
    const QString name = Page == 1 ? QStringLiteral("JUW903_1.5-6.jdbr")
                         : Kind == 1 ? QStringLiteral("JUW903_1.1-2.jdbr")
                                     : QStringLiteral("JUW903_1.3-4.jdbr");
    const QString kodp = FieldText(Points, "KODP");
    // The report gets its values as "name=value" texts. The period goes in as BD and ED, and the
    // names on the left have to match what the templates ask for.
    const QStringList pairs{QStringLiteral("KODP=") + KODP(),
                            QStringLiteral("WID=") + pointId(),
                            QStringLiteral("cex=") + PointWorkshopText(kodp, FieldText(Points, "NZ"), FieldText(Points, "KOBJ")),
                            QStringLiteral("punct=") + FieldText(Points, "NAME") + QStringLiteral(",  ") + FieldText(Points, "SHSTR") +
                                QStringLiteral("  ") + FieldText(Points, "DLSTR"),
                            QStringLiteral("tip="),
                            QStringLiteral("ist=") + MeasuredObjectText(Points->FieldByName(QStringLiteral("TIP"))->AsInteger(),
                                                                        KODP(), FieldText(Points, "IDO")),
                            QStringLiteral("BD=") + DateToStr(PeriodStart),
                            QStringLiteral("ED=") + DateToStr(PeriodEnd)};
    const QStringList lines = Order903ReportLines(pairs);
    TraceLog(QStringLiteral("TFWPrJUW_N.ToolButton10Click  ReportName=") + name);
    TraceLog(QStringLiteral("TFWPrJUW_N.ToolButton10Click  vars=") + lines.join(QLatin1Char('\n')));
    ReportPrint()(name, nullptr, lines);
}

// Builds entries such as "1 - name" for the journal's device list. There is no filter on the
// number, so the devices of the indirect methods, with -3 to -1, are offered as well.
QStringList TFWPrJUW_N::JournalDeviceEntries()
{
    QStringList entries;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select NUMP, NAMEP from JUW_DEVICE where PID = :PID order by NUMP"), {pointId()}))
        entries << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
    return entries;
}

// Finds the device by building the same text as JournalDeviceEntries and comparing it whole, so
// the two formats must stay identical. Text that matches no device stores "0" as the device.
void TFWPrJUW_N::ChooseJournalDevice(const QString& entry)
{
    if (!HasRecords(Journal))
        return;
    QString device = QStringLiteral("0");
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, NUMP, NAMEP from JUW_DEVICE where PID = :PID order by NUMP"), {pointId()}))
        if (row.value(1).toString() + QStringLiteral(" - ") + row.value(2).toString() == entry)
            device = row.value(0).toString();
    StartEdit(*Journal);
    Journal->FieldByName(QStringLiteral("DID"))->SetAsString(device);
    Journal->Post();
    Journal->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TFWPrJUW_N::FindInGrid()
{
    // Searches the list that has the keyboard focus, so the focus must stay in the grid when the
    // button is clicked. Without a focused grid that holds records nothing opens.
    for (TKVGrid* grid : {PointGrid, DeviceGrid, ReadingGrid})
        if (grid->hasFocus() && grid->DataSource() && HasRecords(grid->DataSource()->DataSet())) {
            grid->ShowFindDialog();
            return;
        }
}

// Places the shared date editor over the current cell of the grid and writes the chosen date into
// the field. The record is left in editing, so posting it is up to the grid or the next
// PostAndCommit.
void TFWPrJUW_N::editDate(TKVGrid* grid, TDataSet* dataSet, const QString& field)
{
    // A new record in an otherwise empty set may not count as a record yet, so the insert state is
    // accepted as well.
    if (!HasRecords(dataSet) && dataSet->State() != dsInsert)
        return;
    // Drops the connections of the previous use; otherwise the date would also be written to the
    // grid edited before.
    DateEditor->disconnect(this);
    // Within the viewport the cell's rectangle can be used as it is. Changing the parent hides a
    // widget, which is why it is shown again at the end.
    DateEditor->setParent(grid->viewport());
    const QVariant value = dataSet->FieldByName(field)->AsVariant();
    {
        const QSignalBlocker quiet(DateEditor);
        DateEditor->setDate(value.isNull() ? QDate::currentDate() : value.toDate());
    }
    StartEdit(*dataSet);
    DateEditor->setGeometry(grid->visualRect(grid->currentIndex()));
    const auto store = [this, dataSet, field] {
        // Picking a date and leaving the field both end here, and hiding the editor can itself
        // raise the second signal. The first call hides it, so a later one returns without writing
        // again.
        if (DateEditor->isHidden())
            return;
        DateEditor->hide();
        ShowingErrors(this, [this, dataSet, field] {
            // The record may have left editing since the editor was opened, so editing is started
            // again before the field is set.
            StartEdit(*dataSet);
            dataSet->FieldByName(field)->SetAsVariant(DateEditor->date());
        })();
    };
    connect(DateEditor, &QDateEdit::dateChanged, this, store);
    connect(DateEditor, &QDateEdit::editingFinished, this, store);
    DateEditor->show();
    DateEditor->setFocus();
}

// Allows the buttons by what the new record would hang on: a device needs a point, a reading or a
// journal record needs a device. An indirect reading needs just the point, because its device is
// created on demand.
void TFWPrJUW_N::updateActions()
{
    const bool points = HasRecords(Points);
    const bool devices = HasRecords(Devices);
    PointDeleteButton->setEnabled(points && !ReadOnly);
    DeviceInsertButton->setEnabled(points && !ReadOnly);
    IndirectInsertButton->setEnabled(points && !ReadOnly);
    DeviceDeleteButton->setEnabled(devices && !ReadOnly);
    ReadingInsertButton->setEnabled(devices && !ReadOnly);
    JournalInsertButton->setEnabled(devices && !ReadOnly);
}

// Opens the window docked in the navigator and returns after the navigator has finished. The steps
// before that have a fixed order, since SetInit uses the year and ReadOnly set above it.
void ShowWaterJournals903(int task, const QString& rest, bool readOnly)
{
    Q_UNUSED(task);
    auto* window = new TFWPrJUW_N;
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    window->ReadOnly = readOnly;
    window->SetInit();
    // Set after SetInit, which clears it; the first SchemaSync then goes to this point.
    window->PointText = rest;
    // The window may be destroyed while the navigator runs. The guarded pointer then becomes null,
    // so the settings are not saved from a dead window and the delete has no effect.
    QPointer<TFWPrJUW_N> docked = window;
    TRFormObj& navigator = DockingNavigator(window);
    navigator.MaxFetch = 5000;
    navigator.ShowFactory = false;
    navigator.SetSelectedCheck(true);
    navigator.Help_Form = ProgramPath + QStringLiteral("help/water_pods.chm`Pod-11,12.htm");
    navigator.Help_Instruction = ProgramPath + QStringLiteral("help/water_nmd.chm`Приказ\\Pr903.htm");
    navigator.Execute();
    if (docked)
        docked->CloseForm();
    delete docked.data();
}

}   // namespace hydrouse
