#include "modules/fees/core/declaration/DeclarationAnalysis.h"

#include "modules/fees/core/DM.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

namespace feecalc {

namespace {

// The columns the rows may be ordered by, as the grid names them.
const QStringList OrderColumns = {
    QStringLiteral("OKTMO"),   QStringLiteral("SNAZ"),    QStringLiteral("KBK"),     QStringLiteral("NORM"),
    QStringLiteral("LIMIT"),   QStringLiteral("SLIMIT"),  QStringLiteral("PNG11"),   QStringLiteral("PNG12"),
    QStringLiteral("BSALDO"),  QStringLiteral("AVANS_1"), QStringLiteral("AVANS_2"), QStringLiteral("AVANS_3"),
    QStringLiteral("AVANS"),   QStringLiteral("ESALDO_D"), QStringLiteral("ESALDO_K")};

class TStatement
{
public:
    explicit TStatement(TIBTransaction& transaction) : sql_(&DM->MainDB, &transaction) {}
    TIBSQL& Run(const QString& text, const QVariantList& params = {})
    {
        sql_.Close();
        sql_.SetSQL(text);
        sql_.Prepare();
        for (int i = 0; i < params.size() && i < sql_.ParamCount(); ++i)
            sql_.Params(i).SetAsVariant(params[i]);
        sql_.ExecQuery();
        return sql_;
    }

private:
    TIBSQL sql_;
};

// Who takes part: the request's marks become FLAG 777.
void markTakingPart(TStatement& statement, const TAnalysisRequest& request)
{
    const auto mark = [&](const QString& code) {
        statement.Run(QStringLiteral("update WASTE_FACTORYLIST set FLAG = 777 where KODP = :pKODP and COMPUTER = :pUSER"),
                      {code, request.WinUser});
    };
    const QString code = request.TreeMode == 1 ? request.CurrentKodp : request.Code;
    if (code != request.CurrentKodp && DM->CountChildFactories(code) > 0) {
        // the marked members of the analysed group
        std::vector<QString> members;
        for (TIBSQL& rows = statement.Run(
                 QStringLiteral("select s.KODP from SPISOKLEVREG_NEW(:pKODP, :pREG) s where s.KODP <> :pKODP2 and "
                                "exists (select 1 from WASTE_FACTORYLIST f where f.KODP = s.KODP and f.FLAG = 1 and "
                                "f.COMPUTER = :pUSER)"),
                 {code, request.Region, code, request.WinUser});
             !rows.Eof(); rows.Next())
            members.push_back(rows.Fields(0).AsString().trimmed());
        for (const QString& member : members)
            mark(member);
    } else if (code != request.CurrentKodp) {
        mark(code);
    } else {
        for (const QString& each : request.MarkedCodes)
            mark(each);
    }
    if (request.TreeMode == 1)
        for (const QString& oktmo : request.MarkedOktmo)
            statement.Run(QStringLiteral("update WASTE_OKTMOLIST set FLAG = 777 where OKTMO = :pOKTMO"), {oktmo});
}

QString analysisSql(const TAnalysisRequest& request, QVariantList& params)
{
    const TAnalysisDates dates = AnalysisDates(request.Period, request.Year);
    params = {request.Period, request.Year, request.Region};
    for (const auto& window : dates.Window)
        params << window[0] << window[1];
    params << dates.Begin << dates.End;
    const QString keys = request.Expanded ? QStringLiteral("OKTMO, NOKTMO, KBK, NKBK, PQ, KODP, SNAZ")
                                          : QStringLiteral("OKTMO, NOKTMO, KBK, NKBK, PQ");
    QString sql = QStringLiteral("select ") + keys +
                  QStringLiteral(", sum(BSALDO), sum(AVANS_1), sum(AVANS_2), sum(AVANS_3), sum(AVANS), sum(ESALDO_D), "
                                 "sum(ESALDO_K), sum(NORM), sum(LIMIT), sum(SLIMIT), sum(PNG11), sum(PNG12) from "
                                 "PAYMENT_ANALIZE(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QStringList where;
    if (!request.KbkFilter.isEmpty()) {
        where << QStringLiteral("KBK = ?");
        params << request.KbkFilter;
    }
    if (request.TreeMode == 0 && !request.OktmoFilter.isEmpty()) {
        where << QStringLiteral("OKTMO = ?");
        params << request.OktmoFilter;
    }
    if (request.TreeMode == 1) {
        if (!request.ChosenOktmo.isEmpty()) {
            where << QStringLiteral("OKTMO = ?");
            params << request.ChosenOktmo;
        } else {
            where << QStringLiteral("OKTMO in (select OKTMO from WASTE_OKTMOLIST where FLAG = 777)");
        }
    }
    if (request.Expanded && !request.KodpFilter.isEmpty()) {
        where << QStringLiteral("KODP = ?");
        params << request.KodpFilter;
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    const QString order = OrderColumns.contains(request.OrderField.toUpper()) ? request.OrderField.toUpper()
                                                                              : QStringLiteral("OKTMO");
    // a grouped select orders by its expressions: the sums go by their position
    const int keyCount = request.Expanded ? 7 : 5;
    static const QStringList SumOrder = {QStringLiteral("BSALDO"),  QStringLiteral("AVANS_1"), QStringLiteral("AVANS_2"),
                                         QStringLiteral("AVANS_3"), QStringLiteral("AVANS"),   QStringLiteral("ESALDO_D"),
                                         QStringLiteral("ESALDO_K"), QStringLiteral("NORM"),   QStringLiteral("LIMIT"),
                                         QStringLiteral("SLIMIT"),  QStringLiteral("PNG11"),   QStringLiteral("PNG12")};
    const QString orderBy = SumOrder.contains(order) ? QString::number(keyCount + 1 + SumOrder.indexOf(order))
                          : order == QLatin1String("SNAZ") && !request.Expanded ? QStringLiteral("OKTMO")
                                                                                : order;
    return sql + QStringLiteral(" group by ") + keys + QStringLiteral(" order by ") + orderBy +
           (request.Descending ? QStringLiteral(" desc") : QString());
}

}   // namespace

TAnalysisDates AnalysisDates(int period, int year)
{
    TAnalysisDates dates;
    dates.Window[0][0] = QDate(year, 1, 1);
    dates.Window[0][1] = QDate(year, 4, 30);
    dates.Window[1][0] = QDate(year, 5, 1);
    dates.Window[1][1] = QDate(year, 7, 31);
    dates.Window[2][0] = QDate(year, 8, 1);
    dates.Window[2][1] = QDate(year, 10, 31);
    if (period >= 1 && period <= 3) {
        dates.Begin = dates.Window[period - 1][0];
        dates.End = dates.Window[period - 1][1];
    } else {
        dates.Begin = QDate(year, 1, 1);
        dates.End = QDate(year, 10, 31);
    }
    return dates;
}

TAnalysisRow AnalysisTotals(const std::vector<TAnalysisRow>& rows)
{
    TAnalysisRow total;
    for (const TAnalysisRow& row : rows) {
        total.Bsaldo += row.Bsaldo;
        total.Avans += row.Avans;
        total.Norm += row.Norm;
        total.Limit += row.Limit;
        total.Slimit += row.Slimit;
        total.Avans1 += row.Avans1;
        total.Avans2 += row.Avans2;
        total.Avans3 += row.Avans3;
        total.Png11 += row.Png11;
        total.Png12 += row.Png12;
    }
    total.EsaldoD = total.Bsaldo > total.Avans ? total.Bsaldo - total.Avans : 0;
    total.EsaldoK = total.Bsaldo > total.Avans ? 0 : total.Avans - total.Bsaldo;
    total.Kbk = total.Nkbk = QStringLiteral("ИТОГО:");
    total.Pq = 5;
    total.IsItog = true;
    return total;
}

std::vector<TAnalysisRow> RunDeclarationAnalysis(const TAnalysisRequest& request)
{
    if (request.Year < 1 || request.Year > 9999)   // no year to take dates of: nothing to analyse
        return {AnalysisTotals({})};
    TIBTransaction own(&DM->MainDB);
    own.StartTransaction();
    std::vector<TAnalysisRow> rows;
    try {
        TStatement statement(own);
        markTakingPart(statement, request);
        QVariantList params;
        const QString sql = analysisSql(request, params);
        for (TIBSQL& read = statement.Run(sql, params); !read.Eof(); read.Next()) {
            TAnalysisRow row;
            int i = 0;
            row.Oktmo = read.Fields(i++).AsString();
            row.Noktmo = read.Fields(i++).AsString();
            row.Kbk = read.Fields(i++).AsString();
            row.Nkbk = read.Fields(i++).AsString();
            row.Pq = read.Fields(i++).AsInteger();
            if (request.Expanded) {
                row.Kodp = read.Fields(i++).AsString().trimmed();
                row.Snaz = read.Fields(i++).AsString();
            }
            double* const amounts[] = {&row.Bsaldo,  &row.Avans1, &row.Avans2, &row.Avans3, &row.Avans, &row.EsaldoD,
                                       &row.EsaldoK, &row.Norm,   &row.Limit,  &row.Slimit, &row.Png11, &row.Png12};
            for (double* amount : amounts)
                *amount = read.Fields(i++).AsDouble();
            rows.push_back(row);
        }
        statement.Run(QStringLiteral("update WASTE_FACTORYLIST set FLAG = 1 where FLAG = 777 and COMPUTER = :pUSER"),
                      {request.WinUser});
        if (request.TreeMode == 1)
            statement.Run(QStringLiteral("update WASTE_OKTMOLIST set FLAG = 1 where FLAG = 777"));
    } catch (...) {
        own.Rollback();
        throw;
    }
    own.Commit();
    rows.push_back(AnalysisTotals(rows));
    return rows;
}

}   // namespace feecalc
