#pragma once
// The entries of the fire windows the register opens by name.

namespace heldra {

void RegisterFireWindowEntries();

}   // namespace heldra
