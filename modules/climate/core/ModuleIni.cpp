#include "modules/climate/core/ModuleIni.h"

#include "modules/climate/core/ClimateState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"

namespace climate {

namespace {

QString SettingsFile()
{
    return ProgramPath + QStringLiteral("vestra.ini");
}

}   // namespace

void ReadModuleSettings()
{
    try {
        const TIniFile ini(SettingsFile());
        Climate.Village = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        Climate.Regions = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
        Climate.Project = ini.ReadInteger(QStringLiteral("APPPARAMS"), QStringLiteral("PROJECT"), 0);
        Climate.AppType = ini.ReadInteger(QStringLiteral("APPPARAMS"), QStringLiteral("TYPE"), 0);
        Climate.NotifyPort = ini.ReadInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), 30009);
    } catch (...) {
        Climate.Village = 0;
    }
}

void WriteProcessingParamsHint()
{
    try {
        TIniFile ini(SettingsFile());
        ini.WriteString(QStringLiteral("CLIMATE"), QStringLiteral("CLIMATE_PACK"),
                        QStringLiteral("params=[Дата начала обработки];[Число дней];[ID поста наблюдения];"
                                       "[Интервал 06:00];[Обработка - 0=усреднение,1=удаление]"));
    } catch (...) {
        // a settings file that cannot be written only lacks the hint
    }
}

}   // namespace climate
