#include "shared/data/Regions.h"

#include "platform/files/IniFile.h"

TSqlCondition BuildRegionCondition(const QString& regionList, int kind, int& villageMode)
{
    const QChar separator = regionList.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    TSqlCondition condition;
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

TSqlCondition GroupRegionsCondition(const QStringList& regions)
{
    TSqlCondition condition;
    const auto add = [&condition](const QString& text, const QString& value) {
        condition.Text += (condition.Text.isEmpty() ? QString() : QStringLiteral(" or ")) + text;
        condition.Params.append(value);
    };
    for (const QString& region : regions) {
        for (int length : {2, 4, 7})
            if (region.size() > length)
                add(QStringLiteral("KOD = ?"), region.left(length));
        add(QStringLiteral("KOD starting with ?"), region);
    }
    return condition;
}
