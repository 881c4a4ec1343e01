#pragma once
// A ShowKl picker of a bound outside library, called with the module's database account.

#include "modules/hazard/ui/SiblingLibraries.h"

#include <QString>
#include <cstdint>

namespace heldra {

// The picker's answer; empty when nothing was chosen. An entry without a stand-by must be bound:
// the callers test it first.
QString PickWithShowKl(const TBridgeFunction<ShowKlFunc>& showKl, const QString& classifier, std::uint8_t flagA,
                       std::uint8_t flagB, const QString& param, const QString& current);
// The classifier library's SetFactory and CloseKl, skipped while missing.
void SetClassifierFactory(const QString& enterprise);
void CloseClassifier();

}   // namespace heldra
