#pragma once
// Registers the entries of the windows around the register: the accidents at operated objects and
// the map-scheme exchange of the host's data packages.

namespace heldra {

void RegisterRegisterToolEntries();

}   // namespace heldra
