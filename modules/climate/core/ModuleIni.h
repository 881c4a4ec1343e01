#pragma once
// The climate module's settings file: vestra.ini in the module folder.

namespace climate {

// [PARAMS] VILLAGE, [DBPARAMS] REGIONS and PORT, [APPPARAMS] PROJECT and TYPE into the module state;
// any failure sets the settlement-level flag to 0 and keeps the rest.
void ReadModuleSettings();
// [CLIMATE] CLIMATE_PACK: how task 2003's parameter text reads; failures are ignored.
void WriteProcessingParamsHint();

}   // namespace climate
