#pragma once
// The impact register's small text routines: filter texts with the module's parameters. The
// address texts are shared/data/AddressTexts; the routines the suite shares live in
// platform/text (ExtractSeparatedItem, RightAlignText, FloatToStrPoint, FloatToStrFPoint, ReadNumberText,
// DescribePeriodInWords).

#include "shared/data/AddressTexts.h"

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
