#pragma once
// The register's entries of the fire family's map windows: the fireball and the jet fire.

namespace heldra {

void RegisterFireMapEntries();

}   // namespace heldra
