// The method library's prints as their "Печать" prints them: the registry, each calculation of the
// demo enterprise in its window and the lists' summary prints, on the demo database, checked as a
// reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_print_tests

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MEXAN2F.h"
#include "modules/methods/ui/Metodics.h"
#include "modules/methods/ui/ModuleHooks.h"
#include "modules/methods/ui/ParFakelForm.h"
#include "modules/methods/ui/RastKotForm.h"
#include "modules/methods/ui/SVARK1F.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace methodbook;

namespace {

struct TMethodPrint
{
    const char* Template;   // the print's first template
    std::function<void()> Print;
};

// Opens Window and prints it as its "Печать" does.
template <typename TWindow>
std::function<void()> Printed(std::function<TWindow*()> open, QAction* TWindow::*print)
{
    return [open, print] {
        std::unique_ptr<TWindow> window(open());
        (window.get()->*print)->trigger();
    };
}

TEST(MethodPrints, EveryPrintOfTheDemoCalculationsIsReadable)
{
    QTemporaryDir folder;
    ASSERT_EQ(ConnectToDemoCopy(folder), QString());
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/methods/templates")), folder.filePath(QStringLiteral("шаблоны")));
    qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
    ProgramPath = folder.path() + QLatin1Char('/');
    CurKODP = QStringLiteral("0000001");
    InstallModuleHooks();
    OpenModuleData();
    const TMethodPrint prints[] = {
        {"reestrmet.dbr", [] { TMetodicsForm(nullptr).PrintActExecute(); }},
        {"RastKot.dbr", Printed<TRastKotForm>([] { return new TRastKotForm(nullptr, 95001); }, &TRastKotForm::OpAct)},
        {"RastFakel.dbr", Printed<TParFakelForm>([] { return new TParFakelForm(nullptr, 95003); }, &TParFakelForm::OpAct)},
        {"SVARKA_F2N.dbr", Printed<TSVARK1F>([] { return new TSVARK1F(nullptr, 2, 1); }, &TSVARK1F::PrintAct)},
        {"MEXANP6N7.dbr", Printed<TMEXAN2F>([] { return new TMEXAN2F(nullptr, 2, 1); }, &TMEXAN2F::PrintAct)},
        {"MEXAN_ZV.dbr", Printed<TListMetForm>([] { return new TListMetForm(nullptr, 13, 0); }, &TListMetForm::PrnAct)},
    };
    for (const TMethodPrint& print : prints) {
        const QString name = QLatin1String(print.Template);
        const QStringList faults =
            ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                SourcePath(QStringLiteral("modules/methods/templates/")) + name, print.Print,
                                name == QLatin1String("RastKot.dbr") ? QStringLiteral("print-methods-boiler.png") : QString());
        EXPECT_TRUE(Readable(faults)) << print.Template;
    }
    while (ModuleDataUseCount > 0)
        CloseModuleData();
    ModuleDataHooks = {};
    ProgramPath.clear();
    qunsetenv("VESTRA_MODULE_FOLDER");
}

}   // namespace
