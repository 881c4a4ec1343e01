#pragma once
// The rows of the printed tables on raw materials and hazardous substances: the applicability of a
// raw material in productions (table 4.5), the hazardous materials handled at the enterprise and in
// its productions (tables 6.7 and 6.8) with their totals, the distribution of hazardous substances
// over the enterprise (table 6.11) and over its equipment (table 6.10). Quantities are fixed-point
// texts with three decimals.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace prodref {

class TDM;

// A quantity as the tables print it: fixed point, three decimals, 15 significant digits.
QString QuantityText(double value);

// Table 4.5 for one raw material: the distinct (workshop, production code, production name) of the
// enterprise's equipment that holds it beside its composition (name, content), at least one row;
// the first row also carries Own, the raw material's texts for P4 to P13. An empty id (a group's
// summary row) gives that one row alone.
QList<QStringList> ApplicabilityRows(TDM& dm, const QString& enterprise, const QString& rawMaterialId,
                                     const QStringList& own);

// Table 6.11: per hazardous substance of the enterprise's equipment materials or of its hazardous
// objects (b3009): name, code, the quantity of the year in equipment, the mass in the objects, and
// the largest quantity of one unit with the units that hold it.
QList<QStringList> DistributionRows(TDM& dm, const QString& enterprise, int year);

// Tables 6.7 (ByProduction false) and 6.8: per group of like hazardous materials (per production
// too for 6.8), the quantities of the year under the substance's properties 161 to 168; Totals are
// x1 to x8 of the template.
struct THandledMaterials
{
    QList<QStringList> Rows;
    std::array<double, 8> Totals{};
    // "x1=…~x2=…~…~x8=…".
    QString Parameters() const;
};
THandledMaterials HandledMaterials(TDM& dm, const QString& enterprise, int year, bool byProduction);

// Table 6.10: per production, section, kind of equipment and substance, the units holding it and the
// largest and summed quantity in production, the first aggregate state, the highest pressure and
// temperature; materials without a substance name are left out.
QList<QStringList> EquipmentSubstanceRows(TDM& dm, const QString& enterprise);

}   // namespace prodref
