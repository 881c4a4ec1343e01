#include "platform/office/BookmarkKeys.h"

QString SuffixBookmarkKey(const QString& name)
{
    if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('_'))
        return name.left(name.size() - 4);
    return name;
}

QString NumberedBookmarkKey(const QString& name)
{
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    const QString tail = name.mid(cut + 1);
    bool digits = !tail.isEmpty();
    bool nonZero = false;
    for (const QChar c : tail) {
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        nonZero = nonZero || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
    }
    if (!digits || !nonZero)
        return name;
    return cut < 0 ? QString() : name.left(cut);
}
