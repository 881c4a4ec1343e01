// The welding method headless: the formulas of the processes, the paths of the calculation over
// the stored inputs, the totals and their transfer, and the choice of the report templates.

#include "WeldingFixture.h"

#include "modules/methods/core/OlderTotals.h"
#include "modules/methods/core/WeldingCalc.h"

namespace methods_welding {

// Mos and Mog share the specific value 1.5, the percentage 30 and a divisor that depends on the
// pollutant. For 143, Mos is 2 * 1.5 * 30 / 75 * 0.8 / 3600 = 0.96 / 3600; for 123 the divisor 50
// gives 1.44 / 3600. Kol multiplies the rate Mos but not the yearly Mog.
TEST(WeldingFormulas, Process42DividesByPollutant)
{
    TWeldingInputs in;
    in.Kol = 2;
    in.Mokv = 30;
    in.Vr = 1000;
    in.Step = 20;
    // The part left after cleaning: Step is 20 percent, so 1 - 0.2 = 0.8.
    const double c = 0.8;
    struct Case { int pollutant; double divisor; };
    for (const Case& test : {Case{143, 75}, Case{123, 50}}) {
        const TWeldingEmission e = ProcessEmission(42, test.pollutant, 1.5, 0, in);
        EXPECT_DOUBLE_EQ(e.Mos, 2 * 1.5 * 30 / test.divisor * c / 3600) << test.pollutant;
        EXPECT_DOUBLE_EQ(e.Mog, 1.5 * 30 / test.divisor * 1000 * c / 1e6) << test.pollutant;
    }
    // A pollutant without a divisor of its own must give zero, not a result with a default
    // divisor.
    const TWeldingEmission other = ProcessEmission(42, 164, 1.5, 0, in);
    EXPECT_EQ(other.Mos, 0);
    EXPECT_EQ(other.Mog, 0);
}

// The third argument of ProcessEmission feeds Mog and the fourth feeds Mos, so they are given
// different values, 2 and 4, to expose a swap. For 123 the share 61 gives Mos 4 * 61 / 360000 and
// Mog 2 * 61 / 1e6.
TEST(WeldingFormulas, Process43TakesTheSteelContentOfItsPollutant)
{
    TWeldingInputs in;
    in.Kol = 1;
    in.Vr = 100;
    in.Proc[0] = 12;
    in.Proc[1] = 9;
    in.Proc[2] = 18;
    // The rest of the steel is 100 - 12 - 9 - 18 = 61. When the parts exceed 100, as 50 + 30 + 30
    // = 110 do below, the rest is 0 and not -10.
    in.Proc[3] = SteelRest(12, 9, 18);
    EXPECT_EQ(in.Proc[3], 61);
    EXPECT_EQ(SteelRest(50, 30, 30), 0);
    struct Case { int pollutant; double share; };
    for (const Case& test : {Case{123, 61}, Case{143, 12}, Case{164, 9}, Case{203, 18}, Case{301, 0}}) {
        const TWeldingEmission e = ProcessEmission(43, test.pollutant, 2, 4, in);
        EXPECT_EQ(e.Procm, test.share) << test.pollutant;
        EXPECT_DOUBLE_EQ(e.Mos, 4 * test.share / 360000) << test.pollutant;
        EXPECT_DOUBLE_EQ(e.Mog, 2 * test.share / 100 * 100 / 1e6) << test.pollutant;
    }
}

TEST(WeldingFormulas, ReportTemplates)
{
    struct Case { int technology, mode, process, rows; const char* first; const char* second; };
    // The first two cases differ just in the number of rows, which alone moves the second template
    // from SVARKA_3N to SVARKA_1N. In the same way processes 72 and 76 of technology 20 show that
    // the technology does not settle the names by itself.
    for (const Case& test : {Case{1, 0, 1, 1, "SVARKA_F2N.dbr", "SVARKA_3N.dbr"},
                             Case{1, 0, 1, 2, "SVARKA_F2N.dbr", "SVARKA_1N.dbr"},
                             Case{11, 2, 37, 1, "SVARKA_F2N.dbr", "SVARKA_52N.dbr"},
                             Case{12, 3, 43, 1, "", "SVARKA_531N.dbr"},
                             Case{12, 3, 41, 1, "SVARKA_F4N.dbr", "SVARKA_53N.dbr"},
                             Case{20, 0, 72, 1, "SVARKA_F6N.dbr", "SVARKA_61N.dbr"},
                             Case{20, 0, 76, 1, "SVARKA_F2N.dbr", "SVARKA_62N.dbr"},
                             Case{16, 0, 60, 1, "SVARKA_F3N.dbr", "SVARKA_534N.dbr"}}) {
        const TWeldingTemplates names = WeldingReportTemplates(test.technology, test.mode, test.process, test.rows);
        EXPECT_EQ(names.First, QLatin1String(test.first)) << test.technology << " " << test.process;
        EXPECT_EQ(names.Second, QLatin1String(test.second)) << test.technology << " " << test.process;
    }
}

// Gives the tests one stored calculation with the key 77, 1, 1, and leaves its materials to them.
// KOL 2 and STEP 50 in TABSV2 are the factors 2 and 0.5 in the expected results below.
class WeldingCalcTest : public MethodsDatabase
{
public:
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        welding_fixture::InsertReferenceRows();
        Exec({"insert into TABSV2 (KODP, NIZ, NUM, IDT, KOL, STEP) values ('77', 1, 1, 1, 2, 50)",
              "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 1, 1, 1, 1)"});
        CurKODP = QStringLiteral("77");
    }
    void TearDown() override
    {
        // The rows are deleted while db still exists, so this must stay ahead of the base
        // TearDown.
        welding_fixture::DeleteWeldingRows(*db);
        MethodsDatabase::TearDown();
    }
    // Stores one material row, where RA1 drives MOS and RA2 drives MOG. A surfacing of 0 is
    // written as null, meaning that no code has been chosen. The commit lets the calculation,
    // which works through the transaction of DM, see the row.
    static void Material(int id, int process, double ra1, double ra2, int technology = 1, int surfacing = 0)
    {
        db->Exec(QStringLiteral("insert into TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, RA1, RA2, NAPL) "
                                "values (%1, '77', 1, 1, %2, %3, 1, %4, %5, %6)")
                     .arg(id)
                     .arg(technology)
                     .arg(process)
                     .arg(ra1)
                     .arg(ra2)
                     .arg(surfacing ? QString::number(surfacing) : QStringLiteral("null")));
        db->Transaction().Commit();
    }
    // The process is part of the filter because processes 1 and 2 both emit 123 and leave separate
    // rows in TABSV6.
    static double Result(const char* column, int pollutant, int process = 1)
    {
        return Value(QStringLiteral("select cast(%1 as varchar(40)) from TABSV6 where KDZV = %2 and IDTP = %3")
                         .arg(QLatin1String(column))
                         .arg(pollutant)
                         .arg(process))
            .toDouble();
    }
    // The technology passed here has to agree with IDT in the stored rows; the surfacing test
    // changes both to 10.
    TWeldingCalc Calc(int technology = 1)
    {
        return TWeldingCalc(&DM->MainDB, &DM->MainTR, {QStringLiteral("77"), 1, 1}, technology);
    }
};

// A zero in RA1 or RA2 clears just the result that depends on it. With RA2 = 400, MOG is 10 * 400
// * 1e-6 * 0.5 = 0.002 while MOS stays 0.
TEST_F(WeldingCalcTest, MaterialPathWithoutConsumptionGivesZero)
{
    Material(1001, 1, 0, 400);
    TWeldingCalc calc = Calc();
    calc.Run();
    EXPECT_EQ(Result("MOS", 123), 0);
    EXPECT_DOUBLE_EQ(Result("MOG", 123), 10 * 400 * 1e-6 * 0.5);
    EXPECT_EQ(Result("UDKL", 123), 10);
    EXPECT_EQ(Value(QStringLiteral("select RA2 from TABSV6 where KDZV = 123")).toDouble(), 400);

    // The same object runs again, so Run has to read the inputs afresh and replace the earlier
    // rows. Two rows remain, one for 123 and one for 143, and RowCounter is 1 because it does not
    // count pollutants.
    DM->ExecSQL(QStringLiteral("update TABSV4 set RA1 = 3, RA2 = 0"));
    calc.Run();
    EXPECT_DOUBLE_EQ(Result("MOS", 123), 10 * 3 * 2 * 0.5 / 3600);
    EXPECT_EQ(Result("MOG", 123), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABSV6")), "2");
    EXPECT_EQ(calc.RowCounter, 1);
    EXPECT_EQ(WeldingReportTemplates(1, calc.Mode, calc.LastProcess, calc.RowCounter).Second, "SVARKA_3N.dbr");
}

// The rate is the larger of the two materials, 60 / 3600 from process 2, and not the sum 70 /
// 3600. The yearly amounts do add up: (1000 + 6000) * 1e-6 * 0.5 = 0.0035.
TEST_F(WeldingCalcTest, TwoMaterialsTotalTheLargerRateAndTheSumOfTheYear)
{
    Exec({"insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 1, 1, 1, 2)"});
    Material(1001, 1, 1, 100);
    Material(1002, 2, 3, 300);
    TWeldingCalc calc = Calc();
    calc.Run();
    EXPECT_EQ(calc.RowCounter, 2);
    EXPECT_EQ(calc.LastProcess, 2);
    EXPECT_EQ(WeldingReportTemplates(1, calc.Mode, calc.LastProcess, calc.RowCounter).Second, "SVARKA_1N.dbr");

    TOlderTotals totals(&DM->MainDB, &DM->MainTR, 12);
    totals.PEC_IT.SelectSQL().SetText(WeldingTotalsSelect);
    totals.Open({{"KODP", "77"}, {"NIZ", 1}, {"NUM", 1}, {"TEXN", 1}});
    // Locate is asserted because a miss would leave the comparisons below reading some other row.
    ASSERT_TRUE(totals.PEC_IT.Locate(QStringLiteral("KDZV"), 123, {}));
    EXPECT_DOUBLE_EQ(totals.PEC_IT.FieldByName(QStringLiteral("MOS"))->AsFloat(), 20 * 3 * 2 * 0.5 / 3600);
    EXPECT_DOUBLE_EQ(totals.PEC_IT.FieldByName(QStringLiteral("MOG"))->AsFloat(), (10 * 100 + 20 * 300) * 1e-6 * 0.5);
}

TEST_F(WeldingCalcTest, SurfacingPollutantTakesTheReservedCode)
{
    Exec({"update TABSV2 set IDT = 10", "delete from TABSV3",
          "insert into TABSV3 (KODP, NIZ, NUM, IDT, IDTP) values ('77', 1, 1, 10, 26)"});
    // The last argument is the technology, so NAPL stays null and SurfacingComplete must answer
    // false until a code is stored.
    Material(1001, 26, 1, 100, 10);
    TWeldingCalc calc = Calc(10);
    EXPECT_EQ(calc.Mode, 1);
    EXPECT_FALSE(calc.SurfacingComplete());

    DM->ExecSQL(QStringLiteral("update TABSV4 set NAPL = 146"));
    EXPECT_TRUE(calc.SurfacingComplete());
    // Running twice shows that the row stored under 146 is replaced too, although its reference
    // row carries the code 9999.
    calc.Run();
    calc.Run();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABSV6")), "1");
    EXPECT_EQ(Value(QStringLiteral("select KDZV || '/' || NAPL_PR from TABSV6")), "146/146");
    EXPECT_DOUBLE_EQ(Result("MOG", 146, 26), 4 * 100 * 1e-6 * 0.5);
}

// The procedure gets the method 12 and the two LISTMETODICS IDs, from which it finds the source
// key 1, 1 and the target key 3, 4.
TEST_F(WeldingCalcTest, CopyTakesTheInputsAndResultsOfTheCalculation)
{
    Material(1001, 1, 1, 100);
    db->Exec(QStringLiteral("insert into TABSV5 (ID, IDM, IDTP, IDMA, SOST, DL) values (1002, 1001, 1, 1, 1, 5)"));
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM) values (1, '77', 12, 1, 1)",
          "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM) values (2, '77', 12, 3, 4)"});
    Calc().Run();
    DM->ExecSQL(QStringLiteral("execute procedure COPYMETODICS(12, 1, 2)"));
    for (const char* table : {"TABSV2", "TABSV3", "TABSV4", "TABSV6"})
        EXPECT_EQ(Value(QStringLiteral("select count(*) from %1 where NIZ = 3 and NUM = 4").arg(QLatin1String(table))),
                  Value(QStringLiteral("select count(*) from %1 where NIZ = 1").arg(QLatin1String(table))))
            << table;
    // A TABSV5 row is tied to its calculation through IDM. Finding it by a material with NIZ 3
    // proves that the copy points to the copied material and not to the original.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABSV5 s join TABSV4 m on m.ID = s.IDM where m.NIZ = 3")), "1");
}

TEST_F(WeldingCalcTest, TransferSendsOneRowPerPollutantInCodeOrder)
{
    // The callback captures nothing, so it hands its values over in statics. Assigning the packet
    // to a QByteArray copies the text, which therefore outlives the call.
    static QByteArray sent;
    static int sentMethod = 0;
    ResultCallback = [](std::int32_t method, const char* packet) {
        sentMethod = method;
        sent = packet;
    };
    TOlderTotals totals(&DM->MainDB, &DM->MainTR, 12);
    // This number is larger than 32 bits can hold, so a narrowing on the way into NUMMET would
    // show up in the packet.
    totals.CalculationId = 5000000007;
    totals.PEC_IT.SelectSQL().SetText(WeldingTotalsSelect);
    const QVariantMap key{{"KODP", "77"}, {"NIZ", 1}, {"NUM", 1}, {"TEXN", 1}};
    totals.Open(key);
    // With nothing calculated yet a packet is still sent: it has no rows but does mention the
    // field KDZV.
    totals.Send();
    EXPECT_EQ(sentMethod, 12);
    EXPECT_FALSE(sent.contains("<ROW "));
    EXPECT_TRUE(sent.contains("KDZV"));

    Material(1001, 1, 1, 100);
    Calc().Run();
    // The totals are opened again because the first opening came before the calculation.
    totals.Open(key);
    totals.Send();
    const int first = sent.indexOf("<ROW KDZV=\"123\"");
    ASSERT_GE(first, 0) << sent.constData();
    // This also proves that 143 is present, since a missing text gives -1, which is not greater
    // than first.
    EXPECT_GT(sent.indexOf("<ROW KDZV=\"143\""), first);
    EXPECT_TRUE(sent.contains("KODR=\"12\" NUMMET=\"5000000007\"")) << sent.constData();
    EXPECT_FALSE(sent.contains("NAMEZV"));
}

}   // namespace methods_welding
