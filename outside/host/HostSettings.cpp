#include "outside/host/HostSettings.h"

#include <QDate>

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/xml/XmlDocument.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString UserConfigRegions(const QString& fileName)
{
    if (!FileExists(fileName))
        return QString();
    try {
        TXmlDocument document;
        document.LoadFromFile(fileName);
        const QDomElement properties = FindChildByPath(document.DocumentElement(), u"properties");
        return FindChildByAttribute(properties, QStringLiteral("key"), QStringLiteral("regions")).text().trimmed();
    } catch (const EXmlError& e) {
        qWarning("%s", e.what());
        return QString();
    }
}

} // namespace

THostSettings ReadHostSettings(const QString& iniFileName, const QString& userConfigFileName)
{
    const TIniFile ini(iniFileName);
    const QString db = QStringLiteral("DBPARAMS");
    const QString def = QStringLiteral("DEFPARAMS");
    THostSettings settings;
    settings.DBName = ini.ReadString(db, QStringLiteral("DBNAME"), QString());
    settings.DBUser = ini.ReadString(db, QStringLiteral("USER"), QStringLiteral("SYSDBA"));
    settings.DBPassword = ini.ReadString(db, QStringLiteral("PASSWORD"), QString());
    settings.KODP = ini.ReadString(def, QStringLiteral("KODP"), QString());
    settings.Year = QString::number(ini.ReadInteger(def, QStringLiteral("YEAR"), 0));
    settings.Regions = UserConfigRegions(userConfigFileName);
    if (settings.Regions.isEmpty())
        settings.Regions = ini.ReadString(db, QStringLiteral("REGIONS"), QString());
    return settings;
}

QString HostIniFileName()
{
    return HostProgramFolder() + QStringLiteral("vestra.ini");
}

QString UserConfigFileName()
{
    return UserConfFileName();
}

QString DemoDatabasePath()
{
    return IncludeTrailingPathDelimiter(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
           + QStringLiteral("vestra-demo.fdb");
}

QString DatabaseOf(const THostSettings& settings)
{
    return settings.DBName.isEmpty() ? DemoDatabasePath() : settings.DBName;
}

QString FirstRegion(const QString& regions)
{
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString& item : regions.split(separators, Qt::SkipEmptyParts)) {
        QString code = item.trimmed();
        while (code.endsWith(QLatin1Char('*')))
            code.chop(1);
        if (!code.isEmpty())
            return code;
    }
    return QString();
}

QString StartYear(const THostSettings& settings)
{
    return settings.Year.toInt() > 0 ? settings.Year : QString::number(QDate::currentDate().year());
}
