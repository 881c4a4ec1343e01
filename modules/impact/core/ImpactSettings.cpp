#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactSettings.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/ModuleSettings.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace impactreg {

namespace {

QString InModuleFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

QString ClosedList(QString list)
{
    if (!list.isEmpty() && !list.endsWith(QLatin1Char(';')))
        list += QLatin1Char(';');
    return list;
}

}   // namespace

QString SettingsIniFileName(const QString& moduleFolder, const QString& hostProgramName,
                            const QStringList& arguments)
{
    QString name = InModuleFolder(moduleFolder, QFileInfo(hostProgramName).completeBaseName() + QStringLiteral(".ini"));
    for (const QString& argument : arguments) {
        if (argument.compare(QLatin1String("-tarvik"), Qt::CaseInsensitive) == 0)
            name = InModuleFolder(moduleFolder, QStringLiteral("tarvik.ini"));
        else if (argument.compare(QLatin1String("-vestra"), Qt::CaseInsensitive) == 0)
            name = InModuleFolder(moduleFolder, QStringLiteral("vestra.ini"));
        else if (argument.left(5).compare(QLatin1String("/ini="), Qt::CaseInsensitive) == 0)
            return argument.mid(5);
    }
    return name;
}

void ReadImpactSettings()
{
    QString folder = GetProgramFolder();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    IR.ModuleFolder = folder;
    try {
        IR.IniFileName = SettingsIniFileName(folder, HostProgramName(), QCoreApplication::arguments().mid(1));
        const TIniFile ini(IR.IniFileName);
        IR.VILLAGE = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        IR.MaxFetch = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("MAXFETCH"), 10000);
        IR.RegionFilterStr = ClosedList(ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString()));
    } catch (...) {
        IR.VILLAGE = 0;
    }
}

QString ReadRegionFilter()
{
    // The per-user file and the ini of the shared settings follow the product variant.
    ProductVariant = IR.AppType;
    const QString properties = QStringLiteral("properties");
    QString filter;
    if (OpenUserConfig()) {
        CloseUserConfig();
        const bool byOkato =
            ReadSettingString(properties, QStringLiteral("byOkato"), 2, QString()) == QLatin1String("true");
        filter = ReadSettingString(properties, byOkato ? QStringLiteral("okato-regions") : QStringLiteral("regions"), 2,
                                   QString());
        filter = ClosedList(filter.replace(QLatin1Char(','), QLatin1Char(';')));
    }
    if (filter.isEmpty()) {
        const TIniFile ini(InModuleFolder(IR.ModuleFolder,
                                          SettingsIniName(QCoreApplication::arguments(), IR.AppType)));
        const QString regions = ClosedList(ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString()));
        for (const QString& item : regions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            filter += item + QStringLiteral("*;");
    }
    IR.RegionFilterStr = filter;
    return filter;
}

}   // namespace impactreg
