#pragma once
// The colours of the inventory grids by the kind of waste record: one module-wide list of lines
// "code=font|background|" (codes 2 other, 3 secondary, 4 solid household wastes; an empty colour is
// the default), alive while a window that paints with it is open, stored for all users in CONST.

#include <QColor>
#include <QString>
#include <QStringList>

namespace waste {

constexpr int ColorSettingsId = 800;

// The list while a window keeps it; none otherwise.
QStringList* ColorList();
void CreateColorList();
void FreeColorList();

// Fills the list from the CONST row (VAL trimmed) and answers the mode, the last character of its
// TEXT (0 when none or not a digit). Without a list or a row nothing is read and 0 is answered.
int LoadColorSettings(int constId);
// Updates or inserts the CONST row with the list's lines and "Color settings for waste, mode=" and
// the mode; nothing without a list or with an empty one.
int SaveColorSettings(int constId, int mode);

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

}   // namespace waste
