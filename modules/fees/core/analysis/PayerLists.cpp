#include "modules/fees/core/analysis/PayerLists.h"

#include "modules/fees/core/FeeState.h"

namespace feecalc {

namespace {

// An order field of the lists' columns; anything else orders by INN.
QString PayerOrder(const QString& field, bool descending)
{
    static const QStringList fields{QStringLiteral("INN"), QStringLiteral("KPP"),  QStringLiteral("KOD"),
                                    QStringLiteral("SNAZ"), QStringLiteral("PNAZ"), QStringLiteral("OKPO"),
                                    QStringLiteral("ADR"),  QStringLiteral("TELR")};
    const QString upper = field.trimmed().toUpper();
    return QStringLiteral(" order by b.") + (fields.contains(upper) ? upper : QStringLiteral("INN")) +
           (descending ? QStringLiteral(" DESC") : QString());
}

QString PayerAmount(const char* columns)
{
    return QStringLiteral("iif(coalesce(b.INN, '') = '', null, coalesce((select sum(") + QString::fromLatin1(columns) +
           QStringLiteral(") from PAYMENT_ARRIVAL p where p.INN = b.INN and p.PDATE between :pBDATE and :pEDATE and "
                          "p.DTURNS = 1 and p.APPTYPE = 1 and GetNumValue(p.RETREC) = 0), 0))");
}

}   // namespace

TAccountStatements RegisteredPayersStatements(const QString& region, bool onlyRegion, const QString& orderField,
                                              bool descending)
{
    TAccountStatements statements;
    QString where;
    if (IsChosen(region)) {
        where = onlyRegion ? QStringLiteral(" where exists(select * from SPISOKKR s where s.KODP = b.KOD and s.NGDU = :pREG)")
                           : QStringLiteral(" where exists(select * from SPISOKKR s where s.KODP = b.KOD and s.NGDU "
                                            "starting with :pREG)");
        statements.Values.emplace_back(QStringLiteral("pREG"), region);
    }
    statements.Select = QStringLiteral("select b.INN, b.KPP, b.KOD, b.SNAZ, b.PNAZ, b.OKPO from B0002 b") + where +
                        PayerOrder(orderField, descending);
    statements.Count = QStringLiteral("select count(b.KOD) CNT from B0002 b") + where;
    return statements;
}

TAccountStatements DuplicateOrderStatements(const QDate& start, const QDate& end, const QString& okatoFilter)
{
    TAccountStatements statements;
    QString where = QStringLiteral(
        " where (select count(*) from PAYMENT_ARRIVAL b where b.INN = a.INN and b.KPP = a.KPP and b.OKATO = a.OKATO and "
        "b.NMB_PAYORDER = a.NMB_PAYORDER and b.AMOUNT = a.AMOUNT and b.PDATE = a.PDATE) > 1 and a.PDATE between "
        ":pBDATE and :pEDATE");
    statements.Values = {{QStringLiteral("pBDATE"), start}, {QStringLiteral("pEDATE"), end}};
    if (!okatoFilter.trimmed().isEmpty()) {
        where += QStringLiteral(" and a.OKATO starting with :pOKATO");
        statements.Values.emplace_back(QStringLiteral("pOKATO"), okatoFilter.trimmed());
    }
    statements.Select = QStringLiteral("select a.* from PAYMENT_ARRIVAL a") + where +
                        QStringLiteral(" order by a.INN, a.PDATE, a.NMB_PAYORDER");
    statements.Count = QStringLiteral("select count(*) from PAYMENT_ARRIVAL a") + where;
    return statements;
}

TAccountStatements PayerListStatements(const TPayerListQuery& query)
{
    TAccountStatements statements;
    QString amounts;
    QString where;
    if (query.Kind == NonPayersKind) {
        amounts = QStringLiteral(", cast(null as numeric(18, 2)) SUMM01, cast(null as numeric(18, 2)) SUMM02, "
                                 "cast(null as numeric(18, 2)) SUMM03");
        where = QStringLiteral(" where not exists(select * from PAYMENT_ARRIVAL p where p.INN = b.INN)");
    } else {
        amounts = QStringLiteral(", ") + PayerAmount("GNV(p.AN1)+GNV(p.AL1)+GNV(p.AS1)+GNV(p.AN2)+GNV(p.AL2)+GNV(p.AS2)+"
                                                     "GNV(p.AN3)+GNV(p.AL3)+GNV(p.AS3)") +
                  QStringLiteral(" SUMM01, ") + PayerAmount("GNV(p.SUMMLG1)+GNV(p.SUMMLG2)+GNV(p.SUMMLG3)") +
                  QStringLiteral(" SUMM02, ") + PayerAmount("GNV(p.SUMMFB1)+GNV(p.SUMMFB2)+GNV(p.SUMMFB3)") +
                  QStringLiteral(" SUMM03");
        statements.Values = {{QStringLiteral("pBDATE"), query.Start}, {QStringLiteral("pEDATE"), query.End}};
        where = QStringLiteral(" where exists(select * from PAYMENT_ARRIVAL p where p.INN = b.INN)");
        if (query.Kind == OkvedKind) {
            where += QStringLiteral(" and b.OKOH1 starting with :pOKVED");
            statements.Values.emplace_back(QStringLiteral("pOKVED"), query.Okved);
        } else if (query.Kind >= 1) {
            where += QStringLiteral(" and exists(select * from NU_ATTR n where n.CODE = b.KOD and n.ID = :pKIND)");
            statements.Values.emplace_back(QStringLiteral("pKIND"), query.Kind);
        } else if (!query.Marked.isEmpty()) {
            QStringList markers;
            for (int i = 0; i < query.Marked.size(); ++i) {
                const QString name = QStringLiteral("pMARK%1").arg(i);
                markers << QLatin1Char(':') + name;
                statements.Values.emplace_back(name, query.Marked[i]);
            }
            where += QStringLiteral(" and exists(select * from NU_ATTR n where n.CODE = b.KOD and n.ID in (") +
                     markers.join(QStringLiteral(", ")) + QStringLiteral("))");
        }
    }
    statements.Select = QStringLiteral("select b.*") + amounts + QStringLiteral(" from B0002 b") + where +
                        PayerOrder(query.OrderField, query.Descending);
    statements.Count = QStringLiteral("select count(b.KOD) from B0002 b") + where;
    return statements;
}

}   // namespace feecalc
