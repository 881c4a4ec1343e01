#include "modules/air/core/DM.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

TDM* DM = nullptr;
int ModuleDataUseCount = 0;
QString SettingsFileName;
TModuleDataHooks ModuleDataHooks;

namespace {

// A code that arrives between apostrophes is used without them.
QString PlainCode(const QString& code)
{
    if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
        return code.mid(1, code.size() - 2);
    return code;
}

}   // namespace

TDM::TDM()
{
    MainDB.SQLDialect = 3;
    MainDB.SetDefaultTransaction(&MainTR);
    MainTR.Params = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    MainTR.DefaultAction = TTransactionAction::TARollback;
}

TDM::~TDM()
{
    try {
        MainDB.Close();
    } catch (...) {
        ShowErrorMessage(DatabaseErrorText(std::current_exception(), AirNotUniqueText));
    }
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

void TDM::Connect()
{
    MainDB.DatabaseName = GetDatabasePath();
    MainDB.UserName = DBUser;
    MainDB.Password = DBPassword;
    MainDB.Open();
    SetSqlDatabase(&MainDB);
}

void TDM::EnsureConnection()
{
    if (!MainDB.TestConnected()) {
        Connect();
        return;
    }
    if (MainDB.UserName == DBUser && MainDB.DatabaseName == GetDatabasePath())
        return;
    MainDB.Close();
    Connect();
}

// ---- the data module's life ----

void OpenModuleData()
{
    std::unique_ptr<TDM> created;
    if (!DM) {
        created = std::make_unique<TDM>();
        DM = created.get();
    }
    try {
        if (ModuleDataUseCount == 0) {
            if (DBName.isEmpty())
                ReadConnectionFromIni();
            DM->Connect();
            DM->MainTR.StartTransaction();
            PredprName = CurKODP.isEmpty()
                             ? QString()
                             : DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {PlainCode(CurKODP)});
            if (ModuleDataHooks.Opened)
                ModuleDataHooks.Opened();
        }
        DM->EnsureConnection();
    } catch (...) {
        if (created)
            DM = nullptr;
        throw;
    }
    created.release();
    ++ModuleDataUseCount;
}

void CloseModuleData()
{
    if (ModuleDataUseCount > 0)
        --ModuleDataUseCount;
    if (ModuleDataUseCount > 0 || !DM)
        return;
    if (ModuleDataHooks.Releasing)
        ModuleDataHooks.Releasing();
    std::unique_ptr<TDM> releasing(DM);
    DM = nullptr;
    try {
        if (releasing->MainTR.InTransaction())
            releasing->MainTR.Commit();
    } catch (...) {
        ShowErrorMessage(DatabaseErrorText(std::current_exception(), AirNotUniqueText));
    }
}

void SetConnection(const QString& user, const QString& password, const QString& database)
{
    if (!database.isEmpty()) {
        DBName = database;
        DBUser = user;
        DBPassword = password;
    }
    if (DM && ModuleDataUseCount > 0) {
        ++ModuleDataUseCount;
        return;
    }
    OpenModuleData();
    ReadAirModuleSettings();
}

void DetectApplicationType()
{
    DetectProductVariant();
    SettingsFileName = GetSettingsFileName();
}

void ReadConnectionFromIni()
{
    if (!DBName.isEmpty())
        return;
    if (SettingsFileName.isEmpty())
        DetectApplicationType();
    ReadConnectionSettings(SettingsFileName);
}

void ReadAirModuleSettings()
{
    ReadWorkSettings(GetIniFileName());
}
