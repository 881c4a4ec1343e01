#pragma once
// Colours by which a module's grids tell kinds of records apart: one module-wide list of lines
// "code=font|background|" (an empty colour is the default), alive while a window that paints with it
// is open, stored for all users in one CONST row (VAL the lines, TEXT ending with the mode's digit).

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class TIBSQL;

// A kind of record the colours tell apart.
struct TColorCategory
{
    QString Code;
    QString Name;
};
// One way of dividing the records into kinds: the set-up's choice and the kinds it offers.
struct TColorDivision
{
    QString Name;
    QList<TColorCategory> Categories;
};

// The list while a window keeps it; none otherwise.
QStringList* ColorList();
void CreateColorList();
void FreeColorList();

// Fills the list from the CONST row (VAL trimmed) and answers the mode, the last character of its
// TEXT (0 when none or not a digit). Without a list nothing is read and 0 is answered.
int LoadColorSettings(TIBSQL& query, int constId);
// Updates or inserts the CONST row with the list's lines and Text; nothing without a list or with an
// empty one.
void SaveColorSettings(TIBSQL& query, int constId, const QString& text);

// "font|background|" of the code in the list; empty when the code has no line.
QString ColorValue(const QStringList& list, const QString& code);
// The font or background colour of a "font|background|" value; invalid when empty.
QColor FontColorOf(const QString& value);
QColor BackgroundColorOf(const QString& value);
// The value with the font or background colour replaced (as the platform's decimal colour number).
QString WithFontColor(const QString& value, const QColor& colour);
QString WithBackgroundColor(const QString& value, const QColor& colour);
// The platform's colour number: red in the low byte, blue in the third.
QString ColorNumber(const QColor& colour);
