/*
 * Loads advance payment orders from worksheets into PAYMENT_PREPAID, deletes them by filter and
 * adds them up for the title sheet. A loading format's rule row tells ImportPrepaid which column
 * holds what. PrepaidQuarterSums later reads the stored rows, placing each by its KBK and by the
 * quarter window of its date. The database work goes through the shared DM.
 */
#include "modules/fees/core/declaration/Prepaid.h"

#include "modules/fees/core/DM.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextRoutines.h"

#include <algorithm>

namespace feecalc {

int PrepaidQuarter(const QDate& date)
{
    const int year = date.year();
    // An invalid date ends with 0 as well: the bounds built from its year 0 are invalid too, and
    // none of the comparisons holds.
    if (date < QDate(year, 5, 1))
        return 1;
    if (date < QDate(year, 8, 1))
        return 2;
    if (date < QDate(year, 11, 1))
        return 3;
    return 0;
}

std::array<QString, 4> PrepaidKbks(int year)
{
    // The position in this array is the first index of TPrepaidSums, so the order must stay.
    return {QStringLiteral("04811201010016000120"), QStringLiteral("04811201070016000120"),
            QStringLiteral("04811201030016000120"),
            DM->QueryFirstValue(QStringLiteral("select first 1 KBK from KLKBK where PTYPE = 4 and YEAR_ <= :pYEAR "
                                               "order by YEAR_ desc"),
                                {year})};
}

TPrepaidSums PrepaidQuarterSums(int year, const QString& oktmo, int scope, const QString& code)
{
    QString sql = QStringLiteral("select DPP, KBK, SUMM from PAYMENT_PREPAID where DPP >= :pSTART and DPP <= :pEND "
                                 "and OKTMO = :pOKTMO");
    QVariantList params{QDate(year, 1, 1), QDate(year, 12, 31), oktmo};
    if (scope == 1) {
        sql += QStringLiteral(" and KODP = :pKODP");
        params << code;
    }
    const auto kbks = PrepaidKbks(year);
    TPrepaidSums sums{};
    for (const QVariantList& row : DM->QueryRows(sql, params)) {
        const int quarter = PrepaidQuarter(row.value(0).toDate());
        const auto line = std::find(kbks.begin(), kbks.end(), row.value(1).toString());
        // A date outside the windows or an unlisted KBK is left out of the sums. The test for an
        // empty code matters when KLKBK gives none, as payments without a KBK would otherwise
        // match it. A payment of 2 May with the second code goes to sums[1][1].
        if (quarter > 0 && line != kbks.end() && !line->isEmpty())
            sums[line - kbks.begin()][quarter - 1] += row.value(2).toDouble();
    }
    return sums;
}

QString TPrepaidFilter::Where(QVariantList& params) const
{
    QString where = QStringLiteral("DPP >= :pSTART and DPP <= :pEND");
    params << Start << End;
    const std::pair<const char*, const QString*> filters[] = {{"KBK", &Kbk}, {"OKTMO", &Oktmo}, {"KODP", &Kodp}};
    // Text and value are added in the same step, so the placeholders and params stay in step
    // whichever filters are empty.
    for (const auto& [column, value] : filters) {
        if (value->isEmpty())
            continue;
        where += QStringLiteral(" and %1 = :p%1").arg(QLatin1String(column));
        params << *value;
    }
    return where;
}

void EmptyPrepaid(const TPrepaidFilter& filter)
{
    QVariantList params;
    const QString where = filter.Where(params);
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PREPAID where ") + where, params);
}

std::optional<TPrepaidRule> ReadPrepaidRule(const QString& formatId)
{
    bool number = false;
    const int id = formatId.toInt(&number);
    if (!number)
        return std::nullopt;
    const auto rows = DM->QueryRows(QStringLiteral("select WORKSHEET, COL, COL01, COL02, COL03, COL04, COL05, COL06 "
                                                   "from PAYMENT_XLS_RULES where IDM = :pIDM order by ID"),
                                    {id});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& row = rows.front();
    TPrepaidRule rule;
    // The pointers follow the order of the selected columns: COL is the first data row and COL01
    // to COL06 are the cell columns. Changing one list means changing the other.
    int* const columns[] = {&rule.Worksheet, &rule.FirstRow, &rule.Number, &rule.Date,
                            &rule.Sum,       &rule.Kbk,      &rule.Oktmo,  &rule.Payer};
    // A null column is stored as 0, replacing the default that TPrepaidRule started with.
    for (int i = 0; i < 8; ++i)
        *columns[i] = row.value(i).toInt();
    return rule;
}

std::optional<int> NewPrepaidFormatId()
{
    const QString largest = DM->QueryFirstValue(
        QStringLiteral("select max(ID) from PAYMENT_XLS_FORMATS where ID between :pFIRST and :pLAST"),
        {FirstPrepaidFormat, LastPrepaidFormat});
    // The maximum over no rows is null, which arrives here as an empty text.
    if (largest.isEmpty())
        return FirstPrepaidFormat;
    if (largest.toInt() >= LastPrepaidFormat)
        return std::nullopt;
    return std::max(FirstPrepaidFormat, largest.toInt() + 1);
}

int ImportPrepaid(const TWorksheet& sheet, const TPrepaidRule& rule, const std::function<void(int, int)>& progress)
{
    constexpr int StopAfter = 6;   // rows in a row that are not payments end the sheet
    const int last = sheet.RowCount();
    int inserted = 0;
    DM->RunAsOneUnit([&] {
        // Counts only consecutive misses: five blank rows followed by a payment reset it to 0,
        // while a sixth in a row ends the reading.
        int missed = 0;
        for (int row = rule.FirstRow; row <= last && missed < StopAfter; ++row) {
            if (progress)
                progress(row, last);
            const QString number = sheet.CellText(row, rule.Number);
            const QString date = sheet.CellText(row, rule.Date);
            const QString sum = sheet.CellText(row, rule.Sum);
            const QString kbk = sheet.CellText(row, rule.Kbk);
            const QString oktmo = sheet.CellText(row, rule.Oktmo);
            const QString payer = sheet.CellText(row, rule.Payer);
            const bool payment = kbk.trimmed().startsWith(QLatin1String("048")) && !number.trimmed().isEmpty() &&
                                 !date.trimmed().isEmpty() && !oktmo.trimmed().isEmpty() && !sum.trimmed().isEmpty();
            if (!payment) {
                ++missed;
                continue;
            }
            missed = 0;
            // the row's ID from its trigger: taking one here would commit the rows before it
            DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_PREPAID (NPP, DPP, KBK, OKTMO, SUMM, KODP) "
                                            "values (:pNPP, :pDPP, :pKBK, :pOKTMO, :pSUMM, :pKODP)"),
                             {number, DateToQt(StrToDate(date.trimmed())), kbk, oktmo,
                              StrPointToFloat(CommaToPoint(sum.trimmed())),
                              payer.isEmpty() ? QVariant() : QVariant(payer)});
            ++inserted;
        }
    });
    return inserted;
}

}   // namespace feecalc
