#pragma once
// The windows of the flare and leak-type methods in the method window table.

namespace methodbook {

void RegisterFlareWindows();

}   // namespace methodbook
