/*
 * Hands the shared tree builders the data module's ExecQuery and, except for the OKTMO tree, a
 * scope taken from WS. The scope is built anew at each call, so a tree follows the values WS holds
 * at that moment.
 */
#include "modules/waste/core/RegionTrees.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

using namespace waste;

namespace {

TRegionTreeScope WasteTreeScope()
{
    // The values go by position, so their order must match what TRegionTreeScope expects.
    return {WS.Kodp, WS.GroupKodp, WS.Region, WS.RegionList, WS.OkatoRegionList, WS.VillageMode,
            QStringLiteral("0"), GroupOwnerLengths};
}

}   // namespace

TTreeText BuildRegionTreeText()
{
    return DM ? BuildRegionTreeText(DM->ExecQuery, WasteTreeScope()) : TTreeText();
}

TTreeText BuildRegionFactoryTreeText()
{
    return DM ? BuildRegionFactoryTreeText(DM->ExecQuery, WasteTreeScope()) : TTreeText();
}

TTreeText BuildOkatoTreeText()
{
    return DM ? BuildOkatoTreeText(DM->ExecQuery, WasteTreeScope()) : TTreeText();
}

TTreeText BuildOktmoTreeText(const QStringList& territories)
{
    return DM ? BuildOktmoTreeText(DM->ExecQuery, territories) : TTreeText();
}
