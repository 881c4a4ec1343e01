#include "modules/hazard/ui/shockwave/DetonationWnd.h"

#include "modules/hazard/core/shockwave/DetonationWave.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

namespace heldra {

namespace {

TMapWindowSettings detonationSettings()
{
    TMapWindowSettings settings = ShockWaveMethodSettings(
        QStringLiteral("RGB05039Form02Wnd"), QStringLiteral("Параметры воздушной ударной волны при детонации взрывчатых веществ"));
    settings.StandardsTopic = QStringLiteral("0503996.htm#i267213");
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Импульс фазы сжатия"),
                           QStringLiteral("Длительность фазы сжатия")};
    return settings;
}

}   // namespace

TRGB05039Form02Wnd::TRGB05039Form02Wnd()
    : TShockWaveWnd(detonationSettings(), std::make_unique<TDetonationMethod>())
{
}

void TRGB05039Form02Wnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("- атмосферное давление, кПа:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("ε - доля энергии взрыва, расходуемая на образование воронки"),
            QStringLiteral("K1"), true);
    AddMenuButton(page, QStringLiteral("EpsilonButton"),
                  {{QStringLiteral("0,05 - для скальных грунтов "), 5}, {QStringLiteral("0,2 - для мягких грунтов"), 20},
                   {QStringLiteral("0 - при консервативных оценках"), 0}},
                  [this](int tag) { EpsilonClick(tag / 100.0); });
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("a - коэффициент эквивалентности ВВ"), QStringLiteral("K2"));
    AddMenuButton(page, QStringLiteral("Sel02Button"), {{QStringLiteral("Выбор из справочника"), 0}},
                  [this](int) { Sel02ActExecute(); });
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("Мвв - масса взрывчатого вещества, кг"), QStringLiteral("K3"));
    AddMenuButton(page, QStringLiteral("MassButton"),
                  MassMenuItems({2, 3, 4, 0, 1, 7, 8, 9, -1}),
                  [this](int tag) { MassClick(tag); });
    AddEdit(page, QStringLiteral("TGEdit"), QStringLiteral("Расчет от:"), QStringLiteral("TG"));
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("до, м:"), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом, м"), QStringLiteral("WIND_DEGREE"));
    AddFormula(page, QStringLiteral("R^- \\ = \\ R / ^3 \\sqrt Q _эф"), QStringLiteral("Приведенное расстояние, м * кг-1/3 :"));
    AddFormula(page, QStringLiteral("Q _эф \\ = \\ (1 - \\varepsilon ) \\cdot a \\cdot M _вв"),
               QStringLiteral("где эффективная масса ВВ:"));
    AddFormula(page, QString(), QStringLiteral("Избыточное давление на фронте ВУВ определяется по формулам: "));
    AddFormula(page, QStringLiteral("\\Delta P \\ = \\ 100 (0,92 + (3,5 + 10,6 / R^- ) / R^- ) / R^-"),
               QStringLiteral("I. Для расстояний 1,2  <= R < 17,8 м*кг-1/3"));
    AddFormula(page, QStringLiteral("\\Delta P \\ = \\ 420 R^- ^-1,45"), QStringLiteral("II. Для расстояний 17,8 <= R < 1000 м*кг-1/3"));
    AddFormula(page, QString(), QStringLiteral("Длительность фазы сжатия ВУВ равна "));
    AddFormula(page, QStringLiteral("\\tau _+ \\ = \\ 1,7 \\cdot ^3 \\sqrt Q _эф \\cdot \\sqrt R^-"),
               QStringLiteral("I. Для расстояний 1,2  <= R < 10,0 м*кг-1/3"));
    AddFormula(page, QStringLiteral("\\tau _+ \\ = \\ 6,594 \\cdot ^3 \\sqrt Q _эф \\cdot (lg 0,4 R^- )^0,4"),
               QStringLiteral("II. Для расстояний 10,0 <= R < 1000 м*кг-1/3"));
    AddFormula(page, QStringLiteral("i _+ \\ = \\ 350 \\cdot ^3 \\sqrt Q _эф / R^-"),
               QStringLiteral("Удельный импульс фазы сжатия в интервале расстояний  1,2 <= R < 1000 м*кг-1/3"));

    SetWaveColumns("т+, мс");
    BuildResultPages(QStringLiteral("Диаграммы ВУВ,ВУС"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{QStringLiteral("Расчет масштаба поражения"), QStringLiteral("RGB05039_02.jdbr")},
                   {QStringLiteral("Величины поражающих факторов"), QStringLiteral("BlastMapRS.jdbr")}});
}

void TRGB05039Form02Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101.325);
}

void TRGB05039Form02Wnd::FormatColumns()
{
    FormatFields(HELDRA_INFO.get(),
                 {QStringLiteral("P"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
                  QStringLiteral("K5"), QStringLiteral("K6"), QStringLiteral("K7"), QStringLiteral("H"), QStringLiteral("G"),
                  QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("Q0"), QStringLiteral("METEO_PPA")},
                 QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4")}, QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(),
                 {QStringLiteral("VAR13"), QStringLiteral("VAR14"), QStringLiteral("VAR5"), QStringLiteral("VAR10"),
                  QStringLiteral("VAR11")},
                 QStringLiteral("#0.00"));
}

QList<TWaveChart> TRGB05039Form02Wnd::Charts() const
{
    QList<TWaveChart> charts{QuantityChart(QStringLiteral("Избыточное давление"), QStringLiteral("Избыточное давление, Па"), QStringLiteral("VAR4")),
                             QuantityChart(QStringLiteral("Импульс фазы сжатия"), QStringLiteral("Импульс фазы сжатия, Па*с"), QStringLiteral("VAR9")),
                             QuantityChart(QStringLiteral("Длительность фазы сжатия"), QStringLiteral("Длительность фазы сжатия, c"), QStringLiteral("VAR3")),
                             {}};
    return charts + DamageCharts();
}

QList<TWaveRow> TRGB05039Form02Wnd::ComputeRows(TMethodRow& row)
{
    return DetonationRows(row);
}

void TRGB05039Form02Wnd::EpsilonClick(double epsilon)
{
    StoreInput(QStringLiteral("K1"), epsilon);
}

void TRGB05039Form02Wnd::Sel02ActExecute()
{
    PickReference(QStringLiteral("KLVVPARAMS"), {{QStringLiteral("PARAM1"), QStringLiteral("K2")}});
}

void TRGB05039Form02Wnd::MassClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const double mass = tag < 0 ? PickFromArchive(0)
                                : CalculateMassOfItem(tag, DataSource.get(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                                                      AccidentId, MethodCode);
    if (HELDRA_INFO->State() == dsEdit)
        HELDRA_INFO->Post();
    if (mass > 0)
        StoreInput(QStringLiteral("K3"), mass);
}

QString ShowDetonationShockWaveMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow<TRGB05039Form02Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

int CalcDetonationShockWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                     double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunDetonationRiskField(methodCode, accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
