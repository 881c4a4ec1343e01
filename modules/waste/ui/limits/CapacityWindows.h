#pragma once
// The openers and docked-host factories of the capacity windows and the project list.

namespace waste {

void RegisterCapacityWindows();

}   // namespace waste
