/*
 * Edits the statement's lines and calls OnChange after each edit, so the handler already sees the
 * new text.
 */
#include "platform/db/SQLStrings.h"

#include <QRegularExpression>

void TSQLStrings::SetStrings(int index, const QString& line)
{
    lines_[index] = line;
    changed();
}

void TSQLStrings::Add(const QString& line)
{
    lines_.append(line);
    changed();
}

void TSQLStrings::Delete(int index)
{
    lines_.removeAt(index);
    changed();
}

void TSQLStrings::Clear()
{
    lines_.clear();
    changed();
}

void TSQLStrings::SetText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // CR LF is matched first so that it counts as one break. "a\r\nb\n" gives two lines, and empty
    // text gives none.
    lines_ = text.split(lineBreak);
    if (lines_.last().isEmpty())   // a closing line break ends the last line, it opens none
        lines_.removeLast();
    changed();
}

void TSQLStrings::changed()
{
    if (OnChange)
        OnChange();
}
