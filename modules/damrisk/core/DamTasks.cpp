/*
 * Maps task codes to window openers with their arguments and strips the quotes from an enterprise
 * code.
 */
#include "modules/damrisk/core/DamTasks.h"

namespace damrisk {

QString FactoryCode;

QStringList TaskNumbers()
{
    return {QStringLiteral("4300"), QStringLiteral("4301")};
}

TTaskWindow WindowOfTask(int code, const QString& accidentId)
{
    switch (code) {
    case 4300:
    case 4301:
        // 4300 passes "0" and 4301 "1", while the mudflow window gets the whole code.
        return {QStringLiteral("ShowDamBreachWindow"), {accidentId, QString::number(code - 4300)}};
    case 4310:
    case 4311:
        return {QStringLiteral("ShowMudflowWindow"), {accidentId, QString::number(code)}};
    default:
        return {};
    }
}

QString UnquotedFactoryCode(const QString& code)
{
    const QLatin1Char quote('\'');
    if (!code.startsWith(quote))
        return code;
    // A lone apostrophe leaves end at 1, so the result is empty.
    const qsizetype end = code.size() >= 2 && code.endsWith(quote) ? code.size() - 1 : code.size();
    return code.mid(1, end - 1).replace(QStringLiteral("''"), QStringLiteral("'"));
}

}   // namespace damrisk
