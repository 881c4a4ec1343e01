#pragma once
// The spreadsheet export of the technologies list: the rows' texts go into the first sheet of a copy
// of the template, its heading rows and styles kept.

#include <QList>
#include <QString>
#include <QStringList>

namespace impactreg {

// The first row the technologies take in the template.
inline constexpr int TechnologyTemplateFirstRow = 4;

// Row r of Rows into sheet row StartRow + r, its texts into columns 1, 2, ...; the workbook at
// FileName is written back. ESheetError when it cannot be read or written.
void FillTemplateRows(const QString& fileName, const QList<QStringList>& rows, int startRow);

}   // namespace impactreg
