#include "modules/impact/core/RegistrationNumbers.h"

#include "platform/text/TextRoutines.h"

namespace impactreg {

namespace {

QString Digits(int value, int width)
{
    return RightAlignText(QString::number(value), width, QLatin1Char('0'));
}

// The number with a flag inserted after its four-character prefix.
QString Flagged(const QString& number, QChar flag)
{
    return number.isEmpty() ? QString() : number.left(4) + flag + number.mid(4);
}

}   // namespace

TRegistrationNumbers ComposeRegistrationNumbers(const std::optional<TObjectRegistration>& object,
                                                const QString& subjectDigits, bool hasMobileSources,
                                                const std::optional<TPayerRegistration>& payer)
{
    TRegistrationNumbers numbers;
    const QString subjectPrefix = subjectDigits.isEmpty() ? QStringLiteral("????") : subjectDigits.left(4);
    if (object && object->Regn != 0) {
        numbers.Prefix = object->Pipec.isEmpty() ? subjectPrefix : object->Pipec;
        const QString regn = Digits(object->Regn, 6);
        const int typ = object->Typ.value_or(0);
        if (!object->Typ || (typ & 1))
            numbers.Stationary = numbers.Prefix + QLatin1Char('1') + regn;
        if (hasMobileSources || (typ & 2))
            numbers.Mobile = numbers.Prefix + QLatin1Char('0') + regn;
        if (numbers.Mobile.isEmpty())
            numbers.Sregn = numbers.Stationary;
        else if (numbers.Stationary.isEmpty())
            numbers.Sregn = numbers.Mobile;
        else
            numbers.Sregn = numbers.Stationary + QLatin1Char('(') + numbers.Mobile + QLatin1Char(')');
        numbers.StationaryFlagged = Flagged(numbers.Stationary, QLatin1Char('1'));
        numbers.MobileFlagged =
            Flagged(numbers.Mobile, numbers.Stationary.isEmpty() ? QLatin1Char('0') : QLatin1Char('1'));
    }
    if (!payer || payer->Regn == 0)
        return numbers;
    if (!payer->Pipecs.isEmpty() || !payer->Pipecp.isEmpty()) {
        if (!payer->Pipecs.isEmpty() && !payer->Pipecp.isEmpty())
            numbers.Sreginn = payer->Pipecs + QLatin1Char('(') + payer->Pipecp + QLatin1Char(')');
        else
            numbers.Sreginn = payer->Pipecs.isEmpty() ? payer->Pipecp : payer->Pipecs;
        return numbers;
    }
    numbers.PayerNumber = (numbers.Prefix.isEmpty() ? subjectPrefix : numbers.Prefix) + Digits(payer->Regn, 6);
    const QString slash = numbers.PayerNumber + QLatin1Char('/');
    if (!numbers.StationaryFlagged.isEmpty()) {
        numbers.Sreginn = slash + numbers.StationaryFlagged;
        if (!numbers.MobileFlagged.isEmpty())
            numbers.Sreginn += QLatin1Char('(') + slash + numbers.MobileFlagged + QLatin1Char(')');
    } else {
        numbers.Sreginn = slash + numbers.MobileFlagged;
    }
    return numbers;
}

QString ComposeIski(const QString& subjectDigits, int entityNumber, int sameSubjectNumber,
                    const QString& otherSubjectDigits, int otherSubjectNumber)
{
    return RightAlignText(subjectDigits.left(4), 4, QLatin1Char('0')) + IskiLetter + Digits(entityNumber, 4)
           + Digits(sameSubjectNumber, 2) + RightAlignText(otherSubjectDigits.left(4), 4, QLatin1Char('0'))
           + Digits(otherSubjectNumber, 2);
}

}   // namespace impactreg
