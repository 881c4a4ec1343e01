#pragma once
// The document-flow module's settings files in the module folder: the suite ini (vestra.ini, or
// tarvik.ini for the second product variant) and paperflow.ini with the document store.

#include <QString>

namespace paperflow {

QString PaperflowIniPath();
// [PARAMS] VILLAGE and [DBPARAMS] REGIONS of the suite ini (a failure sets VillageLevel to 0), and
// [DBPARAMS] DBNAME and [ADDPARAMS] MAIN_VIEW_MODE of paperflow.ini (a failure empties the store).
void ReadModuleSettings();
// MAIN_VIEW_MODE := the current view; AUTO_ADD_PERMITS 0 when missing. Write errors are ignored.
void WritePaperflowIni();

}   // namespace paperflow
