#pragma once
// The rows the waste-generation calculation reads from the module's database: the method and units
// of a waste's sources, the inputs of the group standard, and the row an outside method leaves.

#include "modules/waste/core/standards/WasteMethods.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace waste {

// WASTE_CHECKGROUP of the waste row (LIMIT_PHSV.ID).
QList<TMethodUnits> GroupCheckRows(const QString& wasteRowId);
// The result rows of the waste row's sources for the project identifier and year, in the order of
// the sources (shop, attribute).
QList<TGroupSource> GroupSources(const QString& wasteRowId, const QString& limitId, int year);
// The MOLISTM row of the outside method's answer; none (zeros, empty name) when there is no row.
TOutsideMethodRow OutsideMethodRow(const QString& answer, QString& name);

// A reference standard the outside methods library answers: its CALCUDEL row (raw material used,
// standard, the standard's unit) and the mass and unit of its MOLISTM row; an invalid value for what
// the rows leave empty.
struct TReferenceStandard
{
    QVariant RawMaterial;
    QVariant Standard;
    QVariant StandardUnit;
    QVariant Unit;
    QVariant Mass;
};
TReferenceStandard ReferenceStandard(const QString& answer);

}   // namespace waste
