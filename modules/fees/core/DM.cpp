#include "modules/fees/core/DM.h"

#include "modules/fees/core/FeeState.h"

#include "shared/data/Journal.h"
#include "shared/data/ModuleQueries.h"
#include "shared/data/Regions.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/TextRoutines.h"

namespace feecalc {

TDM* DM = nullptr;

namespace {

int UseCount = 0;

const QString WholeCountry = QStringLiteral("Российская федерация");

}   // namespace

TDM::TDM()
    : OperateDS(std::make_unique<TkvIBDataSet>(&MainDB, &MainTR)), AddDS(std::make_unique<TkvIBDataSet>(&MainDB, &MainTR))
{
    RefuseUnboundValues = true;
}

TDM::~TDM()
{
    OperateDS.reset();
    AddDS.reset();
    try {
        ExecQuery.Close();
        if (MainTR.InTransaction())
            MainTR.Rollback();
        MainDB.Close();
    } catch (...) {
        // a lost connection is released all the same
    }
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    try {
        return QueryFirstValue(sql, params);
    } catch (...) {
        return QString();
    }
}

QString TDM::QueryFirstValue(const QString& sql, const QVariantList& params)
{
    QString value;
    GetQuerySQL(sql, value, params);
    MainTR.CommitRetaining();
    return value;
}

double TDM::QueryFirstNumber(const QString& sql, const QVariantList& params)
{
    const std::vector<QVariantList> rows = QueryRows(sql, params);
    MainTR.CommitRetaining();
    return rows.empty() || rows.front().isEmpty() ? 0.0 : rows.front().front().toDouble();
}

bool TDM::ExecSqlText(const QString& sql, const QVariantList& params)
{
    const bool changed = ExecQuerySQL(sql, params);
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return changed;
}

void TDM::RunAsOneUnit(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        ExecQuery.Close();
        MainTR.RollbackRetaining();
        throw;
    }
    ExecQuery.Close();
    MainTR.CommitRetaining();
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName, const QString& rowId,
                             int actionType)
{
    const QString name = GetFactoryShortName(FS.Kodp);
    ExecSqlText(JournalInsertSql, JournalRowValues({FS.WinUser, FS.ComputerName, FS.AppType, FS.Kodp, name, note, task,
                                                    tableName, rowId, actionType}));
}

int TDM::CountChildFactories(const QString& kodp)
{
    return QueryFirstValue(QStringLiteral("select count(kod) from b0002 where OWNERID = :pKODP"), {kodp}).toInt();
}

QString TDM::GetRegionFullName(const QString& region)
{
    return QueryFirstValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {region});
}

QString TDM::GetFactoryShortName(const QString& kodp)
{
    ExecQuery.Close();
    MainTR.EnsureStarted();
    Run(ExecQuery, QStringLiteral("select SNAZ from B0002 where kod = :pKODP"), {kodp});
    const bool missing = ExecQuery.Eof() || ExecQuery.Fields(0).IsNull();
    const QString name = missing ? QStringLiteral("неизвестное предприятие") : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return name;
}

QString TDM::GetRegionOkatoPrefix(const QString& region)
{
    return QueryFirstValue(QStringLiteral("select OKATO from klreg where kod = :pKR"), {region}).left(2);
}

QString TDM::GetRegionOkato(const QString& region)
{
    const QString okato = QueryFirstValue(QStringLiteral("select OKATO from klreg where kod = :pKR"), {region});
    if (!IsChosen(okato))
        return QString();
    const QString type = QueryFirstValue(QStringLiteral("select TIP from klreg where kod = :pKR"), {region});
    return type.trimmed() == QLatin1String("2") ? okato.left(2) : okato;
}

QString TDM::FindRegionByOkato(const QString& okato, const QString& defaultRegion)
{
    QString code = okato;
    for (;;) {
        const QString region =
            QueryFirstValue(QStringLiteral("select first 1 kod from klreg where okato = :pOKATO"), {code});
        const int significant = int(DropTrailingZeros(code).size());
        if (significant <= 2)
            return defaultRegion;
        if (!region.isEmpty())
            return region;
        // One level up: 11 -> 8 -> 5 -> 2 significant digits; a length between levels goes to the
        // level below it, so every code ends.
        const int parent = significant > 8 ? 8 : significant > 5 ? 5 : 2;
        code = FitToLength(code.left(parent), 11, 0, QStringLiteral("0"));
    }
}

QString TDM::GetRegistrationNumber(const QString& kodp)
{
    ExecQuery.Close();
    MainTR.EnsureStarted();
    Run(ExecQuery, QStringLiteral("select KT, KP, PN, PO from EREN16 where KODP = :pKODP"), {kodp});
    QString number;
    if (!ExecQuery.Eof())
        number = QStringList{ExecQuery.Fields(0).AsString(), ExecQuery.Fields(1).AsString(),
                             ExecQuery.Fields(2).AsString(), ExecQuery.Fields(3).AsString()}
                     .join(QLatin1Char('-'));
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return number;
}

QString TDM::GetRegInfoField(const QString& kodp, const QString& region, const QString& value, int which)
{
    if (which != 0 && which != 1)
        return value;
    ExecQuery.Close();
    MainTR.EnsureStarted();
    Run(ExecQuery, QStringLiteral("select REG867S, REG867P from GETREGINFO(:pKODP, :pREG)"), {kodp, region});
    const QString field = ExecQuery.Eof() ? QString() : ExecQuery.Fields(which).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return field;
}

TSqlCondition TDM::GetGroupRegionsFilter(const QString& kodp)
{
    return GroupRegionCondition(ExecQuery, kodp, RegionChosen() ? FS.Region : QString(), {2, 4, 7});
}

QString TDM::AppendTerritoryName(const QString& okato, const QString& region, const QString& text)
{
    QString code = okato.trimmed();
    if (!code.isEmpty()) {
        if (code.size() == 2 || code.size() == 5)
            code = FitToLength(code, 11, 0, QStringLiteral("0"));
        else if (code.size() != 11)
            code = FitToLength(code.left(2), 11, 0, QStringLiteral("0"));
        return text + QLatin1Char(' ') +
               QueryFirstValue(QStringLiteral("select name from klokato where RAZDEL = 1 and kod = :pKOD"), {code})
                   .trimmed();
    }
    if (IsChosen(region))
        return text + QLatin1Char(' ') + GetRegionFullName(region).trimmed();
    return text + QLatin1Char(' ') + WholeCountry;
}

QString TDM::FindFactoryByInn(const QString& inn, const QString& kpp)
{
    if ((inn.isEmpty() && kpp.isEmpty()) || AddDS->Active())
        return QString();
    QString sql = QStringLiteral("select first 1 kod from b0002 where INN = :pINN");
    QVariantList params{inn};
    if (!kpp.isEmpty()) {
        sql += QStringLiteral(" and KPP = :pKPP");
        params.append(kpp);
    }
    const QString candidate = QueryFirstValue(sql, params).trimmed();
    if (!IsChosen(candidate))
        return QString();
    const QString main = QueryFirstValue(QStringLiteral("select kodp from GETMAINPR(:pKODP)"), {candidate});
    const QString mainInn = QueryFirstValue(QStringLiteral("select INN from b0002 where kod = :pKOD"), {main});
    return mainInn == inn ? main : candidate;
}

QString TDM::GetFactoryNameByInn(const QString& inn)
{
    if (inn.isEmpty() || AddDS->Active())
        return QString();
    return QueryFirstValue(QStringLiteral("select first 1 SNAZ from b0002 where INN = :pINN"), {inn});
}

QString TDM::GetOktmoByOkato(const QString& okato)
{
    const QString oktmo = QueryFirstValue(QStringLiteral("select oktmo from klokato where kod = :pKOD"), {okato});
    return IsChosen(oktmo) ? oktmo : okato;
}

QString TDM::GetDataCaption()
{
    QString caption =
        QueryFirstValue(QStringLiteral("select snaz from b0002 where kod = :pKODP"), {FS.Kodp}).trimmed();
    if (!caption.isEmpty())
        caption = FS.Kodp + QStringLiteral("   ") + caption;
    const QString region = RegionChosen() ? GetRegionFullName(FS.Region).trimmed() : WholeCountry;
    if (!region.isEmpty())
        caption += QStringLiteral("   ") + region;
    if (!FS.Year.isEmpty() && FS.Year != QLatin1String("-1"))
        caption += QStringLiteral("   Данные за ") + FS.Year + QStringLiteral(" год");
    return caption;
}

bool TDM::IsProjectClassifier(const QString& classifierName)
{
    if (classifierName.toLower() != QLatin1String("klor"))
        return false;
    const int project =
        QueryFirstValue(QStringLiteral("select ISPROJECT from catlib where KOD = 5021")).trimmed().toInt();
    return project == 1 || (project == 2 && FS.ProjectMode > 0);
}

void OpenFeeData()
{
    OpenModuleDataUse(DM, UseCount, {}, [] {});
    FS.ConnectUser = DM->MainDB.UserName;
    FS.ConnectPassword = DM->MainDB.Password;
    FS.ConnectDatabase = DM->MainDB.DatabaseName;
}

void CloseFeeData()
{
    CloseModuleDataUse(DM, UseCount, {});
}

void QueryFirstValue(const QString& sql, QString& value, const QVariantList& params)
{
    if (DM && !sql.isEmpty())
        value = DM->QueryFirstValue(sql, params);
}

}   // namespace feecalc
