#pragma once
// The method row of a map calculation (HELDRA_INFO, one per accident and method) as plain values:
// read with the columns its method names, changed by the method's core, written back column by
// column. The windows and the headless risk-field run compute through it alike.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace heldra {

struct TMethodRow
{
    QString Id;
    QString AccidentId;
    int MethodCode = 0;
    QHash<QString, QVariant> Values;
    QSet<QString> Changed;

    // 0 for NULL or a column not read.
    double Value(const QString& column) const;
    bool IsNull(const QString& column) const;
    void Set(const QString& column, double value);
    void Clear(const QString& column);
};

// The row of the accident and method with the columns (names of the caller's code, never outside
// text); none when there is no such row.
std::optional<TMethodRow> LoadMethodRow(const QString& accidentId, int methodCode, const QStringList& columns);
// A new row of the accident and method with a new id.
TMethodRow InsertMethodRow(const QString& accidentId, int methodCode);
// Writes the changed columns and commits; clears Changed.
void SaveMethodRow(TMethodRow& row);
// The method code of the accident's own kind; Fallback when it has no row or no number there.
int AccidentKind(const QString& accidentId, int fallback);

}   // namespace heldra
