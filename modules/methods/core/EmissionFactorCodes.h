#pragma once
// How the welding and machining books show the pseudo pollutant codes of their emission rows
// (codes of 9990 and more stand for a group of substances): the cell of the code and the name
// shown for an empty name.

#include <QString>

namespace methodbook {

// Welding book, default panel: 9999 of technology 10 is "Оксиды Ме (металла)".
QString WeldingCodeText(int technology, int code);
QString WeldingNameText(int technology, int code, const QString& name);

// Machining book, page 1 to 5; equipment is the row's IDTP.
QString MachiningCodeText(int page, int code);
QString MachiningNameText(int page, int code, int equipment, const QString& name);

}   // namespace methodbook
