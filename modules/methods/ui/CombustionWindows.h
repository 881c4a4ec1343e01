#pragma once
// The windows of the combustion methods in the method window table: boilers (11), tube furnaces
// (7) and forges (19).

namespace methodbook {

void RegisterCombustionWindows();

}   // namespace methodbook
