#pragma once
// The impact register's small text routines: filter texts with the module's parameters, addresses
// of an ADDRESSES row. The routines the suite shares live in
// platform/text (ExtractSeparatedItem, RightAlignText, FloatToStrPoint, FloatToStrFPoint, ReadNumberText,
// DescribePeriodInWords).

#include "platform/text/Format.h"

#include <QString>
#include <QVariantList>
#include <functional>

class TDataSet;

namespace impactreg {

// A filter or query text with the module's parameters checked: double quotes become single ones,
// :KODP, :REG and :YEAR_ (or :YEAR) stay in the text as parameters whose values (the enterprise, the
// region, the year) Params holds in the order their names first appear. A parameter without a
// value, or of another name, makes the text "-" and Error the message to show.
struct TFilterText
{
    QString Text;
    QVariantList Params;
    QString Error;
};
TFilterText ExpandFilterParameters(const QString& text, const QString& factory, const QString& region, int year);

// The text of an address's column by its name.
using TAddressField = std::function<QString(const QString& name)>;
// The non-empty region, rayon, city and village of the current row, joined by ", ".
QString FormatAddressLocality(const TDataSet& address);
QString FormatAddressLocality(const TAddressField& address);
// The street, then "д. " house, "корп. " corpus and "кв. " apartment, the non-empty ones joined by ", ".
QString FormatAddressStreet(const TDataSet& address);
QString FormatAddressStreet(const TAddressField& address);

// The number's prefix of the dialogs: its first Length characters, "0" filling up to Length.
inline QString PaddedPrefix(const QString& prefix, int length)
{
    return prefix.left(length).leftJustified(length, QLatin1Char('0'));
}

inline bool VariantInList(const QVariant& value, const QVariantList& values)
{
    return values.contains(value);
}

}   // namespace impactreg
