#pragma once
// The numbers the land-use main window gives new rows, who may enter rows, and the search text of
// a cadastral number on the public cadastral map.

#include <QString>
#include <QStringList>

namespace landuse {

// A text read as a whole number (blanks around allowed); 0 for one that is none.
int WholeNumberOrZero(const QString& text);
// The highest of the texts read as whole numbers, plus 1 (1 for none).
int NextWholeNumber(const QStringList& numbers);
// The number of a new general-plan or construction sheet. Within project Project (empty: current
// data) a sheet beginning with the project number counts by the whole number after it and one
// separator, any other sheet by its whole number; the new number is the project number, "-" and
// the highest plus 1 ("12-1"), or the highest plus 1 alone outside a project.
QString NextSheetNumber(const QStringList& sheets, const QString& project);

// Whether rows may be entered for an enterprise: a leaf whose region is longer than two characters
// or one of "77", "78", "92" and "99". The farm and forest windows ask the same.
bool EntryAllowed(bool leaf, const QString& region);

// The cadastral number as the public cadastral map searches it: its first three ':' as "%3A"
// (later ones kept), an empty part before a leading ':' dropped.
QString CadastralSearchText(const QString& kadnum);
// The address under the map's host: "/#text=", the search text and "&type=1&app=search&opened=1".
QString CadastralSearchPath(const QString& kadnum);

}   // namespace landuse
