// The expertise register's prints as its "Печать" menu prints them, for a demo case on the demo
// database in the current year, checked as a reader sees the PDF.

#include "ExpertFixture.h"

#include "modules/expert/ui/MainForm.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace expert;

class ExpertPrints : public ExpertFixture
{
};

TEST_F(ExpertPrints, EveryPrintOfACaseIsReadable)
{
    QTemporaryDir folder;
    FreeDM();
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    CurYear = QDate::currentDate().year();
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    CreateDM();
    {
        TMainForm window;
        ASSERT_TRUE(window.Cases->Locate(QStringLiteral("ID"), QStringLiteral("920102"), {}));
        window.PeriodFirst = QDate(CurYear, 1, 1);
        window.PeriodLast = QDate(CurYear, 12, 31);
        const struct
        {
            const char* Template;
            std::function<void()> Print;
        } prints[] = {
            {"Экспертиза_СоставКомиссии.dbr", [&] { window.PrintCommission(); }},
            {"Экспертиза_КалендПлан.dbr", [&] { window.PrintPlan(); }},
            {"expert_p06.dbr", [&] { window.PrintAppendix6(); }},
        };
        for (const auto& print : prints)
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                     SourcePath(QStringLiteral("modules/expert/templates/")) +
                                                         QString::fromUtf8(print.Template),
                                                     print.Print)))
                << print.Template;
        window.close();
    }
    ProgramPath.clear();
    FreeDM();
}

}   // namespace
