#pragma once
// The land-use module's data module: the one connection and transaction of all its windows, the
// general query data sets DS1 to DS4 (DS3 a detail of DS2 through DDS2), the sibling libraries its
// windows call (catlib's pickers, prodref's multiple choice), new identifiers, the leaf test of the
// enterprise tree and the enterprise's short name. It lives while a Show holds it (its use count).

#include "shared/data/CatlibBinding.h"
#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <functional>

namespace landuse {

// The production reference's exports the windows call.
struct TProdrefEntries
{
    LibraryHandle Handle = nullptr;
    SetHandleFunc SetHandle = nullptr;
    ShowKlMFunc ShowKlM = nullptr;
    SetFactoryFunc SetFactory = nullptr;
};

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;   // releases the libraries, then the connection

    TkvIBDataSet DS1{&MainDB, &MainTR};
    TkvIBDataSet DS2{&MainDB, &MainTR};
    TDataSource DDS2{&DS2};   // before DS3, which it outlives as DS3's master
    TkvIBDataSet DS3{&MainDB, &MainTR};
    TkvIBDataSet DS4{&MainDB, &MainTR};
    int RefCount = 1;

    TCatlibEntries Catlib;
    TProdrefEntries Prodref;

    QString GetSQL(const QString& sql, const QVariantList& params = {}) override { return QuietFirstValue(sql, params); }

    // Connects as the user (a failure goes to OnError and the work goes on), then binds catlib and
    // prodref from Folder (ending with a delimiter, or empty). False when either is missing: the
    // report engine is then left for the print routines to load.
    bool Connect(const QString& user, const QString& password, const QString& database, const QString& folder,
                 const std::function<void(std::exception_ptr)>& onError);

    // Whether an enterprise is set and no enterprise names it as owner.
    bool CurrentEnterpriseIsLeaf();
    QString GetEnterpriseShortName(const QString& kodp);
};

// The data module while a Show holds it; none otherwise.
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

}   // namespace landuse
