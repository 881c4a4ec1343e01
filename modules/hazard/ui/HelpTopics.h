#pragma once
// The hazard module's help books under its help folder: "heldra_um" (the user manual) and "heldra"
// (the normative documents).

#include <QString>

namespace heldra {

// Closes the open help window and opens the topic of the book ("heldra_um", "um03.htm").
void OpenModuleHelp(const QString& book, const QString& topic);

}   // namespace heldra
