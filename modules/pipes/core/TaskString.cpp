#include "modules/pipes/core/TaskString.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

namespace pipes {

namespace {

QString Item(const QString& text, int index)
{
    return ExtractDelimitedItem(text, QStringLiteral(";"), index);
}

}   // namespace

TShowTask ParseShowTask(const QString& text)
{
    const QString closed = text + QLatin1Char(';');
    TShowTask task;
    task.Task = StrToInt(Item(closed, 1));
    task.Variant = StrToInt(Item(closed, 2));
    task.RecordId = Item(closed, 4);
    task.RecordKind = StrToIntDef(Item(closed, 5), 1);
    return task;
}

TShowKlParams ParseShowKlParams(const QString& text)
{
    TShowKlParams params;
    params.Enterprise = Item(text, 1);
    params.Region = Item(text, 2);
    const QString year = Item(text, 3);
    params.Year = year.isEmpty() ? 0 : StrToInt(year);
    return params;
}

QString StripQuotes(const QString& code)
{
    return code.startsWith(QLatin1Char('\'')) ? code.mid(1, code.size() - 2) : code;
}

}   // namespace pipes
