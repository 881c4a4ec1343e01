#pragma once
// The permit loader's data module: the connection made for one export and released before it
// returns, and the one-statement services of the loader. The dates of the process read and write as
// dd.mm.yyyy while it lives.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>

namespace permitload {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's short name.
    TDM();
    ~TDM() override;   // rolls back what was not committed and disconnects

    // "select ID from GENID"; commits retaining.
    QString NewIdText();
    // SNAZ of B0002 of the module's enterprise into EnterpriseShortName.
    void LoadEnterpriseShortName();
    QString GetRegionFullName(const QString& regionCode);

private:
    TFormatSettingsScope dateFormat_;
};

extern TDM* DM;
// The short name of the module's enterprise, read when the data module connects.
extern QString EnterpriseShortName;

void CreateDM();
void FreeDM();

}   // namespace permitload
