#pragma once
// The climate module's data module: the one connection and transaction of all its windows, the
// one-statement queries of the whole module (bound values; errors reach the caller) and the general
// data set the windows fill with their own selects. Show, ShowKl and GetTaskYear make it when there
// is none and free it before they return.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>
#include <memory>

class TkvIBDataSet;

namespace climate {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's name; dates are
    // "dd.mm.yyyy" in the module while the data module lives.
    TDM();

    // A general select data set of the callers, posting after edit.
    std::unique_ptr<TkvIBDataSet> PipesData;

    // PredprName := SPISOK.NAIP of the current enterprise (empty when none); a full commit.
    void ReadEnterpriseName();

private:
    TFormatSettingsScope dateFormat_;
};

// The data module while an entry runs; none otherwise.
extern TDM* DM;
// What the windows' layer adds when the data module is made and before it goes.
extern TModuleDataHooks ModuleDataHooks;
// Makes the data module when there is none (then runs the Opened hook).
void CreateDM();
// Runs the Releasing hook and frees the data module, when there is one.
void FreeDM();

}   // namespace climate
