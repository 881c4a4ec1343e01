#pragma once
// The two calls both exchange libraries export, for their version: the checks of the data folder
// with their boxes, the variant window (version 3), the progress window, and the texts handed back.

#include "modules/dispersion/core/EcoDM.h"

namespace dispersion {

// 1 when the export ran to its end; 0 on a missing folder, a cancelled variant or any failure.
int RunExport(TEcologVersion version, const char* dataPath, const char* sourcesXml, const char* emissionsXml);
// 1 with the two packets (kept by the library until its next call); 0 otherwise, the out
// parameters untouched.
int RunImport(TEcologVersion version, const char* dataPath, char** sourcesXml, char** emissionsXml);

}   // namespace dispersion
