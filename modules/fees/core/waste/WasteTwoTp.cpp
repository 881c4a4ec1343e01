#include "modules/fees/core/waste/WasteTwoTp.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/waste/PaymentCalc.h"

#include <QDate>

namespace feecalc {

namespace {

// A sum as the report keeps it: two decimals with a point, 0.00 for none.
QString SumText(const QVariant& sum)
{
    return FloatToPointText(15, 2, sum.isNull() ? 0.0 : sum.toDouble());
}

}   // namespace

bool Create2tpLines(const TPaymentCalc& calc)
{
    if (calc.Kodp.isEmpty())
        return false;
    const bool byRegion = !calc.Region.isEmpty();
    const QString regionFilter = byRegion ? QStringLiteral(" and REG = :pREG") : QString();
    QVariantList keys{calc.Kodp, calc.Year};
    if (byRegion)
        keys << calc.Region;

    const int existing =
        DM->QueryFirstValue(QStringLiteral("select count(ID) from O2TPR1 where KODP = :pKODP and YEAR_ = :pYEAR")
                                + regionFilter,
                            keys)
            .toInt();
    QString question = QStringLiteral("Сформировать отчет по форме 2-тп(отходы) на основании расчета платы за %1 год по %2?")
                           .arg(calc.Year)
                           .arg(DM->GetRegionFullName(calc.Region));
    if (existing > 0)
        question += QStringLiteral("\r\nСуществующий отчет 2-тп(отходы) будет удален");
    if (!calc.Ask(question))
        return false;

    DM->RunAsOneUnit([&] {
        if (existing > 0)
            for (const char* table : {"O2TPR1", "O2TPR2", "O2TPR3"})
                DM->ExecQuerySQL(QStringLiteral("delete from %1 where KODP = :pKODP and YEAR_ = :pYEAR")
                                         .arg(QLatin1String(table))
                                     + regionFilter,
                                 keys);

        QVariantList permitKeys{calc.Year, calc.Kodp, QDate(calc.Year, 12, 31), QDate(calc.Year, 1, 1)};
        if (byRegion)
            permitKeys << calc.Region;
        const auto rows = DM->QueryRows(
            QStringLiteral("select b.ID_WASTE, b.ID, b.KTV786, b.NKTV, b.KL_OP from WASTE_PMAIN a left join "
                           "WASTE_PAYMENT b on b.IDM = a.ID and b.YEAR_ = :pYEAR where (a.IDPOL is null or a.IDPOL = "
                           "-1) and coalesce(a.JOB_CODE, 0) <> 99 and a.KODP = :pKODP and a.LIMD1 <= :pEND and "
                           "a.LIMD2 >= :pBEGIN")
                + (byRegion ? QStringLiteral(" and a.REG starting with :pREG") : QString()) + QStringLiteral(" order by a.LIMD1, b.ID"),
            permitKeys);
        for (const QVariantList& row : rows) {
            if (row[0].isNull() || row[1].isNull())
                continue;
            const QString rowId = row[1].toString();
            const QVariant start = DM->QueryRows(
                QStringLiteral("select sum(WBEGIN) from WASTE_FACT where PQ = 1 and IDM = :pIDM"), {rowId})[0][0];
            // the storage transfers sum their own column (the statement once wrote burial there too)
            const QVariantList movement = DM->QueryRows(
                QStringLiteral("select sum(FORMING), sum(ARRIVAL), sum(ISPOTX), sum(SOTX), sum(SENTED), "
                               "sum(DRPREDISP), sum(DRPREDOB), sum(DRPREDHR), sum(RAZM), sum(coalesce(RAZM_CP, 0) "
                               "+ coalesce(ACCUMUL, 0)), sum(ACCUMUL), sum(RAZM_CP) from WASTE_FACT where PQ between 1 and 4 "
                               "and IDM = :pIDM"),
                {rowId})[0];
            const QVariant end = DM->QueryRows(
                QStringLiteral("select sum(ACCUMUL_SUMN) from WASTE_FACT where PQ = 4 and IDM = :pIDM"), {rowId})[0][0];
            const QString hazardClass = row[4].toString();
            QVariantList values{DM->NewId(),
                                calc.Kodp,
                                calc.Year,
                                byRegion ? QVariant(calc.Region) : QVariant(),
                                row[3].toString().left(100),
                                row[2],
                                hazardClass.isEmpty() ? QVariant() : QVariant(hazardClass),
                                row[0],
                                SumText(start)};
            for (const QVariant& sum : movement)
                values << SumText(sum);
            values << SumText(end);
            DM->ExecQuerySQL(
                QStringLiteral("insert into O2TPR1 (ID, KODP, YEAR_, REG, NAMEKTV, KTV, KL_OP, ID_WASTE, NALOTX, "
                               "FACTOB, KOLOTX, ISPOTX, SOTX, DRPRED, DRPREDISP, DRPREDOB, DRPREDHR, DRPREDZAH, OBRAZM, "
                               "OBRAZMHR, OBRAZMZAH, ENDOTX) values (:pID, :pKODP, :pYEAR, :pREG, :pNAMEKTV, :pKTV, "
                               ":pKL_OP, :pID_WASTE, :pNALOTX, :pFACTOB, :pKOLOTX, :pISPOTX, :pSOTX, :pDRPRED, "
                               ":pDRPREDISP, :pDRPREDOB, :pDRPREDHR, :pDRPREDZAH, :pOBRAZM, :pOBRAZMHR, :pOBRAZMZAH, "
                               ":pENDOTX)"),
                values);
        }
    });
    calc.Warn(QStringLiteral("сообщение..."), QStringLiteral("Отчет успешно сформирован"));
    return true;
}

}   // namespace feecalc
