#pragma once
// The region, enterprise and territory trees of the module's current enterprise, region and served
// regions, read through the data module (empty without one).

#include "shared/data/RegionTrees.h"

// At country level the root's key is "0".
TTreeText BuildRegionTreeText();
TTreeText BuildRegionFactoryTreeText();
TTreeText BuildOkatoTreeText();
TTreeText BuildOktmoTreeText(const QStringList& territories);
