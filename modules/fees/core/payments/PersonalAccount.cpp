#include "modules/fees/core/payments/PersonalAccount.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include <iterator>

namespace feecalc {

namespace {

struct TStatusFilterRow
{
    const char* Item;
    const char* Caption;
    int Code;   // the RETREC of filters 3 to 11
};

// Filters 0 to 13.
const TStatusFilterRow StatusFilters[] = {
    {"Все платежи", "", -1},
    {"Только зачисленные платежи", "Отбор: только зачисленные платежи", -1},
    {"Только не зачисленные платежи", "Отбор: только не зачисленные платежи", -1},
    {"Платежи подлежащие уточнению", "Отбор: платежи подлежащие уточнению", StatusToClarify},
    {"Платежи подлежащие возврату", "Отбор: платежи подлежащие возврату", StatusToReturn},
    {"Возвращенные платежи", "Отбор: возвращенные платежи", StatusReturned},
    {"Недоимки прошлих периодов", "Отбор: недоимки прошлих периодов", StatusArrears},
    {"Взаимозачеты", "Отбор: взаимозачеты", StatusOffset},
    {"Сторно", "Отбор: сторно", StatusStorno},
    {"Реструктуризированная задолженность", "Отбор: реструктуризированная задолженность", StatusRestructured},
    {"Приостановлен к взысканию", "Отбор: приостановлено к взысканию", StatusSuspended},
    {"Отсроченный (рассроченный) платеж", "Отбор: отсроченные (рассроченные) платежи", StatusDeferred},
    {"", "Отбор: все платежи, начисления и график погашения рестр. задолженности", -1},
    {"Откорректированные платежи", "Отбор: Скорректированные платежи", -1},
};
constexpr int FilterCount = int(std::size(StatusFilters));

bool KnownFilter(int filter)
{
    return filter >= 0 && filter < FilterCount;
}

// The order fields a title click may ask for.
bool OrderFieldAllowed(const QString& field)
{
    return field == QLatin1String("PDATE") || field == QLatin1String("PQ") || field == QLatin1String("PYEAR");
}

Currency Money(const QVariant& value)
{
    return Currency::FromDouble(value.toDouble());
}

}   // namespace

TAccountYear AccountYear(const QString& moduleYear, int shellYear, int currentYear)
{
    bool number = false;
    const int year = moduleYear.trimmed().toInt(&number);
    if (number && year == -1)
        return {shellYear > 0 ? shellYear : currentYear, true};
    if (!number || year == 0)
        return {currentYear, false};
    return {year, false};
}

QString StatusFilterItem(int filter)
{
    return KnownFilter(filter) ? QString::fromUtf8(StatusFilters[filter].Item) : QString();
}

QString StatusFilterCaption(int filter)
{
    return KnownFilter(filter) ? QString::fromUtf8(StatusFilters[filter].Caption) : QString();
}

QString StatusFilterCondition(int filter)
{
    const QString notPlanned = QStringLiteral(" and (GetNumValue(RETREC)<>10) and (GetNumValue(RETREC)<>11)");
    switch (filter) {
    case 1:
        return QStringLiteral(" and ((GetNumValue(RETREC)<1) or (GetNumValue(RETREC)>3))") + notPlanned;
    case 2:
        return QStringLiteral(" and ((GetNumValue(RETREC)>=1) and (GetNumValue(RETREC)<=3))") + notPlanned;
    case 12:
        return {};
    case CorrectedFilter:
        return QStringLiteral(" and (GetNumValue(RETREC)=11)");
    default:
        if (KnownFilter(filter) && StatusFilters[filter].Code >= 0)
            return QStringLiteral(" and (GetNumValue(RETREC)=%1)").arg(StatusFilters[filter].Code) + notPlanned;
        return QStringLiteral(" and (GetNumValue(RETREC)<>10)");
    }
}

QString KindFilterCaption(int kind)
{
    switch (kind) {
    case FeeApp: return QStringLiteral("Отбор: плата за негативное воздействие");
    case PenaltyApp: return QStringLiteral("Отбор: пеня");
    case FineApp: return QStringLiteral("Отбор: штраф");
    case OtherApp: return QStringLiteral("Отбор: прочие платежи");
    default: return {};
    }
}

QString CleanTerritoryText(const QString& text)
{
    QString clean;
    for (const QChar ch : text)
        if (ch.isDigit() || ch == QLatin1Char(';'))
            clean += ch;
    return clean;
}

QVariantList TAccountStatements::ValueList() const
{
    QVariantList list;
    for (const auto& [name, value] : Values)
        list << value;
    return list;
}

TFilterCondition AccountCallerCondition(const QString& text)
{
    TFilterNames names = TableFilterNames(DM->MainDB, QStringLiteral("PAYMENT_ARRIVAL"));
    names.ParamPrefix = QStringLiteral("CND");
    return ParseFilterCondition(text, names);
}

TAccountStatements AccountStatements(const TAccountFilter& filter)
{
    TAccountStatements statements;
    QString where = QStringLiteral(" from PAYMENT_ARRIVAL where INN=:INN and (:pKPP=0 or KPP starting :pKPPN)");
    statements.Values = {{QStringLiteral("INN"), filter.Inn},
                         // a card without KPP narrows nothing, as in the balance
                         {QStringLiteral("pKPP"), filter.KppAnalysis && !filter.KppPrefix.trimmed().isEmpty() ? 1 : 0},
                         {QStringLiteral("pKPPN"), filter.KppPrefix.trimmed()}};
    if (!filter.Territory.isEmpty()) {
        where += QStringLiteral(" and PAYMENT_TERRITORY_MATCH(OKATO, :pTERRITORY)=1");
        statements.Values.emplace_back(QStringLiteral("pTERRITORY"), filter.Territory);
    }
    if (filter.QuarterMode) {
        where += QStringLiteral(" and PQ=:pPQ and PYEAR=:pPYEAR");
        statements.Values.emplace_back(QStringLiteral("pPQ"), filter.Quarter);
        statements.Values.emplace_back(QStringLiteral("pPYEAR"), filter.Year);
    } else {
        where += QStringLiteral(" and PDATE>=:pBDATE and PDATE<=:pEDATE");
        statements.Values.emplace_back(QStringLiteral("pBDATE"), filter.Start);
        statements.Values.emplace_back(QStringLiteral("pEDATE"), filter.End);
    }
    where += StatusFilterCondition(filter.Status);
    if (filter.Kind >= FeeApp && filter.Kind <= OtherApp) {
        where += QStringLiteral(" and APPTYPE=:pAPPTYPE");
        statements.Values.emplace_back(QStringLiteral("pAPPTYPE"), filter.Kind);
    }
    if (!filter.Kbk.isEmpty()) {
        where += QStringLiteral(" and KBK=:pKBK");
        statements.Values.emplace_back(QStringLiteral("pKBK"), filter.Kbk);
    }
    if (!filter.Kpp.isEmpty()) {
        where += QStringLiteral(" and KPP=:pKPPF");
        statements.Values.emplace_back(QStringLiteral("pKPPF"), filter.Kpp);
    }
    if (!filter.Extra.IsEmpty()) {
        where += QStringLiteral(" and (") + filter.Extra.Sql + QLatin1Char(')');
        for (const auto& [name, value] : filter.Extra.Values)
            statements.Values.emplace_back(name, value);
    }
    QString order = OrderFieldAllowed(filter.OrderField) ? filter.OrderField : QString();
    if (filter.QuarterMode && order != QLatin1String("PDATE"))
        order = QStringLiteral("(PQ+(4*PYEAR))");
    else if (order.isEmpty())
        order = QStringLiteral("PDATE");
    statements.Select = QStringLiteral("select *") + where + QStringLiteral(" order by ") + order +
                        (filter.Descending ? QStringLiteral(" DESC") : QString());
    statements.Count = QStringLiteral("select count(*)") + where;
    return statements;
}

TBalanceTerritory BalanceTerritory(const QString& territory, const QString& region)
{
    if (!territory.isEmpty())
        return {territory, 1};
    return {IsChosen(region) ? region : QString(), 2};
}

TAccountBalance ReadAccountBalance(const TAccountFilter& filter, const QString& region)
{
    // the number 1 stands for no KPP condition
    QString kpp = QStringLiteral("1");
    if (filter.KppMode || (filter.KppAnalysis && !filter.KppPrefix.trimmed().isEmpty()))
        kpp = filter.KppPrefix.trimmed();
    const TBalanceTerritory territory = BalanceTerritory(filter.Territory, region);
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select BDEBET, BCREDIT, EDEBET, ECREDIT, BNDEBET, BNCREDIT, ENDEBET, ENCREDIT, BRDEBET, "
                       "BRCREDIT, ERDEBET, ERCREDIT, BSDEBET, BSCREDIT, ESDEBET, ESCREDIT, BTDEBET, BTCREDIT, ETDEBET, "
                       "ETCREDIT from PAYMENT_BALANCE(:PINN, :PKPP, :POKATO, :PKBK, :PBDATE, :PEDATE, :PMODE, :PKIND)"),
        {filter.Inn, kpp, territory.Text, filter.Kbk.isEmpty() ? QStringLiteral("0") : filter.Kbk, filter.Start,
         filter.End, territory.Mode, filter.Kind >= FeeApp && filter.Kind <= OtherApp ? filter.Kind : -1});
    if (rows.empty())
        return {};
    int pair = 0;
    switch (filter.Status) {
    case ArrearsFilter: pair = 1; break;
    case RestructuredFilter: pair = 2; break;
    case SuspendedFilter: pair = 3; break;
    case DeferredFilter: pair = 4; break;
    default: break;
    }
    const QVariantList& row = rows.front();
    const int first = pair * 4;
    return {Money(row.value(first)) - Money(row.value(first + 1)), Money(row.value(first + 2)) - Money(row.value(first + 3))};
}

TBalanceCaption BalanceCaption(const QDate& date, Currency balance)
{
    TBalanceCaption caption;
    caption.Debt = balance > Currency();
    caption.Text = QStringLiteral("По состоянию на ") + date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\n') +
                   (caption.Debt ? QStringLiteral("задолженность, руб.:") : QStringLiteral("переплата, руб.:"));
    const Currency shown = caption.Debt ? balance : -balance;
    caption.Amount = QString::number(shown.ToDouble(), 'f', 2);
    return caption;
}

TRowPictures AccountRowPictures(const QVariant& retrec, bool ticked, bool actSetUp, bool included)
{
    if (actSetUp)
        return {std::nullopt, included ? InActMark : OutOfActMark};
    const std::optional<TStatusIcon> icon = StatusIcon(retrec);
    return {icon ? std::optional<int>(icon->Icon) : std::nullopt, ticked ? TickedMark : NoMark};
}

void TAccountTotals::Add(int dturns, const QVariant& retrec, Currency amount)
{
    const bool restructured = StatusCode(retrec) == StatusRestructured;
    if (dturns == DebitTurn) {
        Debit += amount;
        if (restructured)
            RestructuredDebit += amount;
    } else {
        Credit += amount;
        if (restructured)
            RestructuredCredit += amount;
    }
}

}   // namespace feecalc
