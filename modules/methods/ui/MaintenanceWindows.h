#pragma once
// The vehicle-maintenance windows (methods 23 to 30) in the method window table.

namespace methodbook {

void RegisterMaintenanceWindows();

}   // namespace methodbook
