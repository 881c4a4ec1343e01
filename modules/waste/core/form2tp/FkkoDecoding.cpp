/*
 * Turns a waste code into the texts shown beside it and builds the number format of an amount
 * edit. The decoding reads fixed positions of the code and gets names only through the caller's
 * lookup, so it needs no database itself. The two functions are independent and keep no state
 * between calls.
 */
#include "modules/waste/core/form2tp/FkkoDecoding.h"

namespace waste {

namespace {

// Positions of the mask after its leading "!".
constexpr int MaskPositions = 15;

}   // namespace

TFkkoDecoded DecodeFkko(const QString& ktv, const TFkkoLookup& lookup)
{
    TFkkoDecoded decoded;
    // Up to ten characters answer all fields empty. Eleven or twelve give class and state, and
    // only longer codes reach the property part.
    if (ktv.size() <= 10)
        return decoded;
    const QChar last = ktv.back();
    if (last >= QLatin1Char('1') && last <= QLatin1Char('5'))
        decoded.HazardClass = QString(last) + QLatin1Char(' ');
    const bool longCode = ktv.size() > 12;
    const QString state = ktv.mid(8, 2);
    if (!state.trimmed().isEmpty()) {
        const int kas = state.toInt();
        // The code is written back from the number, so "04" shows as "4 ", while the property code
        // below keeps its digits as typed.
        const QString name = kas != 0 ? lookup(longCode ? QStringLiteral("KLASO3") : QStringLiteral("KLASO4"), kas) : QString();
        if (!name.isEmpty()) {
            decoded.StateCode = QString::number(kas) + QLatin1Char(' ');
            decoded.StateName = name;
        }
    }
    if (longCode) {
        const QString digits = ktv.mid(10, 2);
        const int kso = digits.toInt();
        // Neither 0 nor 99 reaches the lookup: 99 has its fixed text, and 0 or unreadable digits
        // end as "00".
        const QString name = kso != 0 && kso != 99 ? lookup(QStringLiteral("KLOSO2"), kso) : QString();
        if (kso == 99) {
            decoded.PropertyCode = QStringLiteral("99");
            decoded.PropertyName = QStringLiteral("Опасные свойства отсутствуют");
        } else if (name.isEmpty()) {
            decoded.PropertyCode = QStringLiteral("00");
            decoded.PropertyName = QStringLiteral("Опасные свойства не установлены");
        } else {
            decoded.PropertyCode = digits + QLatin1Char(' ');
            decoded.PropertyName = name;
        }
    }
    return decoded;
}

TAmountFormat F2tpAmountFormat(bool digitLimit, int hazardClass, QChar decimalSeparator)
{
    const int decimals = digitLimit && hazardClass > 3 ? 1 : 3;
    TAmountFormat format;
    format.EditFormat = decimals == 1 ? QStringLiteral("0.0") : QStringLiteral("0.000");
    if (digitLimit)
        format.DisplayFormat = format.EditFormat;
    // The separator and decimals come off the 15 positions: one decimal leaves 13 "#", three leave
    // 11.
    format.EditMask = QStringLiteral("!") + QString(MaskPositions - 1 - decimals, QLatin1Char('#')) + decimalSeparator +
                      QString(decimals, QLatin1Char('9')) + QStringLiteral(";1; ");
    return format;
}

}   // namespace waste
