/*
 * Builds the list of LIM_TIT projects for one enterprise or for those a user has checked, and
 * reads the limits issued for a project. ProjectValidity judges one project in C++, and
 * ProjectListSelect repeats the same year comparisons in SQL for its valid and expired selections,
 * so the two have to be changed together. IssuedLimits runs its query at once and turns each row
 * into a captioned item.
 */
#include "modules/waste/core/limits/ProjectList.h"

#include "modules/waste/core/DM.h"

#include "platform/db/IBSQL.h"

namespace waste {

TProjectValidity ProjectValidity(int year, int godEnd, int periodStartYear, int periodEndYear)
{
    // Two spans of years overlap when each begins no later than the other ends; a project for 2020
    // to 2024 is valid for the period 2024 to 2025.
    if (year <= periodEndYear && godEnd >= periodStartYear)
        return TProjectValidity::Valid;
    // Only projects outside the period get here. For the period 2023 to 2024, one ending in 2030
    // is not yet valid and one ending in 2021 has expired.
    return godEnd > periodStartYear ? TProjectValidity::NotYetValid : TProjectValidity::Expired;
}

QString ProjectSelectionSuffix(int selection)
{
    switch (selection) {
    case psValid: return QStringLiteral(", предприятия имеющие действующие ПНООЛР");
    case psExpired: return QStringLiteral(", предприятия с просроченными ПНООЛР");
    case psWithoutLimits: return QStringLiteral(", предприятия не имеющие ПНООЛР");
    default: return QStringLiteral(", все предприятия");
    }
}

TNamedSql ProjectListSelect(const TProjectListScope& scope)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select T.* from LIM_TIT T where ");
    // Either branch supplies the first condition after "where", which lets the later ones begin
    // with "and".
    if (!scope.Kodp.isEmpty()) {
        select.Sql += QStringLiteral("T.KODP = :pKODP");
        select.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    } else {
        select.Sql += QStringLiteral("exists(select 1 from WASTE_FACTORYLIST F where F.FLAG = 1 and F.COMPUTER = :pUSER "
                                     "and F.KODP = T.KODP)");
        select.Params.append({QStringLiteral("pUSER"), scope.User});
    }
    if (!scope.Region.isEmpty() && scope.Region != QLatin1String("0")) {
        select.Sql += QStringLiteral(" and T.REG starting with :pREG");
        select.Params.append({QStringLiteral("pREG"), scope.Region});
    }
    switch (scope.Selection) {
    case psValid:
        select.Sql += QStringLiteral(" and T.YEAR_ <= :pEND and T.GOD_END >= :pSTART");
        break;
    case psExpired:
        // The last comparison leaves out projects that begin after the period, which also fail the
        // overlap test but have not expired.
        select.Sql += QStringLiteral(" and not (T.YEAR_ <= :pEND and T.GOD_END >= :pSTART) and T.GOD_END <= :pSTART");
        break;
    case psWithoutLimits:
        // The test is by enterprise, not by project: one limit with NOLIMIT 0 removes all projects
        // of that KODP from this selection.
        select.Sql += QStringLiteral(" and not exists(select 1 from WASTE_PMAIN M where M.KODP = T.KODP and M.NOLIMIT = 0)");
        break;
    default: break;
    }
    // The years are bound only for the two selections whose text names them; pSTART is bound once
    // although the expired text uses it twice.
    if (scope.Selection == psValid || scope.Selection == psExpired)
        select.Params.append({{QStringLiteral("pSTART"), scope.StartYear}, {QStringLiteral("pEND"), scope.EndYear}});
    select.Sql += QStringLiteral(" order by T.YEAR_, T.LREGN");
    return select;
}

QString IssuedLimitCaption(const QString& limn, const QDate& start, const QDate& end)
{
    // An invalid date formats as an empty string, so a limit without an end date keeps the label
    // with nothing after it.
    const QString dates = start.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", дата окончания: ") +
                          end.toString(QStringLiteral("dd.MM.yyyy"));
    // A number made only of spaces counts as missing; otherwise it is shown untrimmed.
    return limn.trimmed().isEmpty() ? QStringLiteral("Выдан: ") + dates
                                    : QStringLiteral("Регистрационный № ") + limn + QStringLiteral(", выдан: ") + dates;
}

QList<TIssuedLimit> IssuedLimits(const QString& projectId)
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    // ID gives limits with the same start date a fixed order.
    query.SetSQL(QStringLiteral("select ID, LIMN, LIMD1, LIMD2 from WASTE_PMAIN where ID_LIMIT = ? order by LIMD1, ID"));
    query.Params(0).SetAsString(projectId);
    query.ExecQuery();
    QList<TIssuedLimit> limits;
    for (; !query.Eof(); query.Next())
        limits.append({query.Fields(0).AsString(), IssuedLimitCaption(query.Fields(1).AsString(), query.Fields(2).AsVariant().toDate(),
                                                                      query.Fields(3).AsVariant().toDate())});
    query.Close();
    return limits;
}

}   // namespace waste
