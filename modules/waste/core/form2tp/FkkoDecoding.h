#pragma once
// What the 2-TP (waste) entry form shows of a waste's FKKO code: the hazard class (the last digit),
// the aggregate state (digits 9 and 10) and, for 13-digit codes, the hazardous properties (digits 11
// and 12); and the number format of the amount edits by hazard class.

#include <QString>
#include <functional>

namespace waste {

struct TFkkoDecoded
{
    QString HazardClass;     // "3 ", or empty
    QString StateCode;       // "10 ", or empty
    QString StateName;
    QString PropertyCode;    // "00", "99", "01 ", or empty
    QString PropertyName;
};

// The name of the code in the classifier ("KLASO3", "KLASO4" or "KLOSO2"); empty when it has none.
using TFkkoLookup = std::function<QString(const QString& table, int code)>;

TFkkoDecoded DecodeFkko(const QString& ktv, const TFkkoLookup& lookup);

// The display format and edit mask of an amount. With the digit limit on, classes above 3 show one
// decimal and the others three; off, the display format is empty and the mask has three decimals.
struct TAmountFormat
{
    QString DisplayFormat;
    QString EditMask;
    QString EditFormat;   // the edited text with the mask's decimals, so that it fills the mask
};
TAmountFormat F2tpAmountFormat(bool digitLimit, int hazardClass, QChar decimalSeparator);

}   // namespace waste
