#pragma once
// The machining (13) and woodworking (15) windows in the method window table, and their summary
// prints in the calculation list's "Печать".

namespace methodbook {

void RegisterMachiningWindows();

}   // namespace methodbook
