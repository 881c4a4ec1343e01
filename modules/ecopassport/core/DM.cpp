#include "modules/ecopassport/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include <utility>

namespace naturecard {

TDM* DM = nullptr;

TDM::TDM()
{
    RefuseUnboundValues = true;
    if (GetDatabasePath().isEmpty())
        return;
    ConnectDatabase();
    LoadSpisokName();
}

TDM::~TDM()
{
    try {
        DisconnectDatabase();
    } catch (...) {
        // the connection goes in any case
    }
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

void TDM::ConnectDatabase()
{
    EnsureCurrentConnection();
    MainTR.EnsureStarted();
}

void TDM::DisconnectDatabase()
{
    ExecQuery.Close();
    if (!MainDB.Connected())
        return;
    if (MainTR.InTransaction())
        MainTR.Commit();
    MainDB.Close();
}

QString TDM::NewId()
{
    return GetSqlValue(QStringLiteral("select ID from GENID"));
}

qint64 TDM::NewIdValue()
{
    return NewId().toLongLong();
}

bool TDM::ExecSql(const QString& sql, const QVariantList& params)
{
    ExecQuery.Close();
    if (sql.isEmpty())
        return false;
    MainTR.EnsureStarted();
    Run(ExecQuery, sql, params);
    const bool changed = ExecQuery.RowsAffected() > 0;
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return changed;
}

QString TDM::GetSqlValue(const QString& sql, const QVariantList& params)
{
    ExecQuery.Close();
    if (sql.isEmpty())
        return QString();
    MainTR.EnsureStarted();
    Run(ExecQuery, sql, params);
    const QString value = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return value;
}

QList<QVariantList> TDM::GetRows(const QString& sql, const QVariantList& params)
{
    QList<QVariantList> rows;
    for (QVariantList& row : QueryRows(sql, params))
        rows << std::move(row);
    MainTR.CommitRetaining();
    return rows;
}

void TDM::LoadSpisokName()
{
    PredprName = GetSqlValue(QStringLiteral("select NAIP from SPISOK where KODP = ?"), {CurKODP});
}

QString TDM::GetFullRegionName(const QString& regionCode)
{
    return GetSqlValue(QStringLiteral("select NAME from FULLNAMEREG(?)"), {regionCode});
}

QString TDM::PeekSqlValue(const QString& sql, const QVariantList& params)
{
    const std::vector<QVariantList> rows = QueryRows(sql, params);
    return rows.empty() || rows.front().isEmpty() || rows.front().first().isNull() ? QString()
                                                                                      : rows.front().first().toString();
}

bool TDM::HasSubdivisions(const QString& enterpriseCode)
{
    return !GetSqlValue(QStringLiteral("select first 1 KODP from SPISOK where NGDU = ?"), {enterpriseCode})
                .trimmed()
                .isEmpty();
}

bool TDM::CurrentHasSubdivisions()
{
    return HasSubdivisions(CurKODP);
}

QList<int> TDM::DevelopmentYears(const QString& enterpriseCode)
{
    QList<int> years;
    for (const QVariantList& row :
         GetRows(QStringLiteral("select distinct GRAZR from B0002 where KOD starting with ? and GRAZR is not null "
                                "order by 1"),
                 {enterpriseCode}))
        years << row.value(0).toInt();
    return years;
}

TDM& EnsureDataModule()
{
    if (!DM)
        DM = new TDM;
    return *DM;
}

void FreeDataModule()
{
    delete std::exchange(DM, nullptr);
}

}   // namespace naturecard
