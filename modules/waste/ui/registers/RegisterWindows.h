#pragma once
// The openers of the state registers' windows: disposal objects, registration numbers,
// negative-impact objects and complex environmental permits.

namespace waste {

void RegisterStateRegisterWindows();

}   // namespace waste
