/*
 * Turns a shell task code into one of the module's windows. RunShow installs the hooks, hands the
 * call to RunShellShow, asks WindowOfTask for an opener name with its arguments and runs that
 * opener from the shared registry; an empty name goes to ShowUnknownTask. Arguments travel as
 * strings, so their order must agree between WindowOfTask and the registered openers.
 */
#include "modules/brigades/ui/BrigadeShow.h"

#include "modules/brigades/core/BrigadeTasks.h"
#include "modules/brigades/ui/BrigadeplanCalc.h"
#include "modules/brigades/ui/DepoCalc.h"
#include "modules/brigades/ui/FDepoCalc.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleShow.h"
#include "shared/report/ModuleDataView.h"

namespace brigadeplan {

// Built on first use, so registration and lookup share one registry whichever comes first.
TShellOpeners& Openers()
{
    static TShellOpeners openers(ModuleCaption);
    return openers;
}

void InstallModuleHooks()
{
    // The lambda reads DM when called, so a data module set later is still found.
    InstallModuleDataView(mdm::ModuleDataHooks, [] { return mdm::DM; });
    // The module's windows; a name registered already (a test's) is kept.
    if (!Openers().Has(QStringLiteral("ShowBrigadeplanCalcWindow")))
        Openers().Register(QStringLiteral("ShowBrigadeplanCalcWindow"), [](const QStringList& args) {
            // A missing argument gives an empty text, and toInt makes 0 of it.
            ShowBrigadeplanCalcWindow(args.value(0), args.value(1), args.value(2).toInt());
            return true;
        });
    if (!Openers().Has(QStringLiteral("ShowDepoCalcWindow")))
        Openers().Register(QStringLiteral("ShowDepoCalcWindow"), [](const QStringList& args) {
            ShowDepoCalcWindow(args.value(0), args.value(1), args.value(2).toInt(), args.value(3).toInt());
            return true;
        });
    if (!Openers().Has(QStringLiteral("ShowFDepoCalcWindow")))
        Openers().Register(QStringLiteral("ShowFDepoCalcWindow"), [](const QStringList& args) {
            ShowFDepoCalcWindow(args.value(0), args.value(1), args.value(2).toInt());
            return true;
        });
}

int RunShow(const TShellCall& call)
{
    InstallModuleHooks();
    return RunShellShow(call, ModuleCaption, [](const TShellTask& task, int waitSlot) {
        const TTaskWindow window = WindowOfTask(task.Code(), CurKODP, CurRegion, CurYear);
        if (window.Opener.isEmpty())
            ShowUnknownTask(task.Code(), ModuleCaption, waitSlot);
        else
            Openers().Run(window.Opener, window.Args, waitSlot);
    });
}

void CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year)
{
    // Year and region change places here.
    CallModuleTask(libraryName, task, kodp, year, region);
}

}   // namespace brigadeplan
