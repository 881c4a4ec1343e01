#include "modules/form4/ui/FormfourShow.h"

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/ui/DocFormUnit.h"
#include "modules/form4/ui/FormfourReports.h"
#include "modules/form4/ui/FormfourSettings.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ModuleDataView.h"

#include "platform/text/Exception.h"

#include <QDate>

namespace formfour {

void InstallModuleHooks()
{
    InstallModuleDataView(mdm::ModuleDataHooks, [] { return mdm::DM; });
}

void ReadFormfourSettings()
{
    VillageLevel = ReadSettingBool(QStringLiteral("PARAMS"), QStringLiteral("Village"), 1, false);
    Settings.Regions = ReadSettingString(QStringLiteral("properties"), QStringLiteral("regions"), 2, QString());
    Settings.OkatoRegions = ReadSettingString(QStringLiteral("properties"), QStringLiteral("okato-regions"), 2, QString());
    Settings.DocView = ReadSettingInteger(QStringLiteral("WATER"), QStringLiteral("DocView"), 1, 0);
}

int RunShow(const TShellCall& call)
{
    InstallModuleHooks();
    return RunShellShow(call, ModuleCaption, [&](const TShellTask& task, int waitSlot) {
        ReadFormfourSettings();
        switch (task.Code()) {
        case FormTask:
            ShowDocForm(waitSlot, CurKODP, CurRegion, QString::number(CurYear) < QLatin1String("2012") ? FormTask : RowLayoutTask,
                        task.Variant(), QString(), nullptr);
            break;
        case OldPrintTask:
            PrintTemplate(QStringLiteral("F_04OC4.dbr"), nullptr);
            FreeWaitWindow(waitSlot);
            break;
        default:
            ShowUnknownTask(task.Code(), UnknownTaskCaption, waitSlot);
        }
    });
}

QString RunGetTaskYear(const QString& kodp)
{
    QString years;
    try {
        SetModuleFolder();
        mdm::OpenModuleData();
        try {
            years = FormYears(kodp);
        } catch (...) {
            mdm::CloseModuleData();
            throw;
        }
        mdm::CloseModuleData();
    } catch (...) {
        TraceLog(QStringLiteral("GetTaskYear: ") + ExceptionMessage(std::current_exception()), 3);
        years = QString::number(QDate::currentDate().year());
    }
    return years;
}

}   // namespace formfour
