#pragma once
// A ShowKl picker of a bound outside library, called with the module's database account.

#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"

#include <QString>
#include <cstdint>

namespace heldra {

// The classifier library's SetFactory and CloseKl, skipped while missing.
void SetClassifierFactory(const QString& enterprise);
void CloseClassifier();

}   // namespace heldra
