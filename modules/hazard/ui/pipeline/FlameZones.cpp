#include "modules/hazard/ui/pipeline/FlameZones.h"

namespace heldra {

TMapZone InclinedFlameZone(int across, int along, double alphaDeg, const QColor& colour, bool filled)
{
    TMapZone zone;
    zone.B = across;
    zone.A = alphaDeg == 90 ? across : along;
    if (zone.A < zone.B)
        zone.A = 2 * zone.B;
    zone.Colour = colour;
    zone.Filled = filled;
    return zone;
}

}   // namespace heldra
