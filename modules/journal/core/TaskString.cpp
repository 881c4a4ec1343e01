/*
 * Splits the host's task string into its number and variant, and lists the task numbers offered
 * for a variant.
 */
#include "modules/journal/core/TaskString.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

#include <QStringList>

namespace tattler {

TTattlerTask ParseTattlerTask(const QString& task)
{
    const QString separator = QStringLiteral(";");
    // The added separator closes the last item, so "6005;2" is read as "6005;2;". A string without
    // a variant leaves item 2 empty, and StrToInt raises on it.
    const QString closed = task + separator;
    TTattlerTask parsed;
    parsed.Number = StrToInt(ExtractDelimitedItem(closed, separator, 1).trimmed());
    parsed.AppType = StrToInt(ExtractDelimitedItem(closed, separator, 2).trimmed());
    return parsed;
}

QString TattlerTaskNumbers(int appType)
{
    // Tasks 6005, 6018, 6019 and 6020 stand in both lists, so a change to one of them may concern
    // both variants.
    if (appType == 2)
        return QStringList{QStringLiteral("6002"), QStringLiteral("6003"), QStringLiteral("6004"),
                           QStringLiteral("6005"), QStringLiteral("6006"), QStringLiteral("6015"),
                           QStringLiteral("6016"), QStringLiteral("6017"), QStringLiteral("6018"),
                           QStringLiteral("6019"), QStringLiteral("6020"), QStringLiteral("6022"),
                           QStringLiteral("6023"), QStringLiteral("6024"), QStringLiteral("6025"),
                           QStringLiteral("6026"), QStringLiteral("6027"), QStringLiteral("6007")}
            .join(QStringLiteral("\r\n"));
    return QStringLiteral("6001\r\n6018\r\n6019\r\n6020\r\n6021\r\n6005");
}

}   // namespace tattler
