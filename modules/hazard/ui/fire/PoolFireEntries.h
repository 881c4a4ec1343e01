#pragma once
// The register's entries of the pool-fire, spill-fire and flame-shape map windows.

namespace heldra {

void RegisterPoolFireEntries();

}   // namespace heldra
