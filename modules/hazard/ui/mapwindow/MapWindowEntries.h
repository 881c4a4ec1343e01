#pragma once
// The entries of the map calculation windows, reachable by name from the register.

namespace heldra {

void RegisterMapWindowEntries();

}   // namespace heldra
