/*
 * Hands out notice numbers within a date and moves notices between dates, through NOM_UF and
 * DATE_UF of PAYMENT_NONIDENT. AssignNoticeNumber and Renumber both go on from the largest number
 * of the target date, whereas NoticeRoom counts the requests on it, so the two can differ where
 * numbers have gaps. Nothing is kept in memory between calls.
 */
#include "modules/fees/core/payments/NoticeNumbering.h"

#include "modules/fees/core/DM.h"

#include <algorithm>

namespace feecalc {

namespace {

// A date without numbers has no maximum, which reads as 0, so its numbering starts at 1.
int LargestNumber(const QDate& day)
{
    return DM->QueryFirstValue(QStringLiteral("select max(NOM_UF) from PAYMENT_NONIDENT where GNV(NOM_UF) > 0 and "
                                              "DATE_UF = ?"),
                               {day})
        .toInt();
}

QString DateText(const QDate& day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

}   // namespace

// Gaps below the largest number stay open: with 1, 2 and 5 in use the next is 6.
int NextNoticeNumber(const QDate& day)
{
    int candidate = LargestNumber(day) + 1;
    while (DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_NONIDENT where NOM_UF = ? and DATE_UF = ?"),
                               {candidate, day})
               .toInt() > 0)
        ++candidate;
    return candidate;
}

bool AssignNoticeNumber(const QString& requestId, const QDate& day)
{
    const int number = NextNoticeNumber(day);
    if (number > MaxNoticesADay)
        return false;
    DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set NOM_UF = ?, DATE_UF = ? where ID = ?"),
                    {number, day, requestId});
    return true;
}

int NoticeRoom(const QDate& day)
{
    return MaxNoticesADay -
           DM->QueryFirstValue(QStringLiteral("select count(ID) from PAYMENT_NONIDENT where DATE_UF = ?"), {day}).toInt();
}

TRenumberRule NextRenumberRule(const std::vector<TRenumberRule>& rules, const QDate& picked, const QDate& today)
{
    TRenumberRule rule;
    rule.PDATE = rules.empty() ? (picked.isValid() ? picked : today).addDays(1) : rules.back().PDATE.addDays(1);
    // A date that already holds 40 notices gives 1255 for both.
    rule.NMB = rule.MAXNMB = NoticeRoom(rule.PDATE);
    return rule;
}

QString RenumberQuestion(const QDate& day, const std::optional<int>& lower, const std::optional<int>& upper)
{
    QString text = QStringLiteral("Произвести разбивку и ренумерацию всех уведомлений");
    if (lower)
        text += QStringLiteral(" с ") + QString::number(*lower);
    if (upper)
        text += QStringLiteral(" по ") + QString::number(*upper);
    return text + QStringLiteral(" за ") + DateText(day);
}

int Renumber(const QDate& day, const std::optional<int>& lower, const std::optional<int>& upper,
             std::vector<TRenumberRule> rules, const std::function<void()>& moved)
{
    std::stable_sort(rules.begin(), rules.end(),
                     [](const TRenumberRule& a, const TRenumberRule& b) { return a.PDATE < b.PDATE; });
    QString sql = QStringLiteral("select ID from PAYMENT_NONIDENT where GetNumValue(DTURNS) = 2 and DATE_UF = ?");
    QVariantList params{day};
    if (lower) {
        sql += QStringLiteral(" and NOM_UF >= ?");
        params << *lower;
    }
    if (upper) {
        sql += QStringLiteral(" and NOM_UF <= ?");
        params << *upper;
    }
    // Read whole before the first update, because the updates change the very columns the rows are
    // selected by.
    const auto sources = DM->QueryRows(sql, params);
    // Runs on across the rules: five notices under rules of 3 and 1, with room on both dates, put
    // three on the first date and one on the second; 4 is returned and the fifth stays.
    std::size_t next = 0;
    for (const TRenumberRule& rule : rules) {
        // Asked anew for each rule, so a second rule for the same date goes on after the numbers
        // just given.
        int number = LargestNumber(rule.PDATE);
        // The limit is tested before the increment, so 1295 is the last number that can be given.
        for (int count = 0; count < rule.NMB && next < sources.size() && number < MaxNoticesADay; ++count) {
            DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set DATE_UF = ?, NOM_UF = ? where ID = ?"),
                            {rule.PDATE, ++number, sources[next++][0]});
            if (moved)
                moved();
        }
    }
    return int(next);
}

}   // namespace feecalc
