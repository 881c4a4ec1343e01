// The dam-breach window's printed forms as its "Печать" prints them, for the demo storage on the demo
// database, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/damrisk_tests --gtest_filter='DamriskPrints*'

#include "modules/damrisk/ui/DamShow.h"
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QTemporaryDir>

using namespace damrisk;

TEST(DamriskPrints, EveryFormOfTheBreachIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    InstallModuleHooks();
    mdm::OpenModuleData();
    {
        TRD0360703 window;
        window.Mode = 0;
        window.SetInit();
        window.AccidentId = QStringLiteral("904601");
        window.SchemaSync();
        window.show();
        window.actCalc->trigger();
        ASSERT_TRUE(window.Run.Stage3.Done);
        const struct
        {
            QAction* Act;
            const char* Template;
            const char* Picture;
        } forms[] = {
            {window.actPrintBrief, "DamriskView.dbr", "print-dam-breach-brief.png"},
            {window.actPrintFull, "DamriskFull.dbr", nullptr},
            {window.actPrintTable, "DamriskTab.dbr", nullptr},
        };
        for (const auto& form : forms)
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                     SourcePath(QStringLiteral("modules/damrisk/templates/")) +
                                                         QLatin1String(form.Template),
                                                     [&form] { form.Act->trigger(); },
                                                     form.Picture ? QLatin1String(form.Picture) : QString())))
                << form.Template;
        window.close();
    }
    while (mdm::ModuleDataUseCount > 0)
        mdm::CloseModuleData();
}
