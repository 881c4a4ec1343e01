#pragma once
// The registry of methods as the data module keeps it open: the NORMDOK rows with ID 3 ordered by
// NUM, whose document data the registry window edits (no insert or delete; every post commits).

#include "shared/data/kvIBDataSet.h"

namespace methodbook {

// Made on the data module's connection at the first use and kept until ReleaseMethodRegistry.
TkvIBDataSet& MethodRegistry();
// Opens the registry when closed and puts it on the method KOD (stays put when there is none).
void PositionMethodRegistry(int kod);
// Frees the registry data set (before the data module goes).
void ReleaseMethodRegistry();

}   // namespace methodbook
