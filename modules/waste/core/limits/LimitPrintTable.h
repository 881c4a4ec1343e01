#pragma once
// The lines of the printed limit documents: one heading per hazard class and, per class, the waste
// lines whose left block carries burial and whose right block carries storage. A result line of the
// print procedure fills the free block of the waste's last line when it can, is skipped when it
// repeats the last line's objects, and makes a line of its own otherwise. Lines are numbered
// class x 1000 (heading) and class x 1000 + counter (wastes), leaving room for 999 lines a class.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class TkvMemoryData;

namespace waste {

// The fields of the print table, in its order.
QStringList LimitPrintFields();

// The procedure of a document kind: WASTE_PRINTLIMIT02 for kinds 0 and 1, else WASTE_PRINTLIMIT03.
QString LimitPrintProcedure(int kind);
// Kinds 2 and 3 carry the yearly parts 08 and 09 as well.
bool LimitPrintNineYears(int kind);

// Headings: the procedure's rows for class 0; LinesOf: its rows for a class. Rows map field names
// to values; a field missing from a row is not copied. Answers the table's rows sorted by NMB.
QList<QVariantMap> AssembleLimitPrintRows(const QList<QVariantMap>& headings,
                                          const std::function<QList<QVariantMap>(int hazardClass)>& linesOf,
                                          bool nineYears);

// The same over the procedure of the kind for the limit, ordered as the documents need it.
QList<QVariantMap> ReadLimitPrintRows(const QString& limitId, int kind);

// The print table's fields, and its rows appended in their order.
void DefineLimitPrintTable(TkvMemoryData& table);
void FillLimitPrintTable(TkvMemoryData& table, const QList<QVariantMap>& rows);

// The template of an assembled document kind (0 to 3, 5 to 7), the "_03" one with three decimals;
// empty for any other kind.
QString LimitPrintTemplate(int kind, bool threeDecimals);

}   // namespace waste
