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

// Headings: the procedure's heading rows; LinesOf: its rows for a class. Rows map field names to
// values; a field missing from a row is not copied. SkipRepeatedLines: a line repeating the last
// line's objects is printed once, else it makes a line of its own. Answers the rows sorted by NMB.
QList<QVariantMap> AssembleLimitPrintRows(const QList<QVariantMap>& headings,
                                          const std::function<QList<QVariantMap>(int hazardClass)>& linesOf,
                                          bool nineYears, bool skipRepeatedLines = true);

// What tells the printed tables of the documents apart: the procedure, its class argument for the
// headings (a class's lines are asked with it plus the class), the yearly parts 08 and 09, and
// whether a repeated line is printed once.
struct TLimitPrintForm
{
    QString Procedure;
    int HeadingArgument = 0;
    bool NineYears = false;
    bool SkipRepeatedLines = true;
};

// The rows of the form for the id (a limit, or a project), ordered as the documents need them.
QList<QVariantMap> ReadLimitPrintRows(const QString& id, const TLimitPrintForm& form);
// The same for a document kind of an issued limit.
QList<QVariantMap> ReadLimitPrintRows(const QString& limitId, int kind);

// The print table's fields, and its rows appended in their order.
void DefineLimitPrintTable(TkvMemoryData& table);
void FillLimitPrintTable(TkvMemoryData& table, const QList<QVariantMap>& rows);

// The template of an assembled document kind (0 to 3, 5 to 7), the "_03" one with three decimals;
// empty for any other kind.
QString LimitPrintTemplate(int kind, bool threeDecimals);

}   // namespace waste
