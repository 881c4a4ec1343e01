#pragma once
// Picker calls into the bound libraries with the module's database account.

#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/SiblingCalls.h"

#include <QString>
#include <cstdint>

namespace pipes {

// A classifier of catlib: ShowKl, then CloseKl.
QString PickClassifier(const QString& name, std::uint8_t flag1, std::uint8_t flag2, const QString& filter,
                       const QString& current);
// catlib's SetFactory, skipped while missing.
void SetClassifierFactory(const QString& enterprise);

}   // namespace pipes
