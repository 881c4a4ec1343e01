#pragma once
// The methods of the map calculation windows by the kind of a scenario's calculation, for the risk
// windows that run them headless.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <memory>

namespace heldra {

// The method serving the kind (its code or the code plus 1000); none for a kind without one.
std::unique_ptr<TMapMethod> MapMethodOfKind(int kind);

}   // namespace heldra
