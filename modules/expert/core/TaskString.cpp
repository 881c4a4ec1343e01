/*
 * Splits the task text at semicolons and converts the first two items: "9200;3" gives Number 9200
 * and Variant 3.
 */
#include "modules/expert/core/TaskString.h"

#include "platform/text/Convert.h"

#include <QStringList>

namespace expert {

TExpertTask ParseExpertTask(const QString& task)
{
    const QStringList items = (task + QLatin1Char(';')).split(QLatin1Char(';'));
    TExpertTask parsed;
    parsed.Number = StrToInt(items.value(0).trimmed());
    parsed.Variant = StrToInt(items.value(1).trimmed());
    return parsed;
}

}   // namespace expert
