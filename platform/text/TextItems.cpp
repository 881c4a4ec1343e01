#include "platform/text/TextItems.h"

QString ExtractSeparatedItem(const QString& text, const QString& separator, int index)
{
    if (text.isEmpty() || index < 1 || separator.isEmpty())
        return {};
    const QString terminated = text.endsWith(separator) ? text : text + separator;
    qsizetype start = 0;
    for (int item = 1;; ++item) {
        const qsizetype end = terminated.indexOf(separator, start);
        if (end < 0)
            return {};
        if (item == index)
            return terminated.mid(start, end - start);
        start = end + separator.size();
    }
}

QString CutFirstItem(QString& text, const QString& separator)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0) {
        QString item;
        item.swap(text);
        return item;
    }
    QString item = text.left(at);
    text.remove(0, at + separator.size());
    return item;
}
