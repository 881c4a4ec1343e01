/*
 * Builds two windows over the rows of TABLE647 on one shared base. The base sets up the row
 * actions, tool bar, print menu, fuel rows and classifier pickers; each derived constructor lays
 * out its grid and fields, ties double clicks to the pickers and opens the rows once those
 * controls exist. TwT647 adds a pollutant list that follows the current vehicle through
 * DataSource, and two combo boxes refreshed on every scroll. Classifier codes for a vehicle go
 * into the current row of kvDataSet, and printing posts pending rows first.
 */
#include "modules/ecopassport/ui/tables/VehiclesWnd.h"

#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

TVehiclesForm::TVehiclesForm(const char* name, const QString& caption, const QString& gostTemplate,
                             const QString& modifiedTemplate, QWidget* parent)
    : TPassportListForm(parent), gostTemplate_(gostTemplate), modifiedTemplate_(modifiedTemplate)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE647"));
    // lists() is called inside the lambdas, when an action runs, because VehicleGrid is still null
    // while this constructor works.
    BindRowActions(this, [this] { InsertIntoFocusedList(lists()); }, [this] { DeleteFromFocusedList(this, lists(), kvDataSet); });
    SetFileMenu(this, {AddAct, DelAct, CloseAct});
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    // The flag passed back by the menu picks the template in Print: true takes modifiedTemplate_,
    // false gostTemplate_.
    std::tie(PrintGostAct, PrintModifiedAct) =
        AddPrintMenu(this, ToolBar1, QStringLiteral("измененная форма"), [this](bool modified) { Print(modified); });
    ToolBar1->addAction(CloseAct);
    EnableWithSavedRow({DelAct}, kvDataSet);
    // The derived constructor creates the grid, and AddFuelRow the button; until then both stay
    // null.
    VehicleGrid = nullptr;
    FuelButton = nullptr;
}

std::vector<TListLevel> TVehiclesForm::lists() const
{
    return {{VehicleGrid, kvDataSet, nullptr, "NAME"}};
}

// Fills two rows of the layout, so the caller goes on at row + 2: TwT647 passes 5 and continues at
// 7, TwT648 passes 1 and continues at 3. The layout must already be set on a widget, since the
// button takes that widget as its parent. The edit shows NTOKP, while the picker behind the button
// stores KTOKP.
void TVehiclesForm::AddFuelRow(QGridLayout* layout, int row)
{
    AddFieldRow(layout, row, 0, QStringLiteral("Топливо:"), DataSource, QStringLiteral("NTOKP"), true);
    FuelButton = PickerButton("FuelButton", layout->parentWidget());
    layout->addWidget(FuelButton, row, 2);
    connect(FuelButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickFuel(); }));
    AddFieldRow(layout, row + 1, 0, QStringLiteral("Марка:"), DataSource, QStringLiteral("MAR"));
}

// Called from the derived constructors, not from the base one, so that the grid and any scroll
// handler are in place before the first row arrives. The false asks for the editable form of the
// list.
void TVehiclesForm::openVehicles()
{
    OpenPassportList(kvDataSet, PassportRowsSelect(QStringLiteral("TABLE647"), QStringLiteral("KODS")), false);
}

// Offers only the types that VehicleFilter lets through for the current CurKODP. In an empty list
// the chosen code starts a new row; when nothing is chosen the result is ignored and no code is
// stored.
void TVehiclesForm::PickType()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KODS"), QStringLiteral("klobob"), 1, VehicleFilter(CurKODP));
}

// Works as PickType does, but on KODGR and with the whole classifier, no filter being passed.
void TVehiclesForm::PickGroup()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KODGR"), QStringLiteral("klgts"));
}

void TVehiclesForm::PickFuel()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KTOKP"), QStringLiteral("okp_ogl"), 0, FuelFilter());
}

void TVehiclesForm::Print(bool modified)
{
    // A row still being edited is posted before the template runs, so that the report's queries
    // can find its values.
    PostPendingRows();
    PrintReportTemplate(modified ? modifiedTemplate_ : gostTemplate_);
}

TwT647::TwT647(QWidget* parent)
    : TVehiclesForm("wT647", QStringLiteral("Характеристика транспортных средств, таблица 6.4.7"), QStringLiteral("PASP_T647.dbr"),
                    QStringLiteral("PASP_T647M.dbr"), parent)
{
    // pollutants_ owns the data set and TABLE647L1 is just a plain pointer to it. The :ID of the
    // select comes from the current row of DataSource, so the list changes with the vehicle.
    pollutants_ = MakeDetailList(QStringLiteral("TABLE647L1"), DataSource,
                                 QStringLiteral("select * from TABLE647L1 where ID647=:ID order by KDZV"), QStringLiteral("ID647"));
    TABLE647L1 = pollutants_.get();
    PollutantSource = new TDataSource(TABLE647L1);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QGridLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Транспортное средство"), left), 0, 0, 1, 2);
    VehicleGrid = ListGrid("VehicleGrid", DataSource, left,
                           {{"KODS", "Код", "Код типа транспортного средства", 60},
                            {"KODGR", "Код группы", "Код группы транспортных средств", 60},
                            {"NAME", "Наименование, марка", "Наименование, марка", 200}});
    // Both codes are closed to typing and come from the classifiers by double click; NAME stays
    // open to typing.
    VehicleGrid->Column(0)->SetReadOnly(true);
    VehicleGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(VehicleGrid, {0, 1});
    leftLayout->addWidget(VehicleGrid, 1, 0, 1, 2);
    AddFieldRow(leftLayout, 2, 0, QStringLiteral("Наименование\r\nтипа:"), DataSource, QStringLiteral("NAMS"), true);
    AddFieldRow(leftLayout, 3, 0, QStringLiteral("Наименование\r\nгруппы:"), DataSource, QStringLiteral("NAMEGR"), true);

    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* page = new QWidget(PageControl);
    auto* layout = new QGridLayout(page);
    AddFieldRow(layout, 0, 0, QStringLiteral("Нахождение:\r\nв гараже, шт:"), DataSource, QStringLiteral("KOLG"));
    AddFieldRow(layout, 0, 3, QStringLiteral("на стоянке,\r\nшт:"), DataSource, QStringLiteral("KOLS"));
    AddFieldRow(layout, 1, 0, QStringLiteral("Номинальная\r\nмощность, кВт:"), DataSource, QStringLiteral("POWK"));
    AddFieldRow(layout, 1, 3, QStringLiteral("л/с:"), DataSource, QStringLiteral("POWL"));
    AddFieldRow(layout, 2, 0, QStringLiteral("Грузоподъемность,\r\nт:"), DataSource, QStringLiteral("GRUZ"));
    layout->addWidget(new QLabel(QStringLiteral("Класс\r\nавтобуса:"), page), 3, 0);
    BusTypeList = CodeList("BusTypeList", BusClasses(), page);
    layout->addWidget(BusTypeList, 3, 1);
    AddFieldRow(layout, 4, 0, QStringLiteral("Объем ДВС, (для\r\nлегкового\r\nавтомобиля), л:"), DataSource, QStringLiteral("EVOL"));
    layout->addWidget(new QLabel(QStringLiteral("Тип\r\nдвигателя:"), page), 4, 3);
    EngineTypeList = CodeList("EngineTypeList", EngineTypes(), page);
    layout->addWidget(EngineTypeList, 4, 4);
    AddFuelRow(layout, 5);
    AddFieldRow(layout, 7, 0, QStringLiteral("Пробег автомобиля, км/год:"), DataSource, QStringLiteral("PRBG"));
    AddFieldRow(layout, 8, 0, QStringLiteral("Пробег одного средства на территории, км:"), DataSource, QStringLiteral("PRBT"));
    AddFieldRow(layout, 9, 0, QStringLiteral("Время\r\nразъезда, мин."), DataSource, QStringLiteral("TIMER"));
    AddFieldRow(layout, 9, 3, QStringLiteral(" Коэфф.\r\nвыпуска:"), DataSource, QStringLiteral("KVP"));
    AddFieldRow(layout, 10, 0, QStringLiteral("Время работы на холостом ходу, мин.:"), DataSource, QStringLiteral("TIMEXX"));
    AddFieldRow(layout, 11, 0, QStringLiteral("Экологический контроль,\r\nколичество проверок  в  год, шт.:"), DataSource,
                QStringLiteral("ECO"));
    layout->setRowStretch(12, 1);
    PageControl->addTab(page, QStringLiteral("Характеристика"));
    PollutantGrid = ListGrid("PollutantGrid", PollutantSource, PageControl,
                             {{"KDZV", "Код", "Код загрязняющего вещества", 60},
                              {"NAMEZV", "Наименование", "Наименование загрязняющего вещества", 200},
                              {"MOGP", "Выброс, т/год", "Мощность выброса, т/год", 80}});
    PollutantGrid->Column(0)->SetReadOnly(true);
    PollutantGrid->Column(1)->SetReadOnly(true);
    PageControl->addTab(PollutantGrid, QStringLiteral("Загрязняющие вещества"));
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(VehicleGrid, 2);
    FitNameColumnOnResize(PollutantGrid, 1);
    AddContent(halves, 1);

    // Column 0 picks the type and column 1 the group; a double click on NAME picks nothing.
    // ShowingErrors returns a callable, hence the second pair of parentheses that runs it at once.
    VehicleGrid->OnDblClick = [this](QObject*) {
        if (VehicleGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { PickType(); })();
        else if (VehicleGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickGroup(); })();
    };
    PollutantGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickPollutant(); })(); };
    connect(BusTypeList, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { ListChosen(BusTypeList, QStringLiteral("BUSTYPE")); }));
    connect(EngineTypeList, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { ListChosen(EngineTypeList, QStringLiteral("ETYPE")); }));
    // The handler already installed is kept and run first; assigning without it would drop what
    // the base does on a scroll.
    const auto scrolled = kvDataSet->AfterScroll;
    kvDataSet->AfterScroll = [this, scrolled](TDataSet* d) {
        scrolled(d);
        showLists();
    };

    // The vehicles open before the pollutants, whose select needs the ID of a current vehicle. The
    // combo boxes are then set once more for the row the list ends up on.
    openVehicles();
    TABLE647L1->Open();
    showLists();
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT647::~TwT647()
{
    // The controls let go of their sources before PollutantSource is deleted. The detail data set
    // outlives this body, as pollutants_ frees it afterwards, so its link to the vehicles is cut
    // here too.
    DetachDataControls(this);
    TABLE647L1->SetDataSource(nullptr);
    delete PollutantSource;
}

// The pollutant level names kvDataSet as its parent list, while the vehicle level has none. With
// both levels given, the row actions can work on whichever grid has the focus.
std::vector<TListLevel> TwT647::lists() const
{
    return {{VehicleGrid, kvDataSet, nullptr, "NAME"}, {PollutantGrid, TABLE647L1, kvDataSet, "NAMEZV"}};
}

// The two combo boxes are not bound to DataSource, so they show the current row only when this
// runs: on each scroll, after opening, and after a refused choice.
void TwT647::showLists()
{
    ShowListCode(BusTypeList, kvDataSet, QStringLiteral("BUSTYPE"));
    ShowListCode(EngineTypeList, kvDataSet, QStringLiteral("ETYPE"));
}

void TwT647::ListChosen(QComboBox* list, const QString& field)
{
    // The combo box has already changed on screen when this runs, so a refused choice is undone by
    // showing the stored codes again.
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty() || list->currentIndex() < 0) {
        showLists();
        return;
    }
    // Codes count from 1 and list positions from 0: choosing the first entry stores 1, the third
    // stores 3. The order of entries in the list therefore fixes the meaning of stored values.
    StoreRowValue(kvDataSet, field, list->currentIndex() + 1);
}

void TwT647::PickPollutant()
{
    PickChildCode(kvDataSet, TABLE647L1, QStringLiteral("KDZV"), QStringLiteral("klzav"));
}

// The vehicle goes first because a pollutant row refers to its ID through ID647. The pollutant
// list is also posted when it is merely marked modified.
void TwT647::PostPendingRows()
{
    PostPending(kvDataSet);
    PostPending(TABLE647L1, true);
}

TwT648::TwT648(QWidget* parent)
    : TVehiclesForm("wT648", QStringLiteral("Расчет платы  за выбросы  ЗВ от передвижных источников, таблица 6.4.8"),
                    QStringLiteral("PASP_T648.dbr"), QStringLiteral("PASP_T648M2.dbr"), parent)
{
    auto* content = new QWidget(this);
    auto* layout = new QGridLayout(content);
    VehicleGrid = ListGrid("VehicleGrid", DataSource, content,
                           {{"KODS", "Код", "Код типа транспортного средства", 60},
                            {"NAMS", "Наименование", "Наименование типа транспортного средства", 160},
                            {"KODGR", "Код группы", "Код группы транспортных средств", 60},
                            {"NAMEGR", "Наименование группы", "Наименование группы транспортных средств", 160},
                            {"KOLL", "Количество", "Количество транспортных средств", 70}});
    // Nothing is typed into this grid: columns 0 to 3 are filled through the pickers, and column 4
    // is greyed and has no picker.
    for (int column = 0; column < 5; ++column)
        VehicleGrid->Column(column)->SetReadOnly(true);
    VehicleGrid->Column(4)->SetColor(Qt::lightGray);
    ShowHandOverColumns(VehicleGrid, {0, 1, 2, 3});
    // The type's name takes half of what the codes and the number leave, the group's the rest.
    StretchColumnsOnResize(VehicleGrid, {{1, {0, 2, 4}, 19, true}, {3, {0, 1, 2, 4}, 19}});
    layout->addWidget(VehicleGrid, 0, 0, 1, 6);
    layout->setRowStretch(0, 1);
    AddFuelRow(layout, 1);
    AddFieldRow(layout, 3, 0, QStringLiteral("Расход, тыс.т/год:"), DataSource, QStringLiteral("PRBG"));
    AddFieldRow(layout, 4, 0, QStringLiteral("Расход:"), DataSource, QStringLiteral("KOLT"));
    // This edit shows EIT, while the button beside it stores its choice in KEI.
    layout->addWidget(BoundEdit(content, DataSource, QStringLiteral("EIT")), 4, 2);
    UnitButton = PickerButton("UnitButton", content);
    layout->addWidget(UnitButton, 4, 3);
    auto* rates = new QGroupBox(QStringLiteral("Норматив платы"), content);
    auto* rateLayout = new QGridLayout(rates);
    AddFieldRow(rateLayout, 0, 0, QStringLiteral("за 1 т топлива,\r\nруб./т:"), DataSource, QStringLiteral("NPTT"));
    AddFieldRow(rateLayout, 0, 2, QStringLiteral("за одно транспортное\r\nсредство, тыс.руб./год:"), DataSource, QStringLiteral("NTPS"));
    layout->addWidget(rates, 5, 0, 1, 6);
    AddFieldRow(layout, 6, 0, QStringLiteral("Плата,\r\nтыс.руб./год:"), DataSource, QStringLiteral("PAYMENT"));
    AddFieldRow(layout, 7, 0, QStringLiteral("Коэфф. экологи- \r\nческой ситуации:"), DataSource, QStringLiteral("KES"));
    AddFieldRow(layout, 7, 3, QStringLiteral("Коэфф. индексации:"), DataSource, QStringLiteral("KIN"));
    AddContent(content, 1);

    // Here a name column opens the same picker as its code: 0 and 1 the type, 2 and 3 the group,
    // and 4 nothing.
    VehicleGrid->OnDblClick = [this](QObject*) {
        if (VehicleGrid->SelectedIndex() <= 1)
            ShowingErrors(this, [this] { PickType(); })();
        else if (VehicleGrid->SelectedIndex() <= 3)
            ShowingErrors(this, [this] { PickGroup(); })();
    };
    connect(UnitButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickUnit(); }));
    openVehicles();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT648::~TwT648()
{
    // Runs while the controls and the base's data source still exist, since both are destroyed
    // only after this body.
    DetachDataControls(this);
}

// Stores into the current row as the other pickers do, and does nothing in read-only mode.
void TwT648::PickUnit()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KEI"), QStringLiteral("kleik"));
}

}   // namespace naturecard
