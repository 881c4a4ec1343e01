// The list of air-emission calculations and the rows of one calculation on the embedded database.
#include "AirEmissionFixture.h"

#include "modules/hazard/core/airemission/AirCalcList.h"
#include "modules/hazard/core/airemission/AirCalcRecords.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"

#include "platform/text/Exception.h"

using namespace heldra;

// Drives the calculation list and the rows of one calculation directly against the database, with
// no window in between. The list tests pass a method code and a source number and read back the
// HELDRA_AIR and HELDRA_FAILURE rows that come of it. The calculation tests start from a
// HELDRA_FAILURE row, let Open add its main row in HELDRA_INFO, then compute, transfer to
// CALC_POLLUTANT and save. Results are read with plain SQL through the shared DM, so the tests see
// what was stored and not only what the objects hold.
class AirEmissionRecords : public AirEmissionFixture
{
protected:
    static QString Value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(AirEmissionRecords, MethodCaptionsAndMenu)
{
    // Method codes are offset from the HELDRA_METODICS ids by 999: 1139 - 999 gives row 140, and
    // in the menu row 141 comes back as code 1140.
    EXPECT_EQ(AirMethodCaption(1139), QStringLiteral("Выбросы через неплотности (РД 1)"));
    EXPECT_EQ(AirMethodCaption(140), QStringLiteral("Утечки и розлив (РД 2)"));   // a code below 999: code + 1
    EXPECT_EQ(AirMethodCaption(-1), QStringLiteral("Расчетная методика"));
    const std::vector<TAirMethodItem> menu = AirMethodMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[1].Caption, QStringLiteral("Утечки и розлив"));
    EXPECT_EQ(menu[1].Code, 1140);
}

TEST_F(AirEmissionRecords, TheListMakesTheSourceAndKeepsCalculationsBehindASavedOne)
{
    TAirCalcList list;
    list.Open(1142, QString(), QString());
    // With neither an id nor a source number there is nothing to make a source from, so the list
    // stays empty and Append has no parent row to attach to.
    EXPECT_TRUE(list.Sources.IsEmpty());
    EXPECT_THROW(list.Calculations.Append(), EAbort);   // no saved source yet
    EXPECT_NE(list.Calculations.State(), dsInsert);

    list.Open(1142, QString(), QStringLiteral("5"));
    ASSERT_EQ(list.Sources.RecordCount(), 1);
    // YEAR_ of HELDRA_AIR holds the method code here, not a year, while NKIZ is taken from the
    // inventory row of source 5. The query has no condition, so it counts on this source being the
    // row it meets.
    EXPECT_EQ(Value(QStringLiteral("select YEAR_ || ';' || NIZ || ';' || NKIZ || ';' || KODP from HELDRA_AIR")),
              QStringLiteral("1142;5;Насосная;0000001"));

    list.Calculations.Append();
    list.Calculations.FieldByName(QStringLiteral("COUNT_NMB"))->SetAsInteger(3);
    list.Calculations.Post();
    const std::vector<TAllocationSource> places = list.AllocationSources();
    ASSERT_EQ(places.size(), 3u);
    // The calculation is already posted, and the choice must still reach the table: ADD_ID takes
    // the B0101 id 7003, PLACE its number and name joined by a space.
    list.SetAllocationSource(places[2]);
    const QString id = list.Calculations.FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ADD_ID || ';' || PLACE || ';' || IDM from HELDRA_FAILURE where ID=?"), {id}),
              QStringLiteral("7003;3 Фланец;") + list.Sources.FieldByName(QStringLiteral("ID"))->AsString());

    // Opened again the list finds the source and, by its allocation source, the calculation.
    list.Open(1142, QString(), QStringLiteral("5"));
    EXPECT_EQ(list.Sources.RecordCount(), 1);
    EXPECT_EQ(list.Calculations.RecordCount(), 1);
    EXPECT_TRUE(list.HasCalculation(id));
    EXPECT_FALSE(list.HasCalculation(QStringLiteral("404")));
    list.Open(1142, QStringLiteral("404"), QString());
    EXPECT_TRUE(list.Calculations.IsEmpty());
}

TEST_F(AirEmissionRecords, ACalculationComputesTransfersAndMarksItsMethod)
{
    const QString calculation = NewCalculation();
    const TLeakSpillMethod method;
    TAirCalcRecords records(method);
    records.Open(calculation);
    EXPECT_EQ(records.Mode(), 1);
    EXPECT_EQ(records.Basis(), 1);
    // Opening a calculation without a main row makes one, told from the pollutant rows by CL05 =
    // 99.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PKIND || ';' || cast(CL05 as integer) from HELDRA_INFO where IDM=?"), {calculation}),
              QStringLiteral("1140;99"));

    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, double>>{
             {"SF", 2}, {"V", 3.5}, {"Z1", 8}, {"Z2", 250}})
        records.SetMainValue(name, value);
    // The two classifiers number benzene differently, 602 and 0154; their rows share the name and
    // the CAS number.
    EXPECT_EQ(TAirCalcRecords::SubstanceCodeOf(QStringLiteral("602")), QStringLiteral("0154"));
    records.AddPollutant(QStringLiteral("602"), TAirCalcRecords::PollutantName(QStringLiteral("602")),
                         QStringLiteral("0154"), 78, 100);
    records.Pollutants.Edit();
    records.Pollutants.FieldByName(QStringLiteral("K1"))->SetAsFloat(1);
    // The edit of benzene is still open here, and its K1 has to survive adding the next row.
    // Xylene has zero mass, pressure and share, so it adds nothing to the total of 1.
    records.AddPollutant(QStringLiteral("616"), QStringLiteral("Ксилол"), QString(), 0, 0);
    records.CalculateAll();
    EXPECT_EQ(records.TotalText(), QStringLiteral("Итого Yi, мольн. д.: 1.000000"));

    ASSERT_TRUE(records.Transfer());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CALC_POLLUTANT where ID=?"), {calculation.toLongLong()}),
              QStringLiteral("2"));
    const QVariantList benzene = DM->GetRows(QStringLiteral("select SS, SY from CALC_POLLUTANT where CODE=602")).at(0);
    // SS is in grams per second and SY in tonnes per year: 0.822 · 3600 · 8 · 250 / 10⁶ = 5.92.
    EXPECT_NEAR(benzene.value(0).toDouble(), 0.822, 0.0005);
    EXPECT_NEAR(benzene.value(1).toDouble(), 5.92, 0.005);

    // Xylene was added last, so Last puts the cursor on it before the delete. A transfer that only
    // appended would leave 602 listed twice.
    records.Pollutants.Last();
    records.Pollutants.Delete();
    ASSERT_TRUE(records.Transfer());   // the second transfer replaces the first
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(CODE) from CALC_POLLUTANT where ID=?"), {calculation.toLongLong()}),
              QStringLiteral("602"));

    EXPECT_EQ(records.PrintVariables(),
              (QStringList{QStringLiteral("_Источник=1 Насос"), QStringLiteral("_НомерРасчета=1"),
                           QStringLiteral("_ВремяРаботы=8 часов в сутки, 250 суток в год"), QStringLiteral("PID=") + calculation}));
    // In basis 1 Z1 is hours a day and Z2 days a year; in basis 2 Z1 alone is the hours of the
    // whole year.
    records.SetBasis(2);
    records.SetMainValue("Z1", 8760);
    EXPECT_TRUE(records.PrintVariables().contains(QStringLiteral("_ВремяРаботы=8760 часов в год")));

    records.SaveAll();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {calculation}),
              QStringLiteral("1140"));

    // Opened again, the main row is found, not made twice.
    TAirCalcRecords again(method);
    again.Open(calculation);
    EXPECT_EQ(again.Basis(), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM=? and CL05=99"), {calculation}),
              QStringLiteral("1"));
}

TEST_F(AirEmissionRecords, NoTransferWithoutASourceNumber)
{
    const QString source = DM->NewId(), calculation = DM->NewId();
    // NIZ 0 stands for a source with no number: Transfer has to refuse and write no rows, even
    // though a pollutant is present.
    DM->ExecSql(QStringLiteral("insert into HELDRA_AIR (ID, KODP, YEAR_, NIZ) values (?, '0000001', 1140, 0)"), {source});
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM) values (?, ?)"), {calculation, source});
    const TLeakSpillMethod method;
    TAirCalcRecords records(method);
    records.Open(calculation);
    records.AddPollutant(QStringLiteral("602"), QStringLiteral("Бензол"), QString(), 0, 0);
    EXPECT_FALSE(records.Transfer());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CALC_POLLUTANT where ID=?"), {calculation.toLongLong()}),
              QStringLiteral("0"));
}
