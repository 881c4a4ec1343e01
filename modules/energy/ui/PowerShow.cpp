#include "modules/energy/ui/PowerShow.h"

#include "modules/energy/core/PowerTasks.h"
#include "modules/energy/ui/EquipmentWindows.h"
#include "modules/energy/ui/MeterWindows.h"
#include "modules/energy/ui/PowerRegistry.h"
#include "modules/energy/ui/PowerdocMForm.h"
#include "modules/energy/ui/SetExportWin.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/ModuleShow.h"
#include "shared/forms/PeriodPoverokUnit.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ModuleDataView.h"

#include "platform/text/Convert.h"

#include <QDate>
#include <QMessageBox>
#include <QWidget>

namespace powerdoc {

TShellOpeners& Openers()
{
    static TShellOpeners openers(ModuleCaption);
    return openers;
}

namespace {

// The module's windows by their openers' names; a name registered already (a test's) is kept.
void RegisterWindows()
{
    const std::pair<const char*, TShellOpener> windows[] = {
        {"ShowHeatConsumptionWindow", [](const QStringList& args) { ShowHeatConsumptionWindow(args.value(0)); return true; }},
        {"ShowEquipmentListWindow",
         [](const QStringList& args) { ShowEquipmentKindsWindow(args.value(0), args.value(1)); return true; }},
        {"ShowMeterReadingsWindow", [](const QStringList& args) { ShowMeterReadingsWindow(args.value(0)); return true; }},
        {"ShowMeterCalibrationWindow", [](const QStringList& args) { ShowMeterVerificationWindow(args.value(0)); return true; }},
        {"EditCalibrationPeriod", [](const QStringList& args) { EditCalibrationObjectPeriod(args.value(0)); return true; }},
        {"PrepareEnergyPassportExport", [](const QStringList& args) { return PrepareEnergyPassportExport(args.value(0)); }},
        {"ShowPassportRegistry",
         [](const QStringList& args) { ShowPassportRegistry(args.value(0), args.value(1), args.value(2).toInt()); return true; }},
        {"ShowPassportsWindow",
         [](const QStringList& args) {
             ShowPowerdocPassport(args.value(0), args.value(1), args.value(2), args.value(3).toInt(), args.value(4));
             return true;
         }},
        {"ShowObjectRegistry",
         [](const QStringList& args) { ShowObjectRegistry(args.value(0), args.value(1), args.value(2).toInt()); return true; }},
    };
    for (const auto& [name, opener] : windows)
        if (!Openers().Has(QLatin1String(name)))
            Openers().Register(QLatin1String(name), opener);
}

}   // namespace

void InstallModuleHooks()
{
    InstallModuleDataView(mdm::ModuleDataHooks, [] { return mdm::DM; });
    RegisterWindows();
}

void ReadPowerdocSettings()
{
    VillageLevel = ReadSettingBool(QStringLiteral("PARAMS"), QStringLiteral("Village"), 1, false);
}

QStringList RunGetTaskNumbers(const TShellCall& call)
{
    TraceLog(QStringLiteral("GetTaskNumbers"));
    ProductVariant = ParseShellTask(call.Task).Variant();
    if (ProductVariant >= 0 && ProductVariant <= 2)
        AppType = std::uint8_t(ProductVariant);
    ReadPowerdocSettings();
    return TaskNumbers(call.Kodp);
}

int RunShow(const TShellCall& call)
{
    InstallModuleHooks();
    return RunShellShow(call, ModuleCaption, [&](const TShellTask& task, int waitSlot) {
        const int code = task.Code();
        if (code == 0) {
            FreeWaitWindow(waitSlot);
            QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Методика находится в разработке"),
                            QMessageBox::Ok);
            box.exec();
            return;
        }
        const TTaskWindow window =
            WindowOfTask(code, call.Task, task.Field(1), task.Field(2), CurKODP, CurRegion, CurYear);
        if (window.Opener.isEmpty())
            ShowUnknownTask(code, ModuleCaption, waitSlot);
        else
            Openers().Run(window.Opener, window.Args, waitSlot);
    });
}

int RunExportData(const TShellCall& call)
{
    InstallModuleHooks();
    const int waitSlot = ShowWaitWindow(SearchingDataText);
    int result = -1;
    bool opened = false;
    try {
        SetModuleFolder();
        DBName = call.Database;
        DBUser = call.User;
        DBPassword = call.Password;
        const TShellTask task = ParseShellTask(call.Task);
        ProductVariant = task.Variant();
        bool number = false;
        int block = task.Field(1).trimmed().toInt(&number);
        if (!number)
            block = 4;
        ReadPowerdocSettings();
        CurKODP = call.Kodp;
        CurRegion = call.Region == QLatin1String("0") ? QString() : call.Region;
        const int year = StrToInt(call.Year.trimmed());
        CurYear = year == 0 ? QDate::currentDate().year() : year;
        mdm::OpenModuleData();
        opened = true;
        result = 0;
        if (block == ExportBlock)
            result = Openers().Run(QStringLiteral("PrepareEnergyPassportExport"), {CurKODP}, waitSlot) ? 0 : 1;
        if (QWidget* window = ApplicationWindow(); window && window->isMinimized())
            window->showNormal();
    } catch (...) {
        FreeWaitWindow(waitSlot);
        ShowShellError(ExportCaption);
        result = -1;
    }
    FreeWaitWindow(waitSlot);
    if (opened)
        mdm::CloseModuleData();
    return result;
}

void CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year)
{
    CallModuleTask(libraryName, task, kodp, year, region);
}

void ShowModuleTask(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year)
{
    CallModuleTask(libraryName, task, kodp, year, region, {.AppendSeparator = true, .PassWindow = true});
}

}   // namespace powerdoc
