#include "modules/fees/core/analysis/PeriodBalance.h"

#include "modules/fees/core/DM.h"

#include <algorithm>

namespace feecalc {

QString BalanceFieldList(const TPaymentKinds& kinds)
{
    const int ticked = int(kinds.Fee) + int(kinds.Penalty) + int(kinds.Fine);
    if (ticked == 0 || ticked == 3)
        return QStringLiteral("*");
    if (ticked == 1) {
        if (kinds.Fee)
            return QStringLiteral("NMB,INN,KPP,OKATO,NAME,SNP,0.0 SNSH,0.0 SNF,SNP  SNT,SKP,0.0 SKSH,0.0 SKF,SKP SKT,FLAG");
        if (kinds.Penalty)
            return QStringLiteral("NMB,INN,KPP,OKATO,NAME,0.0 SNP,0.0 SNSH,SNF,SNF SNT,0.0 SKP,0.0 SKSH,SKF,SKF SKT,FLAG");
        return QStringLiteral("NMB,INN,KPP,OKATO,NAME,0.0 SNP,SNSH,0.0 SNF,SNSH  SNT,0.0 SKP,SKSH,0.0 SKF,SKSH SKT,FLAG");
    }
    // two kinds: every kind is read through GNV, so a null one counts as 0 in the total
    if (!kinds.Fine)
        return QStringLiteral("NMB,INN,KPP,OKATO,NAME,SNP,0.0 SNSH,SNF,GNV(SNF)+GNV(SNP) SNT,SKP,0.0 SKSH,SKF,"
                              "GNV(SKF)+GNV(SKP) SKT,FLAG");
    if (!kinds.Penalty)
        return QStringLiteral("NMB,INN,KPP,OKATO,NAME,SNP,SNSH,0.0 SNF,GNV(SNP)+GNV(SNSH) SNT,SKP,SKSH,0.0 SKF,"
                              "GNV(SKP)+GNV(SKSH) SKT,FLAG");
    return QStringLiteral("NMB,INN,KPP,OKATO,NAME,0.0 SNP,SNSH,SNF,GNV(SNF)+GNV(SNSH) SNT,0.0 SKP,SKSH,SKF,"
                          "GNV(SKF)+GNV(SKSH) SKT,FLAG");
}

TCategoryFilter ParseCategoryFilter(const QString& filter)
{
    TCategoryFilter parsed;
    const QStringList items = (filter + QLatin1Char(';')).split(QLatin1Char(';'));
    parsed.Except = !items.front().isEmpty();
    for (int i = 1; i < items.size() && !items[i].isEmpty(); ++i) {
        bool number = false;
        const int id = items[i].trimmed().toInt(&number);
        if (number)
            parsed.Ids.push_back(id);
    }
    return parsed;
}

TAccountStatements BalanceStatements(const TPaymentKinds& kinds, const QString& categoryFilter,
                                     const QString& territory, const QDate& begin, const QDate& end)
{
    TAccountStatements statements;
    statements.Select = QStringLiteral("select ") + BalanceFieldList(kinds) +
                        QStringLiteral(" from PAYMENT_IOBALANCE(:pTERR, :pBDATE, :pEDATE) a");
    statements.Values = {{QStringLiteral("pTERR"), territory.trimmed()},
                         {QStringLiteral("pBDATE"), begin},
                         {QStringLiteral("pEDATE"), end}};
    const TCategoryFilter categories = ParseCategoryFilter(categoryFilter);
    if (!categories.Ids.empty()) {
        // NU_ATTR is kept by nature-user code: the payer's codes are those of its INN in B0002
        QStringList terms;
        for (std::size_t i = 0; i < categories.Ids.size(); ++i) {
            const QString name = QStringLiteral("pCAT") + QString::number(i + 1);
            terms << (categories.Except ? QStringLiteral("n.ID <> :") : QStringLiteral("n.ID = :")) + name;
            statements.Values.emplace_back(name, categories.Ids[i]);
        }
        statements.Select += QStringLiteral(" where exists (select 1 from NU_ATTR n join B0002 b on b.KOD = n.CODE "
                                            "where b.INN = a.INN and (") +
                             terms.join(categories.Except ? QStringLiteral(" and ") : QStringLiteral(" or ")) +
                             QStringLiteral("))");
    }
    statements.Select += QStringLiteral(" order by NMB");
    return statements;
}

int CountBalancePayers(const QString& territory, const QDate& begin, const QDate& end)
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_IOBALANCE(:pTERR, :pBDATE, :pEDATE) "
                                              "where FLAG = 1"),
                               {territory.trimmed(), begin, end})
        .toInt();
}

double TPayerDebts::DebtOf(int year, bool* found) const
{
    const auto it = std::find_if(Years.begin(), Years.end(), [year](const auto& y) { return y.first == year; });
    if (found)
        *found = it != Years.end();
    return it == Years.end() ? 0.0 : it->second;
}

std::vector<TPayerDebts> FoldDebtRows(const std::vector<TDebtYearRow>& rows, int infoMode)
{
    std::vector<TPayerDebts> payers;
    for (const TDebtYearRow& row : rows) {
        const double debt = infoMode == OwnDebtByYearsInfo ? row.YearDebet - row.YearCredit : row.Debet - row.Credit;
        if (!(debt > 0.0))
            continue;
        auto payer = std::find_if(payers.begin(), payers.end(), [&row](const TPayerDebts& p) {
            return p.Inn == row.Inn && p.Kpp == row.Kpp && p.Okato == row.Okato;
        });
        if (payer == payers.end()) {
            payers.push_back({row.Inn, row.Kpp, row.Okato, row.Name, row.Address, {}});
            payer = payers.end() - 1;
        }
        auto year = std::find_if(payer->Years.begin(), payer->Years.end(),
                                 [&row](const auto& y) { return y.first == row.Year; });
        if (year == payer->Years.end())
            payer->Years.emplace_back(row.Year, debt);
        else
            year->second = debt;
    }
    return payers;
}

std::vector<TDebtYearRow> ReadDebtRows(const QString& territory, int firstYear, int lastYear, int kppFlag,
                                       const std::function<void(int, int)>& progress)
{
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select INN, KPP, OKATO, SNAME, ADDR, PYEAR, DEBET, CREDIT, PDEBET, PCREDIT "
                       "from PAYMENT_DEBTOR_BY_YEAR(:pTERR, :pYEAR1, :pYEAR2, :pKPP) order by INN"),
        {territory.trimmed(), firstYear, lastYear, kppFlag});
    std::vector<TDebtYearRow> read;
    read.reserve(rows.size());
    for (const QVariantList& row : rows) {
        read.push_back({row[0].toString().trimmed(), row[1].toString().trimmed(), row[2].toString().trimmed(),
                        row[3].toString().trimmed(), row[4].toString().trimmed(), row[5].toInt(), row[6].toDouble(),
                        row[7].toDouble(), row[8].toDouble(), row[9].toDouble()});
        if (progress)
            progress(int(read.size()), int(rows.size()));
    }
    return read;
}

TDebtPrintSlots DebtPrintSlotsFor(int firstYear, int lastYear)
{
    TDebtPrintSlots print;
    for (int n = 1; n <= DebtPrintSlots; ++n) {
        const int year = DebtPrintFirstYear - 1 + n;
        if (year >= firstYear && year <= lastYear)
            print.Titles << QString::number(year) + QStringLiteral(" г.");
        else {
            print.Titles << QString();
            print.DeletedColumns.push_back(n + 5);
        }
    }
    std::reverse(print.DeletedColumns.begin(), print.DeletedColumns.end());
    return print;
}

}   // namespace feecalc
