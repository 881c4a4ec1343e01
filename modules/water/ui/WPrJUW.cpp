/*
 * Runs the water accounting window as a chain of three lists, where the current point selects the
 * journals and the current journal selects the readings. A reload starts in SchemaSync and goes
 * down through openPoints, openJournals, journalChanged and ShowJournal to the totals line. While
 * a list is being reopened its scroll handler is detached, so the lists below load from a finished
 * row. Edits raise a flag for their table, and CloseJournalData turns the flags into change
 * notices before the enterprise or the tab changes. The work context must be set before ApplyTask,
 * which derives its periods from the year and opens no data itself.
 */
#include "modules/water/ui/WPrJUW.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/JournalPoints.h"
#include "modules/water/core/JournalReadings.h"
#include "modules/water/core/SystemKinds.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/GKInputUnit.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/KLUnit.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// TIP decides where the NOB text comes from: the source and its system for 10, the outlet's number
// for 20, the system's name for 30 and 40. Joining a null with || gives null in SQL, hence the
// coalesce: an outlet without a matching object still reads 'Выпуск' instead of going blank. IDO
// is text, so the numeric object ID is cast before the comparison.
const QString PointSelect = QStringLiteral(
    "select p.*, case when p.IDO is null then null "
    "when p.TIP = 10 then (select s.NAME || ' ист.№' || w.NAMEIZ from WP_SYS11 w join WP_SYS s on s.ID = w.ID1 "
    "where w.ID = p.IDO) "
    "when p.TIP = 20 then 'Выпуск' || coalesce((select ' № ' || o.NUM from WATER_OBJ o where o.KODP = p.KODP "
    "and cast(o.ID as varchar(20)) = p.IDO), '') "
    "when p.TIP in (30, 40) then (select s.NAME from WP_SYS s where s.ID = p.IDO) end NOB, "
    "p.SHSTR || '  ' || p.DLSTR COORDS from POD11_M p where p.KODP = :KODP and p.REG = :REG and p.TIP = :TIP "
    "order by p.ID");

// The order is the tab order. Index i of the bar is tab i + 1, and its points carry TIP (i + 1) *
// 10, so the second caption belongs to TIP 20.
const QStringList TabCaptions{QStringLiteral("Водопотребление"), QStringLiteral("Водоотведение"),
                              QStringLiteral("Водооборотная система"), QStringLiteral("Повторная система")};
// One title per tab for the first column of the point list; TabChange picks it with the tab number
// less one.
const QStringList NumberTitles{QStringLiteral("№ ист"), QStringLiteral("№ вып"), QStringLiteral("№ сист"),
                               QStringLiteral("№ сист")};

// A status line of two sunken panels: what the list's column holds, and its value.
QWidget* StatusLine(QWidget* parent, const char* name, QLabel*& what, QLabel*& value)
{
    // The labels come back through the reference parameters but belong to the line, so the
    // caller's pointers last only as long as this widget does.
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    what = new QLabel(line);
    what->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    what->setMinimumWidth(160);
    value = new QLabel(line);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(what);
    layout->addWidget(value, 1);
    return line;
}

QToolBar* Bar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    return bar;
}

}   // namespace

// Builds the widgets, data sets and handlers but opens no query; rows first appear when SchemaSync
// runs. The tasks' own captions, legend texts and visible tabs are left to ApplyTask.
TFWPrJUW::TFWPrJUW(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrJUW"));
    setWindowTitle(QStringLiteral("Формы ПОД-11, ПОД-12"));
    QVBoxLayout* layout = CreateDocPanel();
    Tabs = new QTabBar(DocPanel);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    for (const QString& caption : TabCaptions)
        Tabs->addTab(caption);
    layout->addWidget(Tabs);

    // The points and the journals share the upper half side by side, and the readings take the
    // lower half across the full width.
    auto* vertical = new QSplitter(Qt::Vertical, DocPanel);
    layout->addWidget(vertical, 1);
    auto* top = new QSplitter(vertical);

    Points = CreateDataSet();
    Points->Name = QStringLiteral("points");
    Points->SetTablename(QStringLiteral("POD11_M"));
    Points->AutoGen = true;
    JournalSet = CreateDataSet();
    JournalSet->Name = QStringLiteral("journals");
    JournalSet->SetTablename(QStringLiteral("POD11"));
    JournalSet->AutoGen = true;
    Readings = CreateDataSet();
    Readings->Name = QStringLiteral("readings");
    Readings->SetTablename(QStringLiteral("POD11POK"));
    Readings->AutoGen = true;
    Readings->OnlyDataField = true;   // CHECKDATE is read, never written
    // The sources are deleted by hand in the destructor, after the grids that use them.
    pointSource_ = new TDataSource(Points);
    journalSource_ = new TDataSource(JournalSet);
    readingSource_ = new TDataSource(Readings);

    auto* pointPanel = new QWidget(top);
    auto* pointLayout = new QVBoxLayout(pointPanel);
    QToolBar* pointBar = Bar(pointPanel, "PointBar");
    PointInsertButton = AddBarButton(pointBar, "PointInsertButton", QStringLiteral("Ввод"));
    PointDeleteButton = AddBarButton(pointBar, "PointDeleteButton", QStringLiteral("Удалить"));
    PointKlassButton = AddBarButton(pointBar, "PointKlassButton", QStringLiteral("Классификатор"));
    PointFindButton = AddBarButton(pointBar, "PointFindButton", QStringLiteral("Поиск"));
    SummaryButton = AddBarButton(pointBar, "SummaryButton", QStringLiteral("Суммарный отчет"));
    SummaryButton->setCheckable(true);
    pointLayout->addWidget(pointBar);
    PointGrid = new TKVGrid(pointPanel);
    PointGrid->setObjectName(QStringLiteral("PointGrid"));
    PointGrid->SetDataSource(pointSource_);
    // This has to stay column 0, because TabChange retitles the column by that index.
    AddGridColumn(PointGrid, QStringLiteral("NOB"), NumberTitles.first(), QString(), true)->SetWidth(120);
    AddGridColumn(PointGrid, QStringLiteral("NZ"), QStringLiteral("Цех"))->SetWidth(50);
    AddGridColumn(PointGrid, QStringLiteral("KOBJ"), QStringLiteral("участок"))->SetWidth(60);
    AddGridColumn(PointGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"))->SetWidth(160);
    AddGridColumn(PointGrid, QStringLiteral("COORDS"), QStringLiteral("Координаты"), QString(), true)->SetWidth(200);
    PointHeader = NewGroupedHeaderOver(PointGrid, {{QStringLiteral("Пункт учета воды"), 3, 2}});
    pointLayout->addWidget(PointHeader);
    pointLayout->addWidget(PointGrid, 1);
    pointLayout->addWidget(StatusLine(pointPanel, "PointStatus", PointStatusWhat, PointStatusValue));

    auto* journalPanel = new QWidget(top);
    auto* journalLayout = new QVBoxLayout(journalPanel);
    QToolBar* journalBar = Bar(journalPanel, "JournalBar");
    JournalInsertButton = AddBarButton(journalBar, "JournalInsertButton", QStringLiteral("Ввод"));
    JournalDeleteButton = AddBarButton(journalBar, "JournalDeleteButton", QStringLiteral("Удалить"));
    JournalKlassButton = AddBarButton(journalBar, "JournalKlassButton", QStringLiteral("Классификатор"));
    JournalFindButton = AddBarButton(journalBar, "JournalFindButton", QStringLiteral("Поиск"));
    JournalPrintButton = AddBarButton(journalBar, "JournalPrintButton", QStringLiteral("Печать"));
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    // the five journal items print the current journal, whichever it is
    const std::pair<const char*, int> printItems[] = {
        {"Формы 1.1,1.2. Журнал учета водопотребления средствами измерений.", 0},
        {"Формы 1.3,1.4. Журнал учета водоотведения средствами измерений. ", 0},
        {"Формы 1.5,1.6. Журнал учета водопотребления (водоотведения) другими методами.", 0},
        {"Форма 3.1. Сведения, полученные в результате учета объема забора (изъятия) водных ресурсов из водных "
         "объектов. ", 1},
        {"Форма 3.2. Сведения, полученные в результате учета объема сброса сточных вод и (или) дренажных вод. ", 2},
        {"Журнал ПОД-11", 0},
        {"Журнал ПОД-12", 0}};
    // The order of the entries is a contract with UpdatePrintMenu, which finds its visibility row
    // by the action's position. The number picks the printer: 1 and 2 print for the enterprise and
    // region, 0 prints from the window itself. It is captured by an initialiser because a
    // structured binding can't be captured by its plain name in C++17.
    for (const auto& [caption, form] : printItems)
        connect(PrintMenu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                ShowingErrors(this, [this, form = form] {
                    if (form == 1)
                        PrintForm31(KODP(), region_);
                    else if (form == 2)
                        PrintForm32(KODP(), region_);
                    else
                        PrintJournal(*this);
                }));
    // The items are worked out at the moment the menu opens, so they need no refresh when the
    // journal or the tab changes.
    connect(PrintMenu, &QMenu::aboutToShow, this, [this] { UpdatePrintMenu(); });
    JournalPrintButton->setMenu(PrintMenu);
    JournalPrintButton->setPopupMode(QToolButton::InstantPopup);
    PeriodBox = new QComboBox(journalPanel);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The position of an entry is the value of PeriodChoice: 0 the working year, 1 the year before
    // it, 2 the range kept in RangeStart and RangeEnd.
    PeriodBox->addItems({QStringLiteral("Текущий год"), QStringLiteral("Предыдущий год"), QStringLiteral("Произвольный")});
    journalBar->addWidget(PeriodBox);
    PeriodLabel = new QLabel(journalPanel);
    PeriodLabel->setObjectName(QStringLiteral("PeriodLabel"));
    journalBar->addWidget(PeriodLabel);
    journalLayout->addWidget(journalBar);
    JournalGrid = new TKVGrid(journalPanel);
    JournalGrid->setObjectName(QStringLiteral("JournalGrid"));
    JournalGrid->SetDataSource(journalSource_);
    // Other methods reach these columns by number: 0 gets its ellipsis in UpdateActions, 1 is the
    // kind tested in eventFilter, 4 and 5 are the verification columns changed by ApplyTask and
    // journalChanged. A column inserted in between would shift them all.
    AddGridColumn(JournalGrid, QStringLiteral("DATEJ"), QStringLiteral("Дата начала\nжурнала"))->SetWidth(90);
    AddGridColumn(JournalGrid, QStringLiteral("TYPJ"), QStringLiteral("Тип учета"), QString(), true)->SetWidth(200);
    AddGridColumn(JournalGrid, QStringLiteral("VIDOB"), QStringLiteral("Наименование\nустройства"))->SetWidth(140);
    AddGridColumn(JournalGrid, QStringLiteral("MAR"), QStringLiteral("Тип, марка"))->SetWidth(100);
    AddGridColumn(JournalGrid, QStringLiteral("DATAT"), QStringLiteral("Дата\nповерки"))->SetWidth(90);
    AddGridColumn(JournalGrid, QStringLiteral("STRPOV"), QStringLiteral("Период\nповерки"), QString(), true)->SetWidth(100);
    JournalHeader = NewGroupedHeaderOver(JournalGrid, {});
    journalLayout->addWidget(JournalHeader);
    journalLayout->addWidget(JournalGrid, 1);
    journalLayout->addWidget(StatusLine(journalPanel, "JournalStatus", JournalStatusWhat, JournalStatusValue));
    buildListActions();

    auto* readingPanel = new QWidget(vertical);
    auto* readingLayout = new QVBoxLayout(readingPanel);
    QToolBar* readingBar = Bar(readingPanel, "ReadingBar");
    ReadingInsertButton = AddBarButton(readingBar, "ReadingInsertButton", QStringLiteral("Ввод"));
    ReadingDeleteButton = AddBarButton(readingBar, "ReadingDeleteButton", QStringLiteral("Удалить"));
    QToolButton* records = AddBarButton(readingBar, "RecordViewButton", QStringLiteral("Записи журнала"));
    ReadingPeriodButton = AddBarButton(readingBar, "ReadingPeriodButton", QStringLiteral("Период"));
    RecordViewMenu = new QMenu(QStringLiteral("Записи журнала"), this);
    RecordViewMenu->setObjectName(QStringLiteral("RecordViewMenu"));
    auto* views = new QActionGroup(RecordViewMenu);
    const std::pair<const char*, ERecordView> viewItems[] = {{"Все записи", ERecordView::All},
                                                             {"За выбранный период и граничные", ERecordView::PeriodAndBounds},
                                                             {"За выбранный период", ERecordView::Period}};
    // The actions are added in the order that SetRecordView uses for its index, so a new view must
    // be added in both places.
    for (const auto& [caption, view] : viewItems) {
        QAction* item = RecordViewMenu->addAction(QString::fromUtf8(caption));
        item->setCheckable(true);
        item->setChecked(view == RecordView);
        // An action group is exclusive by default, so checking one view unchecks the others.
        views->addAction(item);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, view = view] { SetRecordView(view); }));
    }
    records->setMenu(RecordViewMenu);
    records->setPopupMode(QToolButton::InstantPopup);
    ReadingMenu = new QMenu(this);
    ReadingMenu->setObjectName(QStringLiteral("ReadingMenu"));
    QMenu* recalculate = ReadingMenu->addMenu(QStringLiteral("Пересчитать показатели"));
    connect(recalculate->addAction(QStringLiteral("Текущую запись")), &QAction::triggered, this,
            ShowingErrors(this, [this] { RecalculateReadings(false); }));
    connect(recalculate->addAction(QStringLiteral("Все записи")), &QAction::triggered, this,
            ShowingErrors(this, [this] { RecalculateReadings(true); }));
    // The same menu object hangs under the toolbar button and in the context menu, so its check
    // marks agree in both. Adding an existing menu doesn't pass its ownership on; it stays a child
    // of the window.
    ReadingMenu->addMenu(RecordViewMenu);
    readingLayout->addWidget(readingBar);
    ReadingTitle = new QLabel(readingPanel);
    ReadingTitle->setObjectName(QStringLiteral("ReadingTitle"));
    ReadingTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    readingLayout->addWidget(ReadingTitle);
    StartLine = new QWidget(readingPanel);
    StartLine->setObjectName(QStringLiteral("StartLine"));
    auto* startRow = new QHBoxLayout(StartLine);
    startRow->setContentsMargins(0, 0, 0, 0);
    StartLabel = new QLabel(StartLine);
    StartLabel->setObjectName(QStringLiteral("StartLabel"));
    startRow->addWidget(StartLabel);
    StartValue = new QLineEdit(StartLine);
    StartValue->setObjectName(QStringLiteral("StartValue"));
    startRow->addWidget(StartValue);
    startRow->addStretch(1);
    readingLayout->addWidget(StartLine);
    PeriodStartVolume = new QLabel(readingPanel);
    PeriodStartVolume->setObjectName(QStringLiteral("PeriodStartVolume"));
    readingLayout->addWidget(PeriodStartVolume);
    ReadingGrid = new TKVGrid(readingPanel);
    ReadingGrid->setObjectName(QStringLiteral("ReadingGrid"));
    ReadingGrid->SetDataSource(readingSource_);
    // the columns every kind lays out anew (layOutReadings); VREMR twice, hidden for every kind
    const char* readingColumns[][2] = {{"DATIZM", "Дата измерения"}, {"POK", "Расход э/энергии,кВт"}, {"EDIZM", ""},
                                       {"NDIAG", "Показания расходомера"}, {"VRCH", "Время работы, ч/сут"},
                                       {"VREMR", ""}, {"RASX", "Суточный расход"}, {"VREMR", "Время наблюдения, сут."},
                                       {"REZ", "Расход воды, м3/сут."}, {"REM", "Комментарий"}};
    // The positions made here are the values of the enum in layOutReadings. VREMR therefore holds
    // two of them, 5 and 7, and dropping the duplicate would move the rate, volume and comment
    // columns.
    for (const auto& [field, title] : readingColumns)
        AddGridColumn(ReadingGrid, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(112);
    // The filter sits on the viewport because its width is what the columns have to share. The
    // journal grid is watched for the Enter key.
    ReadingGrid->viewport()->installEventFilter(this);
    JournalGrid->installEventFilter(this);
    ReadingGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ReadingGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ReadingMenu->popup(ReadingGrid->mapToGlobal(at)); });
    readingLayout->addWidget(ReadingGrid, 1);
    // Takes the place of the reading grid while the summary is on; ToggleSummary shows one and
    // hides the other.
    SummaryGrid = new QTableWidget(0, 3, readingPanel);
    SummaryGrid->setObjectName(QStringLiteral("SummaryGrid"));
    SummaryGrid->setHorizontalHeaderLabels({QStringLiteral("Дата измерения"), QStringLiteral("Суточный расход,м3/сут"),
                                            QStringLiteral("Объем с начала периода, м3")});
    SummaryGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SummaryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SummaryGrid->hide();
    readingLayout->addWidget(SummaryGrid, 1);
    Totals = new QLabel(readingPanel);
    Totals->setObjectName(QStringLiteral("Totals"));
    readingLayout->addWidget(Totals);
    Legend = new QWidget(readingPanel);
    Legend->setObjectName(QStringLiteral("Legend"));
    auto* legendLayout = new QHBoxLayout(Legend);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    // The colours come in the order in which SetLegendTexts lists its texts: cyan, green, yellow.
    // The labels stay blank until that method runs.
    for (const QColor colour : {QColor(Qt::cyan), QColor(Qt::green), QColor(Qt::yellow)}) {
        auto* item = new QLabel(Legend);
        item->setFrameShape(QFrame::Panel);
        item->setAlignment(Qt::AlignCenter);
        item->setAutoFillBackground(true);
        QPalette palette = item->palette();
        palette.setColor(QPalette::Window, colour);
        item->setPalette(palette);
        legendLayout->addWidget(item);
        LegendItems << item;
    }
    legendLayout->addStretch(1);
    readingLayout->addWidget(Legend);

    // journals aqua, those of kinds from 40 lime; a point's calculated coordinates light grey
    JournalGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        // A highlighted row keeps its own colour, otherwise the selection could not be seen. The
        // line at kind 40 is the same one that divides the forms in ShowJournal and
        // UpdatePrintMenu.
        if (!highlight)
            background = JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger() >= 40 ? QColor(Qt::green)
                                                                                             : QColor(Qt::cyan);
    };
    PointGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
        if (!highlight && field && field->FieldName == QLatin1String("COORDS"))
            background = palette().color(QPalette::Light);
    };

    // a reading lower than the one before is drawn red, one that other journals of the point have on
    // its date too yellow, a boundary reading of the view grey; the comment column is light grey
    ReadingGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor& fontColor, QColor& background, bool) {
        // Later tests override earlier ones: yellow replaces the light grey of a read-only column,
        // and red replaces the grey text of a reading outside the period.
        if (!field)
            return;
        if (field->FieldName == QLatin1String("REM") || greyReadingColumns_.contains(field->FieldName))
            background = palette().color(QPalette::Light);
        // Both conditions must hold. A CHECKDATE of 1 gives no yellow, and neither does a larger
        // one when the comment code is other than CurrentReading.
        if (Readings->FieldByName(QStringLiteral("CHECKDATE"))->AsInteger() > 1 &&
            Readings->FieldByName(QStringLiteral("REM"))->AsInteger() == CurrentReading)
            background = Qt::yellow;
        // The time of day is cut off on both sides, so a reading taken at 15:00 on the last day of
        // the period still counts as inside it.
        const TDateTime date = DateOf(Readings->FieldByName(QStringLiteral("DATIZM"))->AsDateTime());
        if (RecordView != ERecordView::All && (date < DateOf(ReadingStart) || date > DateOf(ReadingEnd)))
            fontColor = Qt::gray;
        // The test is the sign of the stored volume, not a comparison with the row above. Both the
        // volume cell and the reading cell turn red, since either may be the one the user has to
        // correct.
        if ((field->FieldName == QLatin1String("REZ") || field->FieldName == QLatin1String("POK")) &&
            Readings->FieldByName(QStringLiteral("REZ"))->AsFloat() < 0)
            fontColor = Qt::red;
    };
    // a click on a reading other journals have on its date too names them for five seconds
    ReadingGrid->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        if (!Readings->Active() || Readings->IsEmpty())
            return;
        // Here CHECKDATE alone decides. A row can therefore have a hint without being yellow,
        // because the comment code isn't asked.
        const QString hint = Readings->FieldByName(QStringLiteral("CHECKDATE"))->AsInteger() >= 2
                                 ? OverlapHint(Readings->FieldByName(QStringLiteral("ID"))->AsString())
                                 : QString();
        // Set even when the hint is empty, which removes the text left by the row clicked before.
        ReadingGrid->setToolTip(hint);
        if (!hint.isEmpty())
            QToolTip::showText(ReadingGrid->mapToGlobal(QPoint(x, y)), hint, ReadingGrid, QRect(), 5000);
    };
    // Gives a row added through the data set its key and its owner. InsertPoints writes with its
    // own SQL and fills the same columns itself.
    Points->OnNewRecord = [this](TDataSet*) {
        Points->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Points->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        Points->FieldByName(QStringLiteral("REG"))->SetAsString(region_);
    };
    // These flags only see rows posted through the data sets. Code that writes with direct SQL,
    // such as InsertPoints or InsertJournal, has to raise the flag itself or no notice would go
    // out.
    Points->BeforePost = [this](TDataSet*) { changedPoints_ = true; };
    JournalSet->BeforePost = [this](TDataSet*) { changedJournals_ = true; };
    Readings->BeforePost = [this](TDataSet*) { changedReadings_ = true; };
    // The recalculation works from the reading's ID, so the row must be stored first. The query is
    // then run again to bring in the values it wrote, and the cursor returns to the same reading
    // before the totals are counted.
    Readings->AfterPost = [this](TDataSet*) {
        RecalcReading(Readings->FieldByName(QStringLiteral("ID"))->AsString());
        mdm::DM->MainTR.CommitRetaining();
        Readings->ReQueryAndRelocate(QStringLiteral("ID"));
        showTotals();
    };
    // Leaving a point first stores the reading being edited, since reopening the journals closes
    // the reading set under it. openPoints assigns the same handler again after each open, so a
    // change here must be made there too.
    Points->AfterScroll = [this](TDataSet*) {
        PostAndCommit(*Readings);
        openJournals();
        if (summaryOn_)
            showSummary();
    };
    JournalSet->AfterScroll = [this](TDataSet*) { journalChanged(); };
    Readings->AfterScroll = [this](TDataSet*) { showTotals(); };

    // tabBarClicked answers the mouse only. Setting the index from code, as ApplyTask does,
    // doesn't pass through TabChange and so loads nothing.
    connect(Tabs, &QTabBar::tabBarClicked, this, [this](int index) { TabChange(index + 1); });
    // activated also fires when the same entry is picked again, which lets the user reopen the
    // dialog for an arbitrary range. It stays silent for setCurrentIndex, so PeriodChange can set
    // the box without calling itself.
    connect(PeriodBox, &QComboBox::activated, this, [this](int index) { PeriodChange(index); });
    connect(PointInsertButton, &QToolButton::clicked, this, [this] {
        // the systems window as the picker of the tab's category
        TFWPrS picker;
        // The category of the tab decides which of the picker's results counts: a source for water
        // supply, a system for the others.
        const int kind = ShowTabSystems(picker, true);
        QString chosen = kind == SupplySystem ? picker.ChosenSourceId : picker.ChosenSystemId;
        // An outlet is stored by an object key made of the system's number and a trailing 1, so
        // number 5 becomes 51. That is the text PointSelect compares with the object's ID. If the
        // system has no number, nothing is inserted.
        if (!chosen.isEmpty() && kind == OutletSystem) {
            const QString number =
                mdm::DM->GetSQL(QStringLiteral("select NUM from WP_SYS where ID = :ID"), {chosen});
            chosen = number.isEmpty() ? QString() : number + QLatin1Char('1');
        }
        // The picker can return several IDs separated by line feeds, and each of them becomes a
        // point of its own.
        if (!chosen.isEmpty())
            InsertPoints(chosen.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    });
    connect(PointDeleteButton, &QToolButton::clicked, this, [this] { ConfirmAndDelete(*Points); });
    connect(PointKlassButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { PointEllipsis(PointGrid->SelectedIndex()); }));
    connect(JournalKlassButton, &QToolButton::clicked, this,
            ShowingErrors(this, [this] { JournalEllipsis(JournalGrid->SelectedIndex()); }));
    // Both buttons share one handler and pass themselves along, as the fallback when neither list
    // has the focus.
    for (QToolButton* find : {PointFindButton, JournalFindButton})
        connect(find, &QToolButton::clicked, this, ShowingErrors(this, [this, find] { FindInFocusedList(find); }));
    // the buttons follow the rows and the column chosen whenever the window is idle
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateActions(); });
    idle->start(250);
    connect(SummaryButton, &QToolButton::clicked, this, [this] { ToggleSummary(); });
    connect(SummaryGrid, &QTableWidget::currentCellChanged, this, ShowingErrors(this, [this] { summaryRowChanged(); }));
    connect(JournalInsertButton, &QToolButton::clicked, this, [this] {
        // The classifier follows the order in force, and the kind of the current journal is handed
        // over as the starting value.
        const QString kind = klunit::SelectClassifierCode(
            Order205 ? QStringLiteral("klikw_JU") : QStringLiteral("klikw"), QString(),
            JournalSet->Active() && !JournalSet->IsEmpty() ? JournalSet->FieldByName(QStringLiteral("VIKV"))->AsString()
                                                           : QString(),
            QString(), nullptr, true, true);
        // An empty answer or the code 0 creates no journal.
        if (!kind.isEmpty() && kind != QLatin1String("0"))
            InsertJournal(kind.toInt());
    });
    connect(JournalDeleteButton, &QToolButton::clicked, this, [this] { ConfirmAndDelete(*JournalSet); });
    connect(ReadingInsertButton, &QToolButton::clicked, this, [this] { InsertReading(); });
    connect(ReadingDeleteButton, &QToolButton::clicked, this, [this] { ConfirmAndDelete(*Readings); });
    connect(ReadingPeriodButton, &QToolButton::clicked, this, [this] { SelectReadingPeriod(); });
    connect(StartValue, &QLineEdit::editingFinished, this, [this] {
        // While the box is read-only it shows a reading from before the period, not the journal's
        // start value, and must not be stored as one.
        if (!JournalSet->Active() || JournalSet->IsEmpty() || StartValue->isReadOnly())
            return;
        QString text = StartValue->text().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        StoreStartValue(JournalSet->FieldByName(QStringLiteral("ID"))->AsString(), text.toDouble());
        // The start value is stored past the reading set, so BeforePost doesn't run and the flag
        // is raised here.
        changedReadings_ = true;
        mdm::DM->MainTR.CommitRetaining();
    });
    // The enterprise, region and year are read when the notice is sent, not when the edit is made.
    // Pending notices must therefore go out before any of the three is changed.
    SendNotice = [this](const QString& table) {
        SendChangeNotice(table, KODP(), region_, QString::number(Year()));
    };
    setWindowState(Qt::WindowMaximized);
}

TFWPrJUW::~TFWPrJUW()
{
    try {
        // Stores the last edits and sends the remaining notices. An exception must not leave a
        // destructor, as it would end the program, so it is swallowed here.
        CloseJournalData();
    } catch (...) {
    }
    // The grids hold pointers to the sources, so the panel that owns the grids goes first and the
    // sources after it.
    delete DocPanel.data();
    delete pointSource_;
    delete journalSource_;
    delete readingSource_;
}

void TFWPrJUW::SetLegendTexts()
{
    const QStringList texts =
        Order205 ? QStringList{QStringLiteral("Журнал учета средствами измерения"),
                               QStringLiteral("Журнал учета другимим методами"),
                               QStringLiteral("Наличие отметок в другом\nжурнале учета")}
                 : QStringList{QStringLiteral("Журнал ПОД-11"), QStringLiteral("Журнал ПОД-12"),
                               QStringLiteral("Наличие отметок в другом\nжурнале ПОД")};
    for (int i = 0; i < LegendItems.size(); ++i)
        LegendItems[i]->setText(texts.value(i));
}

// Sets the window up for a menu task: periods, caption, tabs and columns. It only prepares state;
// the rows are loaded by a later SchemaSync, which also uses up the point number kept here.
void TFWPrJUW::ApplyTask(int task, const QString& pointNumber)
{
    PointNumber = pointNumber;
    const int year = Year();
    RangeStart = EncodeDate(year, 1, 1);
    RangeEnd = EncodeDate(year, 12, 31);
    const QDate today = QDate::currentDate();
    // The readings start with the current month when the working year is this year, otherwise with
    // January. In May of the working year the period is 1 to 31 May; for an earlier year it is 1
    // to 31 January.
    const int month = today.year() == year ? today.month() : 1;
    ReadingStart = EncodeDate(year, month, 1);
    ReadingEnd = EndOfMonthOf(ReadingStart);
    // This flag switches the captions, the classifier, the legend, the printed forms and the
    // verification columns together.
    Order205 = task >= 500;
    QString caption = QStringLiteral("Формы ПОД-11, ПОД-12");
    bool tabsShown = true;
    int first = 1;
    // first is the tab number, which SchemaSync later turns into TIP by multiplying by 10. The
    // tasks that set it to 2 with hidden tabs are bound to the outlets, and task 14 works with TIP
    // 0, which has no tab on the bar.
    switch (task) {
    case 14: caption = QStringLiteral("Журнал внутрихозяйственного учета водопотребителей"); tabsShown = false; first = 0; break;
    case 111: case 112: case 121: tabsShown = false; first = 2; break;
    case 500: caption = QStringLiteral("Формы 1.1 - 1.6 по приказу Минприроды России от 8 июля 2009 г №205"); break;
    case 510: caption = QStringLiteral("Журналы учета водопотребления, водоотведения"); break;
    case 512:
        caption = QStringLiteral("Формы 1.3 - 1.4 по приказу Минприроды России от 8 июля 2009 г №205");
        tabsShown = false;
        first = 2;
        break;
    case 513: caption = QStringLiteral("Формы 1.5 - 1.6 по приказу Минприроды России от 8 июля 2009 г №205"); break;
    default: break;
    }
    setWindowTitle(caption);
    InstructionHelp = ProgramPath + (Order205 ? QStringLiteral("help/water_nmd.chm`Приказ\\PR205.htm")
                                              : QStringLiteral("help/water_nmd.chm`Первичная документация\\pods.htm"));
    Tabs->setVisible(tabsShown);
    // Indexes 2 and 3 are the circulating and the repeated systems, offered for task numbers below
    // 100.
    Tabs->setTabVisible(2, task < 100);
    Tabs->setTabVisible(3, task < 100);
    JournalGrid->Columns()[4]->SetTitle(Order205 ? QStringLiteral("Дата\nповерки") : QStringLiteral("Дата\nаттестации"));
    JournalGrid->Columns()[5]->SetVisible(Order205);
    // The header panel is drawn apart from the grid, so it is refreshed after the title and the
    // visibility have changed.
    RefreshHeaderColumns(JournalHeader, JournalGrid);
    SetLegendTexts();
    Tab = first;
    // Moves only the bar. Tab was set by hand above, and there is no tab to select when it is 0.
    if (first > 0)
        Tabs->setCurrentIndex(first - 1);
}

void TFWPrJUW::OpenEnterprise(const QString& kodp, const QString& region)
{
    // Must come before the context changes: the edits still pending belong to the old enterprise,
    // and their notices read KODP and region_ as they are at this moment.
    CloseJournalData();
    SetWorkContext(kodp, region, Year());
    region_ = region;
    SchemaSync();
}

void TFWPrJUW::TabChange(int tab)
{
    // Stores and closes the old category's lists while Tab still names it. With the points closed,
    // SchemaSync has no row to return to and the new list opens at its beginning.
    CloseJournalData();
    Tab = tab;
    PointGrid->Columns()[0]->SetTitle(NumberTitles.value(tab - 1));
    RefreshHeaderColumns(PointHeader, PointGrid);
    SchemaSync();
}

void TFWPrJUW::PeriodChange(int choice)
{
    if (choice == 2) {
        // The dialog works on copies, so a cancelled one leaves the previous range as it was. The
        // choice still becomes the arbitrary period, now with that earlier range.
        TDateTime start = RangeStart, end = RangeEnd;
        if (SelectPeriodWithPresets(start, end) == 0) {
            RangeStart = start;
            RangeEnd = end;
        }
    }
    PeriodChoice = choice;
    PeriodBox->setCurrentIndex(choice);
    SchemaSync();
}

// Reloads all three lists from the top. The current point is kept if the caller left the list
// open, as PeriodChange and EditPointCoordinates do; after CloseJournalData there is none to keep.
void TFWPrJUW::SchemaSync()
{
    // Read before the close below, after which the row can no longer be asked.
    const QString point = Points->Active() && !Points->IsEmpty() ? Points->FieldByName(QStringLiteral("ID"))->AsString()
                                                                 : QString();
    CloseJournalData();
    openPoints();
    // The task's point number takes precedence over the remembered row.
    if (!PointNumber.isEmpty()) {
        Points->Locate(QStringLiteral("NOB"), PointNumber, {});
        PointNumber.clear();   // the number of the task selects once
    } else if (!point.isEmpty()) {
        Points->Locate(QStringLiteral("ID"), point, {});
    }
    // Called outright because Locate doesn't move when the wanted point is already current, and
    // the journals would then stay closed.
    openJournals();
    UpdateActions();
}

void TFWPrJUW::openPoints()
{
    // With the handler in place, closing and opening the list could load journals for a row that
    // is about to change.
    Points->AfterScroll = nullptr;
    Points->Close();
    Points->SelectSQL().SetText(PointSelect);
    Points->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    Points->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    // The tab number gives the type, so tab 2 reads the points with TIP 20.
    Points->Params().ParamByName(QStringLiteral("TIP")).SetAsInteger(Tab * 10);
    Points->Open();
    Points->AfterScroll = [this](TDataSet*) {
        PostAndCommit(*Readings);
        openJournals();
        if (summaryOn_)
            showSummary();
    };
}

// An SQL expression for the TYPJ column, put into the select of openJournals. It uses the alias j,
// so that query must keep it. Outside the order, the code stands before the name, and a code
// missing from the classifier gives an empty text because || passes the null on.
QString TFWPrJUW::journalKindExpression() const
{
    return Order205 ? QStringLiteral("(select k.NAME205 from KLIKW k where k.KIK = j.VIKV)")
                    : QStringLiteral("(j.VIKV || ' - ' || (select k.NAME from KLIKW k where k.KIK = j.VIKV))");
}

void TFWPrJUW::openJournals()
{
    // A journal row still being edited would be lost by the close that follows.
    PostAndCommit(*JournalSet);
    JournalSet->AfterScroll = nullptr;
    JournalSet->Close();
    QString select = QStringLiteral("select j.*, %1 TYPJ from POD11 j where j.ID1 = :ID1 and j.KODP = :KODP and "
                                    "j.REG = :REG and ")
                         .arg(journalKindExpression());
    // With 2024 as the working year and the previous year chosen, the list holds the journals
    // begun in 2023 and the last one begun in 2022.
    const int year = Year() - (PeriodChoice == 1 ? 1 : 0);
    if (PeriodChoice == 2) {
        select += QStringLiteral("j.DATEJ between :D1 and :D2");
        PeriodLabel->setText(QStringLiteral("c ") + DateToStr(RangeStart) + QStringLiteral(" по ") + DateToStr(RangeEnd));
    } else {
        // the journals of the year and the one in force at its start
        select += QStringLiteral("(extract(year from j.DATEJ) = :Y or j.ID = (select first 1 j2.ID from POD11 j2 "
                                 "where j2.ID1 = :ID2 and j2.KODP = :KODP2 and j2.REG = :REG2 and "
                                 "extract(year from j2.DATEJ) = :Y1 order by j2.DATEJ desc))");
        PeriodLabel->setText(QStringLiteral("за %1 год").arg(year));
    }
    // The oldest journal comes first, with the ID settling equal dates. The journal carried over
    // from the year before therefore stands at the top.
    JournalSet->SelectSQL().SetText(select + QStringLiteral(" order by j.DATEJ, j.ID"));
    const QString point =
        Points->Active() && !Points->IsEmpty() ? Points->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    // The parameters exist once the text is set, and their names depend on the period chosen, so
    // the branches below must match those that built the query.
    TParams& params = JournalSet->Params();
    params.ParamByName(QStringLiteral("ID1")).SetAsString(point);
    params.ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    params.ParamByName(QStringLiteral("REG")).SetAsString(region_);
    if (PeriodChoice == 2) {
        params.ParamByName(QStringLiteral("D1")).SetAsDate(RangeStart);
        params.ParamByName(QStringLiteral("D2")).SetAsDate(RangeEnd);
    } else {
        params.ParamByName(QStringLiteral("Y")).SetAsInteger(year);
        // The subquery has its own names for the same point, enterprise and region, and both sets
        // have to be filled.
        params.ParamByName(QStringLiteral("ID2")).SetAsString(point);
        params.ParamByName(QStringLiteral("KODP2")).SetAsString(KODP());
        params.ParamByName(QStringLiteral("REG2")).SetAsString(region_);
        params.ParamByName(QStringLiteral("Y1")).SetAsInteger(year - 1);
    }
    JournalSet->Open();
    JournalSet->AfterScroll = [this](TDataSet*) { journalChanged(); };
    // Opening ran without the handler, so the readings are loaded here once. This also clears them
    // when the point has no journals.
    journalChanged();
}

// Runs after the current journal changes, whether by scrolling or by reopening the list. A journal
// tied to a device through IDEQUIP gets its verification date locked.
void TFWPrJUW::journalChanged()
{
    const bool linked = JournalSet->Active() && !JournalSet->IsEmpty() &&
                        !JournalSet->FieldByName(QStringLiteral("IDEQUIP"))->AsString().isEmpty();
    JournalGrid->Columns()[4]->SetReadOnly(linked);   // the verification is the linked device's
    ShowJournal();
    ShowJournalStatus();
}

// Reloads the lower half for the current journal: query, comment handlers, title, start line,
// columns and totals. It also serves as the general refresh after the period, the view or the
// summary switch changes. With no journal, kind and ID stay empty and the grid falls back to its
// plain layout.
void TFWPrJUW::ShowJournal()
{
    // Has to precede the close, which would drop an unfinished reading.
    PostAndCommit(*Readings);
    Readings->AfterScroll = nullptr;
    Readings->Close();
    const bool journal = JournalSet->Active() && !JournalSet->IsEmpty();
    const int kind = journal ? JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger() : 0;
    const QString journalId = journal ? JournalSet->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    // No dates means no limit. The condition "is not null" then still has work to do: the start
    // value is kept in the same table as a row without a date, and it belongs in the start line,
    // not in the list. The between branch leaves that row out as well.
    const auto dates = RecordViewDates(journalId, RecordView, DateToQt(ReadingStart), DateToQt(ReadingEnd));
    Readings->SelectSQL().SetText(QStringLiteral("select ID, ID1, DATIZM, POK, REZ, VREMR, VRCH, RASX, EDIZM, NDIAG, REM, "
                                                 "CHECKDATE from POD11POK where ID1 = :ID and DATIZM ") +
                                  (dates ? QStringLiteral("between :BD and :ED") : QStringLiteral("is not null")) +
                                  QStringLiteral(" order by DATIZM, ID"));
    Readings->Params().ParamByName(QStringLiteral("ID")).SetAsString(journalId);
    if (dates) {
        Readings->Params().ParamByName(QStringLiteral("BD")).SetAsDate(DateFromQt(dates->first));
        Readings->Params().ParamByName(QStringLiteral("ED")).SetAsDate(DateFromQt(dates->second));
    }
    // The texts belong to the readings as last loaded and are built again on demand.
    comments_.clear();
    Readings->Open();
    // Looked up after the open and given its handlers again with each load.
    if (TField* remark = Readings->FindField(QStringLiteral("REM"))) {
        remark->Alignment = taLeftJustify;   // a text, though the code is a number
        // Replaces only what is displayed. AsInteger still returns the stored code, which the
        // colouring of the rows relies on.
        remark->OnGetText = [this](TField* field, QString& text, bool) {
            text = readingComment(field->DataSet()->FieldByName(QStringLiteral("ID"))->AsString());
        };
        // a text of the pick list stores its code and posts
        remark->OnSetText = [this](TField* field, const QString& text) {
            // The code is the position of the text in CommentTexts. The part up to the first
            // semicolon is compared, so anything added behind it is ignored. A text that isn't in
            // the list gives -1 and leaves the field unchanged.
            const int code = int(CommentTexts().indexOf(text.section(QLatin1Char(';'), 0, 0).trimmed()));
            if (code < 0)
                return;
            field->SetAsInteger(code);
            // The cached text of this row describes the old code.
            comments_.clear();
            QTimer::singleShot(0, this, ShowingErrors(this, [this] {   // posted once the grid has written it
                if (Readings->State() == dsEdit || Readings->State() == dsInsert)
                    Readings->Post();
            }));
        };
    }
    Readings->AfterScroll = [this](TDataSet*) { showTotals(); };
    // Kinds from 40 take the form for other methods whichever tab is open. Below 40 the first tab
    // has the form of water intake and the remaining tabs that of discharge.
    const QString form = Order205 ? (kind >= 40 ? QStringLiteral("форма 1.6") : Tab == 1 ? QStringLiteral("форма 1.2")
                                                                                        : QStringLiteral("форма 1.4"))
                                  : (kind >= 40 ? QStringLiteral("ПОД-12") : QStringLiteral("ПОД-11"));
    ReadingTitle->setText((summaryOn_ ? QStringLiteral("Суммарные данные") : form) +
                          (RecordView == ERecordView::All ? QStringLiteral(" за весь период ведения журнала ")
                                                          : QStringLiteral(" за период с ") + DateToStr(ReadingStart) +
                                                                QStringLiteral(" по ") + DateToStr(ReadingEnd)));
    // These steps come after the open, because the column layout sets the number format on a field
    // of the opened set and the totals read its current row.
    showStartLine(journal, kind);
    layOutReadings(journal ? kind : 0);
    showTotals();
    UpdateActions();
}

// Fills the line above the readings and the volume before the period. The same box serves for two
// values: the journal's own start value, which can be edited, and the last reading before the
// period, which is only shown.
void TFWPrJUW::showStartLine(bool journal, int kind)
{
    // Start readings apply to kinds below 40 that end in 1 or 3. So 11 and 23 show the line, while
    // 12 and 41 don't.
    const bool shown = journal && (kind % 10 == 1 || kind % 10 == 3) && kind < 40;
    StartLine->setVisible(shown);
    const QString id = journal ? JournalSet->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    // Without a journal the date is 0; the tests below then have a value, but the line is hidden
    // and no volume is asked for.
    const TDateTime opened = journal ? DateOf(JournalSet->FieldByName(QStringLiteral("DATEJ"))->AsDateTime()) : 0;
    // the journal's own start value while the view reaches its start, else the reading before the period
    const bool fromStart = RecordView == ERecordView::All || opened >= ReadingStart;
    // For a period from 1 May, a journal opened on 10 May shows its own start value. One opened on
    // 2 February shows the last reading taken before 1 May.
    StartLabel->setText(!fromStart      ? QStringLiteral("Показания на начало периода, тыс.м3")
                        : kind % 10 == 3 ? QStringLiteral("Начальные показания, м3")
                                         : QStringLiteral("Начальные показания, тыс.м3"));
    // The handler of editingFinished checks this state, so it also guards the stored start value.
    StartValue->setReadOnly(!fromStart);
    QPalette palette = StartValue->palette();
    palette.setColor(QPalette::Base, fromStart ? QColor(Qt::white) : palette.color(QPalette::Light));
    StartValue->setPalette(palette);
    // The start value is the row without a date. The other query needs no test for it, because a
    // null never satisfies the comparison with the period's start.
    StartValue->setText(
        !shown      ? QString()
        : fromStart ? mdm::DM->GetSQL(QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM is null"),
                                      {id})
                    : mdm::DM->GetSQL(QStringLiteral("select first 1 POK from POD11POK where ID1 = :ID1 and DATIZM < :S "
                                                     "order by DATIZM desc"),
                                      {id, DateToQt(ReadingStart)}));
    // the volume of the journal from its start to the day before the period
    const bool periodStart = journal && RecordView != ERecordView::All && opened != ReadingStart;
    // A journal opened on 1 February with a period from 1 May is summed from 1 February to 30
    // April, as subtracting 1 steps back a day. The scope 1 means that the ID names a journal.
    PeriodStartVolume->setText(
        QStringLiteral("Расход воды на начало периода,тыс.м3: ") +
        (periodStart ? QString::number(SummedVolume(KODP(), region_, id, 1, opened, ReadingStart - 1)) : QString()));
}

// Counts the volume for the month, quarter and year around one date. The date is that of the
// summary's current row when a summary is shown, otherwise that of the current reading. It runs
// queries, so it shouldn't be called once per row in a loop.
void TFWPrJUW::showTotals()
{
    // A summary without rows doesn't count as one, and the current reading is used instead.
    const bool summary = summaryOn_ && SummaryGrid->rowCount() > 0;
    const bool readings = Readings->Active() && !Readings->IsEmpty();
    if (!(summary || readings) || !JournalSet->Active() || JournalSet->IsEmpty()) {
        Totals->setText(QStringLiteral("Расход воды с начала месяца, тыс.м3: 0   с начала квартала, тыс.м3: 0   "
                                       "с начала года, тыс.м3: 0"));
        return;
    }
    // The table can have rows but no current one, which gives -1; the bound makes that the first
    // row.
    const int summaryRow = summary ? qBound(0, SummaryGrid->currentRow(), int(summaryRows_.size()) - 1) : 0;
    const TDateTime date = summary ? StrToDate(summaryRows_.at(summaryRow).Date)
                                   : DateOf(Readings->FieldByName(QStringLiteral("DATIZM"))->AsDateTime());
    const QString id = summary ? Points->FieldByName(QStringLiteral("ID"))->AsString()
                               : JournalSet->FieldByName(QStringLiteral("ID"))->AsString();
    // With scope 0 the ID is a point and the sum covers it; with 1 the ID is a single journal.
    const int scope = summary ? 0 : 1;
    const auto total = [&](TDateTime from, TDateTime to) {
        return QString::number(SummedVolume(KODP(), region_, id, scope, from, to));
    };
    // The ranges are whole calendar periods. A reading of 15 May counts 1 May to 31 May, 1 April
    // to 30 June and the full year, so readings later in the month are included.
    Totals->setText(QStringLiteral("Расход воды с начала месяца, тыс.м3: %1   с начала квартала, тыс.м3: %2   "
                                   "с начала года, тыс.м3: %3")
                        .arg(total(StartOfMonthOf(date), EndOfMonthOf(date)),
                             total(StartOfQuarterOf(date), EndOfQuarterOf(date)),
                             total(StartOfYearOf(date), EndOfYearOf(date))));
}

// Runs four times a second from the timer as well as after each load, so it must stay free of
// queries and of anything that moves a cursor.
void TFWPrJUW::UpdateActions()
{
    const bool points = Points->Active() && !Points->IsEmpty();
    const bool journals = JournalSet->Active() && !JournalSet->IsEmpty();
    PointDeleteButton->setEnabled(points);
    JournalInsertButton->setEnabled(points);
    JournalDeleteButton->setEnabled(journals);
    SummaryButton->setEnabled(journals);
    ReadingDeleteButton->setEnabled(Readings->Active() && !Readings->IsEmpty() && !summaryOn_);
    // A reading needs an enterprise and a complete region besides a journal. InsertReading asks
    // for this button's state instead of repeating the conditions.
    ReadingInsertButton->setEnabled(journals && !KODP().isEmpty() && IsFullRegion(region_) && !summaryOn_);
    ReadingPeriodButton->setEnabled(RecordView != ERecordView::All);
    ReadingGrid->setEnabled(journals);
    // Must be set before the classifier button below is decided, since that test looks at the
    // ellipsis of the selected column.
    JournalGrid->Columns()[0]->ButtonStyle = journals ? cbsEllipsis : cbsAuto;
    PointFindButton->setEnabled(points);
    JournalFindButton->setEnabled(journals);
    PointKlassButton->setEnabled(points && SelectedColumnHasEllipsis(PointGrid));
    JournalKlassButton->setEnabled(journals && SelectedColumnHasEllipsis(JournalGrid));
}

bool TFWPrJUW::SelectedColumnHasEllipsis(TKVGrid* grid)
{
    const int column = grid->SelectedIndex();
    // The selected index can be negative or out of range while a grid has no selection, so it is
    // checked before the column is touched.
    return column >= 0 && column < grid->Columns().Count() && grid->Columns()[column]->ButtonStyle == cbsEllipsis;
}

void TFWPrJUW::FindInFocusedList(QToolButton* button)
{
    // the list that has the focus, else the button's own
    TKVGrid* grid = JournalGrid->hasFocus() ? JournalGrid
                    : PointGrid->hasFocus() ? PointGrid
                    : button == JournalFindButton ? JournalGrid
                                                  : PointGrid;
    // A click on a tool button doesn't take the focus from the grid, which is why the focus still
    // tells the user's list here. A closed or empty list opens no dialog.
    if (grid->DataSource()->DataSet()->Active() && !grid->DataSource()->DataSet()->IsEmpty())
        grid->ShowFindDialog();
}

// Makes the items of the order in force visible and enables those that fit the current journal.
// The forms for the whole enterprise depend on the tab alone and don't need a journal.
void TFWPrJUW::UpdatePrintMenu()
{
    const bool journal = JournalSet->Active() && !JournalSet->IsEmpty();
    const int kind = journal ? JournalSet->FieldByName(QStringLiteral("VIKV"))->AsInteger() : 0;
    const bool instruments = journal && kind < 40;
    const bool others = journal && kind >= 40;
    // One row for each action, in the order in which the constructor adds them. For kind 41 under
    // the order the third row is enabled and the first two are not. An action without a row here
    // would make the loop read past the array.
    const struct
    {
        bool Visible, Enabled;
    } items[] = {{Order205, instruments && Tab == 1}, {Order205, instruments && Tab != 1}, {Order205, others},
                 {Order205, Tab == 1},             {Order205, Tab == 2},
                 {!Order205, instruments},         {!Order205, others}};
    const QList<QAction*> actions = PrintMenu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setVisible(items[i].Visible);
        actions[i]->setEnabled(items[i].Enabled);
    }
}

void TFWPrJUW::InsertPoints(const QStringList& objectIds)
{
    // The handler returns in openPoints, which SchemaSync calls below.
    Points->AfterScroll = nullptr;
    for (const QString& object : objectIds)
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11_M (ID, KODP, REG, TIP, IDO) values (:ID, :KODP, :REG, :TIP, :IDO)"),
                         {mdm::DM->NewId(), KODP(), region_, Tab * 10, object.trimmed()});
    // The rows were written by SQL, past BeforePost.
    changedPoints_ = true;
    mdm::DM->MainTR.CommitRetaining();
    SchemaSync();
    // The list is ordered by ID, so this goes to the highest one and loads its journals through
    // the scroll handler.
    Points->Last();
}

// Adds a journal of the given kind to the current point, starting today by the database's clock. A
// kind without a rate caption stores null in SUDPOK, not an empty text.
void TFWPrJUW::InsertJournal(int kind)
{
    if (!Points->Active() || Points->IsEmpty())
        return;
    const QString id = mdm::DM->NewId();
    const QString caption = RateCaption(kind);
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, KODP, REG, TIP, DATEJ, VIKV, SUDPOK) "
                                    "values (:ID, :ID1, :KODP, :REG, :TIP, current_date, :VIKV, :SUDPOK)"),
                     {id, Points->FieldByName(QStringLiteral("ID"))->AsString(), KODP(), region_, Tab * 10, kind,
                      caption.isEmpty() ? QVariant() : QVariant(caption)});
    changedJournals_ = true;
    mdm::DM->MainTR.CommitRetaining();
    // The points haven't changed, so only the lists from the journals down are reloaded.
    openJournals();
    // The new journal is found as long as the chosen period takes in today; otherwise the cursor
    // stays where the reload put it.
    JournalSet->Locate(QStringLiteral("ID"), id, {});
}

void TFWPrJUW::InsertReading()
{
    // Uses the button's state as the rule, so a call that doesn't come from the button is refused
    // under the same conditions.
    if (!ReadingInsertButton->isEnabled() || !JournalSet->Active() || JournalSet->IsEmpty())
        return;
    const QString id = InsertNewReading(JournalSet->FieldByName(QStringLiteral("ID"))->AsString());
    changedReadings_ = true;
    mdm::DM->MainTR.CommitRetaining();
    // The row was written past the data set, so it has to be loaded before it can be located.
    ShowJournal();
    Readings->Locate(QStringLiteral("ID"), id, {});
}

void TFWPrJUW::EditPointCoordinates()
{
    if (!Points->Active() || Points->IsEmpty())
        return;
    const QString id = Points->FieldByName(QStringLiteral("ID"))->AsString();
    EditCoordinates(QStringLiteral("POD11_M"), QStringLiteral("SH"), QStringLiteral("DL"), QStringLiteral("ID"), id,
                    QStringLiteral("GKMODE"));
    // The displayed coordinates come from the point's stored texts and need a new query.
    // SchemaSync returns to the same point by its ID.
    SchemaSync();
}

void TFWPrJUW::ToggleSummary()
{
    summaryOn_ = !summaryOn_;
    // Keeps the button in step when the switch doesn't come from a click. Setting the state
    // doesn't emit clicked, so the method isn't entered again.
    SummaryButton->setChecked(summaryOn_);
    SummaryButton->setText(summaryOn_ ? QStringLiteral("Данные журналов") : QStringLiteral("Суммарный отчет"));
    ReadingGrid->setVisible(!summaryOn_);
    SummaryGrid->setVisible(summaryOn_);
    // The summary is built first, because ShowJournal ends with the totals and these read the
    // summary's rows. ShowJournal itself is needed in both directions to change the title.
    if (summaryOn_)
        showSummary();
    ShowJournal();
}

void TFWPrJUW::showSummary()
{
    const QString point = Points->Active() && !Points->IsEmpty() ? Points->FieldByName(QStringLiteral("ID"))->AsString()
                                                                 : QString();
    // The full history is requested when the view shows all records; the period's dates are passed
    // in either case.
    summaryRows_ = WithWaitWindow(ReadingDataText, [&] {
        return BuildSummary(KODP(), region_, point, ReadingStart, ReadingEnd, RecordView == ERecordView::All);
    });
    const QList<TSummaryRow>& rows = summaryRows_;
    // Filling the table changes its current cell, which would run summaryRowChanged for a
    // half-filled table. The signals are held back and the method is called once at the end.
    const QSignalBlocker quiet(SummaryGrid);
    SummaryGrid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const TSummaryRow& line = rows.at(row);
        const QColor background = line.Kind >= 40 ? QColor(Qt::green) : QColor(Qt::cyan);
        const QString cells[] = {line.Name, QString::number(line.Rez), QString::number(line.SumVol)};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setBackground(background);
            // The table takes ownership of the item and deletes the one it replaces.
            SummaryGrid->setItem(row, column, item);
        }
    }
    // An empty summary gets row -1, which summaryRowChanged recognises and leaves the journal list
    // alone.
    SummaryGrid->setCurrentCell(rows.isEmpty() ? -1 : 0, 0);
    summaryRowChanged();
}

void TFWPrJUW::summaryRowChanged()
{
    showTotals();
    // the journal list follows the summary row's journal
    const int row = SummaryGrid->currentRow();
    // The totals above are refreshed even when no row is current; only the move of the journal
    // list is skipped.
    if (row < 0 || row >= summaryRows_.size() || !JournalSet->Active())
        return;
    const QString journal = summaryRows_.at(row).JournalId;
    // Moving to another journal reloads its readings, so nothing is done when the summary row
    // belongs to the journal already current.
    if (JournalSet->FieldByName(QStringLiteral("ID"))->AsString() != journal) {
        JournalSet->DisableControls();
        // The grid is released again even if loading the readings throws.
        const auto thaw = qScopeGuard([this] { JournalSet->EnableControls(); });
        JournalSet->Locate(QStringLiteral("ID"), journal, {});
    }
}

// Shows the columns that a kind of journal needs and gives them their titles and write rules.
// Everything but the date and the comment is hidden first, so nothing remains from the kind shown
// before.
void TFWPrJUW::layOutReadings(int kind)
{
    // The values are positions in the grid and follow the order in which the constructor added the
    // columns.
    enum { Date, Pok, Units, Chart, Hours, HiddenTime, Rate, Time, Volume, Comment };
    struct TShown
    {
        int Column;
        const char* Title;
        bool ReadOnly = false;
        bool Grey = false;
    };
    QList<TShown> shown;
    bool dateReadOnly = true;
    QStringList comments = CommentTexts();
    // Below 40 the last digit decides, so 11, 21 and 31 share a layout. From 40 on the whole
    // number counts: 41 is not in the family of 11.
    const int family = kind < 40 ? kind % 10 : kind;
    if (kind < 40 && family == 1) {
        shown = {{Pok, "Разовые показания, тыс м3"}, {Volume, "Расход воды, тыс.м3.", true}};
    } else if (kind < 40 && family == 2) {
        shown = {{Chart, "N диаграммы"}, {Volume, "Расход воды, м3/сут."}};
        // This family offers the first two comments only; as codes are positions in the list, the
        // cut must be made from its end.
        comments = comments.mid(0, 2);
    } else if (kind < 40 && family == 3) {
        shown = {{Pok, "Разовые показания, м3"}, {Hours, "Время работы, ч/сут"}, {Rate, "Часовой расход, м3/час", true, true},
                 {Volume, "Расход воды, м3/сут.", true, true}};
    } else if (kind == 41) {
        shown = {{Hours, "Время работы насоса, час/сут"}, {Rate, "Производительность насоса, м3/час"},
                 {Volume, "Расход воды, тыс.м3", true}};
        dateReadOnly = false;
        // An empty list also hides the comment column in the loop below.
        comments.clear();
    } else if (kind == 42) {
        shown = {{Pok, "Расход электроэнергии за период, тыс.кВтч"}, {Rate, "Удельный расход электроэнергии, кВтч/м3"},
                 {Volume, "Расход воды, тыс.м3", true}};
        dateReadOnly = false;
        comments.clear();
    } else if (kind == 43) {
        shown = {{Pok, "Суточный объем продукции"}, {Units, "Единицы измерения продукции"}, {Rate, "Удельный расход, м3"},
                 {Volume, "Расход воды, тыс.м3", true}};
        dateReadOnly = false;
        comments.clear();
    }
    // Kind 0, which means no journal, ends here as unknown, as does a number without a branch
    // above. The comment column then stays visible and the grid is locked.
    const bool known = !shown.isEmpty();
    TDBGridColumns& columns = ReadingGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        columns[i]->SetVisible(i == Date || (i == Comment && (!known || !comments.isEmpty())));
    greyReadingColumns_.clear();
    for (const TShown& column : shown) {
        columns[column.Column]->SetVisible(true);
        columns[column.Column]->SetTitle(QString::fromUtf8(column.Title));
        columns[column.Column]->SetReadOnly(column.ReadOnly);
        if (column.Grey)
            greyReadingColumns_ << columns[column.Column]->FieldName();
    }
    columns[Date]->SetReadOnly(dateReadOnly);
    columns[Date]->ButtonStyle = kind >= 41 && kind <= 44 ? cbsEllipsis : cbsAuto;
    columns[Comment]->PickList = comments;
    ReadingGrid->ReadOnly = !known;   // a kind without its layout shows its dates only
    // Three decimals of a thousand cubic metres are whole cubic metres: 0.001 is 1 m3. Kinds
    // counted in cubic metres get two.
    if (TField* volume = Readings->FindField(QStringLiteral("REZ")))
        volume->DisplayFormat = ThousandsKind(kind) ? QStringLiteral("0.000") : QStringLiteral("0.00");
    // The number of visible columns has just changed, so their shares have to be dealt out again.
    fitReadingColumns();
}

// Only listens: each event still goes on to the base class, so the grids handle resizing and Enter
// as usual. The viewport is recognised by its parent, and the call through ShowingErrors keeps an
// exception out of the event loop.
bool TFWPrJUW::eventFilter(QObject* watched, QEvent* event)
{
    // (the grids are compared, not asked: the events of their destruction come here too)
    if (event->type() == QEvent::Resize && watched->parent() == ReadingGrid)
        fitReadingColumns();
    // Enter in the journal's kind shows the readings of the journal as it now stands
    if (event->type() == QEvent::KeyPress && watched == JournalGrid &&
        (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter) &&
        JournalGrid->SelectedIndex() == 1)
        ShowingErrors(this, [this] { ShowJournal(); })();
    return TVestraForm::eventFilter(watched, event);
}

void TFWPrJUW::fitReadingColumns()
{
    // All indexes are collected, hidden columns too. It runs on each resize of the viewport and
    // after each change of layout.
    std::vector<int> visible;
    for (int i = 0; i < ReadingGrid->Columns().Count(); ++i)
        visible.push_back(i);
    ShareGridColumns(ReadingGrid, visible);   // every shown column takes an equal share
}

// The grid asks for this text whenever it paints a comment cell, so it is kept per reading. Code
// that changes a comment or what it depends on has to clear comments_, as RecalculateReadings
// does.
QString TFWPrJUW::readingComment(const QString& readingId)
{
    const auto cached = comments_.constFind(readingId);
    if (cached != comments_.constEnd())
        return *cached;
    return comments_.insert(readingId, ReadingComment(readingId)).value();
}

void TFWPrJUW::SetRecordView(ERecordView view)
{
    RecordView = view;
    // The position of the view's action in the menu, as the constructor added them. Checking it
    // emits no triggered signal, so the call doesn't come back here.
    const int index = view == ERecordView::All ? 0 : view == ERecordView::PeriodAndBounds ? 1 : 2;
    RecordViewMenu->actions().at(index)->setChecked(true);
    // Remembered before the reload. If the new view leaves this reading out, Locate finds nothing
    // and the list keeps its opening row.
    const QString current = Readings->Active() && !Readings->IsEmpty() ? Readings->FieldByName(QStringLiteral("ID"))->AsString()
                                                                        : QString();
    ShowJournal();
    if (!current.isEmpty())
        Readings->Locate(QStringLiteral("ID"), current, {});
    if (summaryOn_)
        showSummary();
}

void TFWPrJUW::RecalculateReadings(bool all)
{
    if (!Readings->Active() || Readings->IsEmpty())
        return;
    // The recalculation works on stored rows, so an edit in progress has to be written first.
    PostAndCommit(*Readings);
    const QString current = Readings->FieldByName(QStringLiteral("ID"))->AsString();
    QStringList ids{current};
    if (all) {
        ids.clear();
        // Without this the walk would run showTotals, and so its queries, at each reading. The
        // handler is put back afterwards.
        const auto scroll = Readings->AfterScroll;
        Readings->AfterScroll = nullptr;
        Readings->DisableControls();
        // Covers the rows of the present view. With a period chosen, readings outside it are not
        // recalculated.
        for (Readings->First(); !Readings->Eof(); Readings->Next())
            ids << Readings->FieldByName(QStringLiteral("ID"))->AsString();
        Readings->EnableControls();
        Readings->AfterScroll = scroll;
    }
    for (const QString& id : ids)
        RecalcReading(id);   // in date order: each takes the one before as it now stands
    changedReadings_ = true;
    mdm::DM->MainTR.CommitRetaining();
    // A comment may depend on the recalculated values, so the kept texts are dropped before the
    // grid paints again.
    comments_.clear();
    Readings->ReQuery();
    Readings->Locate(QStringLiteral("ID"), current, {});
    showTotals();
}

void TFWPrJUW::SelectReadingPeriod()
{
    // Copies again, so a cancelled dialog changes nothing. This period rules the readings and the
    // summary; the journal list has its own in RangeStart and RangeEnd.
    TDateTime start = ReadingStart, end = ReadingEnd;
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    ReadingStart = start;
    ReadingEnd = end;
    ShowJournal();
    if (summaryOn_)
        showSummary();
}

// Ends work on the current enterprise or tab: stores, notifies, closes. A second call in a row
// finds no flags raised and sends nothing.
void TFWPrJUW::CloseJournalData()
{
    // Posting comes first because it is what raises the flags that the loop below reads.
    PostAndCommit(*Readings);
    PostAndCommit(*Points);
    PostAndCommit(*JournalSet);
    const struct
    {
        bool* Changed;
        const char* Table;
    } tables[] = {{&changedReadings_, "POD11POK"}, {&changedPoints_, "POD11_M"}, {&changedJournals_, "POD11"}};
    for (const auto& table : tables)
        if (*table.Changed) {
            // The flag is cleared after sending, so a notice that throws remains due.
            SendNotice(QLatin1String(table.Table));
            *table.Changed = false;
        }
    // Closed from the detail up to the master, so no list is left showing rows of a parent that is
    // gone.
    Readings->Close();
    JournalSet->Close();
    Points->Close();
}

// Opens the journals for a menu task inside the navigator, which chooses the enterprise, and
// removes the window when the navigator returns.
void ShowWaterJournals(int task, const QString& pointNumber)
{
    auto* window = new TFWPrJUW;
    // a module without a chosen year works on the current one
    window->SetWorkContext(CurKODP, CurRegion, CurYear > 0 ? CurYear : QDate::currentDate().year());
    // Needs the year from the context just set, and must precede the help assignment below, which
    // takes the task's instruction.
    window->ApplyTask(task, pointNumber);
    // Becomes null if the window is destroyed while docked. The callback then answers false, and
    // the final delete does nothing.
    QPointer<TFWPrJUW> docked = window;
    TRFormObj& navigator = DockingNavigator(window);
    navigator.SetFilterUse(false);
    navigator.ShowFactory = false;
    navigator.ShowNuRegList = false;
    navigator.FilterChecked = false;
    navigator.SetSelectedCheck(true);
    navigator.SetMarkedCheck(false);
    navigator.Help_Form = ProgramPath + QStringLiteral("help/water_pods.chm`Pod-11,12.htm");
    navigator.Help_Instruction = window->InstructionHelp;
    // an enterprise has data with a reading in the window's year in one of its journals
    navigator.OnGetHasData = [docked](const QString&, const QString& factory, const QString&, bool& has) {
        has = docked && EnterpriseHasReadings(factory, docked->Year());
    };
    navigator.Execute();
    delete docked.data();
}

}   // namespace hydrouse
