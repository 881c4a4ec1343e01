#include "modules/hazard/ui/fire/SpillWindowParts.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/SpillFireMethods.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "platform/data/DataSet.h"
#include "platform/text/TextRoutines.h"

#include <cmath>

namespace heldra {

void TakePipelineMeasures(TDataSet& row, const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER, GL_FOPRESSURE from B3009 where ID=?"), {pipelineId});
    if (rows.empty())
        return;
    row.FieldByName(QStringLiteral("D"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(0).toString(), ENumberSigns::Kept)));
    row.FieldByName(QStringLiteral("P"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(1).toString(), ENumberSigns::Kept)));
}

double MapPixels(double metres, double mapStep, int pixelsPerCm)
{
    return mapStep == 0 ? 0 : metres / 1000 * (1 / mapStep) * pixelsPerCm;
}

QList<TMapZone> TiltedTableZones(const QString& methodRowId, double angleToGround, bool filled, double acrossShare,
                                 double mapStep, int pixelsPerCm)
{
    QList<TMapZone> zones;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {methodRowId})) {
        const double distance = row.value(0).toDouble();
        TMapZone zone;
        zone.B = static_cast<int>(std::nearbyint(MapPixels(distance * acrossShare, mapStep, pixelsPerCm)));
        zone.A = TiltedZoneReach(zone.B, MapPixels(distance, mapStep, pixelsPerCm), angleToGround);
        zone.Colour = ColourOfLabel(row.value(1).toInt());
        zone.Filled = filled;
        zones << zone;
    }
    return zones;
}

}   // namespace heldra
