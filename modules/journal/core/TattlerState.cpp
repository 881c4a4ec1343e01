/*
 * Holds the module's shared state and its list of Name=Value parameters, which the first SetParam
 * creates.
 */
#include "modules/journal/core/TattlerState.h"

namespace tattler {

TTattlerState Tattler;

void SetParam(const QString& name, const QString& value)
{
    if (!Tattler.ParamList)
        Tattler.ParamList.emplace();
    const QString key = name.toUpper();
    QStringList& lines = *Tattler.ParamList;
    // Removing the old line first keeps one line per name.
    lines.removeIf([&](const QString& line) { return line.section(QLatin1Char('='), 0, 0) == key; });
    lines.append(key + QLatin1Char('=') + value);
}

// The name is compared as given with upper-case keys, so pass it in upper case.
QString GetParamValue(const QString& name)
{
    if (!Tattler.ParamList)
        return QString();
    for (const QString& line : *Tattler.ParamList)
        if (line.section(QLatin1Char('='), 0, 0) == name)
            return line.section(QLatin1Char('='), 1);
    return QString();
}

}   // namespace tattler
