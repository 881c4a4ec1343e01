/*
 * Edits the gas data and component shares of a candle calculation, computes its emissions and
 * stores them. Inputs live in the calculation's row, while shares go to DISPCANDLEZV as soon as
 * they are entered. Calculate reads both back, passes them to CalculateCandle and writes the
 * results to the row, the component table and the pollutant list.
 */
#include "modules/methods/ui/DispCandleForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodReports.h"

#include <QGridLayout>
#include <QGroupBox>

namespace methodbook {

namespace {

// Serves both as the method number given to the base form and as the TASK that selects the
// components.
constexpr int CandleMethod = 61;

}   // namespace

TDispCandleForm::TDispCandleForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(CandleMethod, list, calculationId, QStringLiteral("Выбросы от рассеивания ПНГ на свечах рассеивания"),
                     QStringLiteral("DISPCANDLE"), QStringLiteral("fakel"))
{
    auto* gas = new QGroupBox(QStringLiteral("Свеча рассеивания"), this);
    auto* grid = new QGridLayout(gas);
    AddEdit(grid, 0, QStringLiteral("Объем газа, тыс.м3/год"), QStringLiteral("V"));
    AddEdit(grid, 1, QStringLiteral("Время работы источника, ч/год"), QStringLiteral("T"));
    AddEdit(grid, 2, QStringLiteral("Плотность газа, кг/м3"), QStringLiteral("RHO"));
    Body->addWidget(gas);
    Components = new TValueTable({QStringLiteral("Вещество"), QStringLiteral("Доля,%")}, this);
    Components->setObjectName(QStringLiteral("Components"));
    Body->addWidget(Components, 1);
    OpenRow([] {});
    Row->PostAfterEdit = true;
    // The table is filled before OnValue is attached, so loading the shares does not write them
    // back.
    Components->Fill(componentRows(), QStringLiteral("KOD"), {QStringLiteral("TITLE")}, QStringLiteral("V"));
    Components->OnValue = [this](const QVariant& kod, double share) { Guarded([&] { SetShare(kod.toInt(), share); }); };
    RefreshControls();
}

std::vector<QVariantMap> TDispCandleForm::componentRows() const
{
    // The left join keeps components with no stored share; their V is null and becomes 0.0 in
    // Calculate. A null FORM adds nothing to the title, while "CH4" adds " (CH4)".
    return QueryRows(QStringLiteral("select L.KOD, L.NAME || coalesce(' (' || L.FORM || ')', '') as TITLE, L.PLOT, Z.V "
                                    "from SPRFUELLINK L left join DISPCANDLEZV Z on Z.KOD = L.KOD and Z.ID = :ID "
                                    "where L.TASK = :TASK order by L.NUM, L.KOD"),
                     {QVariant::fromValue<qlonglong>(CalculationId()), CandleMethod});
}

void TDispCandleForm::SetShare(int kod, double share)
{
    // For an existing row only V changes; C, M and G stay as the last Calculate left them.
    DM->ExecSQL(QStringLiteral("update or insert into DISPCANDLEZV (ID, KOD, V) values (:ID, :KOD, :V) matching (ID, KOD)"),
                {QVariant::fromValue<qlonglong>(CalculationId()), kod, share});
}

bool TDispCandleForm::CanCalculate() const { return Row->Active(); }

void TDispCandleForm::Calculate()
{
    TakeTypedValues();
    PostRow();
    // Earlier pollutants are removed first, so calculating twice does not list them twice.
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    std::vector<TCandleComponent> components;
    for (const QVariantMap& row : componentRows())
        components.push_back({row.value(QStringLiteral("KOD")).toInt(), row.value(QStringLiteral("V")).toDouble(),
                              row.value(QStringLiteral("PLOT")).toDouble()});
    const TCandleResult result = CalculateCandle(InputRow(), components);
    ApplyRowChanges(result.RowChanges);
    PostRow();
    // C, M and G are taken from the same vector that was passed to CalculateCandle. Every listed
    // component gets a row here, even one whose share was never entered, with V = 0.
    for (const TCandleComponent& c : components)
        DM->ExecSQL(QStringLiteral("update or insert into DISPCANDLEZV (ID, KOD, V, C, M, G) values (:ID, :KOD, :V, :C, :M, :G) "
                                   "matching (ID, KOD)"),
                    {QVariant::fromValue<qlonglong>(CalculationId()), c.Kod, c.Share, c.C, c.M, c.G});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TDispCandleForm::PrintResults()
{
    // Only the id is passed, as "ID=25" for calculation 25, so no figures from the window reach
    // the report directly.
    JReportShowList(QStringLiteral("DispCandleMet.jdbr"), {{QStringLiteral("ID=%1").arg(CalculationId()), nullptr}});
}

}   // namespace methodbook
