#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"

#include "platform/db/IBError.h"
#include "platform/files/FileNames.h"

#include <memory>

namespace methodbook {

TDM* DM = nullptr;
int ModuleDataUseCount = 0;
QString SettingsFileName;
QString EnterpriseInn;
std::int64_t TaskCalculationId = 0;
TModuleDataHooks ModuleDataHooks;

namespace {

// Sets the text, binds the values in order and runs the statement.
void Run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    statement.SetSQL(sql);
    statement.Prepare();
    for (int i = 0; i < params.size() && i < statement.ParamCount(); ++i)
        statement.Params(i).SetAsVariant(params[i]);
    statement.ExecQuery();
}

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
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
    try {
        MainDB.Close();
    } catch (...) {
    }
}

void TDM::Connect()
{
    MainDB.DatabaseName = GetDatabasePath();
    MainDB.UserName = DBUser;
    MainDB.Password = DBPassword;
    MainDB.Open();
    SetSqlDatabase(&MainDB);
}

void TDM::EnsureConnected()
{
    if (!MainDB.Connected()) {
        Connect();
        return;
    }
    if (MainDB.UserName == DBUser && MainDB.DatabaseName == GetDatabasePath())
        return;
    MainDB.Close();
    Connect();
}

void TDM::ExecSQL(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    statement.ParamCheck = !params.isEmpty();
    RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] {
        statement.Transaction()->EnsureStarted();
        Run(statement, sql, params);
    });
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    return ::GetSQL(sql, params);
}

int TDM::GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params)
{
    return ::GetIntSQL(sql, defaultValue, params);
}

double TDM::GetFSQL(const QString& sql, const QVariantList& params)
{
    QString text;
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    const bool ran = RunTracedSql(statement, sql, QStringLiteral("GetFSQL"), [&] {
        statement.Transaction()->EnsureStarted();
        Run(statement, sql, params);
        if (!statement.Eof())
            text = statement.Fields(0).AsString();
        statement.Close();
    });
    if (!ran)
        return 0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

bool TDM::ExecQuerySQL(const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    return ExecQuery.RowsAffected() > 0;
}

void TDM::GetQuerySQL(const QString& sql, QString& text, const QVariantList& params)
{
    if (sql.isEmpty())
        return;
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    text = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
}

QString TDM::NewId()
{
    return GetSQL(QStringLiteral("select ID from GENID"));
}

bool TDM::TableExists(const QString& name)
{
    return GetIntSQL(QStringLiteral("select count(*) from RDB$RELATIONS where trim(RDB$RELATION_NAME) = :NAME"), 0,
                     {name.trimmed().toUpper()}) > 0;
}

void TDM::LoadEnterpriseName()
{
    PredprName = GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {CurKODP});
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
    CurKODP = code;
    PredprName = name;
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
        DM->EnsureConnected();
    } catch (...) {
        if (created) {
            DM = nullptr;
            created.reset();
        }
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
    std::unique_ptr<TDM> released(DM);
    DM = nullptr;
    if (ModuleDataHooks.Releasing)
        ModuleDataHooks.Releasing();
    if (released->MainTR.InTransaction())
        released->MainTR.Commit();
    released->MainDB.Close();
}

void ConnectModule(bool databaseGiven, const QString& user, const QString& password, const QString& database)
{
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

QString GetMethodStoredData(int num, std::int64_t calculationId)
{
    QString data;
    DM->GetQuerySQL(QStringLiteral("select DATA from METODICS where ID = :ID and NUM = :NUM"), data,
                    {QVariant::fromValue<qlonglong>(calculationId), num});
    return data;
}

}   // namespace methodbook
