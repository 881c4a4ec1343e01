#include "modules/production/core/ProdrefState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/OlderModuleSettings.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/files/UserName.h"
#include "platform/text/Convert.h"

#include <QCoreApplication>
#include <QDate>
#include <QSysInfo>

namespace prodref {

TModuleState MS;

int TModuleState::CalendarYear() const
{
    return Year != 0 ? Year : QDate::currentDate().year();
}

QString TaskNumbersText()
{
    return QStringLiteral("301\r\n1301\r\n2301\r\n401\r\n1401\r\n2401\r\n402\r\n1402\r\n2402\r\n403\r\n1403\r\n"
                          "2403\r\n405\r\n1405\r\n2405\r\n1406\r\n2406\r\n406\r\n408");
}

QString ReferenceTableOfTask(int task)
{
    if (task == 408)
        return QStringLiteral("SPRBAL");
    if (task < 0 || task >= 3000)
        return QString();
    switch (task % 1000) {
    case 301:
        return QStringLiteral("SPRPPR");
    case 401:
        return QStringLiteral("PRODREF");
    case 402:
        return QStringLiteral("SPRINVP");
    case 403:
        return QStringLiteral("SPRINV");
    case 405:
        return QStringLiteral("SPRPSR");
    case 406:
        return QStringLiteral("SPRSTRUC");
    case 407:
        return QStringLiteral("SPRINVPS");
    default:
        return QString();
    }
}

void SetModuleParam(const QString& name, const std::optional<QString>& value)
{
    if (name.toUpper() == QLatin1String("ID_WASTE"))
        MS.IdWaste = value.value_or(QString());
    else
        SetSettingLine(MS.Settings, name, value);
}

std::optional<QString> SettingValue(const QString& name)
{
    return SettingLineValue(MS.Settings, name);
}

void AddDefaultMarkSettings(const QString& tableName)
{
    AddMarkSettingDefaults(MS.Settings, tableName);
}

QRect DockPlacement(const QString& value)
{
    const QStringList items = value.split(QLatin1Char(','));
    const auto item = [&](int i) { return StrToInt(items.value(i).trimmed()); };
    return QRect(item(0), item(1), item(2), item(3));
}

TInitialCode ReadInitialCode(const QString& text)
{
    TInitialCode initial;
    const qsizetype mark = text.indexOf(QLatin1Char('`'));
    if (mark < 0) {
        initial.Code = text;
        return initial;
    }
    initial.Code = text.left(mark);
    const QStringList items = text.mid(mark + 1).split(QLatin1Char('`'));
    const auto item = [&](int i) { return StrToIntDef(items.value(i).trimmed(), 0); };
    initial.Placement = QRect(item(0), item(1), item(2), item(3));
    return initial;
}

void InitializeModuleSettings()
{
    QString folder = GetProgramFolder();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    MS.ProgramFolder = folder;
    MS.Settings.clear();
    MS.DockedForms.clear();
    try {
        MS.IniFileName = StartupIniFileName(folder, HostProgramName(), QCoreApplication::arguments().mid(1));
        const TIniFile ini(MS.IniFileName);
        const QString params = QStringLiteral("PARAMS");
        MS.Village = ini.ReadInteger(params, QStringLiteral("VILLAGE"), 0);
        MS.DoubleClickSelects = ini.ReadInteger(QStringLiteral("CATLIB"), QStringLiteral("DOUBLE_CLICK"), 1) == 1;
        MS.ProdrefFields =
            ini.ReadString(params, QStringLiteral("PRODREF"), QStringLiteral("nz,kobj,kpp,ktp,kto,okpp,in_,nob,mar,vrs,vrg"));
        MS.ProdrefWidths = ini.ReadString(params, QStringLiteral("PRODREF_6"), QStringLiteral("46,61,59,67,66,79,68,100,100,73,77"));
        MS.ProdrefSection = ini.ReadString(params, QStringLiteral("PRODREF_1"), QStringLiteral("№ уч-ка;Участок"));
        MS.ProdrefDecoding = ini.ReadString(params, QStringLiteral("PRODREF_2"), QStringLiteral("1"));
        MS.ProdrefVariant = ini.ReadString(params, QStringLiteral("PRODREF_3"), QStringLiteral("1"));
        MS.ProdrefBalance = ini.ReadString(params, QStringLiteral("PRODREFB"), QStringLiteral("123"));
        const QString login = SystemUserName();
        if (!login.isEmpty())
            MS.WindowsUser = login;
        if (const QString computer = QSysInfo::machineHostName(); !computer.isEmpty())
            MS.ComputerName = computer;
    } catch (...) {
        MS.Village = 0;
    }
}

void ReadNavigatorSettings()
{
    if (MS.IniFileName.isEmpty())
        return;
    const TIniFile ini(MS.IniFileName);
    MS.Village = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
    MS.MaxFetch = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("MAXFETCH"), 5000);
}

QString GetRegionFilter()
{
    MS.RegionFilter = OlderModuleRegionFilter(MS.AppType, MS.ProgramFolder, QCoreApplication::arguments().mid(1));
    return MS.RegionFilter;
}

}   // namespace prodref
