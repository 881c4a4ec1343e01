#include "modules/hazard/core/DM.h"

#include "modules/hazard/core/HeldraState.h"

#include "shared/data/Journal.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace heldra {

TDM* DM = nullptr;

TDM::TDM()
{
    if (!DBName.isEmpty()) {
        MainDB.DatabaseName = DBName;
        MainDB.UserName = DBUser;
        MainDB.Password = DBPassword;
        MainDB.Open();
        MainTR.StartTransaction();
        PredprName = GetEnterpriseShortName(CurKODP);
        MainTR.Commit();
        MainTR.StartTransaction();
    }
    FormatSettings().DateSeparator = QLatin1Char('.');
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
}

TBatchInsert::TBatchInsert(const QString& sql) : statement_(&DM->MainDB, &DM->MainTR)
{
    statement_.SetSQL(sql);
    statement_.Prepare();
}

void TBatchInsert::Add(const QVariantList& values)
{
    BindStatementParams(statement_, values);
    if (!DM->MainTR.InTransaction())
        DM->MainTR.StartTransaction();
    statement_.ExecQuery();
    statement_.Close();
}

void TBatchInsert::Commit()
{
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                             const QString& recordId, int actionType)
{
    ExecSql(JournalInsertSql, JournalRowValues({Heldra.WindowsUser, Heldra.ComputerName, Heldra.ApplicationType, CurKODP,
                                                PredprName, note, task, tableName, recordId, actionType}));
}

QString TDM::GetEnterpriseShortName(const QString& code)
{
    const auto rows = GetRows(QStringLiteral("select SNAZ from B0002 where KOD=?"), {code});
    if (rows.empty() || rows.front().value(0).isNull())
        return QStringLiteral("неизвестное предприятие");
    return rows.front().value(0).toString();
}

int TDM::CountChildEnterprises(const QString& code)
{
    return GetSqlValue(QStringLiteral("select count(kod) from B0002 where (OWNERID=:pKODP)"), {code}).toInt();
}

TDM::TProbitBounds TDM::ProbitBounds(int kind, double probit)
{
    auto found = probitTables_.find(kind);
    if (found == probitTables_.end()) {
        TProbitTable table;
        for (const QVariantList& row :
             GetRows(QStringLiteral("select VAL02, VAL01 from FAILURE_PROBITS where PR_KIND=? order by VAL02"), {kind})) {
            table.Probits.push_back(row.value(0).toDouble());
            table.LeastAbove.push_back(row.value(1).toDouble());
        }
        table.MostBelow = table.LeastAbove;
        for (size_t i = 1; i < table.MostBelow.size(); ++i)
            table.MostBelow[i] = std::max(table.MostBelow[i], table.MostBelow[i - 1]);
        for (size_t i = table.LeastAbove.size(); i-- > 1;)
            table.LeastAbove[i - 1] = std::min(table.LeastAbove[i - 1], table.LeastAbove[i]);
        found = probitTables_.emplace(kind, std::move(table)).first;
    }
    const TProbitTable& table = found->second;
    TProbitBounds bounds;
    const auto above = std::lower_bound(table.Probits.begin(), table.Probits.end(), probit);
    if (above != table.Probits.end()) {
        bounds.X0 = *above;
        bounds.F0 = table.LeastAbove[size_t(above - table.Probits.begin())];
    }
    const auto below = std::upper_bound(table.Probits.begin(), table.Probits.end(), probit);
    if (below != table.Probits.begin()) {
        bounds.X1 = *(below - 1);
        bounds.F1 = table.MostBelow[size_t(below - table.Probits.begin()) - 1];
    }
    return bounds;
}

void CreateDM()
{
    if (!DM)
        DM = new TDM;
}

TDM& CurrentDM()
{
    CreateDM();
    return *DM;
}

void FreeDM()
{
    delete DM;
    DM = nullptr;
}

}   // namespace heldra
