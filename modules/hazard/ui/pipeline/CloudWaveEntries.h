#pragma once
// The entries of the fuel-air cloud explosion window and of the gas-pipeline wave windows.

namespace heldra {

// Registers the show entries by name.
void RegisterCloudWaveEntries();

}   // namespace heldra
