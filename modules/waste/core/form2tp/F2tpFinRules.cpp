/*
 * Builds the SQL texts of the report's lists and indicators and picks the print template; nothing
 * is executed here. The queries share the fragments at the top and leave named parameters for the
 * caller to bind. Which parameters occur depends on the arguments, so bind by the same flags that
 * built the text.
 */
#include "modules/waste/core/form2tp/F2tpFinRules.h"

namespace waste {

namespace {

// Whoever appends this needs the aliases o and b and must bind pYEAR and pREG. The left join keeps
// lines whose enterprise is missing from B0002.
const QString Lines = QStringLiteral(
    " from O2TPR1 o left join B0002 b on b.KOD = o.KODP where GNV(o.PQ) = 0 and o.YEAR_ = :pYEAR and "
    "o.REG starting with :pREG");

QString EnterpriseLines(bool withEnterprise)
{
    return withEnterprise ? QStringLiteral(" and o.KODP in (select KODP from SPISOKPR(:pKODP))") : QString();
}

// Codes match by beginning: a line with code "38" takes an enterprise with OKOH1 "38.11".
const QString LineCodes =
    QStringLiteral("exists (select 1 from WASTE_F2TPFINCODES c where c.ID = :ID and b.OKOH1 starting with c.KOD)");

QString Ordered(const QString& orderClause)
{
    return orderClause.isEmpty() ? QString() : QLatin1Char(' ') + orderClause;
}

}   // namespace

bool Order828Applies(const QDate& today)
{
    // The 14th itself still gives false; 15.11.2011 is the first day that gives true.
    return today > QDate(2011, 11, 14);
}

QString FinLinesSql(int mode, bool classChosen, bool order828)
{
    if (mode == 1)
        return QStringLiteral("select * from WASTE_MAKEWLIST(:pREG, :pYEAR, :pKODP)");
    // A null MODE counts as 0 and stays in either way.
    QString sql = QStringLiteral("select ID, NAME, HL, MODE from WASTE_F2TPFIN where coalesce(MODE, 0) <> ") +
                  (order828 ? QStringLiteral("2") : QStringLiteral("3"));
    if (classChosen)
        sql += QStringLiteral(" and HL = 2");
    return sql + QStringLiteral(" order by ID");
}

QString FinIndicatorsSql(int mode)
{
    return mode == 1 ? QStringLiteral("select * from WASTE_F2TPFINW(:KTV, :pREG, :pYEAR, :KL_OP, :pKODP)")
                     : QStringLiteral("select * from WASTE_F2TPFINW(:ID, :pREG, :pYEAR, :pCLASS, :pKODP)");
}

QString FinWastesSql(bool withEnterprise, bool classChosen, const QString& orderClause)
{
    QString sql = QStringLiteral("select distinct o.KTV, o.NKTV, o.KL_OP") + Lines + EnterpriseLines(withEnterprise);
    if (classChosen)
        sql += QStringLiteral(" and o.KL_OP = :pCLASS");
    sql += QStringLiteral(" and (:ID = 1 or ") + LineCodes + QLatin1Char(')');
    return sql + (orderClause.isEmpty() ? QStringLiteral(" order by 1, 2, 3") : QLatin1Char(' ') + orderClause);
}

QString FinFactoriesSql(int mode, bool withEnterprise, bool classChosen, const QString& orderClause)
{
    QString sql = QStringLiteral("select distinct o.REG, o.KODP, b.KOD, b.INN, b.KPP, b.PNAZ, b.OKOH1") +
                  (mode == 0 ? QStringLiteral(", b.OK29") : QString()) + Lines +
                  QStringLiteral(" and GNV(o.FLAGEXPORT) <> 1") + EnterpriseLines(withEnterprise);
    if (mode == 0) {
        if (classChosen)
            sql += QStringLiteral(" and o.KL_OP = :pCLASS");
        sql += QStringLiteral(" and ") + LineCodes;
    } else {
        // A null or 0 class and a null, empty or "0" code each mean no restriction.
        sql += QStringLiteral(" and (coalesce(:KL_OP, 0) = 0 or o.KL_OP = :KL_OP)"
                              " and (coalesce(:KTV, '0') in ('0', '') or o.KTV = :KTV)");
    }
    return sql + Ordered(orderClause);
}

QString FinErrorsSql(bool withEnterprise, const QString& orderClause)
{
    // An OKOH1 of "38" is listed as too short. A null one counts as empty, so enterprises missing
    // from B0002 are listed too.
    return QStringLiteral("select distinct o.KODP, b.KOD, b.INN, b.KPP, b.PNAZ, b.OKOH1, b.OK29") + Lines +
           QStringLiteral(" and GNV(o.FLAGEXPORT) <> 1") + EnterpriseLines(withEnterprise) +
           QStringLiteral(" and (char_length(coalesce(b.OKOH1, '')) < 4 or not exists "
                          "(select 1 from KLOKVED k where k.KOD = b.OKOH1))") +
           Ordered(orderClause);
}

TFinPrint FinPrintChoice(int action, int mode, int year, bool hasEnterprise, bool order828)
{
    TFinPrint print;
    // Action 1 in mode 1 gives 1 + 2 = 3, and action 5 in mode 1 gives 5 + 2 - 4 = 3; both then
    // take their "П2" template.
    print.ReportType = action <= 3 ? action + 2 * mode : action + 2 * mode - 4;
    print.Classification = action == 5 ? 0 : (order828 ? 2 : 3);
    const QString suffix = year >= 2017 ? QStringLiteral("2017") : QString();
    // Base "ОКВЭД" with an enterprise in 2020 gives "2тп(отходы)_по_ОКВЭД_Пр2017.dbr".
    const auto named = [&](const QString& base) {
        return QStringLiteral("2тп(отходы)_по_") + base + (hasEnterprise ? QStringLiteral("_Пр") : QString()) + suffix +
               QStringLiteral(".dbr");
    };
    switch (action) {
    case 0: print.Template = named(QStringLiteral("ОКВЭД")); break;
    case 1: print.Template = named(print.ReportType == 3 ? QStringLiteral("ОКВЭДП2") : QStringLiteral("ОКВЭД")); break;
    case 2: print.Template = QStringLiteral("2тп(отходы)_список.dbr"); break;
    case 3: print.Template = QStringLiteral("2тп(отходы)_список_по_ОКВЭД.dbr"); break;
    case 4: print.Template = named(QStringLiteral("ОКВЭД828")); break;
    case 5:
        print.Template = named(print.ReportType == 3 ? QStringLiteral("ОКВЭДП2828") : QStringLiteral("ОКВЭД828"));
        break;
    default: break;
    }
    return print;
}

}   // namespace waste
