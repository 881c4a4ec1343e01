#pragma once
// The windows of the tank and vessel methods in the method window table, with the tools some of
// them add: the curve dialogs of transport tanks, the gas molar masses of separators and the
// reference charts.

namespace methodbook {

void RegisterTankWindows();

}   // namespace methodbook
