// The water-use window's printed tables of the ecological and the water-management passport as its
// "Печать" menu prints them, for the demo enterprise on the demo database in the year its water data
// are kept for, checked as a reader sees the PDF (their layouts only: the window picks each table's
// template).

#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrM.h"

#include "shared/data/MDM.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hydrouse;

TEST(WaterPrints, ThePassportTablesAreReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/water/templates")), folder.filePath(QStringLiteral("шаблоны")));
    InstallModuleHooks();
    ProgramPath = folder.path() + QLatin1Char('/');
    CurKODP = QStringLiteral("0000001");
    mdm::OpenModuleData();
    {
        TFWPrM use;
        use.SetWorkContext(CurKODP, QStringLiteral("50"), QDate::currentDate().year() - 1);
        use.RFOpenBase(CurKODP, QStringLiteral("50"));
        for (int code : {6506, 6507, 6508, 6509, 6510, 6511, 6512, 6513, 6514, 6515, 6516, 6517})
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), QString(),
                                                     [&use, code] { use.PrintEcoPassportTable(code); })))
                << code;
        // the water-management passport's tables
        for (int tag : {4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24})
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), QString(),
                                                     [&use, tag] { use.N6Click(tag); })))
                << tag;
    }
    mdm::CloseModuleData();
    ProgramPath.clear();
}
