// The event journal as its window's "Печать" prints it, for the demo enterprise on the demo database
// in the current month, checked as a reader sees the PDF.

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TattlerState.h"
#include "modules/journal/ui/JournalWnd.h"
#include "modules/journal/ui/TattlerModuleData.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace tattler {

TEST(JournalPrints, TheJournalIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    InstallTattlerModuleData();
    FreeDM();
    CurKODP = QStringLiteral("0000001");
    CurRegion = QStringLiteral("50");
    CurYear = QDate::currentDate().year();
    Tattler = TTattlerState{};
    CreateDM();
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/journal/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    {
        TMainWnd window;
        const QDate today = QDate::currentDate();
        window.PeriodStart = QDate(today.year(), today.month(), 1);
        window.PeriodEnd = window.PeriodStart.addMonths(1).addDays(-1);
        window.ClearFilter();
        window.UpdateData(false, QStringLiteral("PDATE"));
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 SourcePath(QStringLiteral("modules/journal/templates/Журнал.dbr")),
                                                 [&window] { window.PrintActExecute(); })));
    }
    ProgramPath.clear();
    FreeDM();
}

}   // namespace tattler
