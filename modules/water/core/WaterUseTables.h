#pragma once
// The rows of the two water-use tables the window assembles itself: 6.5.15 (consumption by supply
// systems beside discharge by outlets) and 9.4.3 (the work of the local treatment plants), each row
// the texts of the template's fields P1 to P11.

#include <QList>
#include <QString>
#include <QStringList>

namespace hydrouse {

using TTableRow = QStringList;   // P1 .. P11

// A figure as the assembled tables write it: fixed, two decimals, the system's separator.
QString TableFigure(double value);

// Row i: the i-th group of equal supply system and kind of use (P1 system, P2 kind of use, P3..P6
// actual daily and annual, permitted daily and annual) beside the i-th outlet (P7..P10 the same
// sums, P11 the outlet); rows with children count only through them.
QList<TTableRow> Table6515Rows(const QString& kodp, int year);

// One row per indicator of efficiency of each treatment plant (one row for a plant without any);
// the plant's first row carries its capacity (P1, P2), name (P3) and design flow per hour, day and
// year (P5, P6, P7), each row the indicator (P8 name, P9 code, P10 efficiency, P11 the permitted one).
QList<TTableRow> Table943Rows(const QString& kodp, int year);

}   // namespace hydrouse
