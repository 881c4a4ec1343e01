/*
 * Checks a place chosen for an equipment unit by climbing the structure tree from the unit's node
 * through its idp links.
 */
#include "modules/production/core/EquipmentPlaces.h"

#include "modules/production/core/DM.h"

namespace prodref {

bool StructureAllowsPlace(TDM& dm, const QString& enterprise, const QString& inventoryNumber, TPlaceKind kind,
                          const QString& value)
{
    const auto node = dm.QueryRows(QStringLiteral("select first 1 idp from sprstruc where kodp=? and typ=6 and kod=?"),
                                   {enterprise, inventoryNumber});
    if (node.empty())
        return true;
    QVariant parent = node.front().value(0);
    // The limit of 100 steps ends the climb if the links form a loop, and the place is then
    // refused, as at a broken link.
    for (int depth = 0; !parent.isNull() && depth < 100; ++depth) {
        const auto above = dm.QueryRows(QStringLiteral("select typ, kod, idp from sprstruc where id=?"), {parent});
        if (above.empty())
            return false;
        if (above.front().value(0).toInt() == kind)
            return above.front().value(1).toString().trimmed() == value.trimmed();
        parent = above.front().value(2);
    }
    return false;
}

}   // namespace prodref
