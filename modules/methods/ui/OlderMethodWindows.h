#pragma once
// The older method windows in the method window table: welding (12).

namespace methodbook {

void RegisterOlderMethodWindows();

}   // namespace methodbook
