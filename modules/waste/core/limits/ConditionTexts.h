#pragma once
// The texts of a limit's placement conditions and note: the built-in defaults and the replacement of
// bookmarks (identifiers of stored selects written into a text) by their values. Pure functions.

#include <QString>
#include <QStringList>
#include <functional>

namespace waste {

// The modes of the conditions dialog and the limit column each edits.
constexpr int ConditionsMode = 1;
constexpr int NoteMode = 2;
QString ConditionColumn(int mode);   // USL in mode 1, WNOTE otherwise

// The built-in conditions, 29 lines joined by CR LF.
QString StandardConditionsText();
// The built-in note for the enterprise's short name and the project's year of development (LY1).
QString StandardNoteText(const QString& shortName, const QString& projectYear);

// Each bookmark (trimmed) found in the text replaces its first occurrence by Value(bookmark); later
// bookmarks search the text already changed.
QString ReplaceBookmarks(const QString& text, const QStringList& bookmarks,
                         const std::function<QString(const QString& bookmark)>& value);

}   // namespace waste
