#include "shared/data/Regions.h"

#include "platform/files/IniFile.h"
#include "platform/files/UserConfig.h"

bool IsAllCountry(const QString& code)
{
    return code.isEmpty() || code == QLatin1String("0");
}

TSqlCondition BuildRegionCondition(const QString& regionList, int kind, int& villageMode)
{
    const QChar separator = regionList.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    TSqlCondition condition;
    if (kind != 0 && kind != 1)
        return condition;
    const QString column = kind == 0 ? QStringLiteral("REG") : QStringLiteral("KOD");
    for (QString item : regionList.split(separator)) {
        if (item.isEmpty())
            break;   // the list ends at its first empty item
        if (item.endsWith(QLatin1Char('*'))) {
            villageMode = 1;
            item.chop(1);
        }
        condition.Text += (condition.Text.isEmpty() ? QString() : QStringLiteral(" or ")) + column +
                          QStringLiteral(" starting with ?");
        condition.Params.append(item);
    }
    return condition;
}

QString ReadIniRegionList(const QString& iniPath)
{
    try {
        const TIniFile ini(iniPath);
        QString list = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
        if (!list.isEmpty() && !list.endsWith(QLatin1Char(';')))
            list += QLatin1Char(';');
        return list;
    } catch (...) {
        return QString();
    }
}

QString ReadNavigatorRegionFilter(const QString& confFile, const QString& iniFile)
{
    const QString properties = QStringLiteral("properties");
    QString list;
    try {
        const bool byOkato =
            ReadConfFileString(confFile, properties, QStringLiteral("byOkato"), QString()) == QLatin1String("true");
        list = ReadConfFileString(confFile, properties,
                                  byOkato ? QStringLiteral("okato-regions") : QStringLiteral("regions"), QString());
    } catch (...) {
        list.clear();   // a file that does not read gives no list
    }
    if (!list.isEmpty()) {
        list.replace(QLatin1Char(','), QLatin1Char(';'));
        if (!list.endsWith(QLatin1Char(';')))
            list += QLatin1Char(';');
        return list;
    }
    try {
        const QString regions =
            TIniFile(iniFile).ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString()).trimmed();
        for (const QString& code : regions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            list += code.trimmed() + QStringLiteral("*;");
    } catch (...) {
        list.clear();
    }
    return list;
}
