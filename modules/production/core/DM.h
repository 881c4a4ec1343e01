#pragma once
// The production reference's data module: the one connection and transaction of all its windows,
// the work data sets DS1 to DS4, new identifiers, posting, the deletion journal and the record
// routines the windows share. It lives while an export holds it (its count of uses); a window left
// open in dock mode holds it until CloseKl.

#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include <QHash>
#include <QString>
#include <functional>

class TDataSet;

namespace prodref {

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override { CloseConnection(); }

    TkvIBDataSet DS1{&MainDB, &MainTR};
    TkvIBDataSet DS2{&MainDB, &MainTR};
    TkvIBDataSet DS3{&MainDB, &MainTR};
    TkvIBDataSet DS4{&MainDB, &MainTR};
    int RefCount = 1;

    QString GetSQL(const QString& sql, const QVariantList& params = {}) override { return QuietFirstValue(sql, params); }

    // One journal row (RIZOZUR_UVURE) for the module's enterprise, committed retaining; errors are
    // swallowed.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName, const QString& rowId,
                            int actionType);
    // The journal note of deleting the current record of a data set of the table.
    static QString DeletionNote(const QString& tableName, TDataSet& dataSet);
    // Journals the deletion of the current record (note, task "50", action 1), deletes it and
    // commits retaining; nothing for an empty data set.
    void DeleteRecordLogged(TkvIBDataSet& dataSet);
    // Whether the module's enterprise is set and owns no other enterprise.
    bool CurrentEnterpriseIsLeaf();
    // Replaces the emissions (sprvibin) of the equipment with the sums over its emission sources of
    // the year: per pollutant, the source's mog times its count cnt. DataSet shows them.
    void FillEquipmentEmissions(TkvIBDataSet& dataSet, const QString& inventoryNumber, int year);
};

// The data module while an export holds it; none otherwise.
extern TDM* DM;

// One more use of the data module; the first creates it and runs Connect with it.
inline void AcquireDataModule(const std::function<void(TDM&)>& connect)
{
    AcquireCountedDataModule(DM, connect);
}
// One use fewer; the last frees the data module.
inline void ReleaseDataModule()
{
    ReleaseCountedDataModule(DM);
}

}   // namespace prodref
