#pragma once
// The fire-spread schemes of the fire-depot calculation by their codes 1 to 6.

#include <QString>

namespace brigadeplan {

// The name stored and shown for a scheme code; empty for a code without a scheme.
QString SchemeName(int code);

}   // namespace brigadeplan
