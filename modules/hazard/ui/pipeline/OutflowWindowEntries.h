#pragma once
// The register's entries of the gas outflow windows and of the fragment windows.

namespace heldra {

void RegisterOutflowWindowEntries();

}   // namespace heldra
