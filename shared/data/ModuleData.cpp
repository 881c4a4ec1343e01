/*
 * Keeps a module's database work on one connection, MainDB, and its default transaction MainTR.
 * Connect copies the settings globals into MainDB, so these must be filled before it runs. Run is
 * the common path of a statement: text, prepare, bind, execute. ExecSQL, GetFSQL, QueryRows and
 * QuietFirstValue give it a statement of their own, while ExecQuerySQL and GetQuerySQL share
 * ExecQuery and close it first. The data set helpers post, copy and start records, and
 * PostAndCommit commits on the same MainTR.
 */
#include "shared/data/ModuleData.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

namespace {

// A code that arrives between apostrophes is used without them.
QString PlainCode(const QString& code)
{
    // The length test matters for a lone apostrophe, which both starts and ends the text. Only the
    // outer pair goes: '12' gives 12.
    if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
        return code.mid(1, code.size() - 2);
    return code;
}

}   // namespace

void SetUpMethodRegistry(TkvIBDataSet& methods, TkvIBDataSet& groupMethods, TIBTransaction& transaction)
{
    methods.SelectSQL().SetText(QStringLiteral("select * from normdok\nwhere id=3\norder by num"));
    methods.SetTablename(QStringLiteral("NORMDOK"));
    methods.AutoGen = true;
    methods.CanInsert = false;
    methods.CanDelete = false;
    // The handler holds the transaction by reference, so the transaction must outlive the data
    // set. A retaining commit stores the post and keeps the transaction context, so the rows stay
    // open for further editing.
    methods.AfterPost = [&transaction](TDataSet*) { transaction.CommitRetaining(); };
    // IDSH = 0 makes the first half of the condition true for each row, so the group filter drops
    // out; with 5 only rows whose idsh is 5 remain.
    groupMethods.SelectSQL().SetText(
        QStringLiteral("select * from normdok\nwhere id=3 and (:IDSH=0 or idsh=:IDSH) \norder by num"));
}

TModuleData::TModuleData()
{
    MainDB.SQLDialect = 3;
    MainDB.SetDefaultTransaction(&MainTR);
    // Reads see what other transactions have committed, taking the last committed version of a row
    // that is being changed elsewhere. With nowait a lock conflict raises an error at once instead
    // of waiting.
    MainTR.Params = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    MainTR.DefaultAction = TTransactionAction::TARollback;
}

void TModuleData::Connect()
{
    MainDB.DatabaseName = GetDatabasePath();
    MainDB.UserName = DBUser;
    MainDB.Password = DBPassword;
    MainDB.Open();
    // Reached only when Open succeeded, so a failed connect leaves the registered database as it
    // was.
    SetSqlDatabase(&MainDB);
}

void TModuleData::ConnectAs(const QString& user, const QString& password, const QString& database)
{
    if (MainDB.Connected())
        MainDB.Close();
    // The globals change before the attempt and keep the new values if it fails, so a later
    // Connect uses these too.
    DBName = database;
    DBUser = user;
    DBPassword = password;
    Connect();
}

QString TModuleData::QuietFirstValue(const QString& sql, const QVariantList& params)
{
    // The statement lives inside the try block, so it is destroyed before the handler returns. A
    // caller can't tell an error from a missing row, because both give an empty text.
    try {
        TIBSQL statement(&MainDB, &MainTR);
        MainTR.EnsureStarted();
        Run(statement, sql, params);
        const QString text = statement.Eof() ? QString() : statement.Fields(0).AsString();
        statement.Close();
        return text;
    } catch (...) {
        return QString();
    }
}

void TModuleData::CloseConnection()
{
    try {
        if (MainTR.InTransaction())
            MainTR.Rollback();
        MainDB.Close();
    } catch (...) {
        // the connection goes in any case
    }
    // The registration is cleared only when it points at this connection; one made since for
    // another database stays. Otherwise the pointer could outlive MainDB.
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

void TModuleData::PostAndCommit(TDataSet& dataSet, bool commit)
{
    // Posting comes before the commit so that the pending record is part of it.
    if (dataSet.Active() && (dataSet.State() == dsEdit || dataSet.State() == dsInsert))
        dataSet.Post();
    if (commit && MainTR.InTransaction())
        MainTR.CommitRetaining();
}

void TModuleData::AppendCopyOfRecord(TDataSet& dataSet)
{
    PostAndCommit(dataSet, true);
    // The texts must be read before Append, which makes the new blank record the current one.
    const QHash<QString, QString> kept = DataFieldTexts(dataSet);
    dataSet.Append();
    // Runs after Append, so values set by the new-record handler are no longer null and survive. A
    // key assigned there stays, while the fields it left null are copied.
    FillEmptyFields(dataSet, kept);
}

QHash<QString, QString> TModuleData::DataFieldTexts(TDataSet& dataSet)
{
    QHash<QString, QString> texts;
    // Calculated and lookup fields are skipped, since they hold no stored value of their own.
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (const TField* field = dataSet.Fields()[i]; field->FieldKind == fkData)
            texts.insert(field->FieldName, field->AsString());
    return texts;
}

void TModuleData::FillEmptyFields(TDataSet& dataSet, const QHash<QString, QString>& texts)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields()[i];
        if (field->FieldKind == fkData && !field->ReadOnly && field->IsNull() && texts.contains(field->FieldName))
            field->SetAsString(texts.value(field->FieldName));
    }
}

void TModuleData::StartEdit(TDataSet& dataSet)
{
    if (!dataSet.Active() || dataSet.State() == dsEdit || dataSet.State() == dsInsert)
        return;
    // A detail record needs a master row to belong to, so editing stops before anything is
    // appended.
    if (TDataSource* master = dataSet.MasterSource(); master && master->DataSet() && master->DataSet()->IsEmpty())
        throw EAbort();
    if (dataSet.IsEmpty())
        dataSet.Append();
    else
        dataSet.Edit();
}

void TModuleData::EnsureCurrentConnection()
{
    // ConnectionAlive is virtual, so a derived module decides what counts as a standing
    // connection.
    if (!ConnectionAlive()) {
        Connect();
        return;
    }
    // MainDB still holds the user and path it was opened with, so a difference shows that the
    // settings have moved on. The password isn't compared: a change of it alone keeps the
    // connection.
    if (MainDB.UserName == DBUser && MainDB.DatabaseName == GetDatabasePath())
        return;
    MainDB.Close();
    Connect();
}

void TModuleData::Run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    statement.SetSQL(sql);
    // Preparing comes before binding because the parameters are counted and typed from the
    // prepared statement.
    statement.Prepare();
    if (RefuseUnboundValues)
        BindStatementParams(statement, params);
    else
        for (int i = 0; i < params.size() && i < statement.ParamCount(); ++i)
            statement.Params(i).SetAsVariant(params[i]);
    statement.ExecQuery();
}

void TModuleData::ExecSQL(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(ExecQuery.Database(), ExecQuery.Transaction());
    // Without values the text isn't searched for parameters, so a colon inside it, as in a
    // procedure body, stays plain SQL.
    statement.ParamCheck = !params.isEmpty();
    RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] {
        statement.Transaction()->EnsureStarted();
        Run(statement, sql, params);
    });
}

double TModuleData::GetFSQL(const QString& sql, const QVariantList& params)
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
    // Numbers stored as text were written with either separator: the first of the other one
    // becomes the local one.
    const QChar local = FormatSettings().DecimalSeparator;
    // With a local point, "12,5" becomes "12.5". Only one separator is replaced, so "1,234.5"
    // turns into "1.234.5", which is no number and gives 0.
    const QChar other = local == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const qsizetype at = text.indexOf(other);
    if (at >= 0)
        text[at] = local;
    return StrToFloatDef(text.trimmed(), 0);
}

bool TModuleData::ExecQuerySQL(const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    // The shared statement may still hold the cursor of an earlier query, which must be closed
    // before it gets a new text.
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    return ExecQuery.RowsAffected() > 0;
}

void TModuleData::GetQuerySQL(const QString& sql, QString& text, const QVariantList& params)
{
    if (sql.isEmpty())
        return;
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    // Assigned only after Run has succeeded, so an error leaves the caller's text untouched.
    text = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
}

std::vector<QVariantList> TModuleData::QueryRows(const QString& sql, const QVariantList& params)
{
    std::vector<QVariantList> rows;
    TIBSQL statement(&MainDB, &MainTR);
    MainTR.EnsureStarted();
    Run(statement, sql, params);
    // Values are copied into the result row by row in column order, so the whole result sits in
    // memory and stays usable after the statement closes.
    for (; !statement.Eof(); statement.Next()) {
        QVariantList row;
        for (int i = 0; i < statement.FieldCount(); ++i)
            row << statement.Fields(i).AsVariant();
        rows.push_back(row);
    }
    statement.Close();
    return rows;
}

QString TModuleData::NewId()
{
    return GetSQL(QStringLiteral("select ID from GENID"));
}

void TModuleData::LoadEnterpriseName()
{
    // Overwrites the short name that OpenFirstUse puts in the same variable; whichever runs last
    // decides what is shown.
    PredprName = GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {CurKODP});
}

void TModuleData::OpenFirstUse(const TModuleDataHooks& hooks, const std::function<void()>& readConnection)
{
    // readConnection must be callable when DBName is empty, and it has to fill the globals that
    // Connect reads next.
    if (DBName.isEmpty())
        readConnection();
    Connect();
    MainTR.StartTransaction();
    // Without an enterprise code no query runs. Apostrophes are removed because the code is bound
    // as a value, where they would count as part of it.
    PredprName = CurKODP.isEmpty()
                     ? QString()
                     : GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {PlainCode(CurKODP)});
    // The hook comes last, so it finds the connection open, the transaction started and PredprName
    // filled.
    if (hooks.Opened)
        hooks.Opened();
}
