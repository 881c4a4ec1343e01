/*
 * Computes the KBK lines of a request from the payer's accruals and stores them in
 * PAYMENT_NIADDITIONAL. FillNoticeLines reads the request, queries the accruals under the rules
 * and builds the lines in memory, keeping the part of the amount not yet covered in a running rest
 * that may end up on the default KBK. Only then does it change the tables. CalcPaymentsSumm and
 * DistributionMatches let a caller compare the stored lines with the request's amount.
 */
#include "modules/fees/core/payments/NoticeKbkLines.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/NonIdentRequests.h"

#include <cmath>
#include <vector>

namespace feecalc {

namespace {

// Filled by position, OKATO before KBK, while the accrual query returns KBK first.
struct TLine
{
    QVariant Okato;
    QVariant Kbk;
    // Whole cents, so that totals and the rest compare exactly; turned back into a fraction at the
    // insert.
    qint64 Cents = 0;
};

// Rounds to the nearest cent instead of cutting: 0.29 * 100 is 28.999999999999996 in a double and
// still gives 29.
qint64 Cents(const QVariant& value)
{
    return std::llround(value.toDouble() * 100);
}

// The environments of an accrual: the columns whose sum makes the line and the klkbk PTYPE of its KBK.
struct TEnvironment
{
    // Positions follow the select in FillNoticeLines, counted from KBK as 0; a column added or
    // moved there shifts them.
    std::vector<int> Columns;   // indexes into the accrual's row
    int PType;
};

}   // namespace

TFillResult FillNoticeLines(const QString& requestId, TFillBy by, const TSetRes& rules)
{
    TFillResult result;
    const TRowValues request = RequestRow(requestId);
    if (request.isEmpty() || Text(request, "INN").isEmpty())
        return result;
    const int quarter = request.value(QStringLiteral("PQ")).toInt();
    const int year = request.value(QStringLiteral("PYEAR")).toInt();
    if (quarter < 1 || quarter > 4 || year == 0) {
        result.NoPeriod = true;
        return result;
    }
    const qint64 amount = Cents(request.value(QStringLiteral("AMOUNT")));
    QString sql = QStringLiteral("select KBK, OKATO, AMOUNT, AN4, AL1, AS4, AN5, AS5, AN2, AL2, AS2, AL3, AS3 from "
                                 "PAYMENT_ARRIVAL where DTURNS = 1 and APPTYPE = 1 and GNV(RETREC) = 0 and INN = ? and "
                                 "PQ = ? and PYEAR = ?");
    QVariantList params{Text(request, "INN"), quarter, year};
    const QString kpp = Text(request, "KPP"), okato = Text(request, "OKATO");
    // A request without KPP or OKATO is not narrowed by that column even when its rule is on.
    if (rules.CheckKpp && !kpp.isEmpty()) {
        sql += QStringLiteral(" and KPP = ?");
        params << kpp;
    }
    if (rules.CheckOkato && !okato.isEmpty()) {
        sql += QStringLiteral(" and OKATO = ?");
        params << okato;
    }
    // By environment the total rule picks single accruals equal to the request's amount. By
    // accrual it compares the sum of them all further down, so it must not filter here.
    if (by == TFillBy::Environment && rules.CheckTotal) {
        sql += QStringLiteral(" and AMOUNT = ?");
        params << request.value(QStringLiteral("AMOUNT"));
    }
    const auto accruals = DM->QueryRows(sql + QStringLiteral(" order by KBK, ID"), params);
    std::vector<TLine> lines;
    qint64 rest = amount;
    if (by == TFillBy::Accrual) {
        qint64 total = 0;
        for (const QVariantList& accrual : accruals)
            total += Cents(accrual[2]);
        const bool mismatch = rules.CheckTotal && std::llabs(total - amount) > 0;   // within 0.009: equal cents
        result.Failed = accruals.empty() || mismatch;
        // A mismatch drops the accruals but does not end the fill: rest is still the whole amount,
        // so a default KBK, when set, takes all of it while Failed stays true.
        if (!mismatch)
            for (const QVariantList& accrual : accruals) {
                lines.push_back({accrual[1], accrual[0], Cents(accrual[2])});
                rest -= Cents(accrual[2]);
            }
    } else {
        result.Failed = accruals.empty();
        // An accrual with 100.00 in AN4, 50.00 in AL1 and 20.00 in AN5 gives two lines: 150.00 on
        // the KBK of PTYPE 1 and 20.00 on that of PTYPE 2.
        static const TEnvironment environments[] = {{{3, 4, 5}, 1}, {{6, 7}, 2}, {{8, 9, 10}, 3}, {{11, 12}, 4}};
        for (const QVariantList& accrual : accruals)
            for (const TEnvironment& environment : environments) {
                qint64 sum = 0;
                for (int column : environment.Columns)
                    sum += Cents(accrual[column]);
                if (sum <= 0)
                    continue;
                const QString kbk = DM->QueryFirstValue(
                    QStringLiteral("select first 1 KBK from KLKBK where PTYPE = ? order by ID"), {environment.PType});
                lines.push_back({accrual[1], kbk, sum});
                rest -= sum;
            }
    }
    // Counted in cents: a leftover of one cent, or accruals above the amount, add no default line,
    // while 1000.00 with 999.98 covered leaves 2 and does.
    if (!rules.DefaultKbk.isEmpty() && rest > 1) {
        lines.push_back({okato, rules.DefaultKbk, rest});
        result.DefaultLine = true;
    }
    if (lines.empty())
        return result;
    DM->RunAsOneUnit([&] {
        DM->ExecQuerySQL(QStringLiteral("delete from PAYMENT_NIADDITIONAL where IDM = ?"), {requestId});
        for (const TLine& line : lines) {
            const double value = double(line.Cents) / 100;
            DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_NIADDITIONAL (ID, IDM, OKATO_FACT, OKATO, KBK_FACT, KBK, "
                                            "AMOUNT_FACT, AMOUNT) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {DM->NewId(), requestId, line.Okato, line.Okato, line.Kbk, line.Kbk, value, value});
        }
        // In the same unit as the lines, so the flags cannot be set for lines that were not
        // stored.
        DM->ExecQuerySQL(QStringLiteral("update PAYMENT_NONIDENT set FPAG_02 = 1") +
                             (result.DefaultLine ? QStringLiteral(", FPAG_03 = 1") : QString()) +
                             QStringLiteral(" where ID = ?"),
                         {requestId});
    });
    result.Lines = int(lines.size());
    return result;
}

QString FillFailedMessage(const TSetRes& rules)
{
    QString text = QStringLiteral("Уточнения по КБК не сформированы");
    if (rules.CheckKpp)
        text += QStringLiteral("\n- не найдены начисления по КПП");
    if (rules.CheckOkato)
        text += QStringLiteral("\n- не найдены начисления по ОКАТО");
    if (rules.CheckTotal)
        text += QStringLiteral("\n- не найдены начисления на указанную сумму");
    return text + QStringLiteral("\nИзмените настройку правил заполнения (пункт меню Файл -> Настройка правил "
                                 "заполнения).");
}

double CalcPaymentsSumm(const QString& requestId)
{
    return DM->GetFSQL(QStringLiteral("select sum(AMOUNT_FACT) from PAYMENT_NIADDITIONAL where IDM = ?"), {requestId});
}

// The 1e-9 absorbs the binary error of the subtraction; a difference of a full cent, 0.01, still
// fails.
bool DistributionMatches(double distributed, double amount)
{
    return std::fabs(distributed - amount) <= 0.009 + 1e-9;
}

}   // namespace feecalc
