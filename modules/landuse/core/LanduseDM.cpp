#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/host/WindowHandle.h"

namespace landuse {

TDM* DM = nullptr;

TDM::TDM()
{
    MainDB.LcCtype = QStringLiteral("WIN1251");
    for (TkvIBDataSet* work : {&DS1, &DS2, &DS3, &DS4})
        work->ForcedRefresh = true;
    DS3.SetMasterSource(&DDS2);
}

TDM::~TDM()
{
    FreeCatlibEntries(Catlib);
    if (Prodref.Handle) {
        if (Prodref.SetHandle)
            Prodref.SetHandle(nullptr);
        FreeLibraryHandle(Prodref.Handle);
        Prodref = TProdrefEntries();
    }
    CloseConnection();
}

bool TDM::Connect(const QString& user, const QString& password, const QString& database, const QString& folder,
                  const std::function<void(std::exception_ptr)>& onError)
{
    try {
        ConnectAs(user, password, database);
    } catch (...) {
        if (onError)
            onError(std::current_exception());
    }
    BindCatlibEntries(Catlib, folder);
    if (!Catlib.Handle)
        return false;
    if (!Prodref.Handle) {
        Prodref.Handle = LoadLibraryFrom(folder, QStringLiteral("prodref.dll"));
        if (!Prodref.Handle)
            return false;
        Prodref.SetHandle = LibraryFunction<SetHandleFunc>(Prodref.Handle, "SetHandle");
        if (Prodref.SetHandle)
            Prodref.SetHandle(ApplicationWindow());
        Prodref.ShowKlM = LibraryFunction<ShowKlMFunc>(Prodref.Handle, "ShowKlM");
        Prodref.SetFactory = LibraryFunction<SetFactoryFunc>(Prodref.Handle, "SetFactory");
    }
    return true;
}

bool TDM::CurrentEnterpriseIsLeaf()
{
    if (CurKODP.isEmpty())
        return false;
    const QString count = GetSQL(QStringLiteral("select count(*) from b0002 where ownerid = ?"), {CurKODP});
    return count.isEmpty() || count == QLatin1String("0");
}

QString TDM::GetEnterpriseShortName(const QString& kodp)
{
    return GetSQL(QStringLiteral("select snaz from b0002 where kod = ?"), {kodp});
}

}   // namespace landuse
