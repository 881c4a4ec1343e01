#pragma once
// The rows the indicator tables print: one text list per printed row (the in-memory table's fields
// P1, P2, ...), read from the row definitions visible to the enterprise and the sums of its values.

#include "modules/tables/core/TablesDM.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tables {

using TReportRows = QList<QStringList>;

// The row's number (its name's text before the first blank when the name begins with a digit) and
// the rest of its name.
std::pair<QString, QString> SplitRowNumber(const QString& name);

// Б2: number, name, unit, the year plan, the plan and the fact from the year's start (P1 to P6).
TReportRows IndicatorsReportRows(const TKeyValues& keys, int per);
// Б9: number, name with its unit, the year plan and its amount, the plan and the fact from the
// year's start, each with its amount in thousands (P1 to P8); section heads of pr 1 left out.
TReportRows MeasuresReportRows(const TKeyValues& keys, int per);
// A passport table: name, the values of the five years up to the keys' one, unit (P1 to P7).
TReportRows PassportReportRows(const QString& tableCode, const TKeyValues& keys);

// The official of position 7 of the head enterprise of the group: position and name, empty without one.
std::pair<QString, QString> HeadOfficial(const QString& kodp);

}   // namespace tables
