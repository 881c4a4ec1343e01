// The emission fee calculation's prints as its "Печать" menu prints them, for the demo enterprise on
// the demo database in the current year, checked as a reader sees the PDF.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/PaymentListForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace emissionfee;

TEST(EmissionFeePrints, TheCalculationPrintsAreReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(CopyDemoDatabase(folder.filePath(QStringLiteral("demo.fdb"))), QString());
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/airfee/templates")), folder.filePath(QStringLiteral("шаблоны")));
    qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
    SetModuleFolder();
    InstallFeeModuleData();
    CurKODP = QStringLiteral("0000001");
    CurRegion = QStringLiteral("50");
    CurYear = QDate::currentDate().year();
    ReadOnlyMode = false;
    OpenModuleConnection(QStringLiteral("SYSDBA"), QString(), folder.filePath(QStringLiteral("demo.fdb")));
    {
        TPaymentListForm window(nullptr, true, 0);
        ASSERT_FALSE(window.kvDataSet->IsEmpty());
        for (const char* name : {"payment_air.dbr", "payment_air182.dbr"})
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                     SourcePath(QStringLiteral("modules/airfee/templates/")) + QLatin1String(name),
                                                     [&window, name] { window.Print(QLatin1String(name)); })))
                << name;
    }
    CloseModuleConnection();
    qunsetenv("VESTRA_MODULE_FOLDER");
}
