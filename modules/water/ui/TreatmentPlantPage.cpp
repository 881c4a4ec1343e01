/*
 * Shows and edits one treatment plant within the system window, on three tabs: general data bound
 * to the window's system row, designed and measured efficiency, and installations with their
 * control points and map. ShowSystem is the way in: it takes the id from plantId, which is empty
 * unless the current system is a plant, and opens the four data sets from it. Moving between
 * installations reopens the points and refreshes the map, while the efficiency commands act on the
 * list that measuredFocused_ points to. CloseData posts what is pending before the sets are
 * closed.
 */
#include "modules/water/ui/TreatmentPlantPage.h"

#include "modules/water/core/PlantEfficiency.h"
#include "modules/water/core/SystemCapacity.h"
#include "modules/water/core/SystemKinds.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/PlantMapView.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSplitter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// Ends at "order by" on purpose: the caller appends the sort column. Designed and measured rows
// share one table and differ by TIP, which is DesignedEfficiency or the index in MonthBox.
const QString EfficiencySelect =
    QStringLiteral("select * from WP_SYS31 where ID1 = :ID1 and TIP = :TIP order by ");

// Makes a data set through the window, with the settings the four sets of this page have in
// common.
TkvIBDataSet* MadeDataSet(TFWPrS* window, const char* name, const QString& table)
{
    TkvIBDataSet* dataSet = window->CreateDataSet();
    dataSet->Name = QLatin1String(name);
    dataSet->SetTablename(table);
    dataSet->AutoGen = true;
    // Each posted row is committed at once. A retaining commit keeps the transaction going, so the
    // open lists stay open and need no reload.
    dataSet->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    return dataSet;
}

// Builds the same columns for both efficiency lists. Column 1 is the indicator's name, and the
// FitColumnToGrid calls elsewhere depend on that position.
TKVGrid* EfficiencyGrid(QWidget* parent, TDataSource* source, const char* name)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    TColumn* code = AddGridColumn(grid, QStringLiteral("KZW"), QStringLiteral("Код"));
    code->SetWidth(60);
    // The button in the code cell leads to OnEditButtonClick, which buildEfficiency assigns for
    // each grid.
    code->ButtonStyle = cbsEllipsis;
    AddGridColumn(grid, QStringLiteral("NKZW"), QStringLiteral("Наименование показателя"), QString(), true)->SetWidth(220);
    AddGridColumn(grid, QStringLiteral("NKEI"), QStringLiteral("Ед.изм."), QString(), true)->SetWidth(60);
    AddGridColumn(grid, QStringLiteral("POKDO"), QStringLiteral("Знач.до очистки"))->SetWidth(90);
    AddGridColumn(grid, QStringLiteral("POKPOSLE"), QStringLiteral("Знач.после очистки"))->SetWidth(90);
    AddGridColumn(grid, QStringLiteral("EFF"), QStringLiteral("Эффективность, %"), QString(), true)->SetWidth(90);
    return grid;
}

}   // namespace

// Creates the data sets and their sources before the tabs, because the builders attach grids to
// them. Some handlers set here use MonthBox and MapView, which exist once the tabs are built, so
// no set may be opened before that.
TTreatmentPlantPage::TTreatmentPlantPage(TFWPrS* window, TDataSource* systemSource, QWidget* parent)
    : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("TreatmentPlantPage"));
    Designed = MadeDataSet(window, "designed", QStringLiteral("WP_SYS31"));
    Measured = MadeDataSet(window, "measured", QStringLiteral("WP_SYS31"));
    Installations = MadeDataSet(window, "installations", QStringLiteral("WP_SYS11"));
    Points = MadeDataSet(window, "points", QStringLiteral("WP_SYS11_KT"));
    designedSource_ = new TDataSource(Designed);
    measuredSource_ = new TDataSource(Measured);
    installationSource_ = new TDataSource(Installations);
    pointSource_ = new TDataSource(Points);
    // rows typed straight into a grid belong to the plant (or the installation)
    for (TkvIBDataSet* list : {Designed, Measured})
        list->OnNewRecord = [this, list](TDataSet*) {
            list->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
            list->FieldByName(QStringLiteral("ID1"))->SetAsString(plantId());
            // The month's index serves as TIP, so a row typed while March is shown gets 3 and is
            // found again when openMeasured selects by the same index.
            list->FieldByName(QStringLiteral("TIP"))
                ->SetAsInteger(list == Designed ? DesignedEfficiency : MonthBox->currentIndex());
        };
    // Both steps depend on the installation just reached: its points are loaded and, in map mode,
    // its map is shown.
    Installations->AfterScroll = [this](TDataSet*) {
        openPoints();
        showInstallationMap();
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SubPages = new QTabWidget(this);
    SubPages->setObjectName(QStringLiteral("PlantSubPages"));
    SubPages->addTab(buildGeneral(systemSource), QStringLiteral("Общие сведения"));
    SubPages->addTab(buildEfficiency(), QStringLiteral("Эффективность работы"));
    SubPages->addTab(buildComposition(), QStringLiteral("Состав ЛОУ"));
    layout->addWidget(SubPages);
}

// The sources belong to this page and are deleted by hand; the data sets were created through the
// window and are left alone here.
TTreatmentPlantPage::~TTreatmentPlantPage()
{
    delete SubPages;   // the grids go before their sources
    delete designedSource_;
    delete measuredSource_;
    delete installationSource_;
    delete pointSource_;
}

// The edits write to the window's system row through systemSource. The cleaning kind, the owner
// and the actual capacity are not bound to it, so ShowSystem fills them.
QWidget* TTreatmentPlantPage::buildGeneral(TDataSource* systemSource)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    CleaningKind = new QComboBox(page);
    CleaningKind->setObjectName(QStringLiteral("CleaningKind"));
    // The position in this list is the value stored in TIP1 (0, 1 or 2), so reordering the entries
    // would change the meaning of saved plants.
    CleaningKind->addItems({QStringLiteral("Биологический"), QStringLiteral("Физико-химический"),
                            QStringLiteral("Механический")});
    form->addRow(QStringLiteral("Тип очистки"), CleaningKind);
    OwnerText = new QLabel(page);
    OwnerText->setObjectName(QStringLiteral("OwnerText"));
    form->addRow(QStringLiteral("Вид владельца"), OwnerText);
    form->addRow(QStringLiteral("Назначение"), BoundEdit(page, systemSource, QStringLiteral("MESTO"), false));
    form->addRow(QStringLiteral("Наименование проектной документации,\nпроектная организация,\nгод выпуска проекта"),
                 BoundEdit(page, systemSource, QStringLiteral("NAME1"), false));
    form->addRow(QStringLiteral("Наименование отчета,\nпусконаладочная организация,\nгод сдачи отчета"),
                 BoundEdit(page, systemSource, QStringLiteral("NAME2"), false));
    form->addRow(QStringLiteral("Год ввода в эксплуатацию"), BoundEdit(page, systemSource, QStringLiteral("PAR"), false));
    auto* design = new QHBoxLayout;
    design->addWidget(BoundEdit(page, systemSource, QStringLiteral("PDNORM"), false));
    design->addWidget(new QLabel(QStringLiteral("м3/сут"), page));
    design->addWidget(BoundEdit(page, systemSource, QStringLiteral("PDFACT"), false));
    design->addWidget(new QLabel(QStringLiteral("тыс.м3/год"), page));
    form->addRow(QStringLiteral("Мощность системы, Проектная"), design);
    Capacity = new QLabel(page);
    Capacity->setObjectName(QStringLiteral("PlantCapacity"));
    form->addRow(QStringLiteral("Мощность системы"), Capacity);
    auto* regime = new QHBoxLayout;
    regime->addWidget(new QLabel(QStringLiteral("Часов в сутки"), page));
    regime->addWidget(BoundEdit(page, systemSource, QStringLiteral("VRS"), false));
    regime->addWidget(new QLabel(QStringLiteral("Дней в год"), page));
    regime->addWidget(BoundEdit(page, systemSource, QStringLiteral("VRG"), false));
    form->addRow(QStringLiteral("Режим работы"), regime);
    layout->addLayout(form);
    EquipHost = new QWidget(page);
    EquipHost->setObjectName(QStringLiteral("EquipHost3"));
    (new QVBoxLayout(EquipHost))->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EquipHost, 1);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // ShowSystem can set the box without writing to the database.
    connect(CleaningKind, &QComboBox::activated, this, ShowingErrors(this, [this] {
        if (!window_->sys->Active() || window_->sys->IsEmpty())
            return;
        StartEdit(*window_->sys);
        window_->sys->FieldByName(QStringLiteral("TIP1"))->SetAsInteger(CleaningKind->currentIndex());
        window_->sys->Post();
    }));
    return page;
}

// One toolbar stands above two lists. Which of them Insert and Delete act on is remembered in
// measuredFocused_, because the toolbar itself cannot tell.
QWidget* TTreatmentPlantPage::buildEfficiency()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("EfficiencyBar"));
    QToolButton* insert = AddBarButton(bar, "EfficiencyInsertButton", QStringLiteral("Ввод"));
    QToolButton* remove = AddBarButton(bar, "EfficiencyDeleteButton", QStringLiteral("Удалить"));
    QToolButton* classifier = AddBarButton(bar, "EfficiencyClassifierButton", QStringLiteral("Классификатор"));
    layout->addWidget(new QLabel(QStringLiteral("Проектная эффективность"), page));
    layout->addWidget(bar);
    DesignedGrid = EfficiencyGrid(page, designedSource_, "DesignedGrid");
    layout->addWidget(DesignedGrid, 1);
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(new QLabel(QStringLiteral("Фактическая эффективность. Эффективность работы ЛОУ за"), page));
    MonthBox = new QComboBox(page);
    MonthBox->setObjectName(QStringLiteral("MonthBox"));
    // The year comes first so that the index equals the month's number: 1 is January and 12 is
    // December, with 0 left for the year.
    MonthBox->addItems({QStringLiteral("Год"), QStringLiteral("Январь"), QStringLiteral("Февраль"),
                        QStringLiteral("Март"), QStringLiteral("Апрель"), QStringLiteral("Май"),
                        QStringLiteral("Июнь"), QStringLiteral("Июль"), QStringLiteral("Август"),
                        QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"),
                        QStringLiteral("Декабрь")});
    MonthBox->setCurrentIndex(1);
    monthRow->addWidget(MonthBox);
    MonthLabel = new QLabel(QStringLiteral("месяц"), page);
    monthRow->addWidget(MonthLabel);
    monthRow->addStretch(1);
    FillDesignButton = new QPushButton(QStringLiteral("Заполнить из проекта"), page);
    FillDesignButton->setObjectName(QStringLiteral("FillDesignButton"));
    MonitoringButton = new QPushButton(QStringLiteral("Мониторинг"), page);
    MonitoringButton->setObjectName(QStringLiteral("MonitoringButton"));
    FillMonitoringButton = new QPushButton(QStringLiteral("Заполнить из мониторинга"), page);
    FillMonitoringButton->setObjectName(QStringLiteral("FillMonitoringButton"));
    monthRow->addWidget(FillDesignButton);
    monthRow->addWidget(MonitoringButton);
    monthRow->addWidget(FillMonitoringButton);
    layout->addLayout(monthRow);
    MeasuredGrid = EfficiencyGrid(page, measuredSource_, "MeasuredGrid");
    layout->addWidget(MeasuredGrid, 1);

    // Remembers the list by the last mouse press in it; moving there with the keyboard does not
    // change the choice.
    const auto track = [this](TKVGrid* grid, bool measured) {
        grid->OnMouseDown = [this, measured](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            measuredFocused_ = measured;
        };
    };
    track(DesignedGrid, false);
    track(MeasuredGrid, true);
    // Shared by the two cell buttons and the toolbar button. It works on the list measuredFocused_
    // names, so each caller sets that flag first.
    const auto chooseCode = [this] {
        TkvIBDataSet* list = focusedEfficiency();
        if (!list->Active() || list->IsEmpty())
            return;
        const QString code = klunit::SelectClassifierCode(
            QStringLiteral("klzw"), QString(), list->FieldByName(QStringLiteral("KZW"))->AsString(),
            QStringLiteral("KODP=%1").arg(window_->KODP()), nullptr, true, true);
        // An empty code or 0 means that the choice was dropped, and the row keeps its code.
        if (!code.isEmpty() && code != QLatin1String("0"))
            ReplaceIndicatorCode(code);
    };
    DesignedGrid->OnEditButtonClick = [this, chooseCode](QObject*) {
        measuredFocused_ = false;
        chooseCode();
    };
    MeasuredGrid->OnEditButtonClick = [this, chooseCode](QObject*) {
        measuredFocused_ = true;
        chooseCode();
    };
    // Several codes can be chosen at once; they go to the list pressed last, not necessarily to
    // the designed one above which the button stands.
    connect(insert, &QToolButton::clicked, this, [this] {
        if (!window_->sys->Active() || window_->sys->IsEmpty())
            return;
        QStringList codes;
        klunit::SelectClassifierCodes(QStringLiteral("KLZW"), codes, QString(), QString(),
                                      QStringLiteral("KODP=%1").arg(window_->KODP()), true, true);
        InsertIndicators(codes);
    });
    connect(remove, &QToolButton::clicked, this, [this] { DeleteIndicator(); });
    connect(classifier, &QToolButton::clicked, this, [this, chooseCode] {
        measuredFocused_ = false;   // the bar's button serves the designed list
        chooseCode();
    });
    connect(MonthBox, &QComboBox::activated, this, ShowingErrors(this, [this] { MonthChange(); }));
    connect(FillDesignButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { FillFromDesign(); }));
    connect(MonitoringButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ShowMonitoring(); }));
    connect(FillMonitoringButton, &QPushButton::clicked, this, [this] { FillFromMonitoring(); });
    return page;
}

// Builds the lists on the left and the map on the right of a splitter, then ties them together:
// the map can change the installation and the points, and the point list can be dragged onto the
// map.
QWidget* TTreatmentPlantPage::buildComposition()
{
    auto* composition = new QWidget;
    auto* compositionLayout = new QVBoxLayout(composition);
    auto* bar = new QToolBar(composition);
    bar->setObjectName(QStringLiteral("CompositionBar"));
    QToolButton* insertInstallation = AddBarButton(bar, "InstallationInsertButton", QStringLiteral("Ввод установки"));
    QToolButton* insertPoint = AddBarButton(bar, "PointInsertButton", QStringLiteral("Ввод точки"));
    QToolButton* remove = AddBarButton(bar, "InstallationDeleteButton", QStringLiteral("Удалить"));
    MapButton = AddBarButton(bar, "MapButton", QStringLiteral("Карта-схема"));
    MapButton->setCheckable(true);
    compositionLayout->addWidget(bar);
    auto* splitter = new QSplitter(composition);
    compositionLayout->addWidget(splitter, 1);
    auto* page = new QWidget(splitter);   // the lists, left of the picture
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    MapView = new TPlantMapView(splitter);
    MapView->hide();
    // hidden, the picture leaves a strip with its caption written downwards
    MapStrip = new QLabel(QStringLiteral("\n\n\n") + QStringLiteral("Карта-схема").split(QString(), Qt::SkipEmptyParts).join(QLatin1Char('\n')),
                          splitter);
    MapStrip->setObjectName(QStringLiteral("MapStrip"));
    MapStrip->setFixedWidth(21);
    MapStrip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MapStrip->setFrameShape(QFrame::Panel);
    InstallationGrid = new TKVGrid(page);
    InstallationGrid->setObjectName(QStringLiteral("InstallationGrid"));
    InstallationGrid->SetDataSource(installationSource_);
    // The order of these columns matters: fitCompositionColumns addresses them by index, from 0
    // for NUM to 6 for COLOR.
    AddGridColumn(InstallationGrid, QStringLiteral("NUM"), QStringLiteral("№"))->SetWidth(40);
    AddGridColumn(InstallationGrid, QStringLiteral("NAMEIZM"), QStringLiteral("Наименование установки"))->SetWidth(200);
    AddGridColumn(InstallationGrid, QStringLiteral("MARIZM"), QStringLiteral("Тип, марка"))->SetWidth(120);
    AddGridColumn(InstallationGrid, QStringLiteral("DIZM"), QStringLiteral("Кол-во,шт"))->SetWidth(70);
    AddGridColumn(InstallationGrid, QStringLiteral("TARGET"), QStringLiteral("Назначение"))->SetWidth(140);
    AddGridColumn(InstallationGrid, QStringLiteral("REAGENT"), QStringLiteral("Реагент"))->SetWidth(120);
    AddGridColumn(InstallationGrid, QStringLiteral("COLOR"), QString(), QString(), true)->SetWidth(30);
    // in map mode the colour cell of an installation on the shown map is painted in its colour
    InstallationGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        if (!field || field->FieldName != QLatin1String("COLOR") || !MapButton->isChecked() || field->IsNull())
            return;
        // The colour is stored as 0xRRGGBB without an alpha byte. QColor ignores alpha when made
        // from a QRgb, so the cell is still painted opaque.
        if (Installations->FieldByName(QStringLiteral("MAP"))->AsInteger() == MapView->CurrentMapId)
            background = QColor(QRgb(field->AsInteger()));
    };
    InstallationGrid->OnDblClick = [this](QObject*) { ChooseInstallationColor(); };
    layout->addWidget(InstallationGrid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Контрольные точки и оборудование"), page));
    PointGrid = new TKVGrid(page);
    PointGrid->setObjectName(QStringLiteral("PointGrid"));
    PointGrid->SetDataSource(pointSource_);
    // Here too the indexes are used for fitting: 3 is the description and 4 the joined EQUIP text
    // shown in map mode.
    AddGridColumn(PointGrid, QStringLiteral("NUM"), QStringLiteral("№"), QString(), true)->SetWidth(40);
    AddGridColumn(PointGrid, QStringLiteral("VID"), QStringLiteral("Вид оборудования"))->SetWidth(160);
    AddGridColumn(PointGrid, QStringLiteral("TYPE_MARKA"), QStringLiteral("Тип, марка"))->SetWidth(160);
    AddGridColumn(PointGrid, QStringLiteral("REM"), QStringLiteral("Описание"))->SetWidth(200);
    AddGridColumn(PointGrid, QStringLiteral("EQUIP"), QStringLiteral("Оборудование"), QString(), true)->SetWidth(200);
    layout->addWidget(PointGrid, 1);
    // The flag lives on the heap because three lambdas share it after this method returns. It is
    // freed when the page is destroyed, by which time the destructor has already deleted the grids
    // that write to it.
    bool* pointFocused = new bool(false);
    connect(this, &QObject::destroyed, [pointFocused] { delete pointFocused; });
    InstallationGrid->OnMouseDown = [pointFocused](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        *pointFocused = false;
    };
    PointGrid->OnMouseDown = [pointFocused](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        *pointFocused = true;
    };
    connect(MapButton, &QToolButton::toggled, this, [this](bool on) { SetMapMode(on); });
    // The button starts unchecked, so no toggled signal would come; the call sets the initial
    // columns and colours. It needs both grids, the map and the strip to exist.
    SetMapMode(false);
    MapView->OnInstallationMap = [this](int mapId) {
        if (!Installations->Active() || Installations->IsEmpty())
            return;
        StartEdit(*Installations);
        // Map 0 stands for no map and is stored as null.
        if (mapId == 0)
            Installations->FieldByName(QStringLiteral("MAP"))->Clear();
        else
            Installations->FieldByName(QStringLiteral("MAP"))->SetAsInteger(mapId);
        Installations->Post();
    };
    // Brings both lists to the point selected on the picture. The order is fixed: the installation
    // first, then its points, then the point among them.
    MapView->OnSelectPoint = [this](const QString& installation, const QString& point) {
        const auto scroll = Installations->AfterScroll;
        // Silenced for the length of the Locate; otherwise the scroll handler would load the
        // points and set the map anew while the map is still in its own callback. The points are
        // therefore opened by hand below.
        Installations->AfterScroll = nullptr;
        Installations->Locate(QStringLiteral("ID"), installation, {});
        Installations->AfterScroll = scroll;
        openPoints();
        Points->Locate(QStringLiteral("ID"), point, {});
    };
    // Reopening the points loses the current row, so its id is noted first and looked up again
    // afterwards.
    MapView->OnPointsChanged = [this] {
        const QString current = Points->Active() && !Points->IsEmpty()
                                    ? Points->FieldByName(QStringLiteral("ID"))->AsString()
                                    : QString();
        openPoints();
        if (!current.isEmpty())
            Points->Locate(QStringLiteral("ID"), current, {});
    };
    // The point placed is the current one in the list; the id carried by the drag is not read
    // here.
    MapView->Picture->OnDropPoint = [this](const QPoint& at) {
        if (Points->Active() && !Points->IsEmpty())
            MapView->DropPoint(Points->FieldByName(QStringLiteral("ID"))->AsString(), at);
    };
    // Resize and mouse events of a grid arrive at its viewport, so the filter is installed there
    // and not on the grid.
    PointGrid->viewport()->installEventFilter(this);
    InstallationGrid->viewport()->installEventFilter(this);
    // the current point's label flashes on the picture
    Points->AfterScroll = [this](TDataSet*) {
        // A point with no X has not been placed on the picture and has no label to flash.
        if (MapButton->isChecked() && Points->Active() && !Points->IsEmpty() &&
            !Points->FieldByName(QStringLiteral("X"))->IsNull())
            MapView->FlashPoint(Points->FieldByName(QStringLiteral("ID"))->AsString());
    };
    connect(insertInstallation, &QToolButton::clicked, this, [this] { InsertInstallation(); });
    connect(insertPoint, &QToolButton::clicked, this, [this] { InsertControlPoint(); });
    connect(remove, &QToolButton::clicked, this, [this, pointFocused] {
        if (*pointFocused)   // control points are not deleted here: the question removes nothing
            ConfirmAndDelete(*Points);
        else
            ConfirmAndDelete(*Installations);
    });
    return composition;
}

// Gives an empty string when no system is open, the list is empty or the current system is not a
// treatment plant. Callers use that as their test for having a plant to work on.
QString TTreatmentPlantPage::plantId() const
{
    TkvIBDataSet* sys = window_->sys;
    if (!sys->Active() || sys->IsEmpty() || sys->FieldByName(QStringLiteral("TIP"))->AsInteger() != TreatmentPlant)
        return {};
    return sys->FieldByName(QStringLiteral("ID"))->AsString();
}

// Fills the page for the window's current system. If that is not a plant it returns at once, and
// the page keeps what it showed before.
void TTreatmentPlantPage::ShowSystem()
{
    const QString id = plantId();
    if (id.isEmpty())
        return;
    TkvIBDataSet* sys = window_->sys;
    CleaningKind->setCurrentIndex(sys->FieldByName(QStringLiteral("TIP1"))->AsInteger());
    const QString owner = sys->FieldByName(QStringLiteral("OID"))->AsString();
    const QString ownerKind =
        owner.isEmpty() ? QString() : mdm::DM->GetSQL(QStringLiteral("select TIP from WP_SYS where ID = :ID"), {owner});
    // With no owner, or an owner id that matches no system, the kind is passed as -1, so it cannot
    // be mistaken for kind 0.
    const TPlantOwner text = PlantOwnerOfKind(ownerKind.isEmpty() ? -1 : ownerKind.toInt());
    // Without a change to make, the owner text and the window's owner choice stay as they are.
    if (text.Changes) {
        OwnerText->setText(text.Text);
        window_->EnableOwnerChoice(text.Choosable);
    }
    const TCapacity primary = ReadCapacity(id, window_->Year(), PrimaryCapacity);
    Capacity->setText(QStringLiteral("Фактическая: %1 м3/сут, %2 тыс.м3/год; Разрешенная: %3 м3/сут, %4 тыс.м3/год")
                          .arg(primary.Pfs)
                          .arg(primary.Pfg)
                          .arg(primary.Pns)
                          .arg(primary.Png));
    openEfficiency();
    Installations->Close();
    Installations->SelectSQL().SetText(QStringLiteral("select * from WP_SYS11 where ID1 = :ID1 order by NUM, ID"));
    Installations->Params().ParamByName(QStringLiteral("ID1")).SetAsString(id);
    Installations->Open();
    // Comes after the installations are opened, because the points are selected by the current
    // installation.
    openPoints();
}

// Reopens the designed list and then the measured one, so callers that changed either need no
// second call.
void TTreatmentPlantPage::openEfficiency()
{
    Designed->Close();
    Designed->SelectSQL().SetText(EfficiencySelect + QStringLiteral("KZW"));
    Designed->Params().ParamByName(QStringLiteral("ID1")).SetAsString(plantId());
    Designed->Params().ParamByName(QStringLiteral("TIP")).SetAsInteger(DesignedEfficiency);
    Designed->Open();
    openMeasured();
}

void TTreatmentPlantPage::openMeasured()
{
    // A row still being edited is saved before the set closes. By now MonthBox may show another
    // month, but the row got its TIP when it was started: one begun in March keeps 3 although
    // April is selected.
    PostAndCommit(*Measured, false);
    Measured->Close();
    // Sorted by code at first; after the first change of month the rows follow their ids, since
    // MonthChange sets the flag and nothing here resets it.
    Measured->SelectSQL().SetText(EfficiencySelect + (orderById_ ? QStringLiteral("ID") : QStringLiteral("KZW")));
    Measured->Params().ParamByName(QStringLiteral("ID1")).SetAsString(plantId());
    Measured->Params().ParamByName(QStringLiteral("TIP")).SetAsInteger(MonthBox->currentIndex());
    Measured->Open();
    // Index 0 is the whole year, which is for viewing: the grid is locked and grey, and both fill
    // buttons are off. Any month turns all of this back.
    const bool month = MonthBox->currentIndex() > 0;
    MeasuredGrid->ReadOnly = !month;
    QPalette palette = MeasuredGrid->palette();
    palette.setColor(QPalette::Base, month ? QColor(Qt::white) : palette.color(QPalette::Light));
    MeasuredGrid->setPalette(palette);
    MonthLabel->setVisible(month);
    FillDesignButton->setEnabled(month);
    FillMonitoringButton->setEnabled(month);
}

void TTreatmentPlantPage::openPoints()
{
    Points->Close();
    // In SQL, joining a null to a text gives null, so each half goes through coalesce: a point
    // with a kind but no type still shows its kind in EQUIP.
    Points->SelectSQL().SetText(QStringLiteral("select k.*, coalesce(k.VID, '') || '  ' || coalesce(k.TYPE_MARKA, '') EQUIP "
                                               "from WP_SYS11_KT k where k.ID1 = :ID1 order by k.ID"));
    Points->Params().ParamByName(QStringLiteral("ID1"))
        .SetAsString(Installations->Active() && !Installations->IsEmpty()
                         ? Installations->FieldByName(QStringLiteral("ID"))->AsString()
                         : QString());
    Points->Open();
}

// Handles the viewports of the two composition grids: a resize refits the columns and still
// reaches the grid, while a drag from the point list is consumed here.
bool TTreatmentPlantPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == PointGrid->viewport() || watched == InstallationGrid->viewport()) && event->type() == QEvent::Resize)
        fitCompositionColumns();
    // dragging with the left button in the point list takes the current point to the picture
    if (watched == PointGrid->viewport() && event->type() == QEvent::MouseMove && MapView->isVisible() &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) && Points->Active() && !Points->IsEmpty()) {
        auto* drag = new QDrag(PointGrid);
        auto* data = new QMimeData;
        data->setData(QLatin1String(ControlPointMime), Points->FieldByName(QStringLiteral("ID"))->AsString().toUtf8());
        drag->setMimeData(data);
        // Blocks until the drop or its cancellation. Returning true afterwards keeps the grid from
        // treating the same movement as a selection.
        drag->exec(Qt::MoveAction);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Switches the whole tab between editing the lists and working with the map. It is run by the
// button's toggled signal, and once directly while the tab is built.
void TTreatmentPlantPage::SetMapMode(bool on)
{
    MapView->setVisible(on);
    MapStrip->setVisible(!on);
    // map mode keeps the number, name and colour of installations and the number and equipment of
    // points, read-only with whole rows selected on grey; otherwise every column but those two, white
    const QStringList mapColumns{QStringLiteral("NUM"), QStringLiteral("NAMEIZM"), QStringLiteral("COLOR"),
                                 QStringLiteral("EQUIP")};
    for (TKVGrid* grid : {InstallationGrid, PointGrid}) {
        for (int i = 0; i < grid->Columns().Count(); ++i) {
            const QString field = grid->Columns()[i]->FieldName();
            const bool mapOnly = field == QLatin1String("COLOR") || field == QLatin1String("EQUIP");
            // NAMEIZM is seen in both modes, COLOR and EQUIP in map mode, MARIZM or REM in list
            // mode.
            grid->Columns()[i]->SetVisible(on ? mapColumns.contains(field) : !mapOnly);
        }
        grid->ReadOnly = on;
        // The two selection flags are added or taken away by bit operations, so the grid's other
        // options stay untouched.
        grid->SetOptions(on ? grid->Options() | dgRowSelect | dgAlwaysShowSelection
                            : grid->Options() & ~TGridOptions(dgRowSelect | dgAlwaysShowSelection));
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, on ? palette.color(QPalette::Light) : QColor(Qt::white));
        grid->setPalette(palette);
    }
    // Widths are worked out after visibility has changed, as different columns are fitted in each
    // mode.
    fitCompositionColumns();
    if (on)
        showInstallationMap();
}

void TTreatmentPlantPage::fitCompositionColumns()
{
    if (MapButton->isChecked()) {
        // In map mode one column per grid is stretched: the installation's name and the point's
        // joined equipment text.
        FitColumnToGrid(InstallationGrid, 1, 80);
        FitColumnToGrid(PointGrid, 4, 80);
        return;
    }
    // name, type and purpose a quarter each of what the number and count leave, the reagent the rest;
    // kind and type of the points a third each of what the number leaves, the description the rest
    const auto share = [](TKVGrid* grid, const QList<int>& quarters, int divisor, int rest, const QList<int>& fixed) {
        // With a client width of 800, an indicator of 12 and fixed columns of 40 and 70, this
        // gives 784 - 41 - 71 = 672. The three quarters are 168 each and the rest is 672 - 3 * 169
        // = 165. One extra pixel is counted for each column.
        int width = ClientWidthOf(grid) - IndicatorWidthOf(grid) - 4;
        for (int i : fixed)
            width -= grid->ColumnWidth(i) + 1;
        for (int i : quarters)
            grid->Columns()[i]->SetWidth(qMax(40, width / divisor));
        // The rest is computed from the widths actually set, so the minimum of 40 is taken into
        // account. With 120 left, the quarters become 40 and not 30, the remainder is -3, and the
        // last column gets 40 as well.
        int left = width;
        for (int i : quarters)
            left -= grid->ColumnWidth(i) + 1;
        grid->Columns()[rest]->SetWidth(qMax(40, left));
    };
    share(InstallationGrid, {1, 2, 4}, 4, 5, {0, 3});
    share(PointGrid, {1, 2}, 3, 3, {0});
}

// Lets the user recolour the current installation, provided it lies on the map now shown. The
// separate test for map 0 is needed because an installation without a map and a view without one
// would otherwise match.
void TTreatmentPlantPage::ChooseInstallationColor()
{
    if (!MapButton->isChecked() || !Installations->Active() || Installations->IsEmpty() ||
        Installations->FieldByName(QStringLiteral("MAP"))->AsInteger() != MapView->CurrentMapId || MapView->CurrentMapId == 0)
        return;
    TField* color = Installations->FieldByName(QStringLiteral("COLOR"));
    const QColor chosen = ChooseColor(color->IsNull() ? QColor(Qt::white) : QColor(QRgb(color->AsInteger())), this);
    if (!chosen.isValid())
        return;
    StartEdit(*Installations);
    // QColor::rgb sets the alpha byte to FF, which would make the integer negative. The mask
    // removes it: pure red is stored as 0xFF0000, or 16711680.
    color->SetAsInteger(int(chosen.rgb() & 0xFFFFFF));
    Installations->Post();
    mdm::DM->MainTR.CommitRetaining();
    // The picture is drawn again last, once the new colour has been saved.
    MapView->LoadPicture();
}

// Hands the plant, the current installation and its map to the view. With the map hidden and the
// button up it does nothing, so scrolling in list mode does not load pictures; SetMapMode calls it
// when the map is turned on.
void TTreatmentPlantPage::showInstallationMap()
{
    if (!MapView->isVisibleTo(this) && !MapButton->isChecked())
        return;
    const bool current = Installations->Active() && !Installations->IsEmpty();
    MapView->SetContext(window_->KODP(), plantId(),
                        current ? Installations->FieldByName(QStringLiteral("ID"))->AsString() : QString(),
                        current ? Installations->FieldByName(QStringLiteral("MAP"))->AsInteger() : 0);
}

// Changes the sorting as well as the month; the new list is read by openMeasured.
void TTreatmentPlantPage::MonthChange()
{
    orderById_ = true;
    openMeasured();
}

TkvIBDataSet* TTreatmentPlantPage::focusedEfficiency() const
{
    return measuredFocused_ ? Measured : Designed;
}

// Adds the codes to the list last pressed. The pending row is posted first, since the rows are
// added outside the data set and the list is reopened afterwards.
void TTreatmentPlantPage::InsertIndicators(const QStringList& codes)
{
    const QString id = plantId();
    if (id.isEmpty())
        return;
    TkvIBDataSet* list = focusedEfficiency();
    PostAndCommit(*list, false);
    // The list decides the TIP: DesignedEfficiency for the designed rows, otherwise the month
    // selected at this moment.
    AddEfficiencyIndicators(id, list == Designed ? DesignedEfficiency : MonthBox->currentIndex(), codes);
    mdm::DM->MainTR.CommitRetaining();
    list == Designed ? openEfficiency() : openMeasured();
    FitColumnToGrid(list == Designed ? DesignedGrid : MeasuredGrid, 1, 100);
}

void TTreatmentPlantPage::DeleteIndicator()
{
    TkvIBDataSet* list = focusedEfficiency();
    ConfirmAndDelete(*list);
    FitColumnToGrid(list == Designed ? DesignedGrid : MeasuredGrid, 1, 100);
}

// Changes the code of the current row, unless the same plant already has that code in the same
// TIP; then a message is shown and nothing is written.
void TTreatmentPlantPage::ReplaceIndicatorCode(const QString& code)
{
    TkvIBDataSet* list = focusedEfficiency();
    if (!list->Active() || list->IsEmpty())
        return;
    const QString rowId = list->FieldByName(QStringLiteral("ID"))->AsString();
    // The row's own TIP is used instead of the month box, so one check serves both lists. Its id
    // goes along so that the row can be told from a real duplicate.
    if (EfficiencyCodeHeld(plantId(), list->FieldByName(QStringLiteral("TIP"))->AsInteger(), code, rowId)) {
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Такой показатель уже есть!"), QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    StartEdit(*list);
    list->FieldByName(QStringLiteral("KZW"))->SetAsString(code);
    list->Post();
    list->ReQueryAndRelocate(QStringLiteral("ID"));   // the names the database supplies
}

// Fills the selected month from the designed list. The year is refused, and so is a system that is
// not a plant.
void TTreatmentPlantPage::FillFromDesign()
{
    const int month = MonthBox->currentIndex();
    if (month == 0 || plantId().isEmpty())
        return;
    // openEfficiency reopens the designed list too, so the current row is noted here and found
    // again at the end.
    const QString designedAt = Designed->Active() && !Designed->IsEmpty()
                                   ? Designed->FieldByName(QStringLiteral("ID"))->AsString()
                                   : QString();
    PostAndCommit(*Measured, false);
    FillEfficiencyFromDesign(plantId(), month);
    mdm::DM->MainTR.CommitRetaining();
    openEfficiency();
    if (!designedAt.isEmpty())
        Designed->Locate(QStringLiteral("ID"), designedAt, {});
}

// Fills the selected month from the laboratory results, asking about replacement just when the
// month already has rows.
void TTreatmentPlantPage::FillFromMonitoring()
{
    const int month = MonthBox->currentIndex();
    if (month == 0 || plantId().isEmpty())
        return;
    // Done before the emptiness test, so that a row still being typed is saved and counted as
    // existing data.
    PostAndCommit(*Measured);
    bool replace = false;
    if (!Measured->IsEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на изменение данных"),
                        QStringLiteral("Заменить имеющиеся данные данными лабораторных анализов?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setWindowModality(Qt::ApplicationModal);
        // Cancel does not stop the fill: it goes on with replace set to false.
        replace = box.exec() == QMessageBox::Ok;
    }
    FillEfficiencyFromMonitoring(plantId(), window_->KODP(), window_->Reg(), window_->Year(), month, replace);
    mdm::DM->MainTR.CommitRetaining();
    openMeasured();
    FitColumnToGrid(MeasuredGrid, 1, 100);
}

void TTreatmentPlantPage::ShowMonitoring()
{
    if (plantId().isEmpty())
        return;
    // A plant id was found above, so the system list has a current row and NUM can be read without
    // another test.
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5327"), true,
                        window_->sys->FieldByName(QStringLiteral("NUM"))->AsString());
}

void TTreatmentPlantPage::InsertInstallation()
{
    const QString id = plantId();
    if (id.isEmpty())
        return;
    // Saves a row still being edited before Append moves away from it.
    PostAndCommit(*Installations);
    Installations->Append();
    Installations->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    // Ties the installation to the plant; without it ShowSystem would not find the row again. The
    // name and the other details are typed in the grid later.
    Installations->FieldByName(QStringLiteral("ID1"))->SetAsString(id);
    Installations->Post();
}

// Adds a point to the current installation and numbers it here, as the number's column in the grid
// is read-only.
void TTreatmentPlantPage::InsertControlPoint()
{
    if (!Installations->Active() || Installations->IsEmpty())
        return;
    const QString installation = Installations->FieldByName(QStringLiteral("ID"))->AsString();
    // Numbers run separately for each installation and follow the highest one: after 1, 2 and 4
    // comes 5, so a gap is not filled.
    const QString number = mdm::DM->GetSQL(
        QStringLiteral("select gnv(max(NUM)) + 1 from WP_SYS11_KT where ID1 = :ID1"), {installation});
    PostAndCommit(*Points);
    Points->Append();
    Points->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    Points->FieldByName(QStringLiteral("ID1"))->SetAsString(installation);
    // The query's answer arrives as text and is read as a double, so a number written with
    // decimals is accepted too. An empty answer starts the count at 1.
    Points->FieldByName(QStringLiteral("NUM"))->SetAsInteger(number.isEmpty() ? 1 : int(number.toDouble()));
    Points->Post();
}

// Saves pending rows in all four lists and then closes them. Posting comes first for every list,
// because closing a set drops a row that is still being edited.
void TTreatmentPlantPage::CloseData()
{
    PostAndCommit(*Measured, false);
    PostAndCommit(*Designed, false);
    PostAndCommit(*Installations);
    PostAndCommit(*Points);
    for (TkvIBDataSet* list : {Designed, Measured, Installations, Points})
        list->Close();
}

}   // namespace hydrouse
