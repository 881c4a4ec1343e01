#include "platform/data/FieldValue.h"

#include "platform/text/Convert.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "platform/text/Rounding.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <limits>

QVariant NativeToVariant(TFieldType type, const QVariant& native)
{
    if (!native.isValid())
        return {};
    switch (type) {
    case ftDate: return DateToQt(native.toDouble());
    case ftTime: return TimeToQt(native.toDouble());
    case ftDateTime: return DateTimeToQt(native.toDouble());
    case ftMemo: return QString::fromUtf8(native.toByteArray());
    default: return native;
    }
}

namespace {

bool variantToInt64(const QVariant& value, qint64& result)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: return TryStrToInt64(value.toString().trimmed(), result);
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return false;
        result = Round(d);
        return true;
    }
    default:
        if (value.metaType() == QMetaType::fromType<Currency>()) {
            result = Round(value.value<Currency>().ToDouble());
            return true;
        }
        bool ok = false;
        result = value.toLongLong(&ok);
        return ok;
    }
}

bool variantToDouble(const QVariant& value, double& result)
{
    if (value.metaType().id() == QMetaType::QString)
        return TryStrToFloat(value.toString().trimmed(), result);
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        result = value.value<Currency>().ToDouble();
        return true;
    }
    if (value.metaType().id() == QMetaType::Bool)
        return false;
    bool ok = false;
    result = value.toDouble(&ok);
    return ok;
}

bool variantToDateTime(const QVariant& value, TFieldType type, double& result)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate: result = DateFromQt(value.toDate()); return value.toDate().isValid();
    case QMetaType::QTime: result = TimeFromQt(value.toTime()); return value.toTime().isValid();
    case QMetaType::QDateTime:
        result = DateTimeFromQt(value.toDateTime());
        return value.toDateTime().isValid();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (type == ftDate)
            return TryStrToDate(text, result);
        if (type == ftTime)
            return TryStrToTime(text, result);
        return TryStrToDateTime(text, result);
    }
    default: return variantToDouble(value, result);
    }
}

}   // namespace

bool VariantToNative(TFieldType type, const QVariant& value, QVariant& native)
{
    native = QVariant();
    if (!value.isValid())
        return true;
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
        if (value.metaType() == QMetaType::fromType<Currency>())
            return false;
        if (value.metaType().id() == QMetaType::QByteArray)
            native = QString::fromUtf8(value.toByteArray());
        else if (!value.canConvert<QString>())
            return false;
        else
            native = value.toString();
        return true;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: {
        qint64 v = 0;
        if (!variantToInt64(value, v))
            return false;
        if (type == ftLargeint)
            native = v;
        else if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        else
            native = static_cast<int>(v);
        return true;
    }
    case ftBoolean:
        if (value.metaType().id() == QMetaType::QString) {
            bool b = false;
            if (!TryStrToBool(value.toString().trimmed(), b))
                return false;
            native = b;
            return true;
        }
        if (!value.canConvert<bool>())
            return false;
        native = value.toBool();
        return true;
    case ftFloat:
    case ftCurrency: {
        double d = 0;
        if (!variantToDouble(value, d))
            return false;
        native = d;
        return true;
    }
    case ftBCD: {
        if (value.metaType() == QMetaType::fromType<Currency>()) {
            native = value;
            return true;
        }
        Currency c;
        if (value.metaType().id() == QMetaType::QString) {
            if (!TryStrToCurr(value.toString().trimmed(), c))
                return false;
        } else if (IsIntegerFieldType(FieldTypeOfVariant(value))) {
            qint64 v = 0;
            if (!variantToInt64(value, v))
                return false;
            c = Currency::FromInt(v);
        } else {
            double d = 0;
            if (!variantToDouble(value, d) || !std::isfinite(d) || std::fabs(d) >= 9.2e14)
                return false;
            c = Currency::FromDouble(d);
        }
        native = QVariant::fromValue(c);
        return true;
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
        double d = 0;
        if (!variantToDateTime(value, type, d))
            return false;
        native = type == ftDate ? DateOf(d) : type == ftTime ? TimeOf(d) : d;
        return true;
    }
    case ftMemo:
        if (value.metaType().id() == QMetaType::QByteArray)
            native = value;
        else if (value.canConvert<QString>())
            native = value.toString().toUtf8();
        else
            return false;
        return true;
    case ftBlob:
    case ftBytes:
        if (value.metaType().id() == QMetaType::QString)
            native = value.toString().toLatin1();   // binary: one byte a character, both ways
        else if (value.canConvert<QByteArray>())
            native = value.toByteArray();
        else
            return false;
        return true;
    case ftUnknown:
        return false;
    }
    return false;
}

TFieldType FieldTypeOfVariant(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QChar: return ftString;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int: return ftInteger;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ftLargeint;
    case QMetaType::Bool: return ftBoolean;
    case QMetaType::Double:
    case QMetaType::Float: return ftFloat;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QTime: return ftTime;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::QByteArray: return ftBlob;
    default:
        return value.metaType() == QMetaType::fromType<Currency>() ? ftCurrency : ftUnknown;
    }
}

bool SameNativeValue(TFieldType type, const QVariant& a, const QVariant& b)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString: return a.toString() == b.toString();
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return a.toLongLong() == b.toLongLong();
    case ftBoolean: return a.toBool() == b.toBool();
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
    case ftDateTime: return a.toDouble() == b.toDouble();
    case ftBCD: return a.value<Currency>() == b.value<Currency>();
    case ftBlob:
    case ftMemo:
    case ftBytes: return a.toByteArray() == b.toByteArray();
    case ftUnknown: return false;
    }
    return false;
}

QString FieldTypeName(TFieldType type)
{
    static const char* const names[] = {"Unknown", "String", "FixedChar", "WideString", "Smallint",
                                        "Integer", "Word", "Largeint", "AutoInc", "Boolean",
                                        "Float", "Currency", "BCD", "Date", "Time", "DateTime",
                                        "Blob", "Memo", "Bytes"};
    return QString::fromLatin1(names[type]);
}

bool IsStringFieldType(TFieldType type)
{
    return type == ftString || type == ftFixedChar || type == ftWideString;
}

bool IsIntegerFieldType(TFieldType type)
{
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftAutoInc ||
           type == ftLargeint;
}

bool IsNumericFieldType(TFieldType type)
{
    return IsIntegerFieldType(type) || type == ftFloat || type == ftCurrency || type == ftBCD;
}

bool IsDateTimeFieldType(TFieldType type)
{
    return type == ftDate || type == ftTime || type == ftDateTime;
}

bool IsBlobFieldType(TFieldType type)
{
    return type == ftBlob || type == ftMemo;
}
