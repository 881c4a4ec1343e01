/*
 * Brings calls from the shell to the module's windows. The account and settings of a call go into
 * module-wide variables, and a task code or class name is then turned into the name of an opener,
 * which Openers() runs with its arguments. RunShow and RunShowKl install the data hooks before
 * they hand over to the shell layer; RunGetTaskNumbers opens no window and does without them.
 */
#include "modules/damrisk/ui/DamShow.h"

#include "modules/damrisk/core/DamTasks.h"
#include "modules/damrisk/ui/CalcForestUnit.h"
#include "modules/damrisk/ui/RD0360703Unit.h"
#include "modules/damrisk/ui/SeliZadez1.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/report/ModuleDataView.h"

#include "platform/text/Convert.h"

#include <QDate>

namespace damrisk {

TShellOpeners& Openers()
{
    static TShellOpeners openers = [] {
        TShellOpeners windows(ModuleCaption);
        RegisterDamBreachWindow(windows);
        RegisterMudflowWindow(windows);
        RegisterPitFireWindow(windows);
        return windows;
    }();
    return openers;
}

void InstallModuleHooks()
{
    // The lambda reads mdm::DM each time it is called, so the hook follows the current data module
    // and not the pointer as it stood at installation.
    InstallModuleDataView(mdm::ModuleDataHooks, [] { return mdm::DM; });
}

QStringList RunGetTaskNumbers(const TShellCall& call)
{
    TraceLog(QStringLiteral("Вызов GetTaskNumbers "));
    DBName = call.Database;
    DBUser = call.User;
    DBPassword = call.Password;
    ProductVariant = ParseShellTask(call.Task).Variant();
    // A variant outside 0 to 2 leaves AppType as it was, while ProductVariant still takes it: 3
    // gives ProductVariant 3 and an unchanged AppType. The lower bound also keeps -1 from becoming
    // 255 in the cast.
    if (ProductVariant >= 0 && ProductVariant <= 2)
        AppType = std::uint8_t(ProductVariant);
    const QStringList numbers = TaskNumbers();
    TraceLog(QStringLiteral("Возвращаем из GetTaskNumbers - ") + numbers.join(QStringLiteral("\n\r")));
    return numbers;
}

int RunShow(const TShellCall& call)
{
    TraceLog(QStringLiteral("Show('%1',%2,'%3','%4')").arg(call.Kodp, call.Year, call.Region, call.Task));
    InstallModuleHooks();
    return RunShellShow(call, ModuleCaption, [](const TShellTask& task, int waitSlot) {
        const TTaskWindow window = WindowOfTask(task.Code(), task.Field(4));
        if (window.Opener.isEmpty())
            ShowUnknownTask(task.Code(), ModuleCaption, waitSlot);
        else
            Openers().Run(window.Opener, window.Args, waitSlot);
    });
}

void RunShowKl(const QString& user, const QString& password, const QString& database, const QString& className,
               const QString& params)
{
    InstallModuleHooks();
    RunShellFrame(
        DamageCaption,
        [&] {
            CurKODP = UnquotedFactoryCode(FactoryCode);
            if (ShellParamsStored())
                CurRegion = ShellParam(QStringLiteral("REG"));
            DBName = database;
            DBUser = user;
            DBPassword = password;
            const QString year = ShellParam(QStringLiteral("YEAR"));
            CurYear = year.isEmpty() ? QDate::currentDate().year() : StrToInt(year);
        },
        [&](int waitSlot) {
            if (className.toUpper() == PitFireClass)
                Openers().Run(QStringLiteral("ShowPitFireWindow"), {CurKODP, CurRegion, params}, waitSlot);
        });
}

}   // namespace damrisk
