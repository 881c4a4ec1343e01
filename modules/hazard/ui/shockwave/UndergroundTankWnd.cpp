#include "modules/hazard/ui/shockwave/UndergroundTankWnd.h"

#include "modules/hazard/core/shockwave/UndergroundTank.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"

#include <QFormLayout>
#include <QPushButton>

namespace heldra {

namespace {

TMapWindowSettings tankSettings()
{
    TMapWindowSettings settings = ShockWaveMethodSettings(QStringLiteral("RGB05039Form05Wnd"),
                                                    QStringLiteral("Параметры ВУВ при взрыве ГВС (ТВС) в подземном резервуаре"));
    settings.StandardsTopic = QStringLiteral("0503996.htm#i706874");
    settings.ChartItems = {QStringLiteral("Избыточное давление, кПа")};
    return settings;
}

}   // namespace

TRGB05039Form05Wnd::TRGB05039Form05Wnd()
    : TShockWaveWnd(tankSettings(), std::make_unique<TUndergroundTankMethod>())
{
    HelpAct->setEnabled(false);
}

void TRGB05039Form05Wnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    AddFormula(page, QString(), QStringLiteral("Избыточное давление на фронте ВУВ рассчитывается по эмпирической зависимости:"));
    AddFormula(page, QStringLiteral("\\Delta P _ф (R) \\ = \\ 37.5 \\cdot a _р \\cdot \\rho _стх ^3 \\sqrt B \\cdot [ ^3 \\sqrt V _p / R ] ^2.07"));
    AddFormula(page, QStringLiteral("где, \\ B \\ = \\ ^3 \\ \\sqrt V _p / ( \\Delta h _гр \\ + \\ \\delta _ст \\cdot ( \\rho _ст / \\rho _гр )  )"));
    AddEdit(page, QStringLiteral("VEdit"), QStringLiteral("где: Vр - объем резервуара, м3:"), QStringLiteral("V"));
    AddEdit(page, QStringLiteral("HEdit"), QStringLiteral("Δhгр - толщина слоя грунта, м"), QStringLiteral("H"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("δст - толщина стенок резервуара, м:"), QStringLiteral("K1"));
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("ρгр - плотность грунта, кг/м3:"), QStringLiteral("K2"));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("ρст - плотность стенок, кг/м3:"), QStringLiteral("K3"));
    AddEdit(page, QStringLiteral("K4Edit"), QStringLiteral("αр - эмпирический коэффициент"), QStringLiteral("K4"));
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("NMDButton"));
    connect(help, &QPushButton::clicked, this, [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("0503996.htm#b01")); });
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), help);
    AddEdit(page, QStringLiteral("K5Edit"), QStringLiteral("ρстх - плотность стехиометрической смеси, кг/м3"), QStringLiteral("K5"));
    AddMenuButton(page, QStringLiteral("SelButton"), {{QStringLiteral("Расчитать"), 2}, {QStringLiteral("Выбор из справочника"), 0}},
                  [this](int tag) { SelActExecute(tag); });
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Расчет до максимального удаления, м:"), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом, м"), QStringLiteral("WIND_DEGREE"));

    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60}, {"VAR4", "dP, кПа", "Избыточное давление, кПа", 90}});
    BuildResultPages(QStringLiteral("Диаграммы ВУВ, ВУС"), false);
    AddPrintItems({{QStringLiteral("Печать"), QStringLiteral("RGB05039_05.jdbr")}});
}

void TRGB05039Form05Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("K4"))->SetAsFloat(3.46);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(100);
}

void TRGB05039Form05Wnd::FormatColumns()
{
    QStringList columns{QStringLiteral("P"), QStringLiteral("H"), QStringLiteral("G"), QStringLiteral("G1"), QStringLiteral("G2"),
                        QStringLiteral("Q0"), QStringLiteral("QE1"), QStringLiteral("QE2"), QStringLiteral("METEO_PPA")};
    for (int k = 1; k <= 8; ++k)
        columns << QStringLiteral("K%1").arg(k);
    FormatFields(HELDRA_INFO.get(), columns, QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4")}, QStringLiteral("#0.000"));
}

QList<TWaveChart> TRGB05039Form05Wnd::Charts() const
{
    return {QuantityChart(QStringLiteral("Избыточное давление, кПа"), QStringLiteral("Избыточное давление, кПа"), QStringLiteral("VAR4"))};
}

QList<TWaveRow> TRGB05039Form05Wnd::ComputeRows(TMethodRow& row)
{
    const TUndergroundTankTable table = UndergroundTankRows(row);
    if (table.Broken)
        MessageBox(QStringLiteral("Предупреждение..."), QStringLiteral("Проверьте исходные данные для расчета"));
    return table.Rows;
}

void TRGB05039Form05Wnd::AfterCalculation()
{
    AddDescriptor();
}

QImage TRGB05039Form05Wnd::DescriptorPicture() const
{
    return PictureAround(Value(QStringLiteral("WIND_TEMP")) + 20);
}

void TRGB05039Form05Wnd::SelActExecute(int tag)
{
    if (tag == 0) {
        PickReference(QStringLiteral("KLTVS02"), {{QStringLiteral("PARAM7"), QStringLiteral("K5")}});
    } else if (tag == 2 && !HELDRA_INFO->IsEmpty()) {
        ShowGasDensityCalc(DataSource.get(), 2);
        if (HELDRA_INFO->State() == dsEdit)
            HELDRA_INFO->Post();
    }
}

QString ShowUndergroundTankShockWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow<TRGB05039Form05Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

}   // namespace heldra
