/*
 * Rewrites the region key of one payer's waste fee rows through a fixed series of statements
 * inside DM->RunAsOneUnit. The order matters, because some statements find or clear rows by the
 * region values the others change.
 */
#include "modules/fees/core/declaration/PaymentMove.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

void MovePaymentToRegion(const QString& kodp, const QString& oldRegion, const QString& newRegion, int year,
                         int period)
{
    DM->RunAsOneUnit([&] {
        // The permits go first, since they are found through calculation rows that still carry the
        // old region.
        DM->ExecQuerySQL(QStringLiteral("update WASTE_PMAIN set REG = :pNEW where KODP = :pKODP and REG = :pOLD and ID in "
                                        "(select IDM from WASTE_PAYMENT where KODP = :pKODP2 and REG = :pOLD2)"),
                         {newRegion, kodp, oldRegion, kodp, oldRegion});
        DM->ExecQuerySQL(QStringLiteral("update WASTE_PAYMENT set REG = :pNEW where KODP = :pKODP and REG = :pOLD "
                                        "and YEAR_ = :pYEAR"),
                         {newRegion, kodp, oldRegion, year});
        // Clearing the target first keeps the new region from ending up with two sets of results
        // for the period. The two regions must differ: with equal values this would delete the
        // very rows the next statement is to move.
        DM->ExecQuerySQL(QStringLiteral("delete from WASTE_PAY where KODP = :pKODP and REG = :pNEW and YEAR_ = :pYEAR "
                                        "and PQ = :pPQ"),
                         {kodp, newRegion, year, period});
        DM->ExecQuerySQL(QStringLiteral("update WASTE_PAY set REG = :pNEW where KODP = :pKODP and REG = :pOLD "
                                        "and YEAR_ = :pYEAR and PQ = :pPQ"),
                         {newRegion, kodp, oldRegion, year, period});
        // These results are cleared and moved for the whole year, without a period condition.
        DM->ExecQuerySQL(QStringLiteral("delete from WASTE_PAY_OKATO where KODP = :pKODP and REG = :pNEW "
                                        "and YEAR_ = :pYEAR"),
                         {kodp, newRegion, year});
        DM->ExecQuerySQL(QStringLiteral("update WASTE_PAY_OKATO set REG = :pNEW where KODP = :pKODP and REG = :pOLD "
                                        "and YEAR_ = :pYEAR"),
                         {newRegion, kodp, oldRegion, year});
        DM->ExecQuerySQL(QStringLiteral("execute procedure CHANGE_PAYMENT_REG(:pOLD, :pNEW, :pKODP, :pYEAR)"),
                         {oldRegion, newRegion, kodp, year});
    });
}

}   // namespace feecalc
