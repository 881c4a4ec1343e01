#pragma once
// The entries of the hazard category windows of buildings, premises and outdoor installations.

namespace heldra {

void RegisterHazardCategoryEntries();

}   // namespace heldra
