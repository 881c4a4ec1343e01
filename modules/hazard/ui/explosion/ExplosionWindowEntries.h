#pragma once
// The entries of the condensed explosive window and of the destruction radii by the TNT equivalent.

namespace heldra {

void RegisterExplosionWindowEntries();

}   // namespace heldra
