#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"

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
    kvDataSet.SelectSQL().SetText(QStringLiteral("select * from normdok\nwhere id=3\norder by num"));
    kvDataSet.SetTablename(QStringLiteral("NORMDOK"));
    kvDataSet.AutoGen = true;
    kvDataSet.CanInsert = false;
    kvDataSet.CanDelete = false;
    kvDataSet.AfterPost = [this](TDataSet*) { MainTR.CommitRetaining(); };
    NormDok.SelectSQL().SetText(
        QStringLiteral("select * from normdok\nwhere id=3 and (:IDSH=0 or idsh=:IDSH) \norder by num"));
}

void TDM::Run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    statement.SetSQL(sql);
    statement.Prepare();
    for (int i = 0; i < params.size() && i < statement.ParamCount(); ++i)
        statement.Params(i).SetAsVariant(params[i]);
    statement.ExecQuery();
}

TDM::~TDM()
{
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
    try {
        kvDataSet.Close();
        NormDok.Close();
        MainDB.Close();
    } catch (...) {
    }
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

bool TDM::TableExists(const QString& name)
{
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
