/*
 * Supplies the neutral behaviour that a tank method inherits when it overrides nothing, the lookup
 * of methods by number, and small helpers for describing fields and reading reference rows. The
 * defaults change nothing and refuse nothing.
 */
#include "modules/methods/core/TankMethod.h"

#include "modules/methods/core/TankMethods.h"

namespace methodbook {

TTankView TTankMethod::View(const TInputRow& row, const TReferenceReader& read) const
{
    Q_UNUSED(row);
    Q_UNUSED(read);
    return {};
}

QHash<QString, double> TTankMethod::Changed(const QString& column, const TInputRow& row) const
{
    Q_UNUSED(column);
    Q_UNUSED(row);
    return {};
}

QHash<int, QHash<QString, QVariant>> TTankMethod::ListEdited(const TInputRow& row, const std::vector<QVariantMap>& rows,
                                                             int kdzv) const
{
    Q_UNUSED(row);
    Q_UNUSED(rows);
    Q_UNUSED(kdzv);
    return {};
}

void TTankMethod::Check(const TInputRow& row, const TReferenceReader& read, std::int64_t id) const
{
    Q_UNUSED(row);
    Q_UNUSED(read);
    Q_UNUSED(id);
}

// Returns a pointer to an object the caller does not own, and null for an unknown number, which
// callers must test.
const TTankMethod* FindTankMethod(int number)
{
    for (const TTankMethod* method : {&RefineryTankMethod(), &DepotTankMethod(), &StationTankMethod(),
                                      &TransportTankMethod(), &SeparatorMethod(), &DrainTankMethod()})
        if (method->Number() == number)
            return method;
    return nullptr;
}

std::vector<int> TankMethodNumbers()
{
    // Kept by hand apart from the array in FindTankMethod, so a new method has to be entered in
    // both.
    return {6, 14, 3, 32, 4, 8};
}

double RowNumber(const QVariantMap& row, const QString& column)
{
    // Reference rows are keyed by upper-case names; a missing or null column reads as 0.
    const QVariant value = row.value(column.toUpper());
    return value.isNull() ? 0 : value.toDouble();
}

TTankField EditField(const char* column, const QString& label, int page)
{
    // The values are positional and must follow the member order of TTankField.
    return {QLatin1String(column), label, ETankControl::Edit, page, {}, {}, {}, {}};
}

TTankField ChoiceField(const char* column, const QString& label, const QStringList& items, int page)
{
    return {QLatin1String(column), label, ETankControl::Choice, page, items, {}, {}, {}};
}

bool WholePositive(double value)
{
    // 3 passes, while 2.5 truncates to 2 and fails. Testing the sign first keeps NaN away from the
    // cast.
    return value > 0 && value == static_cast<double>(static_cast<long long>(value));
}

QString ReferenceName(const TReferenceReader& read, const QString& sql, const QVariant& id)
{
    const std::vector<QVariantMap> rows = read(sql, {id});
    return rows.empty() ? QString() : rows.front().value(QStringLiteral("NAME")).toString();
}

}   // namespace methodbook
