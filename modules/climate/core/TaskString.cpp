#include "modules/climate/core/TaskString.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

#include <QStringList>

namespace climate {

namespace {

// The item that starts with Key up to the next ';'; empty when there is none.
QString KeyedItem(const QString& task, const QString& key)
{
    const int start = task.indexOf(key);
    if (start < 0)
        return QString();
    const int end = task.indexOf(QLatin1Char(';'), start);
    return task.mid(start, end < 0 ? -1 : end - start);
}

int NumberAfterEquals(const QString& item)
{
    return StrToIntDef(item.mid(item.indexOf(QLatin1Char('=')) + 1).trimmed(), 0);
}

}   // namespace

TClimateTask ParseClimateTask(const QString& task, const QString& yearArgument)
{
    TClimateTask parsed;
    const QString yearItem = KeyedItem(task, QStringLiteral("YEAR="));
    if (yearItem.size() > 8)
        parsed.Year = NumberAfterEquals(yearItem);
    else if (!yearArgument.trimmed().isEmpty())
        parsed.Year = StrToInt(yearArgument.trimmed());
    const QString sectionItem = KeyedItem(task, QStringLiteral("TASK="));
    if (!sectionItem.isEmpty())
        parsed.SectionCmd = NumberAfterEquals(sectionItem);

    const QStringList items = task.split(QLatin1Char(';'));
    parsed.Number = StrToInt(items.value(0).trimmed());
    parsed.Variant = StrToInt(items.value(1).trimmed());
    QStringList param = items.mid(3, 5);
    while (!param.isEmpty() && param.constLast().isEmpty())
        param.removeLast();
    parsed.Param = param.join(QLatin1Char(';'));
    if (parsed.Param.size() >= 2 && parsed.Param.startsWith(QLatin1Char('\'')))
        parsed.Param = parsed.Param.mid(1, parsed.Param.size() - 2);
    return parsed;
}

QString ClimateTaskNumbers(const QString& task, const QString& kodp)
{
    const int variant = StrToIntDef(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2).trimmed(), 0);
    const bool enterprise = !kodp.trimmed().isEmpty();
    if (variant == 2)
        return enterprise ? QStringLiteral("2002") : QStringLiteral("2003");
    return enterprise ? QStringLiteral("2001") : QStringLiteral("2004");
}

QString JournalDayText(const QString& param)
{
    if (!param.startsWith(QLatin1Char('#')))
        return QString();
    return param.mid(1).section(QLatin1Char(';'), 0, 0).trimmed();
}

}   // namespace climate
