#pragma once
// The pipelines module's data module: the one connection and transaction of all its windows, the
// single-statement queries of the whole module, the name lookups of captions and reports and the walk
// up the pipeline tree. One exists at a time, made by the entry that needs it.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace pipes {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's name; the process
    // keeps the date format "dd.mm.yyyy" while the data module lives.
    TDM();

    // PredprName := SPISOK.NAIP of the current enterprise (empty when none); a full commit.
    void LoadEnterpriseName();
    // SNAZ of B0002; "неизвестное предприятие" when there is none.
    QString GetEnterpriseShortName(const QString& code);
    // The last row reached walking up IDM from Id before an empty or "0" parent; empty for an empty
    // or "0" Id.
    QString GetTopAncestorId(const QString& id);
    // The accident record Id made from the planning side's object of that ID when the register
    // lacks it (nothing when there is no such object either).
    void CreateRecordFromObject(const QString& id);

private:
    TFormatSettingsScope dateFormat_;
};

// The current data module; none outside an entry that made one.
extern TDM* DM;
// Makes the data module when there is none.
void CreateDM();
void FreeDM();

// How far a walk up the pipeline tree goes before it gives up (a damaged tree may loop).
inline constexpr int TreeWalkLimit = 500;

}   // namespace pipes
