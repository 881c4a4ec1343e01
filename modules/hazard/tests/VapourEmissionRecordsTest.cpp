// The rows of the vapour-emission calculations on the embedded database: the working time taken
// from the allocation source, the breather's steps over all pollutants and the leak print's lines.
#include "AirEmissionFixture.h"

#include "modules/hazard/core/airemission/AirCalcRecords.h"
#include "modules/hazard/core/airemission/BreatherSteps.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"

using namespace heldra;

// Holds the record-level checks of the vapour-emission methods: a test opens a new calculation,
// writes the inputs straight into the Main and Pollutants data sets and reads the computed columns
// back, with no window involved.
class VapourEmissionRecords : public AirEmissionFixture
{
protected:
    static double Main(TAirCalcRecords& records, const char* field)
    {
        return records.Main.FieldByName(QString::fromLatin1(field))->AsFloat();
    }
    // Writes to the current pollutant row, so it is called right after AddPollutant, which leaves
    // the cursor on the row it added.
    static void SetPollutant(TAirCalcRecords& records, std::initializer_list<std::pair<const char*, double>> values)
    {
        records.Pollutants.Edit();
        for (const auto& [field, value] : values)
            records.Pollutants.FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
        records.Pollutants.Post();
    }
};

TEST_F(VapourEmissionRecords, ANewMainRowTakesTheWorkingTimeOfTheAllocationSource)
{
    DM->ExecSql(QStringLiteral("update B0101 set VRS=8, VRG=250 where ID=7001"));
    const QString id = NewCalculation();
    // ADD_ID ties the calculation to source 7001. Both updates come before Open, since the new
    // main row picks up VRS and VRG as Z1 and Z2 while it is being opened.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ADD_ID='7001' where ID=?"), {id});
    const TPressureLeakMethod leak;
    TAirCalcRecords records(leak);
    records.Open(id);
    EXPECT_EQ(Main(records, "Z1"), 8);
    EXPECT_EQ(Main(records, "Z2"), 250);
    EXPECT_EQ(records.Basis(), 1);
    EXPECT_TRUE(records.Main.FieldByName(QStringLiteral("CL01"))->IsNull());   // an input here, not a mode

    // Without an allocation source there is nothing to take.
    const TStorageTankMethod storage;
    TAirCalcRecords other(storage);
    other.Open(NewCalculation());
    EXPECT_EQ(Main(other, "Z1"), 0);
    // The storage method starts its new row in mode 1, whereas the leak method above leaves CL01
    // null.
    EXPECT_EQ(other.Mode(), 1);

    // CL04=2 turns Z1 into hours per year, so 8760 (24·365) is printed without a count of days.
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
             {"CL04", 2}, {"Z1", 8760}, {"G1", 0.06}, {"CL03", 0}})
        records.SetMainValue(field, value);
    const QStringList printed = records.PrintVariables();
    // value() gives an empty string past the end, so a list that is too short fails the check
    // instead of stopping the run.
    EXPECT_EQ(printed.value(2), QStringLiteral("PID=") + id);
    EXPECT_TRUE(printed.value(3).startsWith(QStringLiteral("_РасчетМ=<html>")));
    EXPECT_EQ(printed.value(4), QStringLiteral("_ВремяРаботы=8760 часов в год"));
    EXPECT_EQ(printed.size(), 5);   // no apparatus kind: no volume text
}

TEST_F(VapourEmissionRecords, BreatherStepsRunOverEveryPollutant)
{
    const TBreatherMethod breather;
    TAirCalcRecords records(breather);
    records.Open(NewCalculation());
    // X/D = 0.075/0.05 = 1.5 is the ratio that the coefficient K6 is looked up by further down.
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
             {"CL01", 1}, {"S1", 2}, {"S2", 1.2}, {"TG", 0.8}, {"X", 0.075}, {"D", 0.05}})
        records.SetMainValue(field, value);
    ApplyVesselSurface(records);
    EXPECT_NEAR(Main(records, "H"), 0.288, 1e-12);
    ApplyBreatherRatio(records);   // Zтр/dтр = 1.5
    EXPECT_NEAR(Main(records, "K6"), 0.97, 1e-12);
    EXPECT_EQ(Main(records, "Z2"), 0);   // the days stay apart from the pipe's length

    // Replaces the H of 0.288 and the K6 of 0.97 just derived with round inputs, so the figures
    // below don't depend on the two steps before.
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
             {"T", 20}, {"K6", 1}, {"K4", 1}, {"H", 0.5}, {"CL04", 1}, {"Z1", 8}, {"Z2", 250}})
        records.SetMainValue(field, value);
    records.AddPollutant(QStringLiteral("602"), QStringLiteral("Бензол"), QString(), 0, 0);
    // Ki comes out as P/760: 76/760 = 0.1 here and 760/760 = 1 for the second pollutant.
    SetPollutant(records, {{"M", 78}, {"P", 76}, {"K1", 1}});
    records.AddPollutant(QStringLiteral("603"), QStringLiteral("Другое"), QString(), 0, 0);
    SetPollutant(records, {{"M", 78}, {"P", 760}, {"K1", 1}});
    ApplyEquilibriumConstants(records);
    records.Pollutants.First();
    EXPECT_NEAR(records.Pollutants.FieldByName(QStringLiteral("K2"))->AsFloat(), 0.1, 1e-12);

    // Ki·Xi of the second is 1: it is named and gets no volume.
    TDiffusionReport report = ApplyDiffusionVolumes(records);
    EXPECT_EQ(report.Undefined, QStringList{QStringLiteral("603")});
    records.Pollutants.Last();
    EXPECT_EQ(records.Pollutants.FieldByName(QStringLiteral("K7"))->AsFloat(), 0);
    records.Pollutants.Edit();
    records.Pollutants.FieldByName(QStringLiteral("K1"))->SetAsFloat(0);   // leaves the mixture
    records.Pollutants.Post();

    // With K1 at 0 the second pollutant no longer blocks the step, and the mixture rests on Ki·Xi
    // = 0.1·1 of the first.
    ASSERT_TRUE(records.CalculateAll().isEmpty());
    EXPECT_NEAR(Main(records, "K9"), 0.0017130, 5e-8);
    EXPECT_NEAR(Main(records, "SF"), 0.87289, 5e-5);
    records.Pollutants.First();
    // K6 follows from the hours and days: the window test's rate of 0.55636 for the same mixture,
    // times 8·250·3600 seconds and divided by 10^6, gives 4.0058.
    EXPECT_NEAR(records.Pollutants.FieldByName(QStringLiteral("K3"))->AsFloat(), 324778, 50);
    EXPECT_NEAR(records.Pollutants.FieldByName(QStringLiteral("K6"))->AsFloat(), 4.0058, 5e-4);

    records.SetMainValue("H", 0);
    EXPECT_EQ(ApplyDiffusionVolumes(records).Step, TDiffusionStep::NoDepth);
}
