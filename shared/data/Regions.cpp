#include "shared/data/Regions.h"

#include "platform/files/IniFile.h"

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
    for (QString item : regionList.split(separator, Qt::SkipEmptyParts)) {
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
