// Every template of the sludge and passport-table libraries printed as the windows' "Печать" prints
// it, for the demo enterprise on the demo database in the current year, and checked as a reader sees
// the PDF. Pictures of the pits report: VESTRA_SCREENSHOTS=docs build/bin/tables_tests --gtest_filter='TablesPrints*'

#include "TablesTestSupport.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/FEconsheetT.h"
#include "modules/tables/ui/Fsludgehlam.h"
#include "modules/tables/ui/Fsludget.h"

#include "shared/nav/RFormObj.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"

#include <QDate>

using namespace tables;

namespace {

class TablesPrints : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        SetModuleFolder();
        ASSERT_EQ(CopyDemoDatabase(folder.filePath(QStringLiteral("demo.fdb"))), QString());
        TS = {};
        TS.Year = QDate::currentDate().year();
        TS.Kodp = QStringLiteral("0000001");
        TS.Region = QStringLiteral("50");
        OpenTablesData(QStringLiteral("SYSDBA"), QString(), folder.filePath(QStringLiteral("demo.fdb")), false);
    }
    void TearDown() override
    {
        CloseTablesData();
        TablesFixture::TearDown();
    }
    template <class Window>
    void openFor(Window& window)
    {
        window.RF = new TRFormObj(&window);
        window.RF->Transaction = &DM->MainTR;
        window.RF->Factory = TS.Kodp;
        window.RF->Region = TS.Region;
        window.RFOpenBase();
    }
    QStringList faults(const QString& templateName, const std::function<void()>& print, const QString& picture = {})
    {
        return ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                   SourcePath(QStringLiteral("modules/tables/templates/")) + templateName, print, picture);
    }
};

TEST_F(TablesPrints, EveryTemplatePrintsReadable)
{
    {
        TFsludgehlam pits(nullptr);
        openFor(pits);
        EXPECT_TRUE(Readable(faults(QStringLiteral("Нефтешлам.dbr"), [&pits] { pits.Print(); },
                                    QStringLiteral("print-sludge-pits.png"))));
    }
    for (const auto& [task, templateName] : {std::pair{100, "Нефтесвод.dbr"}, std::pair{200, "Нефтемеры.dbr"}}) {
        TFsludget plan(task, nullptr);
        openFor(plan);
        plan.ChoosePeriod(1, false);   // the first quarter, whose plan and fact the demo has
        EXPECT_TRUE(Readable(faults(QString::fromUtf8(templateName), [&plan] { plan.Print(); }))) << templateName;
    }
    for (const auto& [task, templateName] : {std::pair{2, "Таблица 2.1.dbr"}, std::pair{5, "Таблица 6.1.1.dbr"}}) {
        TFEconsheetT table(task, nullptr);
        openFor(table);
        EXPECT_TRUE(Readable(faults(QString::fromUtf8(templateName), [&table] { table.Print(); }))) << templateName;
    }
}

}   // namespace
