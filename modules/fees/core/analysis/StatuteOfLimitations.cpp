#include "modules/fees/core/analysis/StatuteOfLimitations.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include <QScopeGuard>

namespace feecalc {

int StatuteYears(const QString& text)
{
    const int years = text.trimmed().toInt();
    return years > 0 ? years : 3;
}

TAccountStatements OldAccrualStatements(int years, int moduleYear, const QString& okato, bool compareQuarter)
{
    const QString where = QStringLiteral(
        " from PAYMENT_ARRIVAL a where extract(year from a.PDATE) <= :pLASTYEAR and a.DTURNS = 1 "
        "and GNV(a.RETREC) = 0 and GNV(a.AMOUNT) > 0 and not exists (select 1 from PAYMENT_ARRIVAL b "
        "where b.INN = a.INN and b.KPP = a.KPP and b.OKATO = a.OKATO and GNV(b.AMOUNT) >= GNV(a.AMOUNT) "
        "and b.DTURNS = 2 and GNV(b.RETREC) = 0") +
        (compareQuarter ? QStringLiteral(" and b.PQ = a.PQ and b.PYEAR = a.PYEAR)") : QStringLiteral(")"));
    TAccountStatements statements;
    statements.Values = {{QStringLiteral("pLASTYEAR"), moduleYear - years}};
    QString territory;
    if (const QString prefix = TerritoryPrefix(okato); !prefix.isEmpty()) {
        territory = QStringLiteral(" and a.OKATO starting with :pOKATO");
        statements.Values.emplace_back(QStringLiteral("pOKATO"), prefix);
    }
    statements.Select = QStringLiteral("select a.ID, a.PDATE, a.PQ, a.PYEAR, a.INN, a.KPP, a.OKATO, a.NAME, "
                                       "a.APPOINTMENT, a.AMOUNT, a.DTURNS, a.RETREC") +
                        where + territory + QStringLiteral(" order by a.PDATE, a.INN, a.KPP");
    statements.Count = QStringLiteral("select count(*)") + where + territory;
    return statements;
}

QString AccrualPeriodName(const QVariant& pq)
{
    bool number = false;
    const int quarter = pq.toInt(&number);
    return number && quarter >= 1 && quarter <= 4 ? QString::number(quarter) + QStringLiteral(" квартал")
                                                  : QStringLiteral("год");
}

QString StatuteNote(bool set, const TStatuteRow& row)
{
    return (set ? QStringLiteral("Установлен признак \"Истек срок исковой давности\" для начисления ИНН=")
                : QStringLiteral("Снят признак \"Истек срок исковой давности\" для начисления ИНН=")) +
           row.Inn + QStringLiteral(" КПП=") + row.Kpp + QLatin1Char(' ') + row.Name + QStringLiteral(" от ") +
           row.Date + QStringLiteral(" на сумму ") + row.Amount;
}

void ApplyStatuteSign(const QStringList& ids, bool set,
                      const std::function<std::optional<TStatuteRow>(const QString&)>& find)
{
    for (const QString& id : ids) {
        DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = :pRETREC where ID = :pID"),
                        {set ? StatuteExpiredStatus : 0, id});
        const std::optional<TStatuteRow> row = find ? find(id) : std::nullopt;
        if (!row)
            continue;
        const QString previous = FS.Kodp;
        const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
        FS.Kodp = DM->FindFactoryByInn(row->Inn, QString());
        DM->WriteJournalRecord(StatuteNote(set, *row), StatuteTask, QStringLiteral("PAYMENT_ARRIVAL"), id,
                               set ? StatuteSetAction : StatuteTakenBackAction);
    }
}

}   // namespace feecalc
