#include "modules/fees/core/analysis/AccrualAnalysis.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "platform/text/TextRoutines.h"

#include <QRegularExpression>

namespace feecalc {

namespace {

// Markers of one statement, each value under a name of its own, so that a count statement that
// repeats a condition binds it again in order.
struct TAnalysisStatementValues
{
    TAccountStatements* Target;
    QString Bind(const QVariant& value)
    {
        const QString name = QStringLiteral("P%1").arg(Target->Values.size() + 1);
        Target->Values.emplace_back(name, value);
        return QLatin1Char(':') + name;
    }
};

// The KBK views' conditions on the ledger alias a.
QString KbkConditions(int view, const TAnalysisFilter& filter, TAnalysisStatementValues& values, bool withInn)
{
    QString sql = QStringLiteral("a.PDATE between ") + values.Bind(filter.Start) + QStringLiteral(" and ") +
                  values.Bind(filter.End) +
                  QStringLiteral(" and ((GetNumValue(a.RETREC)<1) or (GetNumValue(a.RETREC)>3)) and a.DTURNS = ") +
                  values.Bind(view == AccrualsByKbkView ? DebitTurn : CreditTurn);
    if (!filter.Okato.isEmpty())
        sql += QStringLiteral(" and a.OKATO starting with ") + values.Bind(filter.Okato);
    else
        sql += QStringLiteral(" and a.REG starting with ") + values.Bind(filter.Region);
    if (withInn && !filter.Inn.isEmpty())
        sql += QStringLiteral(" and a.INN starting with ") + values.Bind(filter.Inn);
    return sql;
}

QString Ordering(const TAnalysisFilter& filter)
{
    static const QStringList fields{QStringLiteral("PDATE"), QStringLiteral("NMB_PAYORDER"), QStringLiteral("INN"),
                                    QStringLiteral("KPP"),   QStringLiteral("PQ"),           QStringLiteral("PYEAR"),
                                    QStringLiteral("OKATO"), QStringLiteral("NAME"),         QStringLiteral("AMOUNT"),
                                    QStringLiteral("NOTE"),  QStringLiteral("AMOUNTF"),      QStringLiteral("AMOUNTP"),
                                    QStringLiteral("AMOUNTOPLANE"), QStringLiteral("KBK")};
    // the sort field names a result column; anything else orders nothing
    const QString field = filter.SortField.trimmed().toUpper();
    if (!fields.contains(field))
        return {};
    return QStringLiteral(" order by ") + field + (filter.Descending ? QStringLiteral(" DESC") : QString());
}

const char* const SplitSum = "(GNV(a.AN2)+GNV(a.AN4)+GNV(a.AN5)+GNV(a.AL1)+GNV(a.AL2)+GNV(a.AL3)+GNV(a.AS1)+GNV(a.AS2)+"
                             "GNV(a.AS3))";

}   // namespace

bool IsKbkView(int view)
{
    return view == ArrivalsByKbkView || view == AccrualsByKbkView;
}

bool IsAnalysisView(int view)
{
    return view == DoubleAccrualView || view == AccrualSplitView || view == ArrivalSplitView ||
           view == AccrualRegisterView;
}

QString AnalysisViewItem(int view)
{
    switch (view) {
    case ArrivalsByKbkView: return QStringLiteral("Поступление платежей по КБК");
    case AccrualsByKbkView: return QStringLiteral("Начисление платежей по КБК");
    case ByDateView: return QStringLiteral("Поступление и начисление платежей по датам");
    case DoubleAccrualView: return QStringLiteral("Анализ \"задвоенных\" начислений за выбранный период");
    case Form1PnvView:
        return QStringLiteral("Отчет о поступлении платежей за негативное воздействие на окружающую среду");
    case Form1BfView: return QStringLiteral("Информация о поступлении доходов в федеральный бюджет");
    case PayReportView: return QStringLiteral("Отчет о плате за негативное воздействие на окружающую среду");
    case AccrualSplitView: return QStringLiteral("Ошибки в разбивке по средам в начисленных платежах");
    case ArrivalSplitView: return QStringLiteral("Ошибки в разбивке по средам в поступивших платежах");
    case AccrualRegisterView: return QStringLiteral("Реестр начислений");
    default: return {};
    }
}

QString AnalysisViewTitle(int view)
{
    switch (view) {
    case ArrivalsByKbkView: return QStringLiteral("Поступление платежей по КБК. ");
    case AccrualsByKbkView: return QStringLiteral("Начисление платежей по КБК. ");
    case ByDateView: return QStringLiteral("Поступление и начисление платежей по датам. ");
    case DoubleAccrualView: return QStringLiteral("Анализ \"задвоенных\" начислений за выбранный период. ");
    case Form1PnvView:
        return QStringLiteral("Отчет о поступлении платежей за негативное воздействие на окружающую среду. ");
    case PayReportView: return QStringLiteral("Отчет о плате за негативное воздействие на окружающую среду. ");
    case AccrualSplitView: return QStringLiteral("Начисленная плата с ошибками в разбивке по средам. ");
    case ArrivalSplitView: return QStringLiteral("Ошибки в разбивке по средам в поступивших платежах. ");
    case AccrualRegisterView: return QStringLiteral("Реестр платежей. ");
    default: return {};
    }
}

QString AnalysisPeriodPhrase(int view)
{
    switch (view) {
    case ByDateView: return QStringLiteral(", поступление платежей за ");
    case Form1PnvView: return QStringLiteral(", отчет по форме 1-ПНВ за ");
    case Form1BfView: return QStringLiteral(", отчет по форме 1-БФ(Доход) за ");
    case DoubleAccrualView:
    case AccrualSplitView:
    case ArrivalSplitView: return QStringLiteral(", анализ \"задвоенных\" начислений за ");
    case AccrualRegisterView: return QStringLiteral(", реестр платежей ");
    default: return {};
    }
}

QList<int> AnalysisViewOrder()
{
    return {ArrivalsByKbkView, AccrualsByKbkView, ByDateView, DoubleAccrualView, Form1PnvView, Form1BfView,
            PayReportView, AccrualSplitView, ArrivalSplitView, AccrualRegisterView};
}

TKbkParts SplitKbk(const QString& kbk)
{
    TKbkParts parts;
    parts.MainManager = kbk.left(3);
    if (kbk.size() == 20) {
        parts.Item = kbk.mid(3, 14);
        parts.Operations = kbk.mid(17, 3);
    }
    return parts;
}

TKbkDecomposition DecomposeKbk(const QString& kbk)
{
    const TKbkParts parts = SplitKbk(kbk);
    TKbkDecomposition result;
    result.GlCode = parts.MainManager;
    result.DCode = parts.Item;
    if (DM && !parts.MainManager.isEmpty())
        result.GlName = DM->QueryFirstValue(QStringLiteral("select NAME from KLMAINMAN where KLMM = :pKLMM"),
                                            {parts.MainManager});
    if (DM && !parts.Item.isEmpty())
        result.DName = DM->QueryFirstValue(QStringLiteral("select NAME from KLAINCOM where KLAI = :pKLAI and OGS = :pOGS"),
                                           {parts.Item, parts.Operations});
    if (result.DName.isEmpty())
        result.DName = QStringLiteral("Нет в классификаторе");
    return result;
}

bool SplitShowsRed(Currency amount, const TAmountSplit& split)
{
    const Currency sum = split.AN4 + split.AN5 + split.AN2 + split.AL1 + split.AL2 + split.AL3 + split.AS1 + split.AS2 +
                         split.AS3;
    return sum != Currency() && !SplitConsistent(amount, split);
}

QString CompletedRegionOkato(const QString& regionOkato)
{
    if (regionOkato.isEmpty() || regionOkato.size() == 11)
        return regionOkato;
    return regionOkato + QStringLiteral("000000000");
}

QString PresetOkatoField(const QString& regionOkato, int mode)
{
    const QString field = CompletedRegionOkato(regionOkato);
    switch (mode) {
    case 1: return DropTrailingZeros(field);
    case 2: return field.left(2);
    case 3: return field.left(4);
    case 4: return field.left(5);
    case 5: return {};
    default: return field;
    }
}

QString RegionOkatoText(const QString& region)
{
    if (!DM)
        return {};
    const QString okato =
        DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :pKOD"), {region}).trimmed();
    return region.size() == 2 ? okato.left(2) : okato;
}

QString LocalNameLookupCode(const QString& okatoField)
{
    return okatoField.size() == 11 ? okatoField : okatoField.left(2) + QStringLiteral("000000000");
}

int NextSortIndicator(int indicator, int index)
{
    return indicator == index + 1 ? -(index + 1) : index + 1;
}

TAccountStatements KbkListStatements(int view, const TAnalysisFilter& filter)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    result.Select = QStringLiteral("select a.KBK, sum(a.AMOUNT) AMOUNT from PAYMENT_ARRIVAL a where ") +
                    KbkConditions(view, filter, values, true) + QStringLiteral(" group by a.KBK order by a.KBK");
    result.Count = QStringLiteral("select sum(a.AMOUNT) from PAYMENT_ARRIVAL a where ") +
                   KbkConditions(view, filter, values, false);
    return result;
}

TAccountStatements KbkPayerStatements(int view, const TAnalysisFilter& filter)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    result.Select = QStringLiteral("select a.INN from PAYMENT_ARRIVAL a where ") + KbkConditions(view, filter, values, true) +
                    QStringLiteral(" and a.KBK = :KBK group by a.INN order by a.INN");
    return result;
}

TAccountStatements ByDateStatements(const TAnalysisFilter& filter)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    const QString territory = filter.Okato.isEmpty() ? filter.Region : QLatin1Char('#') + filter.Okato;
    result.Select = QStringLiteral("select * from ARRIVAL_BY_DATE(") + values.Bind(territory) + QStringLiteral(", ") +
                    values.Bind(filter.Start.toString(Qt::ISODate)) + QStringLiteral(", ") +
                    values.Bind(filter.End.toString(Qt::ISODate)) + QLatin1Char(')') + Ordering(filter);
    return result;
}

QList<int> ByDateTotalIds()
{
    return {5006, 50061, 50062, 50063, 50064, 50065};
}

TAccountStatements PayReportStatements(const TAnalysisFilter& filter)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    const QVariant territory = filter.Okato.isEmpty() ? QVariant() : QVariant(filter.Okato);
    const QString call = QStringLiteral("PAYMENT_PAY_REPORT(") + values.Bind(territory) + QStringLiteral(", ") +
                         values.Bind(filter.Start) + QStringLiteral(", ") + values.Bind(filter.End) + QLatin1Char(')');
    result.Select = QStringLiteral("select * from ") + call + QStringLiteral(" order by KBK");
    result.Count = QStringLiteral("select sum(AMOUNT) AMOUNT, sum(SUMP) SUMP from ") + call;
    return result;
}

TFormStatements FormStatements(int view, const TAnalysisFilter& filter, int year)
{
    TFormStatements result;
    TAnalysisStatementValues values{&result.Statements};
    const QString table = view == Form1BfView ? QStringLiteral("PAYMENT_1BF") : QStringLiteral("PAYMENT_1PNV");
    QString sql = QStringLiteral("select * from ") + table + QStringLiteral(" where YEAR_ = ") + values.Bind(year);
    // the key new rows take is the one the list selects by
    if (view == Form1PnvView && !filter.Okato.isEmpty())
        result.Key = filter.Okato;
    else if (IsChosen(filter.Region))
        result.Key = filter.Region;
    if (!result.Key.isEmpty())
        sql += QStringLiteral(" and REG = ") + values.Bind(result.Key);
    else
        result.Key = QStringLiteral("0");
    result.Statements.Select = sql;
    return result;
}

TAccountStatements AnalysisStatements(int view, const TAnalysisFilter& filter)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    QString sql = QStringLiteral("select a.* from PAYMENT_ARRIVAL a where ");
    const QString split = QString::fromLatin1(SplitSum);
    switch (view) {
    case DoubleAccrualView: {
        // a year and quarter are one period number, so that a period across New Year keeps both ends
        const int first = filter.Start.year() * 10 + (filter.Start.month() + 2) / 3;
        const int last = filter.End.year() * 10 + (filter.End.month() + 2) / 3;
        sql += QStringLiteral("exists(select * from PAYMENT_ARRIVAL b where a.PQ = b.PQ and a.PYEAR = b.PYEAR and "
                              "a.INN = b.INN and a.KPP = b.KPP and a.AMOUNT = b.AMOUNT and a.ID <> b.ID and "
                              "a.DTURNS = b.DTURNS and a.APPTYPE = b.APPTYPE) and (a.PYEAR * 10 + a.PQ) between ") +
               values.Bind(first) + QStringLiteral(" and ") + values.Bind(last) +
               QStringLiteral(" and a.DTURNS = 1 and a.APPTYPE = 1");
        break;
    }
    case AccrualSplitView:
    case ArrivalSplitView:
        sql += QStringLiteral("ABS(GNV(a.AMOUNT)-") + split + QStringLiteral(")>0.005 and ") + split +
               QStringLiteral("<>0 and a.APPTYPE = 1 and a.DTURNS = ") +
               values.Bind(view == AccrualSplitView ? DebitTurn : CreditTurn);
        break;
    default:
        sql += QStringLiteral("a.PDATE between ") + values.Bind(filter.Start) + QStringLiteral(" and ") +
               values.Bind(filter.End) + QStringLiteral(" and a.DTURNS = 1 and a.APPTYPE = 1");
        break;
    }
    if (!filter.Okato.isEmpty())
        sql += QStringLiteral(" and a.OKATO starting with ") + values.Bind(filter.Okato);
    if (!filter.Inn.isEmpty())
        sql += QStringLiteral(" and a.INN starting with ") + values.Bind(filter.Inn);
    if (view == DoubleAccrualView)
        sql += QStringLiteral(" order by a.INN, a.KPP, a.OKATO, a.PQ, a.PYEAR");
    else
        sql += Ordering(filter);
    result.Select = sql;
    return result;
}

QString RecalcTerritory(const TAnalysisFilter& filter)
{
    if (!filter.Okato.isEmpty())
        return QLatin1Char('#') + filter.Okato;
    return filter.Region.isEmpty() ? QStringLiteral("0") : filter.Region;
}

TAccountStatements JavaAppendixStatements(int appendix, const TAnalysisFilter& filter, int year)
{
    TAccountStatements result;
    TAnalysisStatementValues values{&result};
    const QString credited = QStringLiteral("(GetNumValue(P.RETREC) < 1 or GetNumValue(P.RETREC) > 3)");
    if (appendix == 1 || appendix == 2) {
        const QString media = appendix == 1 ? QStringLiteral("GNV(P.AN1)+GNV(P.AL1)+GNV(P.AS1)+GNV(P.AN4)+GNV(P.AN5)")
                                            : QStringLiteral("GNV(P.AN2)+GNV(P.AL2)+GNV(P.AS2)");
        result.Select = QStringLiteral("select P.INN, P.KPP, max(P.NAME) NAME, sum(") + media +
                        QStringLiteral(") AMOUNT from PAYMENT_ARRIVAL P where P.DTURNS = 1 and P.PDATE between ") +
                        values.Bind(filter.Start) + QStringLiteral(" and ") + values.Bind(filter.End) +
                        QStringLiteral(" and PAYMENT_TERRITORY_MATCH(P.OKATO, ") + values.Bind(filter.Okato) +
                        QStringLiteral(") = 1 group by P.INN, P.KPP order by P.INN, P.KPP");
        return result;
    }
    const QString sums = QStringLiteral("sum(iif(T.DTURNS = 1, T.AMOUNT, 0)) / 1000 ACCRUED, sum(iif(T.DTURNS = 2 and "
                                        "T.CREDITED = 1, T.AMOUNT, 0)) / 1000 PAID");
    const QString key = appendix == 4 ? QStringLiteral("P.KBK") : QStringLiteral("(select first 1 B.OKVED from B0002 B "
                                                                                 "where B.INN = P.INN)");
    const QString name = appendix == 4 ? QStringLiteral("KBK") : QStringLiteral("OKVED");
    result.Select = QStringLiteral("select T.") + name + QStringLiteral(", ") + sums +
                    QStringLiteral(" from (select ") + key + QLatin1Char(' ') + name +
                    QStringLiteral(", P.DTURNS, P.AMOUNT, iif(") + credited +
                    QStringLiteral(", 1, 0) CREDITED from PAYMENT_ARRIVAL P where P.PYEAR = ") + values.Bind(year) +
                    QStringLiteral(" and coalesce(P.APPTYPE, 1) = 1 and PAYMENT_TERRITORY_MATCH(P.OKATO, ") +
                    values.Bind(filter.Okato) + QStringLiteral(") = 1) T group by T.") + name + QStringLiteral(" order by T.") +
                    name;
    return result;
}

QVariantList AnalysisValuesOf(const QString& sql, const TAccountStatements& statements)
{
    QVariantList values;
    QStringList seen;
    static const QRegularExpression marker(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto match = marker.globalMatch(sql); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (seen.contains(name, Qt::CaseInsensitive))
            continue;
        seen << name;
        QVariant value;
        for (const auto& [bound, boundValue] : statements.Values)
            if (bound.compare(name, Qt::CaseInsensitive) == 0)
                value = boundValue;
        values << value;
    }
    return values;
}

bool StoreTickedKbk(const QStringList& codes)
{
    if (codes.isEmpty())
        return false;
    DM->ExecSqlText(QStringLiteral("delete from CONST where TEXT = :pTEXT"), {QStringLiteral("777555")});
    for (int i = 0; i < codes.size(); ++i)
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (:pID, :pTEXT, :pVAL)"),
                        {5506 + i, QStringLiteral("777555"), codes[i]});
    return true;
}

}   // namespace feecalc
