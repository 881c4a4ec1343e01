#include "modules/fees/core/payments/PaymentLedger.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

namespace {

constexpr std::int64_t SplitTolerance = Currency::Scale / 200;   // 0.005

}   // namespace

QString TurnSideColumn(int dturns)
{
    switch (dturns) {
    case DebitTurn: return QStringLiteral("Дебет");
    case CreditTurn: return QStringLiteral("Кредит");
    default: return {};
    }
}

QString AppTypeWord(int appType)
{
    switch (appType) {
    case FeeApp: return QStringLiteral("плата");
    case PenaltyApp: return QStringLiteral("пеня");
    case FineApp: return QStringLiteral("штраф");
    case OtherApp: return QStringLiteral("другое");
    default: return {};
    }
}

QStringList AppTypeEditorItems()
{
    return {QStringLiteral("плата за негативное воздействие"), QStringLiteral("пеня"), QStringLiteral("штраф"),
            QStringLiteral("другое")};
}

int AppTypeFromKind(const std::optional<int>& pkind)
{
    if (!pkind)
        return OtherApp;
    return *pkind == 0 ? FeeApp : *pkind;
}

int AppTypeFromKbkDigit(const QString& kbk)
{
    if (kbk.size() < 14)
        return FeeApp;
    const QChar digit = kbk.at(13);
    return digit >= QLatin1Char('1') && digit <= QLatin1Char('9') ? digit.digitValue() : FeeApp;
}

std::optional<int> KbkKindInClassifier(const QString& kbk)
{
    if (kbk.trimmed().isEmpty())
        return std::nullopt;
    bool number = false;
    const int kind = DM->QueryFirstValue(QStringLiteral("select PKIND from KLKBK where KBK = :KBK"), {kbk.trimmed()})
                         .toInt(&number);
    return number ? std::optional<int>(kind) : std::nullopt;
}

int AppTypeOfKbk(const QString& kbk)
{
    return AppTypeFromKind(KbkKindInClassifier(kbk));
}

int StatusCode(const QVariant& retrec)
{
    bool number = false;
    const int code = retrec.toString().trimmed().toInt(&number);
    return number ? code : 0;
}

QString StatusWord(const QVariant& retrec)
{
    switch (StatusCode(retrec)) {
    case StatusToReturn: return QStringLiteral("вернуть");
    case StatusToClarify: return QStringLiteral("уточнить");
    case StatusReturned: return QStringLiteral("возвращен");
    case StatusArrears: return QStringLiteral("недоимка");
    case StatusOffset: return QStringLiteral("взаимозачет");
    case StatusStorno: return QStringLiteral("сторно");
    case StatusRestructured: return QStringLiteral("реструктуриз.");
    case StatusSuspended: return QStringLiteral("приостановлен");
    case StatusDeferred: return QStringLiteral("отсрочен");
    case StatusSchedule: return QStringLiteral("график погаш.");
    default: return QStringLiteral("зачислен");
    }
}

QList<TStatusIcon> StatusIcons()
{
    return {
        {0, QStringLiteral("- зачисленные")},
        {1, QStringLiteral("- подлежащие возврату")},
        {2, QStringLiteral("- подлежащие уточнению")},
        {3, QStringLiteral("- возвращенные")},
        {7, QStringLiteral("- реструктур. задолженность")},
        {8, QStringLiteral("- приостановлены к взысканию")},
        {9, QStringLiteral("- отсроченный платеж")},
        {10, QStringLiteral("- график погашения реструктурированной задолженности")},
        {11, QStringLiteral("- платеж скорректирован")},
        {12, QStringLiteral("- доначисленный платеж")},
        {13, QStringLiteral("- списанная задолженность")},
        {18, QStringLiteral("- истек срок исковой давности")},
    };
}

std::optional<TStatusIcon> StatusIcon(const QVariant& retrec)
{
    int code = StatusCode(retrec);
    // arrears, offsets and stornos show the credited icon
    if (code == StatusArrears || code == StatusOffset || code == StatusStorno)
        code = 0;
    for (const TStatusIcon& icon : StatusIcons())
        if (icon.Icon == code)
            return icon;
    return std::nullopt;
}

bool IsCredited(const QVariant& retrec)
{
    const int code = StatusCode(retrec);
    return code < StatusToReturn || code > StatusReturned;
}

bool IsTurnover(const QVariant& retrec)
{
    return StatusCode(retrec) != StatusSchedule;
}

bool SplitConsistent(Currency amount, const TAmountSplit& split)
{
    const Currency sum = split.AN4 + split.AN5 + split.AN2 + split.AL1 + split.AL2 + split.AL3 + split.AS1 +
                         split.AS2 + split.AS3;
    return WithinSplitTolerance(amount, sum);
}

QString TerritoryPrefix(const QString& code)
{
    QString prefix = code.trimmed();
    while (prefix.endsWith(QLatin1Char('0')))
        prefix.chop(1);
    return prefix;
}

bool WithinSplitTolerance(Currency amount, Currency sum)
{
    const std::int64_t difference = (amount - sum).raw;
    return (difference < 0 ? -difference : difference) <= SplitTolerance;
}

TSplitTotals SplitTotals(const std::function<Currency(const QString& column)>& column)
{
    TSplitTotals totals;
    const char* const bands[] = {"AN", "AL", "AS"};
    for (int band = 0; band < 3; ++band)
        for (int medium = 0; medium < 3; ++medium) {
            const Currency value = column(QString::fromLatin1(bands[band]) + QString::number(medium + 1));
            totals.Band[band] += value;
            totals.Medium[medium] += value;
            totals.All += value;
        }
    return totals;
}

}   // namespace feecalc
