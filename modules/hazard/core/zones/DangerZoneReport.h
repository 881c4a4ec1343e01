#pragma once
// The variables of the explosion-hazard zone report: the sheet flags of the kind, the heading, the
// formulas as HTML text, the inputs of the substance type with their units and the results.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace heldra {

struct TDangerZoneReportInput
{
    int Kind = 0;
    QString AccidentId;
    QString SubstanceName;
    QDate AccidentDate;
    // The substance type chosen in the window's combo (CL01); 0 when none is chosen.
    int SubstanceType = 0;
};

// The template of every kind.
inline constexpr const char* DangerZoneTemplate = "heldra_calc40402.jdbr";

// Name=Value lines in the template's order.
QStringList DangerZoneReportVariables(const TDangerZoneReportInput& input, const TMethodRow& row);

}   // namespace heldra
