#pragma once
// The openers and window factories of the measures, composition, recycling and systematised-data
// windows.

namespace waste {

void RegisterMeasureWindows();

}   // namespace waste
