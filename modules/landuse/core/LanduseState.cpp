#include "modules/landuse/core/LanduseState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/OlderModuleSettings.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/files/UserName.h"
#include "platform/text/Convert.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace landuse {

TLanduseState LS;

namespace {

QString DefaultDataFolder()
{
    return HomeFolder() + QStringLiteral(".korveco");
}

}   // namespace

void ModuleStartup()
{
    LS = TLanduseState();
    SetModuleFolder();   // the shared template printing looks for "шаблоны/" there
    QString folder = GetProgramFolder();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    LS.ModuleFolder = folder;
    LS.DataFolder = DefaultDataFolder();
    try {
        LS.IniFileName = StartupIniFileName(folder, HostProgramName(), QCoreApplication::arguments().mid(1));
        LoadIniParams();
        const QString login = SystemUserName();
        if (!login.isEmpty())
            LS.WindowsUser = login;
        if (const QString computer = QSysInfo::machineHostName(); !computer.isEmpty())
            LS.ComputerName = computer;
    } catch (...) {
        LS.IniFileName.clear();
        Village = 0;
    }
}

void LoadIniParams()
{
    if (LS.IniFileName.isEmpty())
        return;
    const TIniFile ini(LS.IniFileName);
    const QString params = QStringLiteral("PARAMS");
    Village = ini.ReadInteger(params, QStringLiteral("VILLAGE"), 0);
    MaxFetch = ini.ReadInteger(params, QStringLiteral("MAXFETCH"), 5000);
    LS.DataFolder = ini.ReadString(params, QStringLiteral("DATAFOLDER"), DefaultDataFolder());
}

void SetLanduseParam(const QString& name, const std::optional<QString>& value)
{
    if (!SetSettingLine(LS.Settings, name, value))
        return;
    const QString upper = name.toUpper();
    if (upper == QLatin1String("REG"))
        CurRegion = *value;
    else if (upper == QLatin1String("YEAR"))
        CurYear = StrToIntDef(*value, 0);
}

std::optional<QString> LanduseSetting(const QString& name)
{
    return SettingLineValue(LS.Settings, name);
}

std::optional<QString> TaskNumbersOf(const QString& task)
{
    const qsizetype first = task.indexOf(QLatin1Char(';'));
    if (first < 0)
        return std::nullopt;
    StrToInt(task.left(first));
    const QString variant = task.mid(first + 1).section(QLatin1Char(';'), 0, 0);
    LS.Variant = variant.isEmpty() ? 1 : StrToInt(variant);
    return QStringLiteral("1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n406\r\n4061\r\n407\r\n4071\r\n2");
}

QString TaskYearsText(const QDate& today)
{
    return QStringLiteral("%1\r\n%2\r\n").arg(today.year() - 1).arg(today.year());
}

QString GetRegionFilterString()
{
    RegionFilter = OlderModuleRegionFilter(LS.Variant, LS.ModuleFolder, QCoreApplication::arguments().mid(1));
    return RegionFilter;
}

void SetShowContext(const QString& kodp, const QString& year, const QString& region)
{
    CurKODP = kodp.trimmed();
    CurRegion = region.trimmed();
    CurYear = StrToIntDef(year.trimmed(), 0);
}

QString PictureFolder()
{
    return LS.DataFolder + QStringLiteral("/Полигоны/") + CurKODP;
}

}   // namespace landuse
