#pragma once
// One row of a fire-depot calculation table as the calculation reads and writes it: column values
// by upper-case name, the columns set since it was read, and whether it is still to be inserted.

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace mdm {
class TDM;
}

namespace brigadeplan {

// The calculation state column: 0 to be calculated, 2 visited by the running calculation, 1 at rest.
inline const QString CalcColumn = QStringLiteral("CALC");

class TCalcRow
{
public:
    TCalcRow() = default;
    explicit TCalcRow(QString table) : Table(std::move(table)) {}

    QString Table;
    bool IsNew = false;

    QVariant Value(const QString& column) const { return values_.value(column.toUpper()); }
    bool IsNull(const QString& column) const { return Value(column).isNull(); }
    double F(const QString& column) const { return Value(column).toDouble(); }
    int I(const QString& column) const { return Value(column).toInt(); }
    QString S(const QString& column) const { return Value(column).toString(); }

    void Set(const QString& column, const QVariant& value);
    // Values read from the database: not written back.
    void Load(const QString& column, const QVariant& value) { values_.insert(column.toUpper(), value); }

    const QSet<QString>& Changed() const { return changed_; }
    void ClearChanged() { changed_.clear(); }

private:
    QHash<QString, QVariant> values_;
    QSet<QString> changed_;
};

// The rows of a calculation table: "select * from <table> where <condition>". Table names are the
// calculation's own; values reach the condition as parameters.
std::vector<TCalcRow> LoadCalcRows(mdm::TDM& dm, const QString& table, const QString& condition,
                                   const QVariantList& params);
// The row of object IDO under the parent row (empty for a depot row) in the task, or a new one with
// a new ID, IDO, TASKID, ID1 and CALC 0; the gas rows are found by their gas ID in place of IDO.
TCalcRow FindOrAddCalcRow(mdm::TDM& dm, const QString& table, const QString& task, const QString& parent,
                          const QVariant& ido);
// Inserts a new row or updates the columns set since reading (keyed by ID, and ID1 for the gas
// rows); errors are traced and swallowed as the data module does.
void SaveCalcRow(mdm::TDM& dm, TCalcRow& row);

}   // namespace brigadeplan
