/*
 * Cuts task strings at ';' into numbers and a flag.
 */
#include "modules/docflow/core/TaskString.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

namespace paperflow {

namespace {

const QString Separator = QStringLiteral(";");

}   // namespace

TPaperflowTask ParsePaperflowTask(const QString& task)
{
    // The added ';' closes the last item, so "2002;1" still yields variant 1.
    const QString closed = task + Separator;
    TPaperflowTask parsed;
    parsed.Number = StrToInt(ExtractDelimitedItem(closed, Separator, 1).trimmed());
    parsed.AppType = StrToInt(ExtractDelimitedItem(closed, Separator, 2).trimmed());
    // Compared untrimmed, unlike the numbers: " 1" is not read-only.
    parsed.ReadOnly = ExtractDelimitedItem(closed, Separator, 3) == QStringLiteral("1");
    return parsed;
}

int ClosedTaskNumber(const QString& task)
{
    return StrToIntDef(ExtractDelimitedItem(task, Separator, 1).trimmed(), 0);
}

int DigitsToInt(const QString& text)
{
    bool ok = false;
    // "12-34a" becomes 1234.
    const int value = ExtractDigits(text).toInt(&ok);
    return ok ? value : 0;
}

}   // namespace paperflow
