#include "shared/data/TaskString.h"

#include "platform/text/Convert.h"

#include <QStringList>

std::optional<TTaskString> ReadTaskString(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char(';'));
    if (first < 0)
        return std::nullopt;
    TTaskString task;
    task.Task = StrToInt(text.left(first));
    const QString rest = text.mid(first + 1);
    if (rest.isEmpty())
        return task;
    const QStringList items = rest.split(QLatin1Char(';'));
    task.Variant = StrToInt(items.at(0));
    if (items.size() > 1) {
        const QString& readOnly = items.at(1);
        if (items.size() > 2) {
            task.ReadOnly = StrToInt(readOnly) == 1;
            task.Rest = items.mid(2).join(QLatin1Char(';'));
        }
        else
            task.ReadOnly = StrToIntDef(readOnly, 0) == 1;
    }
    return task;
}

QString OtherModuleTaskString(const QString& task, bool readOnly, const QString& extra)
{
    QString text = task + QStringLiteral(";1") + (readOnly ? QStringLiteral(";1") : QStringLiteral(";0"));
    if (!extra.isNull())
        text += QLatin1Char(';') + extra;
    return text;
}
