#pragma once
// The windows of the tank and vessel methods in the method window table, with the tools some of
// them add: the curve dialogs of transport tanks, the gas molar masses of separators and the
// reference charts.

#include <cstdint>

namespace methodbook {

class TListRastForm;
class TTankForm;

// The window of a tank or vessel method with its tools (not shown).
TTankForm* CreateTankWindow(int method, TListRastForm* list, std::int64_t calculationId);
void RegisterTankWindows();

}   // namespace methodbook
