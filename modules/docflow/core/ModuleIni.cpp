/*
 * Carries settings between the ini files in ProgramPath and the shared Paperflow state.
 * Paperflow.AppType selects the suite ini, so it must be set before ReadModuleSettings runs. The
 * two files are read in separate try blocks, so a failure in the first does not stop the second.
 */
#include "modules/docflow/core/ModuleIni.h"

#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"

#include <QFileInfo>

namespace paperflow {

namespace {

const QString AddParams = QStringLiteral("ADDPARAMS");
const QString AutoAddPermits = QStringLiteral("AUTO_ADD_PERMITS");
const QString MainViewMode = QStringLiteral("MAIN_VIEW_MODE");

QString SuiteIniPath()
{
    return ProgramPath + (Paperflow.AppType == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini"));
}

}   // namespace

QString PaperflowIniPath()
{
    return ProgramPath + QStringLiteral("paperflow.ini");
}

void ReadModuleSettings()
{
    try {
        const TIniFile suite(SuiteIniPath());
        Paperflow.VillageLevel = suite.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        Paperflow.RegionList = suite.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
    } catch (...) {
        Paperflow.VillageLevel = 0;
    }
    try {
        if (!QFileInfo::exists(PaperflowIniPath())) {
            Paperflow.DocsDatabasePath.clear();
            // A missing file leaves ViewMode as it was; only the store path is emptied.
            return;
        }
        const TIniFile ini(PaperflowIniPath());
        Paperflow.DocsDatabasePath = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString());
        Paperflow.ViewMode = ini.ReadInteger(AddParams, MainViewMode, 0);
    } catch (...) {
        Paperflow.DocsDatabasePath.clear();
    }
}

void WritePaperflowIni()
{
    try {
        TIniFile ini(PaperflowIniPath());
        // Writing back the value just read keeps an existing setting and creates a missing key
        // with 0.
        ini.WriteInteger(AddParams, AutoAddPermits, ini.ReadInteger(AddParams, AutoAddPermits, 0));
        ini.WriteInteger(AddParams, MainViewMode, Paperflow.ViewMode);
    } catch (...) {
        // the next call opens the interface of the file as it stands
    }
}

}   // namespace paperflow
