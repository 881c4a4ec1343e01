// The fire staffing calculation's print as its "Печать" prints it, for the demo calculation on the
// demo database, checked as a reader sees the PDF.

#include "modules/brigades/ui/BrigadeShow.h"
#include "modules/brigades/ui/FDepoCalc.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace brigadeplan;

TEST(BrigadesPrints, TheStaffingCalculationIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    InstallModuleHooks();
    mdm::OpenModuleData();
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');   // the templates and the Java bridge
    {
        TFDepoCalcWnd window;
        window.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), QDate::currentDate().year());
        window.SchemaSync();
        window.show();
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        EXPECT_TRUE(Readable(ReadablePrintFaults(pdf, SourcePath(QStringLiteral("modules/brigades/templates/FDEPO_Calc.dbr")), [&] {
            window.PrintButton->click();
            QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000);
        })));
        window.close();
    }
    ProgramPath = programPath;
    mdm::CloseModuleData();
}
