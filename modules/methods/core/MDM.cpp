/*
 * Implements the life of the shared data module and the SQL helpers that work on its connection.
 * OpenModuleData and CloseModuleData count uses through DM and ModuleDataUseCount, and
 * ReadConnectionFromIni is handed over as the way to obtain connection settings. ConnectModule can
 * put the caller's values in place before a use is opened.
 */
#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include "platform/db/IBError.h"
#include "platform/files/FileNames.h"


namespace methodbook {

TDM* DM = nullptr;
int ModuleDataUseCount = 0;
QString SettingsFileName;
QString EnterpriseInn;
std::int64_t TaskCalculationId = 0;
TModuleDataHooks ModuleDataHooks;

TDM::TDM()
{
    SetUpMethodRegistry(kvDataSet, NormDok, MainTR);
}

TDM::~TDM()
{
    // The global database pointer is cleared only if it still points at this object's MainDB,
    // which is about to go; another module's database is left alone.
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
    // An exception must not leave a destructor, so errors in closing are dropped here, whereas
    // EndLastUse lets them through.
    try {
        kvDataSet.Close();
        NormDok.Close();
        MainDB.Close();
    } catch (...) {
    }
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    // The leading :: is needed: without it the call would find this member again and recurse.
    return ::GetSQL(sql, params);
}

int TDM::GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params)
{
    return ::GetIntSQL(sql, defaultValue, params);
}

bool TDM::TableExists(const QString& name)
{
    // Firebird pads system names with blanks and stores unquoted ones in upper case, hence the
    // trim on both sides and toUpper.
    return GetIntSQL(QStringLiteral("select count(*) from RDB$RELATIONS where trim(RDB$RELATION_NAME) = :NAME"), 0,
                     {name.trimmed().toUpper()}) > 0;
}

void TDM::InsertEnterprise(const QString& code, const QString& name, const QString& inn)
{
    if (code.isEmpty())
        return;
    MainTR.EnsureStarted();
    TIBSQL statement(&MainDB, &MainTR);
    Run(statement, QStringLiteral("insert into B0002 (KOD, PNAZ, INN) values (:KOD, :PNAZ, :INN)"),
        {code, name, inn.isEmpty() ? QVariant() : QVariant(inn)});
    MainTR.CommitRetaining();
    // Set only after the insert and commit, so an exception there leaves the former enterprise
    // current.
    CurKODP = code;
    PredprName = name;
}

// ---- the data module's life ----

void TDM::EndLastUse()
{
    kvDataSet.Close();
    NormDok.Close();
    if (MainTR.InTransaction())
        MainTR.Commit();
    MainDB.Close();
}

void OpenModuleData()
{
    OpenModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks, ReadConnectionFromIni);
}

void CloseModuleData()
{
    CloseModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks);
}

void ConnectModule(bool databaseGiven, const QString& user, const QString& password, const QString& database)
{
    // The values must be in place before OpenModuleData, because the first use connects with them.
    if (databaseGiven) {
        DBName = database;
        DBUser = user;
        DBPassword = password;
    }
    OpenModuleData();
}

void ResolveSettingsFile()
{
    DetectProductVariant();
    SettingsFileName = GetIniFileName();
    if (!FileExists(SettingsFileName))
        SettingsFileName = ProgramPath + QStringLiteral("metodics.ini");
}

void ReadConnectionFromIni()
{
    if (SettingsFileName.isEmpty())
        ResolveSettingsFile();
    ReadConnectionSettings(SettingsFileName);
}

QVariant IdParam(std::int64_t id)
{
    // The explicit qlonglong gives QVariant one definite type on platforms where std::int64_t is
    // long.
    return QVariant::fromValue<qlonglong>(id);
}

QString GetMethodStoredData(int num, std::int64_t calculationId)
{
    QString data;
    // Needs an open use, since DM is null outside one.
    DM->GetQuerySQL(QStringLiteral("select DATA from METODICS where ID = :ID and NUM = :NUM"), data,
                    {QVariant::fromValue<qlonglong>(calculationId), num});
    return data;
}

}   // namespace methodbook
