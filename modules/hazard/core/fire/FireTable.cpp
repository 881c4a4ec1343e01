#include "modules/hazard/core/fire/FireTable.h"

#include "modules/hazard/core/DM.h"

#include <cmath>

namespace heldra {

int ColourIncrement(double steps)
{
    const double increment = 65025 / steps;
    return std::isfinite(increment) ? static_cast<int>(std::nearbyint(increment)) : 0;
}

int NextColour(int colour, int increment)
{
    return (colour + increment) & 0xFFFFFF;
}

void DeleteAddonsRows(const QString& methodRowId)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {methodRowId});
}

void InsertAddonsRow(const QString& methodRowId, const TAddonsValues& values)
{
    QString columns = QStringLiteral("ID, IDM");
    QString marks = QStringLiteral("?, ?");
    QVariantList params{DM->NewId(), methodRowId};
    for (const auto& [column, value] : values) {
        columns += QStringLiteral(", ") + column;
        marks += QStringLiteral(", ?");
        params << value;
    }
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (%1) values (%2)").arg(columns, marks), params);
}

}   // namespace heldra
