// The energy passport registry's print form as its "Печать" prints it, for the demo building on the
// demo database in the current year, checked as a reader sees the PDF.

#include "modules/energy/ui/PowerRegistry.h"
#include "modules/energy/ui/PowerShow.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace powerdoc;

TEST(PowerdocPrints, ThePassportFormIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    InstallModuleHooks();
    mdm::OpenModuleData();
    {
        TPaspReestrForm registry(QString(), QStringLiteral("50"), QDate::currentDate().year());
        registry.SetInit();
        registry.List->First();
        ASSERT_FALSE(registry.List->Eof());
        ASSERT_FALSE(registry.PrintIds.isEmpty());
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 SourcePath(QStringLiteral("modules/energy/templates/energy_passport.dbr")),
                                                 [&registry] { registry.PrintForm(registry.PrintIds.value(0)); })));
    }
    while (mdm::ModuleDataUseCount > 0)
        mdm::CloseModuleData();
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath = savedPath;
}
