// The demo enterprise's method calculations: each opens in its window with its inputs, and
// calculating again gives the results the demo database stores.

#include "BooksFixture.h"

#include "modules/methods/core/CarParkData.h"
#include "modules/methods/core/CalcResults.h"
#include "modules/methods/core/MachiningCalc.h"
#include "modules/methods/core/TankMethods.h"
#include "modules/methods/core/WeldingCalc.h"
#include "modules/methods/ui/ParFakelForm.h"
#include "modules/methods/ui/RastKotForm.h"
#include "modules/methods/ui/TankForm.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBQuery.h"

#include <functional>
#include <memory>
#include <string>

namespace demo_calculations {

class DemoCalculationsTest : public BooksDatabase
{
public:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        RunScriptFolder(db->Database(), SourcePath(QStringLiteral("db/demo")));
    }
    void SetUp() override
    {
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("0000001");
    }
    // The demo rows stay for the next test: the connection closes without the fixture's clearing.
    void TearDown() override
    {
        SetErrorMessageHandler({});
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        ModuleDataHooks = {};
        qunsetenv("VESTRA_MODULE_FOLDER");
    }
    // Each row's code, g/s and t/year, to six significant digits; "; " between rows.
    static std::string Rows(const QString& select)
    {
        TIBQuery query(&db->Database(), &db->Transaction());
        query.SQL().SetText(select);
        query.Open();
        QStringList results;
        for (; !query.Eof(); query.Next())
            results << QStringLiteral("%1: %2 %3")
                           .arg(query.Fields()[0]->AsInteger())
                           .arg(query.Fields()[1]->AsFloat(), 0, 'g', 6)
                           .arg(query.Fields()[2]->AsFloat(), 0, 'g', 6);
        query.Close();
        db->Transaction().Commit();
        return results.join(QStringLiteral("; ")).toStdString();
    }
    // The results the list shows for the calculation.
    static std::string Results(std::int64_t id)
    {
        return Rows(QStringLiteral("select CODE, SS, SY from CALC_POLLUTANT where ID = %1 order by CODE").arg(id));
    }
};

TEST_F(DemoCalculationsTest, EachOpensWithItsInputsAndCalculatesTheStoredResults)
{
    using TOpen = std::function<TMethodRowForm*(std::int64_t)>;
    const struct
    {
        std::int64_t id;
        TOpen open;
        const char* input;   // an input the window shows
        double value;
    } cases[] = {
        {95001, [](std::int64_t id) { return new TRastKotForm(nullptr, id); }, "RASTG", 1450},
        {95002, [](std::int64_t id) { return new TTankForm(RefineryTankMethod(), nullptr, id); }, "COUNTPR", 1800},
        {95003, [](std::int64_t id) { return new TParFakelForm(nullptr, id); }, "OBS", 0.5},
    };
    for (const auto& c : cases) {
        const std::string stored = Results(c.id);
        ASSERT_FALSE(stored.empty()) << c.id;
        std::unique_ptr<TMethodRowForm> window(c.open(c.id));
        EXPECT_EQ(window->Value(QLatin1String(c.input)), c.value) << c.id;
        EXPECT_TRUE(window->RunCalculation()) << c.id << ": " << qPrintable(Errors.join('\n'));
        window.reset();
        EXPECT_EQ(Results(c.id), stored) << c.id;
    }
}

// The methods that keep their results in tables of their own: calculating again writes the same,
// and the list shows what the welding and machining calculations wrote.
TEST_F(DemoCalculationsTest, TheOtherFamiliesCalculateTheStoredResultsAgain)
{
    const struct
    {
        std::int64_t id;
        QString written;   // the method's own result rows: code, g/s, t/year
        bool listed;       // the list shows them as they are
        std::function<void()> run;
    } cases[] = {
        {95004, QStringLiteral("select KDZV, MOS, MOG from TABSV6 where KODP = '0000001' and NIZ = 2 and NUM = 1 order by KDZV"),
         true, [] { TWeldingCalc(&DM->MainDB, &DM->MainTR, {QStringLiteral("0000001"), 2, 1}, 1).Run(); }},
        {95005, QStringLiteral("select KDZV, MOS, MOG from TABMEX3 where IDS = '95005' order by KDZV"), true,
         [] {
             TMachiningCalc calc(&DM->MainDB, &DM->MainTR, QStringLiteral("95005"));
             EXPECT_EQ(calc.Check(), QString());
             calc.Run();
         }},
        {95006, QStringLiteral("select KDZV, MOST, MOGG from TABAVT3 where IDSS = 95006200 order by KDZV"), false,
         [] {
             TCalcResults results(&DM->MainDB, &DM->MainTR);
             results.CalculationId = 95006;
             results.MethodCode = 21;
             TCarParkData(&DM->MainDB, &DM->MainTR, 95006).CalculateEmissions(results, false);
         }},
    };
    for (const auto& c : cases) {
        const std::string written = Rows(c.written);
        const std::string listed = Results(c.id);
        ASSERT_FALSE(written.empty()) << c.id;
        if (c.listed)
            EXPECT_EQ(written, listed) << c.id;
        c.run();
        DM->MainTR.Commit();
        EXPECT_EQ(Rows(c.written), written) << c.id;
        EXPECT_EQ(Results(c.id), listed) << c.id;
    }
}

}   // namespace demo_calculations
