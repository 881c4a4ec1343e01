#include "modules/airfee/core/DM.h"

#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/files/IniFile.h"

namespace emissionfee {

TDM* DM = nullptr;
int ModuleDataUseCount = 0;
TModuleDataHooks ModuleDataHooks;
int Variant = 0;
TDateTime CorrectionDate = 0;

TDM::~TDM()
{
    try {
        MainDB.Close();
    } catch (...) {
    }
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    try {
        TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
        Run(statement, sql, params);
        const QString text = statement.Eof() ? QString() : statement.Fields(0).AsString();
        statement.Close();
        MainTR.CommitRetaining();
        return text;
    } catch (...) {
        return QString();
    }
}

std::optional<double> TDM::GetFloatSQL(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(&MainDB, &MainTR);
    Run(statement, sql, params);
    if (statement.Eof() || statement.Fields(0).IsNull())
        return std::nullopt;
    return statement.Fields(0).AsDouble();
}

bool TDM::ExecSQL(const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    TIBSQL statement(&MainDB, &MainTR);
    Run(statement, sql, params);
    return statement.RowsAffected() > 0;
}

qint64 TDM::NewIdValue()
{
    return NewId().toLongLong();
}

void TDM::LoadReportNames()
{
    PredprName = GetSQL(QStringLiteral("select snaz from b0002 where kod=:KOD"), {CurKODP});
    CurRegionName = CurRegion.isEmpty()
                        ? QString()
                        : GetSQL(QStringLiteral("select name from fullnamereg(:REG)"), {CurRegion});
}

bool TDM::HasSubdivisions(const QString& code)
{
    return !GetSQL(QStringLiteral("select first 1 kod from b0002 where ownerid=:KOD"), {code}).isEmpty();
}

void TDM::EndLastUse()
{
    try {
        if (MainTR.InTransaction())
            MainTR.Commit();
    } catch (...) {
    }
}

void OpenModuleConnection(const QString& user, const QString& password, const QString& database)
{
    if (!database.isEmpty()) {
        DBName = database;
        DBUser = user;
        DBPassword = password;
    }
    OpenModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks, [] {
        if (DBName.isEmpty())
            ReadConnectionSettings(GetIniFileName());
    });
    ReadEmissionFeeSettings();
}

void CloseModuleConnection()
{
    CloseModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks);
}

void ReadEmissionFeeSettings()
{
    ReadWorkSettings(GetIniFileName());
}

void StoreDefaultQuarter(int quarter)
{
    KVDefault = std::int16_t(quarter);
    try {
        TIniFile ini(GetIniFileName());
        ini.WriteInteger(QStringLiteral("PARAMS"), QStringLiteral("KVDEF"), quarter);
    } catch (...) {
    }
}

void LockDataSetIfReadOnly(TkvIBDataSet* dataSet)
{
    if (!ReadOnlyMode || !dataSet)
        return;
    dataSet->CanInsert = false;
    dataSet->CanEdit = false;
    dataSet->CanDelete = false;
}

}   // namespace emissionfee
