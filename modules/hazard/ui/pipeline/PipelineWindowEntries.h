#pragma once
// The register's entries of the gas-pipeline fire windows: the jet flames and the heat flux.

namespace heldra {

void RegisterPipelineWindowEntries();

}   // namespace heldra
