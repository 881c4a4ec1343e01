#include "modules/hazard/ui/fire/FireSpillWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/fire/SpillFireMethods.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/fire/PoolFireMenus.h"
#include "modules/hazard/ui/fire/SpillWindowParts.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

TMapWindowSettings FireSpillSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("FireSpillWnd");
    settings.Caption = QStringLiteral("Пожар разлития");
    settings.HelpTopic = QStringLiteral("pojar_v_kotlovane.htm");
    settings.StandardsTopic = QStringLiteral("mintr.htm#p0001");
    settings.PrintTemplate = QStringLiteral("heldra_calcsto15.jdbr");
    settings.CuttingNeedsMap = true;
    settings.AngleCaption = QStringLiteral("Угол:");
    settings.ZoneItems = {QStringLiteral("- проекция факела на  местность"),
                          QStringLiteral("- области интенсивности теплового излучения "),
                          QStringLiteral("- изолинии интенсивности теплового излучения")};
    settings.ChartItems = {QStringLiteral("Интенсивность теплового излучения"),
                           QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре"),
                           QStringLiteral("Условная вероятность поражения оборудования тепловым излучением при пожаре")};
    return settings;
}


}   // namespace

TFireSpillWnd::TFireSpillWnd() : TMapCalcWnd(FireSpillSettings(), std::make_unique<TSpillFireMethod>()) {}

TSpillFireMethod& TFireSpillWnd::spillMethod()
{
    return static_cast<TSpillFireMethod&>(MutableMethod());
}

void TFireSpillWnd::BuildPages()
{
    if (ModeComboBox)
        return;
    QWidget* flame = AddPage(QStringLiteral("Расчет параметров"));
    flame->setObjectName(QStringLiteral("TabSheet1"));
    auto* flameForm = static_cast<QFormLayout*>(flame->layout());
    AddEdit(flame, QStringLiteral("G1_1Edit"), QStringLiteral("mж - масса разлившейся жидкости, кг:"), QStringLiteral("G1_1"));
    AddEdit(flame, QStringLiteral("G1_2Edit"), QStringLiteral("ρж - плотность разлившейся жидкости, кг/м3:"), QStringLiteral("G1_2"));
    AddEdit(flame, QStringLiteral("G2_1Edit"), QStringLiteral("Fпод - площадь поддона (обвалования), м2:"), QStringLiteral("G2_1"));
    AddEdit(flame, QStringLiteral("HEdit"), QStringLiteral("h - высота заполнения поддона, м:"), QStringLiteral("H"), true);
    AddEdit(flame, QStringLiteral("GEdit"), QStringLiteral("Fраз - площадь разлива, м2:"), QStringLiteral("G"), true);
    ModeComboBox = new QComboBox(flame);
    ModeComboBox->setObjectName(QStringLiteral("ModeComboBox"));
    ModeComboBox->addItems({QStringLiteral("- при известном r"), QStringLiteral("- при известной площади разлива")});
    connect(ModeComboBox, &QComboBox::activated, this, [this] { ModeChange(); });
    flameForm->addRow(QStringLiteral("Диаметр обвалования (разлива):"), ModeComboBox);
    DiameterFormula = new TMathLabel(flame);
    DiameterFormula->setObjectName(QStringLiteral("DiameterFormula"));
    DiameterFormula->setMinimumHeight(30);
    flameForm->addRow(DiameterFormula);
    RadiusEdit = AddEdit(flame, QStringLiteral("G2_2Edit"), QStringLiteral("где: r - радиус обвалования, м:"), QStringLiteral("G2_2"));
    AddEdit(flame, QStringLiteral("G2Edit"), QStringLiteral("D - диаметр, м:"), QStringLiteral("G2"), true);
    AddEdit(flame, QStringLiteral("C0Edit"), QStringLiteral("w - скорость ветра, м/с:"), QStringLiteral("C0"));
    AddEdit(flame, QStringLiteral("K1Edit"), QStringLiteral("mвыг - массовая скорость выгорания, кг/(м2·с):"), QStringLiteral("K1"));
    AddMenuButton(flame, QStringLiteral("K1Button"),
                  {{BurningRateItem(52), 52},
                   {BurningRateItem(43), 43},
                   {BurningRateItem(56), 56},
                   {BurningRateItem(57), 57},
                   {BurningRateItem(58), 58},
                   {BurningRateItem(59), 59}},
                  [this](int tag) { BurningRateClick(tag); });
    AddEdit(flame, QStringLiteral("K9Edit"), QStringLiteral("ρв - плотность воздуха, кг/м3:"), QStringLiteral("K9"));
    AddEdit(flame, QStringLiteral("K10Edit"), QStringLiteral("ρп - плотность пара, кг/м3:"), QStringLiteral("K10"));
    AddMenuButton(flame, QStringLiteral("K10Button"),
                  {{QStringLiteral("По ГОСТ 30319.3-2015"), 63}, {QStringLiteral("По ГОСТ 30319.2-2015"), 64},
                   {QStringLiteral("Плотность газа, пара при расчетной температуре"), 0}},
                  [this](int tag) { VapourDensityClick(tag); });
    AddEdit(flame, QStringLiteral("K11Edit"), QStringLiteral("Wв - безразмерная скорость ветра:"), QStringLiteral("K11"), true);
    AddEdit(flame, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("θ - угол отклонения пламени от вертикали, °:"),
            QStringLiteral("WIND_DEGREE"), true);
    AddEdit(flame, QStringLiteral("G1Edit"), QStringLiteral("L - длина пламени, м:"), QStringLiteral("G1"), true);

    QWidget* factors = AddPage(QStringLiteral("Угловой коэффициент облученности"));
    factors->setObjectName(QStringLiteral("TabSheet2"));
    AddEdit(factors, QStringLiteral("XEdit"), QStringLiteral("r - расстояние от геометрического центра пожара до облучаемого объекта, м:"),
            QStringLiteral("X"));
    for (const auto& [name, caption, column] :
         {std::tuple{"K2Edit", "h = 2L/D:", "K2"}, {"K3Edit", "S = 2r/D:", "K3"}, {"K4Edit", "A:", "K4"}, {"K5Edit", "B:", "K5"},
          {"K6Edit", "Fv:", "K6"}, {"K7Edit", "Fн:", "K7"}, {"K8Edit", "Fq:", "K8"}})
        AddEdit(factors, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(column), true);
    AddEdit(factors, QStringLiteral("VEdit"), QStringLiteral("Ef - среднеповерхностная плотность теплового излучения пламени, кВт/м2:"),
            QStringLiteral("V"));
    AddMenuButton(factors, QStringLiteral("VButton"), EmissivePowerMenu(), [this](int tag) { EfClick(tag); });
    AddEdit(factors, QStringLiteral("K16Edit"), QStringLiteral("τ - коэффициент пропускания атмосферы:"), QStringLiteral("K16"), true);
    AddEdit(factors, QStringLiteral("QE1Edit"), QStringLiteral("q - интенсивность теплового излучения, кВт/м2:"), QStringLiteral("QE1"),
            true);
    QWidget* range = AddRangeRow(factors, QStringLiteral("Произвести расчет для расстояний r, м:"), "WIND_TEMP", "T", "WIND_SPEED");
    static_cast<QFormLayout*>(factors->layout())->addRow(range);
    Calc01Act = new QAction(QStringLiteral("Вычислить"), this);
    Calc01Act->setObjectName(QStringLiteral("Calc01Act"));
    connect(Calc01Act, &QAction::triggered, this, [this] { Calc01ActExecute(); });
    auto* calc = new QToolButton(factors);
    calc->setDefaultAction(Calc01Act);
    static_cast<QFormLayout*>(factors->layout())->addRow(QString(), calc);

    QWidget* harm = AddPage(QStringLiteral("Вероятности поражения"));
    harm->setObjectName(QStringLiteral("TabSheet3"));
    AddEdit(harm, QStringLiteral("QE1Edit2"), QStringLiteral("q - интенсивность теплового излучения, кВт/м2:"), QStringLiteral("QE1"),
            true);
    AddEdit(harm, QStringLiteral("CL02Edit"), QStringLiteral("tо - характерное время обнаружения пожара, с:"), QStringLiteral("CL02"));
    AddEdit(harm, QStringLiteral("K15Edit"), QStringLiteral("u - скорость движения человека, м/с:"), QStringLiteral("K15"));
    AddHelpButton(harm, 0);
    EquipmentComboBox = new QComboBox(harm);
    EquipmentComboBox->setObjectName(QStringLiteral("EquipmentComboBox"));
    EquipmentComboBox->addItems({QStringLiteral("Резервуар, пороговое воздействие 15 кВт/м2"),
                                 QStringLiteral("Сосуд под давлением, пороговое воздействие 50 кВт/м2")});
    connect(EquipmentComboBox, &QComboBox::activated, this, [this] { ModeChange(); });
    static_cast<QFormLayout*>(harm->layout())->addRow(QStringLiteral("Категория оборудования:"), EquipmentComboBox);
    AddEdit(harm, QStringLiteral("K17Edit"), QStringLiteral("V - объем резервуара/сосуда, м3:"), QStringLiteral("K17"));
    AddHelpButton(harm, 1);

    ChartPage = new QWidget(PageControl);
    ChartPage->setObjectName(QStringLiteral("TabSheet4"));
    auto* chartLayout = new QVBoxLayout(ChartPage);
    chartLayout->addWidget(ChartComboBox);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(300);
    Chart->Series(0)->SeriesColor = Qt::red;
    PageControl->insertTab(PageControl->indexOf(MapPage), ChartPage, QStringLiteral("Диаграммы"));

    // The legend: the flame's colour, its length and its angle to the ground.
    auto* legend = new QWidget(LegendPanel);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(2, 0, 2, 0);
    FireColourPanel = new QLabel(legend);
    FireColourPanel->setObjectName(QStringLiteral("FireColourPanel"));
    FireColourPanel->setFixedSize(24, 16);
    FireColourPanel->setStyleSheet(QStringLiteral("background: red"));
    FireColourPanel->installEventFilter(this);
    legendRow->addWidget(FireColourPanel);
    AddRowEdits(legend, legendRow, {{"LegendG1Edit", "L - Длина (высота) цилиндра пламени, м:", "G1"}});
    legend->findChild<TKVDBEdit*>(QStringLiteral("LegendG1Edit"))->setReadOnly(true);
    legendRow->addWidget(new QLabel(QStringLiteral("θ - угол наклона к горизонту оси цилиндра пламени, °:"), legend));
    AngleToGroundEdit = new QLineEdit(legend);
    AngleToGroundEdit->setObjectName(QStringLiteral("AngleToGroundEdit"));
    AngleToGroundEdit->setReadOnly(true);
    legendRow->addWidget(AngleToGroundEdit);
    static_cast<QVBoxLayout*>(LegendPanel->layout())->addWidget(legend);

    // The substance button beside the substance: its card and its densities.
    auto* substance = new QToolButton(SubstanceLabel->parentWidget());
    substance->setObjectName(QStringLiteral("SubstanceButton"));
    substance->setText(QStringLiteral("..."));
    substance->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(substance);
    connect(menu->addAction(QStringLiteral("Информация о веществе")), &QAction::triggered, this, [this] { InfotemClick(0); });
    connect(menu->addAction(QStringLiteral("Заполнить параметры для расчета")), &QAction::triggered, this,
            [this] { GetSubstanceDensities(); });
    substance->setMenu(menu);
    auto* caption = static_cast<QHBoxLayout*>(SubstanceLabel->parentWidget()->layout());
    caption->insertWidget(caption->indexOf(SubstanceLabel) + 1, substance);

    KVGrid->setMinimumHeight(140);
    SetGridColumns(KVGrid, {{"VAR2", "", "Обозначение на схеме", 20},
                            {"VAR1", "r, м", "", 60},
                            {"VAR4", "коэфф. пропускания", "", 120},
                            {"VAR5", "q(x,y), кВт/м2", "", 120},
                            {"VAR8", "Pr", "", 60},
                            {"VAR3", "Qd, % ", "", 60},
                            {"VAR13", "Pro", "", 60},
                            {"VAR14", "Qdo, % ", "", 60}});
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) { moveGrid(page); });
    // The flame's projection puts the grid back on the view factors' page.
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { moveGrid(1); });
    PrintAct->setText(QStringLiteral("Печать результатов расчета"));
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
    moveGrid(1);
}

void TFireSpillWnd::moveGrid(int page)
{
    if (page < 1 || page > 3 || ZoneComboBox->currentIndex() > 0)
        return;
    QWidget* sheet = PageControl->widget(page);
    KVGrid->setParent(sheet);
    if (auto* form = qobject_cast<QFormLayout*>(sheet->layout()))
        form->addRow(KVGrid);
    else
        static_cast<QBoxLayout*>(sheet->layout())->addWidget(KVGrid);
    KVGrid->show();
}

void TFireSpillWnd::SetMode()
{
    if (Value(QStringLiteral("CL01")) <= 0)
        SetValue(QStringLiteral("CL01"), 1);
    ModeComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    const bool radius = ModeComboBox->currentIndex() == 0;
    static_cast<QFormLayout*>(RadiusEdit->parentWidget()->layout())->setRowVisible(RadiusEdit, radius);
    DiameterFormula->setText(radius ? QStringLiteral("D \\ = \\ 2 \\cdot r \\ , \\ м : ")
                                    : QStringLiteral("D \\ = \\ \\sqrt ( 4 F _раз / \\pi ) \\ , \\ м :  "));
    spillMethod().spill.Equipment = EquipmentComboBox->currentIndex() == 1 ? TEquipmentKind::PressureVessel : TEquipmentKind::Tank;
    AngleToGroundEdit->setText(QString::number(angleToGround(), 'f', 2));
}

void TFireSpillWnd::ModeChange()
{
    SetValue(QStringLiteral("CL01"), ModeComboBox->currentIndex() + 1);
    SetMode();
}

void TFireSpillWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("K9"))->SetAsFloat(1.2754);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
    const QString substance = DM->GetAccidentSubstanceCode(AccidentId);
    SetClassifierFactory(CurKODP);
    for (const auto& [column, parameter] : {std::pair{"G1_2", 908}, {"K10", 312}})
        if (const std::optional<double> density = SubstanceReferenceNumber(substance, QString(), parameter, 107))
            HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsFloat(*density);
}

void TFireSpillWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    TakePipelineMeasures(*HELDRA_INFO, pipelineId);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101);
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_TEMP"))->SetAsFloat(0);
    HELDRA_INFO->FieldByName(QStringLiteral("T"))->SetAsFloat(50);
    // The table's step; the tilt column is a result of the calculation.
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_SPEED"))->SetAsFloat(0.5);
}

void TFireSpillWnd::GetSubstanceDensities()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetClassifierFactory(CurKODP);
    const QString substance = DM->GetAccidentSubstanceCode(AccidentId);
    for (const auto& [column, parameter] : {std::pair{"G1_2", 908}, {"K10", 312}})
        if (const std::optional<double> density = SubstanceReferenceNumber(substance, QString(), parameter, 107))
            SetValue(QLatin1String(column), *density);
}

void TFireSpillWnd::FormatColumns()
{
    for (const auto& [column, format] : {std::pair{"G1_1", "#0.000"}, {"G1_2", "#0.000"}, {"G2_1", "#0.000"}, {"G", "#0.000"},
                                         {"G2_2", "#0.000"}, {"G2", "#0.000"}, {"K1", "#0.000000"}, {"K9", "#0.0000"},
                                         {"K10", "#0.000000"}, {"K11", "#0.000000"}, {"G1", "#0.000"}, {"K4", "#0.000000"},
                                         {"K5", "#0.000000"}, {"K6", "#0.000000"}, {"K7", "#0.000000"}, {"K8", "#0.000000"},
                                         {"K16", "#0.000000"}, {"K15", "#0.0"}, {"K17", "#0.000"}})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
}

void TFireSpillWnd::CalcActExecute()
{
    if (!SaveAll())
        return;
    TMethodRow row = CurrentRow();
    if (const QStringList failed = spillMethod().spill.CheckAllParam(row); !failed.isEmpty()) {
        MessageBox(QStringLiteral("Предупреждение..."), TSpillFire::CheckAllParamText(failed));
        return;
    }
    spillMethod().spill.Calculate(row);
    StoreRow(row);
    ZoneComboBox->setCurrentIndex(0);
    ComboBoxChange(0);
    moveGrid(1);
    ChartComboBox->setCurrentIndex(0);
    PrepareCharts();
    SetMode();
    AddDescriptor();
}

void TFireSpillWnd::Calc01ActExecute()
{
    if (HELDRA_INFO->IsEmpty() || !SaveAll())
        return;
    TMethodRow row = CurrentRow();
    spillMethod().spill.CalcFq(row);
    StoreRow(row);
    DrowZones(true);
}

void TFireSpillWnd::EfClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SaveAll();
    switch (tag) {
    case 3:
        GetFlameEf(QString());
        if (HELDRA_INFO->State() == dsEdit)
            HELDRA_INFO->Post();
        return;
    case 44:
        SetValue(QStringLiteral("V"), PickFromArchive(tag));
        return;
    default:
        break;
    }
    const double ef = EfOfCalculatorItem(this, tag, AccidentId, MethodCode, Value(QStringLiteral("G2")), 0, Value(QStringLiteral("G1")));
    if (ef != 0)
        SetValue(QStringLiteral("V"), ef);
}

void TFireSpillWnd::BurningRateClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 43)
        ShowMixtureNote(this, false);
    SetValue(QStringLiteral("K1"), PickFromArchive(tag));
}

void TFireSpillWnd::VapourDensityClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SaveAll();
    const double density = tag == 0 ? ShowGasDensityCalc(DataSource.get(), 7) : PickFromArchive(tag);
    if (density != 0)
        SetValue(QStringLiteral("K10"), density);
}

double TFireSpillWnd::angleToGround() const
{
    return FlameAngleToGround(Value(QStringLiteral("WIND_DEGREE")));
}

QList<TMapZone> TFireSpillWnd::Zones(int item) const
{
    const double step = Value(QStringLiteral("MAP_STEP"));
    const int perCm = PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX());
    if (item > 0)
        return TiltedTableZones(CurrentRow().Id, angleToGround(), item == 1, 1, step, perCm);
    TMapZone flame;
    flame.B = MetresToMapPixels(Value(QStringLiteral("G2")));
    flame.A = TiltedZoneReach(flame.B, MapPixels(Value(QStringLiteral("G1")), step, perCm), angleToGround());
    flame.Colour = FireColour;
    return {flame};
}

void TFireSpillWnd::DrowZones(bool redraw)
{
    AngleToGroundEdit->setText(QString::number(angleToGround(), 'f', 2));
    TMapCalcWnd::DrowZones(redraw);
}

TMapCalcWnd::TChartItem TFireSpillWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре"), QStringLiteral("Qd, %"),
                QStringLiteral("VAR3")};
    if (item == 2)
        return {QStringLiteral("Условная вероятность поражения оборудования тепловым излучением при пожаре"), QStringLiteral("Qd, %"),
                QStringLiteral("VAR14")};
    return {QStringLiteral("Интенсивность теплового излучения"), QStringLiteral("q, кВт/м2"), QStringLiteral("VAR5")};
}

void TFireSpillWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 8)
        return;
    int fixed = 0;
    for (const int i : {0, 1, 4, 5, 6, 7})
        fixed += columns[i]->Width();
    const int rest = KVGrid->viewport()->width() - fixed;
    // A narrow grid keeps the two columns readable.
    columns[2]->SetWidth(std::max(60, static_cast<int>(std::nearbyint((rest - 16) / 2.0))));
    columns[3]->SetWidth(std::max(60, rest - columns[2]->Width() - 20));
}

QString TFireSpillWnd::PageHelpTopic(int tag) const
{
    return tag == 0 ? QStringLiteral("pr387_20052025.htm#P893") : QStringLiteral("pr387_20052025.htm#P1454");
}

bool TFireSpillWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FireColourPanel && event->type() == QEvent::MouseButtonRelease) {
        const QColor colour = QColorDialog::getColor(FireColour, this);
        if (colour.isValid()) {
            FireColour = colour;
            FireColourPanel->setStyleSheet(QStringLiteral("background: %1").arg(colour.name()));
            DrowZones(true);
        }
        return true;
    }
    return TMapCalcWnd::eventFilter(watched, event);
}

QString TFireSpillWnd::DiameterText() const
{
    const QString sentence =
        Value(QStringLiteral("CL01")) == 2
            ? QStringLiteral("Если известна площадь разлива, диаметр обвалования расчитывается по формуле <b>D=&#8730;(4F<sub>раз</sub>/&#960;)</b>")
            : QStringLiteral("Если известен r-радиус разлива, диаметр обвалования расчитывается по формуле <b>D=2r</b>");
    return QStringLiteral("<html><body><p style=\"margin-top:0\">") + sentence + QStringLiteral("</p></body></html>");
}

void TFireSpillWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetPictureFromField();
    PrintTemplate(Settings().PrintTemplate, {QStringLiteral("_Стр17=") + DiameterText(), QStringLiteral("PID=") + AccidentId,
                                             QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

QString ShowFireSpill(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return RunMapWindow<TFireSpillWnd>(waitForm, methodCode, accidentId, fourth, false, [&](TFireSpillWnd& w) {
        w.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
        w.EquipmentComboBox->setCurrentIndex(0);
        w.SetMode();
        w.ZoneComboBox->setCurrentIndex(0);
        w.ChartComboBox->setCurrentIndex(0);
        w.PrepareCharts();
        w.DrowCompas();
        w.DrowZones(true);
    });
}

}   // namespace heldra
