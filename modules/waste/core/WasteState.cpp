/*
 * Defines the shared state WS and keeps its Params list as NAME=value texts, where SetParamValue
 * and GetParamValue compare names in upper case.
 */
#include "modules/waste/core/WasteState.h"

TWasteState WS;

void SetParamValue(const QString& name, const QString& value)
{
    const QString key = name.toUpper();
    // The "=" belongs to the prefix so that setting KOD does not remove an entry KODP=5.
    const QString prefix = key + QLatin1Char('=');
    WS.Params.removeIf([&](const QString& entry) { return entry.toUpper().startsWith(prefix); });
    WS.Params.append(prefix + value);
}

QString GetParamValue(const QString& name)
{
    const QString prefix = name.toUpper() + QLatin1Char('=');
    for (const QString& entry : WS.Params)
        if (entry.toUpper().startsWith(prefix))
            return entry.mid(prefix.size());
    return QString();
}
