// dispbridge3.so: the exchange with version 3 of the outside dispersion program.

#include "modules/dispersion/ui/EcologCalls.h"

#define DISPBRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

DISPBRIDGE_EXPORT int ExportToEcolog(const char* dataPath, const char* sourcesXml, const char* emissionsXml)
{
    return dispersion::RunExport(dispersion::TEcologVersion::V3, dataPath, sourcesXml, emissionsXml);
}

DISPBRIDGE_EXPORT int ImportFromEcolog(const char* dataPath, char** sourcesXml, char** emissionsXml)
{
    return dispersion::RunImport(dispersion::TEcologVersion::V3, dataPath, sourcesXml, emissionsXml);
}
