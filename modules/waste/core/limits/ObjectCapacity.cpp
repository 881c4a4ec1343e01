/*
 * Sums a disposal object's capacity for a hazard class and sorts free capacity by its sign. Both
 * the C++ sum and the SQL expression take their columns from classColumns and columnName, so a
 * change there alters both alike.
 */
#include "modules/waste/core/limits/ObjectCapacity.h"

#include <QStringList>

namespace waste {

namespace {

// The capacity columns' numbers a class sums.
QList<int> classColumns(int hazardClass)
{
    switch (hazardClass) {
    case 1:
    case 2:
    case 3: return {hazardClass};
    case 4: return {4, 6};
    case 5: return {5, 7};
    default: return {};
    }
}

QString columnName(int number, bool cubicMetres)
{
    return QStringLiteral("V%1_%2").arg(number).arg(cubicMetres ? 2 : 1);
}

}   // namespace

TObjectCapacity ClassCapacity(int hazardClass, const std::function<double(const QString& column)>& value)
{
    TObjectCapacity capacity;
    for (const int number : classColumns(hazardClass)) {
        // With V4_1 = 2 and V6_1 = 0.5, class 4 gets (2 + 0.5) * 1000 = 2500 tonnes.
        capacity.Tonnes += value(columnName(number, false)) * 1000;
        capacity.CubicMetres += value(columnName(number, true)) * 1000;
    }
    return capacity;
}

QString ClassCapacitySql(int hazardClass, bool cubicMetres, const QString& alias)
{
    QStringList terms;
    for (const int number : classColumns(hazardClass))
        terms.append(QStringLiteral("coalesce(%1.%2, 0)").arg(alias, columnName(number, cubicMetres)));
    // An unknown class has no terms, and joining none would leave empty parentheses, which is not
    // valid SQL.
    if (terms.isEmpty())
        return QStringLiteral("cast(0 as double precision)");
    return QStringLiteral("cast((") + terms.join(QStringLiteral(" + ")) + QStringLiteral(") * 1000 as double precision)");
}

TCapacityState CapacityState(double freeTonnes)
{
    if (freeTonnes < 0)
        return TCapacityState::Exceeded;
    if (freeTonnes == 0)
        return TCapacityState::Exhausted;
    return TCapacityState::Possible;
}

bool CapacityFilterShows(int item, double freeTonnes)
{
    // The cast works because the enum values equal the item numbers: -5 free tonnes give Exceeded,
    // so item 2 shows the object.
    return item == 0 || static_cast<int>(CapacityState(freeTonnes)) == item;
}

}   // namespace waste
