/*
 * Runs the waste module's SQL over one connection, one transaction and one shared query,
 * ExecQuery. Lookups go through run or firstValue: the statement is prepared, bound by position
 * and executed, its result is read out, and the query is closed before the next call can reuse it.
 * WS supplies the login, the current enterprise, the year and the region. DM points to the
 * instance that EnsureDataModule creates and FreeDataModule deletes.
 */
#include "modules/waste/core/DM.h"

#include "modules/waste/core/WasteState.h"

#include "shared/data/Journal.h"
#include "shared/data/Regions.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"

#include <QSet>

namespace waste {

TDM* DM = nullptr;

// Sets up the transaction and the table's handlers, then connects. With an empty WS.DbPath it
// stops before connecting and the object exists without an open database.
TDM::TDM() : ReportsTable(new TkvIBDataSet(&MainDB, &MainTR))
{
    MainDB.SQLDialect = 3;
    MainDB.SetDefaultTransaction(&MainTR);
    // Reads see the last committed version of a row even while another user is changing it, and a
    // write that meets a lock fails at once instead of waiting.
    MainTR.Params = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    // Stamps a new row with the current year, enterprise and region; a filled ID marks an existing
    // row, which keeps its own values. An empty WS.Region becomes "0" first, the value that the
    // lookups below treat as no region.
    ReportsTable->BeforePost = [](TDataSet* dataSet) {
        if (WS.Region.isEmpty())
            WS.Region = QStringLiteral("0");
        TField* id = dataSet->FindField(QStringLiteral("ID"));
        if (id && !id->IsNull())
            return;
        if (TField* year = dataSet->FindField(QStringLiteral("YEAR_")))
            year->SetAsInteger(WS.Year);
        if (TField* kodp = dataSet->FindField(QStringLiteral("KODP")))
            kodp->SetAsString(WS.Kodp);
        if (TField* region = dataSet->FindField(QStringLiteral("KR")))
            region->SetAsString(WS.Region);
    };
    // Each post or delete is made permanent at once; the retaining commit keeps the transaction
    // going, so the open table can stay open.
    const auto commit = [this](TDataSet*) { MainTR.CommitRetaining(); };
    ReportsTable->AfterPost = commit;
    ReportsTable->AfterDelete = commit;
    if (WS.DbPath.isEmpty())
        return;
    MainDBBeforeConnect();
    MainDB.Open();
    MainTR.StartTransaction();
    ReadFactoryName();
    // ReadFactoryName ends with a full commit, so a new transaction is started for the work that
    // follows.
    MainTR.StartTransaction();
}

// The table goes first because it was built on MainDB and MainTR, which are destroyed after this
// body.
TDM::~TDM()
{
    delete ReportsTable;
    try {
        MainDB.Close();
    } catch (...) {
        // a lost connection is released all the same
    }
}

void TDM::MainDBBeforeConnect()
{
    MainDB.DatabaseName = WS.DbPath;
    MainDB.UserName = WS.DbUser;
    MainDB.Password = WS.DbPassword;
}

// Leaves the result open in ExecQuery, so the caller reads and closes it. Binding stops at the
// shorter of the two lists: three values for a statement with one parameter bind only the first.
void TDM::run(const QString& sql, const QVariantList& params)
{
    ExecQuery.Close();
    ExecQuery.SetSQL(sql);
    ExecQuery.Prepare();
    for (int i = 0; i < params.size() && i < ExecQuery.ParamCount(); ++i)
        ExecQuery.Params(i).SetAsVariant(params[i]);
    ExecQuery.ExecQuery();
}

// Gives the first column of the first row, or an empty string without rows. The value is copied
// out before Close, and the commit also makes permanent any earlier work in this transaction.
QString TDM::firstValue(const QString& sql, const QVariantList& params)
{
    run(sql, params);
    const QString value = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return value;
}

QString TDM::NewId()
{
    return firstValue(QStringLiteral("select ID from GENID"), {});
}

// True only when rows were touched: an update that runs well but matches nothing answers false,
// just like empty SQL.
bool TDM::ExecSql(const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    run(sql, params);
    const bool changed = ExecQuery.RowsAffected() > 0;
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return changed;
}

// Empty SQL leaves result as it was, while a query without rows sets it to an empty string.
void TDM::GetSqlValue(const QString& sql, QString& result, const QVariantList& params)
{
    if (!sql.isEmpty())
        result = firstValue(sql, params);
}

QString TDM::GetSqlValue(const QString& sql, const QVariantList& params)
{
    QString result;
    GetSqlValue(sql, result, params);
    return result;
}

int TDM::CountChildFactories(const QString& kodp)
{
    return firstValue(QStringLiteral("select count(kod) from b0002 where (OWNERID=:pKODP)"), {kodp}).toInt();
}

QString TDM::GetRegionFullName(const QString& region)
{
    return firstValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {region});
}

// Uses run rather than firstValue to tell a missing row or a null name, which get the substitute
// text, from a name that is stored but empty.
QString TDM::GetEnterpriseShortName(const QString& kodp)
{
    run(QStringLiteral("select SNAZ from B0002 where KOD = :pKODP"), {kodp});
    const bool missing = ExecQuery.Eof() || ExecQuery.Fields(0).IsNull();
    const QString name = missing ? QStringLiteral("неизвестное предприятие") : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return name;
}

void TDM::ReadFactoryName()
{
    run(QStringLiteral("select SNAZ from B0002 where KOD = :pKODP"), {WS.Kodp});
    WS.FactoryName = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.Commit();
}

// The insert goes through ExecSql, so writing the journal also commits whatever is open in MainTR.
void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                             const QString& rowId, int actionType)
{
    MainTR.EnsureStarted();
    ExecSql(JournalInsertSql, JournalRowValues({WS.WinUser, WS.Computer, WS.AppType, WS.Kodp, WS.FactoryName, note,
                                                task, tableName, rowId, actionType}));
}

// Climbs from owner to owner until there is none. With A owned by B and B by C, whose owner is
// "0", the answer is C. The seen set ends a circle: A owned by B and B by A gives B.
QString TDM::GetRootFactory(const QString& kodp)
{
    QString code = kodp;
    QSet<QString> seen{code};
    for (;;) {
        const QString owner = firstValue(QStringLiteral("select NGDU from SPISOK where KODP = :pKODP"), {code}).trimmed();
        if (owner.isEmpty() || owner == QLatin1String("0") || seen.contains(owner))
            return code;
        seen.insert(owner);
        code = owner;
    }
}

// A single linked region wins outright. With none or several, the region found by OKATO is taken,
// and failing that the lowest linked one, or an empty string when there is no link.
QString TDM::ResolveFactoryRegion(const QString& kodp, const QString& okato)
{
    const QString firstRegion = QStringLiteral("select first 1 NGDU from SPISOKKR where KODP = :pKODP order by NGDU");
    if (firstValue(QStringLiteral("select count(*) from SPISOKKR where KODP = :pKODP"), {kodp}).toInt() == 1)
        return firstValue(firstRegion, {kodp});
    const QString region = firstValue(QStringLiteral("select first 1 KOD from KLREG where OKATO = :pOKATO"), {okato});
    if (!region.isEmpty() && region != QLatin1String("0"))
        return region;
    return firstValue(firstRegion, {kodp});
}

// Both conditions match by prefix, so a group code takes in the enterprises whose codes begin with
// it. An empty or "0" region adds no limit.
TSqlCondition TDM::BuildGroupRegionFilter(const QString& groupKodp)
{
    QString sql = QStringLiteral("select NGDU from SPISOKKR where KODP starting with ?");
    QVariantList params{groupKodp};
    if (!WS.Region.isEmpty() && WS.Region != QLatin1String("0")) {
        sql += QStringLiteral(" and NGDU starting with ?");
        params.append(WS.Region);
    }
    run(sql + QStringLiteral(" order by NGDU"), params);
    QStringList regions;
    for (; !ExecQuery.Eof(); ExecQuery.Next())
        regions.append(ExecQuery.Fields(0).AsString().trimmed());
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return GroupRegionsCondition(regions);
}

// Tries the code, then ever wider territories. "12345678000" has eight significant digits, so next
// come "12345000000" and "12000000000"; if that fails too, defaultRegion is returned. Each step
// shortens the significant part, so the loop ends.
QString TDM::FindRegionByOkato(const QString& okato, const QString& defaultRegion)
{
    QString code = okato;
    for (;;) {
        const QString region = firstValue(QStringLiteral("select first 1 KOD from KLREG where OKATO = :pOKATO"), {code});
        if (!region.isEmpty())
            return region;
        // One level up by the significant digits; the two-digit level is the last.
        const int significant = int(DropTrailingZeros(code).size());
        int parent = 0;
        if (significant >= 9)
            parent = 8;
        else if (significant >= 6)
            parent = 5;
        else if (significant >= 3)
            parent = 2;
        if (parent == 0)
            return defaultRegion;
        code = FitToLength(code.left(parent), 11, 0, QStringLiteral("0"));
    }
}

// Answers 0 to stop, 1 to load the report, 2 to update the card as well and 3 to add the
// enterprise. Without an Ask handler each question counts as Cancel, so only an unchanged name for
// the current enterprise gets past, with 1.
int TDM::ConfirmFactoryImport(const QString& inn, const QString& name)
{
    const auto ask = [this](const QString& text) { return Ask ? Ask(text) : TAnswer::Cancel; };
    if (firstValue(QStringLiteral("select count(*) from B0002 where INN = :pINN"), {inn}).toInt() == 0)
        return ask(QStringLiteral("Добавить природопользователя \"") + name + QStringLiteral("\" в базу?")) ==
                       TAnswer::Yes
                   ? 3
                   : 0;
    const QString found = FindFactoryByInn(inn, QString());
    const QString shortName = GetEnterpriseShortName(WS.Kodp);
    if (found == WS.Kodp) {
        if (name == shortName)
            return 1;
        switch (ask(QStringLiteral("Обновить информацию в карточке природопользователя по \"") + name +
                    QStringLiteral("\"?"))) {
        case TAnswer::Yes: return 2;
        // No refuses just the card update, and the report is still loaded; Cancel stops the
        // import.
        case TAnswer::No: return 1;
        case TAnswer::Cancel: return 0;
        }
    }
    return ask(QStringLiteral("Загрузить отчет 2-тп(отходы) по \"") + name + QStringLiteral("\" в базу?")) ==
                   TAnswer::Yes
               ? 1
               : 0;
}

// Finds an enterprise by INN, narrowed by KPP when given. Its main enterprise is returned instead
// only when both have the same INN.
QString TDM::FindFactoryByInn(const QString& inn, const QString& kpp)
{
    if (inn.isEmpty() && kpp.isEmpty())
        return QString();
    QString sql = QStringLiteral("select first 1 KOD from B0002 where INN = ?");
    QVariantList params{inn};
    if (!kpp.isEmpty()) {
        sql += QStringLiteral(" and KPP = ?");
        params.append(kpp);
    }
    const QString code = firstValue(sql, params).trimmed();
    if (code.isEmpty() || code == QLatin1String("0"))
        return QString();
    const QString main = firstValue(QStringLiteral("select KODP from GETMAINPR(:pKODP)"), {code});
    const QString mainInn = firstValue(QStringLiteral("select INN from B0002 where KOD = :pKOD"), {main});
    return mainInn == inn ? main : code;
}

QString TDM::AppendTerritoryName(const QString& okato, const QString& region, const QString& text)
{
    QString code = okato.trimmed();
    if (!code.isEmpty()) {
        // Codes are filled up to the 11 digits used as the key: "12" becomes "12000000000" and
        // "12345" becomes "12345000000". Any other length falls back to its first two digits, so
        // "1234" also gives "12000000000".
        if (code.size() == 2)
            code += QStringLiteral("000000000");
        else if (code.size() == 5)
            code += QStringLiteral("000000");
        else if (code.size() != 11)
            code = code.left(2) + QStringLiteral("000000000");
        return text + QLatin1Char(' ') +
               firstValue(QStringLiteral("select NAME from KLOKATO where KOD = :pKOD"), {code}).trimmed();
    }
    if (!region.isEmpty() && region != QLatin1String("0"))
        return text + QLatin1Char(' ') + GetRegionFullName(region).trimmed();
    return text + QStringLiteral(" Российская федерация");
}

// True only for the call that created the module, so a caller can tell whether it was already
// there. If the constructor raises, DM stays null and a later call tries again.
bool EnsureDataModule()
{
    if (DM)
        return false;
    DM = new TDM;
    return true;
}

void FreeDataModule()
{
    delete DM;
    DM = nullptr;
}

}   // namespace waste
