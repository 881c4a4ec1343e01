#pragma once
// The car-park window in the method window table.

namespace methodbook {

void RegisterCarParkWindows();

}   // namespace methodbook
