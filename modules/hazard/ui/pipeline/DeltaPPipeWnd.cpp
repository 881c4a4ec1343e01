#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/DeltaPPipe.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace heldra {

namespace {

const QString Caption =
    QStringLiteral("Расчет  воздушной волны сжатия при разрыве магистрального газопровода, трубопровода или емкости под давлением");

TMapWindowSettings deltaPSettings()
{
    TMapWindowSettings settings = ShockWaveSettings(QStringLiteral("DeltaPPipeWnd"), Caption);
    settings.Compass = true;
    settings.SiteTools = true;
    settings.ObjectMap = false;
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#Prilj3");
    settings.ZoneItems = {QStringLiteral("- области избыточного давления"), QStringLiteral("- изолинии избыточного давления")};
    settings.ChartItems = {QStringLiteral("Избыточное давление на фронте волны"), QStringLiteral("Импульс положительной фазы сжатия")};
    return settings;
}

}   // namespace

TDeltaPPipeWnd::TDeltaPPipeWnd()
    : TShockWaveWnd(deltaPSettings(), std::make_unique<TDeltaPPipeMethod>())
{
    KeepRowsOnRefusal = true;
    GridUnderMap = true;
    // No additional information of the pipeline here.
    for (QToolBar* bar : findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)); button && button->text() == QStringLiteral("Доп. инф."))
                action->setVisible(false);
}

QString TDeltaPPipeWnd::PageHelpTopic(int tag) const
{
    switch (tag) {
    case 0:
        return QStringLiteral("gp2233512009.htm#pr07");
    case 1:
        return QStringLiteral("gp2233512009.htm#Prilj3");
    default:
        return QString();
    }
}

void TDeltaPPipeWnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    AddEdit(page, QStringLiteral("PEdit"), QStringLiteral("Pо - давление газа в трубе, кПа:"), QStringLiteral("P"));
    AddEdit(page, QStringLiteral("DEdit"), QStringLiteral("do - внутренний диаметр трубопровода, мм:"), QStringLiteral("D"));
    AddEdit(page, QStringLiteral("XEdit"), QStringLiteral("Lразр - длина разрыва, м:"), QStringLiteral("X"));
    AddMenuButton(page, QStringLiteral("Sel01Button"), {{QStringLiteral("Выбрать из классификатора"), 0}}, [this](int) { SelActExecute(); });
    AddEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("ρо - плотность газа, кг/м3:"), QStringLiteral("QE1"));
    AddEdit(page, QStringLiteral("NEdit"), QStringLiteral("η - коэффициент энергии, затрачиваемый на образование ударной волны:"),
            QStringLiteral("N"));
    AddMenuButton(page, QStringLiteral("Sel02Button"),
                  {{QStringLiteral("0.65 - для слабосвязанных и средних грунтов"), 0}, {QStringLiteral("0.8 - для плотных суглинков и глин"), 1}},
                  [this](int tag) { EtaClick(tag); });
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Pa - атмосферное давление, кПа:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("Rо - радиус трубопровода, м:"), QStringLiteral("Q0"), true);
    AddEdit(page, QStringLiteral("G2_1Edit"), QStringLiteral("k - показатель адиабаты:"), QStringLiteral("G2_1"));
    AddMenuButton(page, QStringLiteral("GetKButton"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { KCalcClick(tag); });
    auto* tnt = new QLineEdit(QStringLiteral("4240000"), page);
    tnt->setObjectName(QStringLiteral("Edit1"));
    tnt->setReadOnly(true);
    static_cast<QFormLayout*>(page->layout())
        ->addRow(QStringLiteral("Qтнт - удельный тепловой эквивалент тротила на единицу массы, Дж/кг:"), tnt);
    AddFormula(page, QStringLiteral("E _г \\ = \\ L _разр \\pi R _o ^2 ( P _o \\ - \\ P _a ) / ( k \\ - \\ 1 )"),
               QStringLiteral("Энергия газа в участке трубопровода:"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("Eг, Дж:"), QStringLiteral("K1"), true);
    AddHelpButton(page, 0);
    AddFormula(page, QStringLiteral("M _г \\ = \\ \\pi / 4 d _o ^2 \\rho _o L _разр"),
               QStringLiteral("Масса газа, образующего первичную ударную волну:"));
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("Mг, кг:"), QStringLiteral("K2"), true);
    AddFormula(page, QStringLiteral("M _тнт \\ = \\ 1,9 \\eta E _г / Q _тнт"), QStringLiteral("Тротиловый эквивалент:"));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("Mтнт, кг:"), QStringLiteral("K3"), true);
    AddFormula(page, QStringLiteral("R^- \\ = \\ R / M _тнт ^1/3 , \\ R^- \\ \\ge \\ 0,25"), QStringLiteral("Приведенное расстояние:"));
    AddFormula(page, QStringLiteral("\\Delta P _ф \\ = \\ 0,084 / R^- \\ + \\ 0,27 / R^- ^2 \\ + \\ 0,7 / R^- ^3"),
               QStringLiteral("Избыточное давление, МПа:"));
    AddHelpButton(page, 1);
    AddFormula(page, QStringLiteral("I _+ \\ = \\ 0,4 M _тнт ^2/3 / R"), QStringLiteral("Импульс, кПа*с:"));
    AddFormula(page, QStringLiteral("\\tau _+ \\ = \\ 0,0015 M _тнт ^1/6 \\sqrt R"), QStringLiteral("Период фазы сжатия, с:"));
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"),
            QStringLiteral("Произвести расчет избыточного давления для расстояний R, м. начиная с:"), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("по:"), QStringLiteral("T"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом:"), QStringLiteral("WIND_DEGREE"));

    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                      {"VAR4", "Изб. давление, МПа", "Избыточное давление на фронте волны, МПа", 90},
                      {"VAR3", "I+, КПа*с", "Импульс положительной фазы сжатия, КПа*с", 70},
                      {"VAR9", "t+, с", "Период положительной фазы сжатия, с", 60}});
    AddDamageColumns();
    BuildResultPages(QStringLiteral("Диаграммы ВУВ, ВУС"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{Caption, QStringLiteral("heldra_calcsto01.jdbr")},
                   // the table keeps megapascals
                   {QStringLiteral("Величины поражающих факторов"), QStringLiteral("BlastMapRS_MPa.jdbr")}});
}

void TDeltaPPipeWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const std::optional<TPipelineObject> pipeline = PipelineObjectOf(pipelineId);
    if (!pipeline)
        return;
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(pipeline->Diameter);
    // The object keeps the pressure in MPa, the window works in kPa.
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsFloat(pipeline->Pressure * 1000);
}

void TDeltaPPipeWnd::MethodRowDefaults()
{
    for (const auto& [column, value] : {std::pair{"METEO_PPA", 101.0}, {"WIND_TEMP", 0.0}, {"T", 50.0}, {"WIND_DEGREE", 0.5}})
        HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsFloat(value);
}

void TDeltaPPipeWnd::FormatColumns()
{
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("D"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("Q0")},
                 QStringLiteral("#0.000"));
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("P"), QStringLiteral("G2_1")}, QStringLiteral("#0.00"));
    FormatFields(HELDRA_ADDONS.get(),
                 {QStringLiteral("VAR13"), QStringLiteral("VAR14"), QStringLiteral("VAR5"), QStringLiteral("VAR10"), QStringLiteral("VAR11")},
                 QStringLiteral("#0.00"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4"), QStringLiteral("VAR3")}, QStringLiteral("#0.00000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR9")}, QStringLiteral("#0.000000"));
}

QList<TWaveChart> TDeltaPPipeWnd::Charts() const
{
    const QStringList& titles = Settings().ChartItems;
    return QList<TWaveChart>{QuantityChart(titles[0], QStringLiteral("dP, МПа"), QStringLiteral("VAR4")),
                             QuantityChart(titles[1], QStringLiteral("I+, КПа*с"), QStringLiteral("VAR3")), {}, {}}
           + DamageCharts();
}

QList<TWaveRow> TDeltaPPipeWnd::ComputeRows(TMethodRow& row)
{
    Method().RecomputeForRisk(row);
    return static_cast<const TDeltaPPipeMethod&>(Method()).Rows(row);
}

QImage TDeltaPPipeWnd::DescriptorPicture() const
{
    const double radius = Value(QStringLiteral("T"));
    return PictureAround(radius == 0 ? 200 : radius);
}

void TDeltaPPipeWnd::SelActExecute()
{
    if (HELDRA_INFO->IsEmpty() || !Libraries.CatShowKl)
        return;
    const QString key = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("STO_LD"), 0, 1, QString(),
                                       QString::number(StoLdStartKey(Value(QStringLiteral("D")))))
                            .trimmed();
    CloseClassifier();
    if (!key.isEmpty())
        StoreInput(QStringLiteral("X"), StoLdRuptureLength(key));
}

void TDeltaPPipeWnd::EtaClick(int tag)
{
    StoreInput(QStringLiteral("N"), tag == 0 ? 0.65 : 0.8);
}

void TDeltaPPipeWnd::KCalcClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The pressure goes to the outside calculators with its mark ";22", unchanged.
    if (Libraries.VuraSetParam)
        Libraries.VuraSetParam("P", (HELDRA_INFO->FieldByName(QStringLiteral("P"))->AsString() + QStringLiteral(";22")).toLatin1().constData());
    StoreInput(QStringLiteral("G2_1"), PickFromArchive(tag));
}

QString ShowDeltaPPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId)
{
    return ShowShockWaveWindow(std::make_unique<TDeltaPPipeWnd>(), waitForm, methodCode, accidentId, QString(), declaredObjectId);
}

int CalcDeltaPPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRiskField(TDeltaPPipeMethod(), accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
