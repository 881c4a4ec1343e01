#include "modules/hazard/ui/releases/UnderWaterWnds.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/releases/UnderwaterOil.h"
#include "modules/hazard/core/releases/UnderwaterSalvo.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

TMapWindowSettings UnderWaterSettings(const QString& name, const QString& caption, const QString& detailOrder)
{
    TMapWindowSettings settings;
    settings.Name = name;
    settings.Caption = caption;
    settings.StandardsTopic = QStringLiteral("underwater.htm");
    settings.ProjectNumber = true;
    settings.SubstanceCaption = QStringLiteral("Опасное хим. вещество:");
    settings.SaveChartCaption = QStringLiteral("Сохранить выбранную диаграмму");
    settings.DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where IDM=:ID order by ") + detailOrder;
    return settings;
}

void SetFormats(TkvIBDataSet& data, std::initializer_list<const char*> columns, const QString& format)
{
    for (const char* column : columns)
        if (auto* field = data.FindField(QLatin1String(column)))
            field->DisplayFormat = format;
}

// The entry's result: the accident, the code and the window's own code of the plain or project kind.
QString UnderWaterResult(const QString& accidentId, int methodCode, int baseCode)
{
    return accidentId + QLatin1Char(';') + QString::number(methodCode) + QLatin1Char(';')
           + QString::number(methodCode > 1000 ? baseCode + 1000 : baseCode);
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// What the two windows share

TUnderWaterWnd::TUnderWaterWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method)
    : TMapCalcWnd(settings, std::move(method))
{
}

void TUnderWaterWnd::buildCommon()
{
    QMenu* substance = AddSubstanceMenu();
    QAction* fill = substance->addAction(QStringLiteral("Заполнить параметры для расчета"));
    fill->setObjectName(QStringLiteral("GetZVParamsAct"));
    connect(fill, &QAction::triggered, this, [this] { GetZVParams(); });
    PrintAct->setText(QStringLiteral("Результаты расчета"));
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    CuttingAct->setEnabled(true);
    auto* caption = new QLabel(QStringLiteral("Процесс распространения ОХВ"), MapPage);
    static_cast<QVBoxLayout*>(MapPage->layout())->insertWidget(0, caption);
    KVGrid->setParent(MapPage);
    static_cast<QVBoxLayout*>(MapPage->layout())->insertWidget(1, KVGrid);
    KVGrid->setMinimumHeight(140);
    KVGrid->show();
}

double TUnderWaterWnd::referenceValue(int parameter) const
{
    SetClassifierFactory(CurKODP);
    return SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId), ReferenceConditionsCold, parameter, 107)
        .value_or(0);
}

void TUnderWaterWnd::PrintActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    QStringList variables{QStringLiteral("PID=") + AccidentId,
                          QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                          QStringLiteral("TTYPE=") + QString::number(MethodCode)};
    variables << extraPrintVariables();
    PrintTemplate(templateName(), variables);
}

// ---------------------------------------------------------------------------------------------
// The salvo release

TUnderWater01Wnd::TUnderWater01Wnd()
    : TUnderWaterWnd(UnderWaterSettings(QStringLiteral("UnderWater01Wnd"),
                                        QStringLiteral("Оценка параметров процесса распространения опасных веществ из подводных "
                                                       "потенциально опасных объектов при залповом выбросе"),
                                        QStringLiteral("var1")),
                     std::make_unique<TSalvoMethod>())
{
}

void TUnderWater01Wnd::BuildPages()
{
    if (RxEdit)
        return;
    MutableSettings().ChartItems = {QStringLiteral("Зависимость концентрации Сх от расстояния Rx"),
                                    QStringLiteral("Зависимость площади загрязнения дна Sx от расстояния Rx"),
                                    QStringLiteral("Время достижения точки Rx")};
    ChartComboBox->clear();
    ChartComboBox->addItems(Settings().ChartItems);
    QWidget* params = AddPage(QStringLiteral("Оценка параметров"));
    params->setObjectName(QStringLiteral("TabSheet1"));
    AddEdit(params, QStringLiteral("MEdit"), QStringLiteral("Mo - количество ОХВ в ППОО, кг:"), QStringLiteral("M"));
    AddEdit(params, QStringLiteral("K1Edit"), QStringLiteral("ПДК - предельно допустимая концентрация ОХВ в морской воде, кг/м3:"),
            QStringLiteral("K1"));
    AddEdit(params, QStringLiteral("K3Edit"), QStringLiteral("ρo - плотность ОХВ, кг/м3:"), QStringLiteral("K3"));
    AddEdit(params, QStringLiteral("K2Edit"), QStringLiteral("Co - начальная концентрация ОХВ в морской воде, кг/м3:"),
            QStringLiteral("K2"));
    AddMenuButton(params, QStringLiteral("Local01SelAct"),
                  {{QStringLiteral("Концентрация в начальный момент времени tо численно равна плотности ОХВ"), 0}},
                  [this](int) { C0ItemClick(); });
    AddEdit(params, QStringLiteral("SFEdit"), QStringLiteral("Sпов - площадь поверхности ОХВ, м2:"), QStringLiteral("SF"));
    AddMenuButton(params, QStringLiteral("Local02SelAct"),
                  {{QStringLiteral("Принимается численно равной площади поверхности ОХВ в момент развала ЗО ППОО"), 1}},
                  [this](int) { SFItemClick(); });
    AddEdit(params, QStringLiteral("K6Edit"), QStringLiteral("K - коэффициент диффузии, м2/с:"), QStringLiteral("K6"));
    AddEdit(params, QStringLiteral("HEdit"), QStringLiteral("h* - глубина акватории, км:"), QStringLiteral("H"));
    AddEdit(params, QStringLiteral("K4Edit"), QStringLiteral("Rк - радиус полусферы, км:"), QStringLiteral("K4"), true);
    AddMenuButton(params, QStringLiteral("Local01CalcAct"), {{QStringLiteral("Расчет параметра"), 0}},
                  [this](int) { Local01CalcActExecute(); });
    AddEdit(params, QStringLiteral("K5Edit"), QStringLiteral("Vк (Vслоя) - объем воды с ОХВ при ПДК, км3:"), QStringLiteral("K5"), true);
    AddEdit(params, QStringLiteral("TGEdit"), QStringLiteral("tк - время наступления равновесных условий, ч:"), QStringLiteral("TG"), true);
    AddEdit(params, QStringLiteral("K7Edit"), QStringLiteral("rк - радиус загрязнения на поверхности, км:"), QStringLiteral("K7"), true);
    AddEdit(params, QStringLiteral("K8Edit"), QStringLiteral("Rк - радиус зоны загрязнения, км:"), QStringLiteral("K8"), true);
    AddEdit(params, QStringLiteral("S1Edit"), QStringLiteral("Sк - площадь загрязненного дна, км2:"), QStringLiteral("S1"), true);

    QWidget* dynamics = AddPage(QStringLiteral("Оценка динамики"));
    dynamics->setObjectName(QStringLiteral("TabSheet2"));
    RxEdit = new QLineEdit(dynamics);
    RxEdit->setObjectName(QStringLiteral("RxEdit"));
    static_cast<QFormLayout*>(dynamics->layout())->addRow(QStringLiteral("Rx > h*/√3, км:"), RxEdit);
    AddEdit(dynamics, QStringLiteral("Z2Edit"), QStringLiteral("Максимальное расстояние, км:"), QStringLiteral("Z2"));
    AddEdit(dynamics, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("Шаг, км:"), QStringLiteral("WIND_DEGREE"));
    static_cast<QFormLayout*>(dynamics->layout())->addRow(ChartComboBox);
    static_cast<QFormLayout*>(dynamics->layout())->addRow(Chart);
    Chart->setMinimumHeight(300);
    Chart->BottomAxis.Title = QStringLiteral("Расстояние, км");
    SetGridColumns(KVGrid, {{"VAR1", "Rx, км", "Расстояние от аварийного ППОО, км", 70},
                            {"VAR8", "Cх, кг/м3", "Концентрация Сх, кг/м3", 70},
                            {"VAR5", "Sx, км2", "Площадь дна, загрязненная ОХВ, км2", 70},
                            {"VAR4", "tx, ч", "Время tх, ч", 70}});
    buildCommon();
}

void TUnderWater01Wnd::FormatColumns()
{
    SetFormats(*HELDRA_INFO, {"M", "H", "K3", "K4", "K2", "K5", "SF", "K7", "K8", "S1", "Z2"}, QStringLiteral("#0.000"));
    SetFormats(*HELDRA_ADDONS, {"VAR3", "VAR5", "VAR10", "VAR11"}, QStringLiteral("#0.000"));
    if (RxEdit)
        ShowRMin();
}

void TUnderWater01Wnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 4)
        return;
    const int width = KVGrid->viewport()->width();
    const int w = std::max(0, (width - 16) / 4);
    for (int i = 0; i < 3; ++i)
        columns[i]->SetWidth(w);
    columns[3]->SetWidth(std::max(0, width - 3 * w - 16));
}

void TUnderWater01Wnd::ShowRMin()
{
    RxEdit->setText(QString::number(DynamicsLowerLimitKm(Value(QStringLiteral("H"))), 'f', 3));
}

void TUnderWater01Wnd::Local01CalcActExecute()
{
    SaveAll();
    const QStringList failed = CheckSalvoInputs(SalvoInputsOf(CurrentRow()), TSalvoCheck::Radius);
    if (!failed.isEmpty()) {
        MessageBox(QStringLiteral("Предупреждение..."), CheckFailureText(failed));
        return;
    }
    TMethodRow row = CurrentRow();
    const double radius = HemisphereRadiusKm(row.Value(QStringLiteral("M")), row.Value(QStringLiteral("K1")));
    row.Set(QStringLiteral("K4"), radius);
    row.Set(QStringLiteral("CL04"), row.Value(QStringLiteral("H")) < radius ? 1 : 0);
    StoreRow(row);
}

void TUnderWater01Wnd::CalcActExecute()
{
    SaveAll();
    if (!CheckAllParam())
        return;
    TMethodRow row = CurrentRow();
    const TSalvoInputs inputs = SalvoInputsOf(row);
    StoreSalvoResult(row, SalvoRelease(inputs));
    // The principal results stay even when the range of the dynamics is refused.
    const QStringList failed = CheckSalvoInputs(inputs, TSalvoCheck::Dynamics);
    if (failed.isEmpty())
        WriteSalvoDynamics(row.Id, SalvoDynamics(inputs));
    StoreRow(row);
    if (!failed.isEmpty())
        MessageBox(QStringLiteral("Предупреждение..."), CheckFailureText(failed));
    ShowRMin();
    ResizeColumns();
    PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void TUnderWater01Wnd::GetZVParams()
{
    if (HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString().isEmpty())
        return;
    TMethodRow row = CurrentRow();
    const double density = referenceValue(308);
    row.Set(QStringLiteral("K3"), density);
    row.Set(QStringLiteral("K2"), density);
    row.Set(QStringLiteral("K1"), referenceValue(49));
    CloseClassifier();
    StoreRow(row);
}

void TUnderWater01Wnd::C0ItemClick()
{
    SetValue(QStringLiteral("K2"), Value(QStringLiteral("K3")));
}

void TUnderWater01Wnd::SFItemClick()
{
    const TSalvoInputs inputs = SalvoInputsOf(CurrentRow());
    if (inputs.Mass == 0 || inputs.Density == 0) {
        QStringList lines;
        if (inputs.Mass == 0)
            lines << QStringLiteral("- не указано количество ОХВ в ППОО");
        if (inputs.Density == 0)
            lines << QStringLiteral("- не указана плотность ОХВ");
        MessageBox(QStringLiteral("Предупреждение..."), CheckFailureText(lines));
        return;
    }
    SetValue(QStringLiteral("SF"), SphereSurface(inputs.Mass, inputs.Density));
}

QList<TMapZone> TUnderWater01Wnd::Zones(int) const
{
    QList<TMapZone> zones;
    for (const auto& [column, colour] : {std::pair{"K8", QColor(Qt::red)}, {"K7", QColor(Qt::blue)}}) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(Value(QLatin1String(column)) * 1000);
        zone.Colour = colour;
        zone.Filled = false;
        if (zone.A != 0)
            zones << zone;
    }
    return zones;
}

TMapCalcWnd::TChartItem TUnderWater01Wnd::ChartItem(int item) const
{
    if (item == 1)
        return {Settings().ChartItems.value(1), QStringLiteral("Площадь дна акватории, загрязненной ОХВ, км2"), {}, QStringLiteral("VAR5")};
    if (item == 2)
        return {Settings().ChartItems.value(2), QStringLiteral("Время достижения искомой концентрации Сх на удалении Rx"), {},
                QStringLiteral("VAR4")};
    return {Settings().ChartItems.value(0), QStringLiteral("Концентрация ОХВ, кг/м3"), QStringLiteral("VAR8")};
}

QString TUnderWater01Wnd::templateName() const
{
    return Value(QStringLiteral("CL04")) == 1 ? QStringLiteral("heldra_underW02.jdbr") : QStringLiteral("heldra_underW01.jdbr");
}

QStringList TUnderWater01Wnd::extraPrintVariables() const
{
    return {QStringLiteral("_Стр17=") + RxEdit->text()};
}

// ---------------------------------------------------------------------------------------------
// The oil spreading

TUnderWater02Wnd::TUnderWater02Wnd()
    : TUnderWaterWnd(UnderWaterSettings(QStringLiteral("UnderWater02Wnd"),
                                        QStringLiteral("Оценка опасности распространения нефти и нефтепродуктов из ППОО"),
                                        QStringLiteral("var4")),
                     std::make_unique<TOilSpreadingMethod>())
{
}

void TUnderWater02Wnd::BuildPages()
{
    if (findChild<QWidget*>(QStringLiteral("OilPage")))
        return;
    MutableSettings().ChartItems = {QStringLiteral("Rн - радиус нефтяной пленки"), QStringLiteral("Sн - площадь нефтяной пленки")};
    ChartComboBox->clear();
    ChartComboBox->addItems(Settings().ChartItems);
    QWidget* oil = AddPage(QStringLiteral("Оценка опасности"));
    oil->setObjectName(QStringLiteral("OilPage"));
    AddEdit(oil, QStringLiteral("K3Edit"), QStringLiteral("ρн - плотность нефти, кг/м3:"), QStringLiteral("K3"));
    AddEdit(oil, QStringLiteral("K2Edit"), QStringLiteral("ρв - плотность воды в акватории, кг/м3:"), QStringLiteral("K2"));
    AddEdit(oil, QStringLiteral("VEdit"), QStringLiteral("Vн - объем нефти, м3:"), QStringLiteral("V"));
    AddEdit(oil, QStringLiteral("K1Edit"), QStringLiteral("ν - кинематический коэффициент вязкости воды, м2/с:"), QStringLiteral("K1"));
    AddEdit(oil, QStringLiteral("K4Edit"), QStringLiteral("υв - скорость ветра, м/с:"), QStringLiteral("K4"));
    AddEdit(oil, QStringLiteral("K5Edit"), QStringLiteral("υн = 0.05·υв - скорость пятна, м/с:"), QStringLiteral("K5"), true);
    AddEdit(oil, QStringLiteral("SFEdit"), QStringLiteral("λ = (ρв - ρн)/ρв:"), QStringLiteral("SF"), true);
    AddEdit(oil, QStringLiteral("K7Edit"), QStringLiteral("Vемк = 1.8·Vн - объем емкостей для сбора эмульсии, м3:"),
            QStringLiteral("K7"), true);
    auto* gravity = new QLineEdit(QStringLiteral("9.81"), oil);
    gravity->setObjectName(QStringLiteral("GravityEdit"));
    gravity->setReadOnly(true);
    static_cast<QFormLayout*>(oil->layout())->addRow(QStringLiteral("g - ускорение свободного падения, м/с2:"), gravity);
    AddEdit(oil, QStringLiteral("Z2Edit"), QStringLiteral("Предел расчета по времени, с:"), QStringLiteral("Z2"));
    AddEdit(oil, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("Шаг расчета, с:"), QStringLiteral("WIND_DEGREE"));
    AddEdit(oil, QStringLiteral("S1Edit"), QStringLiteral("Rн max - наибольший радиус пленки, м:"), QStringLiteral("S1"), true);
    static_cast<QFormLayout*>(oil->layout())->addRow(ChartComboBox);
    static_cast<QFormLayout*>(oil->layout())->addRow(Chart);
    Chart->setMinimumHeight(300);
    Chart->BottomAxis.Title = QStringLiteral("Время, с");
    for (int i = 0; i < 2; ++i)
        Chart->Series(i)->XValuesSource = QStringLiteral("VAR4");
    SetGridColumns(KVGrid, {{"VAR4", "t, сек", "Время t, сек", 70},
                            {"VAR9", "Rн, м", "Радиус пленки, м", 70},
                            {"VAR8", "Sн, м2", "Площвдь пятна, м2", 70}});
    buildCommon();
}

void TUnderWater02Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("Z2"))->SetAsFloat(3600);
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsFloat(60);
}

void TUnderWater02Wnd::FormatColumns()
{
    SetFormats(*HELDRA_INFO, {"K3", "K2", "V", "K4", "K5", "S1", "K7", "K8"}, QStringLiteral("#0.000"));
    SetFormats(*HELDRA_INFO, {"SF"}, QStringLiteral("#0.000000"));
    SetFormats(*HELDRA_INFO, {"Z2", "WIND_DEGREE"}, QStringLiteral("#0"));
    SetFormats(*HELDRA_ADDONS, {"VAR4"}, QStringLiteral("#0.0"));
    SetFormats(*HELDRA_ADDONS, {"VAR9", "VAR8"}, QStringLiteral("#0.000"));
}

void TUnderWater02Wnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 3)
        return;
    const int width = KVGrid->viewport()->width();
    const int w = std::max(0, (width - 15) / 3);
    columns[0]->SetWidth(w);
    columns[1]->SetWidth(w);
    columns[2]->SetWidth(std::max(0, width - 2 * w - 15));
}

void TUnderWater02Wnd::CalcActExecute()
{
    SaveAll();
    if (!CheckAllParam())
        return;
    TMethodRow row = CurrentRow();
    const TOilSpreading spreading = OilSpreading(OilInputsOf(row));
    StoreOilResult(row, spreading.Result);
    WriteOilSpreading(row.Id, spreading.Rows);
    StoreRow(row);
    ResizeColumns();
    PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void TUnderWater02Wnd::GetZVParams()
{
    if (HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString().isEmpty())
        return;
    TMethodRow row = CurrentRow();
    row.Set(QStringLiteral("K3"), referenceValue(308));
    CloseClassifier();
    StoreRow(row);
}

QList<TMapZone> TUnderWater02Wnd::Zones(int) const
{
    TMapZone zone;
    zone.A = zone.B = MetresToMapPixels(Value(QStringLiteral("S1")));
    zone.Colour = Qt::red;
    zone.Filled = false;
    if (zone.A == 0)
        return {};
    return {zone};
}

TMapCalcWnd::TChartItem TUnderWater02Wnd::ChartItem(int item) const
{
    if (item == 1)
        return {Settings().ChartItems.value(1), QStringLiteral("Площадь, покрытая нефтяной пленкой, м2"), {}, QStringLiteral("VAR8")};
    return {Settings().ChartItems.value(0), QStringLiteral("Радиус нефтяной пленки на поверхности, м"), QStringLiteral("VAR9")};
}

// ---------------------------------------------------------------------------------------------
// Entries

QString ShowUnderWater01Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    const QString id = RunMapWindow<TUnderWater01Wnd>(waitForm, methodCode, accidentId, fourth, false, [&](TUnderWater01Wnd& w) {
        w.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
        w.PageControl->setCurrentIndex(0);
        w.DrowZones(false);
    });
    return UnderWaterResult(id, methodCode, 204);
}

QString ShowUnderWater02Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    const QString id = RunMapWindow<TUnderWater02Wnd>(waitForm, methodCode, accidentId, fourth, false, [&](TUnderWater02Wnd& w) {
        w.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
        w.DrowZones(false);
    });
    return UnderWaterResult(id, methodCode, 205);
}

void RegisterUnderWaterEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowUnderWater01Window"), MapShowEntry<ShowUnderWater01Window>());
    RegisterWindowEntry(QStringLiteral("ShowUnderWater02Window"), MapShowEntry<ShowUnderWater02Window>());
}

}   // namespace heldra
