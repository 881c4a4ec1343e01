#include "modules/hazard/ui/shockwave/GasCloudWnd.h"

#include "modules/hazard/core/shockwave/GasCloudWave.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

#include <QFormLayout>
#include <QLabel>

namespace heldra {

namespace {

TMapWindowSettings gasCloudSettings()
{
    TMapWindowSettings settings =
        ShockWaveMethodSettings(QStringLiteral("RGB05039Form03Wnd"), QStringLiteral("Параметры ВУВ при взрыве облаков ГВС (ТВС)"));
    settings.StandardsTopic = QStringLiteral("0503996.htm#i566955");
    settings.ZoneItems.prepend(QStringLiteral("- радиус облака"));
    settings.ZoneItems.last() += QLatin1Char(' ');
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Длительность фазы сжатия"),
                           QStringLiteral("Импульс фазы сжатия")};
    return settings;
}

}   // namespace

TRGB05039Form03Wnd::TRGB05039Form03Wnd()
    : TShockWaveWnd(gasCloudSettings(), std::make_unique<TGasCloudMethod>())
{
}

void TRGB05039Form03Wnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    auto* form = static_cast<QFormLayout*>(page->layout());
    AddFormula(page, QStringLiteral("V _твс \\ = \\ 2240 x M _т T / ( \\mu C _стх T _о )"), QStringLiteral("Объем облака"));
    AddFormula(page, QStringLiteral("r _o \\ = \\  0.78 ^3  \\sqrt V _твс"), QStringLiteral(", радиус облака:"));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("где: Т - температура окружающей среды, °К"), QStringLiteral("K3"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("Мт - масса исходного топлива, кг"), QStringLiteral("K1"));
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("x - доля массы исходного топлива, переходящего в облако ТВС"),
            QStringLiteral("K2"));
    AddMenuButton(page, QStringLiteral("Sel01Button"), {{QStringLiteral("Выбор из справочника"), 0}},
                  [this](int) { Sel01ActExecute(); });
    AddFormulaEdit(page, QStringLiteral("K4Edit"), QStringLiteral("\\mu "), QStringLiteral("K4"), false,
                   QStringLiteral("- молекулярная масса горючего"));
    AddMenuButton(page, QStringLiteral("Sel03Button"), {{QStringLiteral("Выбор из справочника"), 0}},
                  [this](int) { Sel02ActExecute(); });
    AddEdit(page, QStringLiteral("K5Edit"), QStringLiteral("Сстх - концентрации горючего в стехиометрической смеси, %"),
            QStringLiteral("K5"));
    AddMenuButton(page, QStringLiteral("Sel05Button"),
                  {{QStringLiteral("Стехиометрическая концентрация веществ состоящих из атомов С, Н, О, N, S, Si, Р, F, Cl, Br, J"), 0},
                   {QStringLiteral("Стехиометрическая концентрация прочих веществ"), 1}},
                  [this](int tag) { CCTXClick(tag); });
    auto* reference = new QLabel(QStringLiteral("273"), page);
    reference->setObjectName(QStringLiteral("ToLabel"));
    form->addRow(QStringLiteral("To, °К"), reference);
    AddFormulaEdit(page, QStringLiteral("VEdit"), QStringLiteral("V _твс , \\ м ^3 :"), QStringLiteral("V"), true);
    AddFormulaEdit(page, QStringLiteral("XEdit"), QStringLiteral("r _o , \\ м:"), QStringLiteral("X"), true);
    AddFormula(page, QStringLiteral("Р _дет = 2,586 ( \\gamma _l - 1) q _m"),
               QStringLiteral("В пределах облака ТВС давление на фронте детонационной волны"));
    AddFormulaEdit(page, QStringLiteral("K6Edit"), QStringLiteral("\\gamma _l  "), QStringLiteral("K6"), false,
                   QStringLiteral("- показатель адиабаты исходной смеси"));
    AddMenuButton(page, QStringLiteral("CalcKButton"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { AdiabadClick(tag); });
    AddFormulaEdit(page, QStringLiteral("K7Edit"), QStringLiteral("q _m  "), QStringLiteral("K7"), false,
                   QStringLiteral("- удельная массовая энергия взрыва, кДж/кг"));
    AddFormulaEdit(page, QStringLiteral("K8Edit"), QStringLiteral("q _y  "), QStringLiteral("K8"), false,
                   QStringLiteral("- удельная объемная энергия взрыва, кДж/м"));
    AddFormulaEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("Р _дет , \\ кПа :"), QStringLiteral("QE1"), true);
    AddFormula(page, QStringLiteral("\\Delta Р _дет  \\ = \\ Р _дет \\ - \\ Р _o"),
               QStringLiteral("Избыточное давление на фронте детонационной волны:"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Po - атмосферное давление, кПа"), QStringLiteral("METEO_PPA"));
    AddFormulaEdit(page, QStringLiteral("QE2Edit"), QStringLiteral("\\Delta Р _дет , \\ кПа :"), QStringLiteral("QE2"), true);
    AddFormula(page, QStringLiteral("E \\nu в \\ = \\ 2 \\eta q \\nu V _твс"), QStringLiteral("Энергия взрыва перешедшая в ВУВ:"));
    AddFormula(page, QStringLiteral("\\eta \\ = \\ 1 \\ - \\ (2 P _o / P _дет ) ^(\\gamma _l \\ - \\ 1) / \\gamma _l"),
               QStringLiteral("где:"));
    AddFormulaEdit(page, QStringLiteral("Q0Edit"),
                   QStringLiteral("\\eta \\ - \\ доля \\ полной \\ энергии \\ взрыва, \\ перешедшей \\ в \\ ВУВ :"),
                   QStringLiteral("Q0"), true);
    AddFormulaEdit(page, QStringLiteral("G1Edit"), QStringLiteral("E \\nu в , \\ кДж :"), QStringLiteral("G1"), true);
    AddFormula(page, QStringLiteral("Величины \\ \\Delta P _ф \\ и \\ \\tau _+ \\ расчитываются в зависимости от расстояния"));
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Расчет до удаления от эпицентра, м:"), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом, м"), QStringLiteral("WIND_DEGREE"));

    SetWaveColumns("т+");
    BuildResultPages(QStringLiteral("Диаграммы ВУВ, ВУС"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{QStringLiteral("Расчет масштаба поражения"), QStringLiteral("RGB05039_03.jdbr")},
                   {QStringLiteral("Величины поражающих факторов"), QStringLiteral("BlastMapRS.jdbr")}});
}

void TRGB05039Form03Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101.325);
}

void TRGB05039Form03Wnd::FormatColumns()
{
    QStringList columns{QStringLiteral("P"),  QStringLiteral("H"),   QStringLiteral("G2"),  QStringLiteral("G1"),
                        QStringLiteral("G"),  QStringLiteral("Q0"),  QStringLiteral("QE1"), QStringLiteral("QE2"),
                        QStringLiteral("METEO_PPA")};
    for (int k = 1; k <= 8; ++k)
        columns << QStringLiteral("K%1").arg(k);
    FormatFields(HELDRA_INFO.get(), columns, QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4")}, QStringLiteral("#0.000"));
}

QList<TWaveChart> TRGB05039Form03Wnd::Charts() const
{
    QList<TWaveChart> charts{QuantityChart(QStringLiteral("Избыточное давление"), QStringLiteral("Избыточное давление, Па"), QStringLiteral("VAR4")),
                             QuantityChart(QStringLiteral("Длительность фазы сжатия"), QStringLiteral("Длительность фазы сжатия, c"), QStringLiteral("VAR3")),
                             QuantityChart(QStringLiteral("Импульс фазы сжатия"), QStringLiteral("Импульс фазы сжатия, Па*с"), QStringLiteral("VAR9")),
                             {}};
    return charts + DamageCharts();
}

QList<TWaveRow> TRGB05039Form03Wnd::ComputeRows(TMethodRow& row)
{
    StoreGasCloud(row, GasCloudOf(row));
    return GasCloudRows(row);
}

void TRGB05039Form03Wnd::AfterCalculation()
{
    AddDescriptor();
}

QList<TMapZone> TRGB05039Form03Wnd::Zones(int item) const
{
    if (item != 0)
        return RowZones(item == 1);
    TMapZone cloud;
    cloud.A = cloud.B = MetresToMapPixels(Value(QStringLiteral("X")));
    cloud.Colour = Qt::red;
    cloud.Filled = false;
    return {cloud};
}

QImage TRGB05039Form03Wnd::DescriptorPicture() const
{
    const double radius = Value(QStringLiteral("X"));
    return PictureAround(radius == 0 ? 200 : radius);
}

void TRGB05039Form03Wnd::Sel01ActExecute()
{
    PickReference(QStringLiteral("KLTVS01"), {{QStringLiteral("PARAM1"), QStringLiteral("K2")}});
}

void TRGB05039Form03Wnd::Sel02ActExecute()
{
    PickReference(QStringLiteral("KLTVS02"), {{QStringLiteral("PARAM6"), QStringLiteral("K4")},
                                              {QStringLiteral("PARAM4"), QStringLiteral("K5")},
                                              {QStringLiteral("PARAM3"), QStringLiteral("K6")},
                                              {QStringLiteral("PARAM1"), QStringLiteral("K7")},
                                              {QStringLiteral("PARAM2"), QStringLiteral("K8")}});
}

void TRGB05039Form03Wnd::CCTXClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const double concentration = tag == 0 ? ShowStoichiometricConcentrationExtendedMassCalc(DataSource.get(), 1)
                                          : ShowStoichiometricConcentrationMassCalc(DataSource.get(), 1);
    if (concentration != -1)
        StoreInput(QStringLiteral("K5"), concentration);
}

void TRGB05039Form03Wnd::AdiabadClick(int tag)
{
    StoreInput(QStringLiteral("K6"), PickFromArchive(tag));
}

QString ShowGasCloudShockWaveMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow<TRGB05039Form03Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

}   // namespace heldra
