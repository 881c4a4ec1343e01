// Format, IntToStr and IntToHex.
#include "platform/text/Format.h"

#include "platform/text/Exception.h"

#include <QObject>
#include <algorithm>

namespace format_detail {

enum class ArgKind { Int32, Int64, UInt32, UInt64, Float, Money, Text, Pointer, Other };

ArgKind kindOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return ArgKind::Money;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return ArgKind::Int32;
    case QMetaType::UInt:
        return ArgKind::UInt32;
    case QMetaType::LongLong:
    case QMetaType::Long:
        return ArgKind::Int64;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return ArgKind::UInt64;
    case QMetaType::Double:
    case QMetaType::Float:
        return ArgKind::Float;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
    case QMetaType::Char:
        return ArgKind::Text;
    case QMetaType::VoidStar:
    case QMetaType::QObjectStar:
        return ArgKind::Pointer;
    default:
        return ArgKind::Other;
    }
}

bool isInteger(ArgKind k)
{
    return k == ArgKind::Int32 || k == ArgKind::Int64 || k == ArgKind::UInt32 || k == ArgKind::UInt64;
}

class Formatter
{
public:
    Formatter(const QString& format, const QVariantList& args, const TFormatSettings& settings)
        : f_(format), args_(args), s_(settings) {}

    QString run()
    {
        QString out;
        qsizetype pos = 0;
        while (pos < f_.size()) {
            const qsizetype percent = f_.indexOf(QLatin1Char('%'), pos);
            if (percent < 0) {
                out += QStringView(f_).mid(pos);
                break;
            }
            out += QStringView(f_).mid(pos, percent - pos);
            pos_ = percent + 1;
            if (pos_ < f_.size() && f_[pos_] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                pos = pos_ + 1;
                continue;
            }
            out += directive();
            pos = pos_;
        }
        return out;
    }

private:
    [[noreturn]] void invalid() const
    {
        throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(f_.left(31)));
    }

    const QVariant& nextArg()
    {
        if (next_ >= args_.size())
            throw EConvertError(QStringLiteral("No argument for format '%1'").arg(f_.left(31)));
        return args_[next_++];
    }

    QChar peek() const { return pos_ < f_.size() ? f_[pos_] : QChar(); }
    bool atDigit() const { return peek().unicode() >= '0' && peek().unicode() <= '9'; }

    // A number or '*' (taken from the arguments); -1 when there is neither.
    int number()
    {
        if (peek() == QLatin1Char('*')) {
            ++pos_;
            const QVariant& arg = nextArg();
            if (!isInteger(kindOf(arg)))
                invalid();
            return std::max(arg.toInt(), 0);
        }
        if (!atDigit())
            return -1;
        int value = 0;
        while (atDigit()) {
            value = std::min(value * 10 + (peek().unicode() - '0'), 99999);
            ++pos_;
        }
        return value;
    }

    // %[index:][-][width][.precision]type, pos_ just after the '%'.
    QString directive()
    {
        bool left = false;
        int width = number();
        if (width >= 0 && peek() == QLatin1Char(':')) {
            ++pos_;
            next_ = width;
            width = -1;
        }
        if (width < 0) {
            if (peek() == QLatin1Char('-')) {
                left = true;
                ++pos_;
            }
            width = number();
        }
        int precision = -1;
        if (peek() == QLatin1Char('.')) {
            ++pos_;
            precision = std::max(number(), 0);
        }
        const QChar type = peek().toUpper();
        ++pos_;
        QString text = convert(type.unicode(), precision);
        if (text.size() < width) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        return text;
    }

    static QString withDigits(QString digits, int precision, bool negative)
    {
        if (digits.size() < precision)
            digits.prepend(QString(precision - digits.size(), QLatin1Char('0')));
        return negative ? QLatin1Char('-') + digits : digits;
    }

    QString convert(char16_t type, int precision)
    {
        switch (type) {
        case 'D': case 'U': case 'X': return integerText(type, precision);
        case 'E': case 'F': case 'G': case 'N': case 'M': return floatText(type, precision);
        case 'S': {
            const QVariant& arg = nextArg();
            if (kindOf(arg) != ArgKind::Text)
                invalid();
            const QString text = arg.toString();
            return precision >= 0 ? text.left(precision) : text;
        }
        case 'P': {
            const QVariant& arg = nextArg();
            if (kindOf(arg) != ArgKind::Pointer)
                invalid();
            const auto address = reinterpret_cast<quintptr>(
                arg.metaType().id() == QMetaType::VoidStar ? arg.value<void*>() : arg.value<QObject*>());
            return IntToHex(qint64(address), int(sizeof(void*) * 2));
        }
        default:
            invalid();
        }
    }

    QString integerText(char16_t type, int precision)
    {
        const QVariant& arg = nextArg();
        const ArgKind kind = kindOf(arg);
        if (!isInteger(kind))
            invalid();
        // The argument's own width decides how a negative value reads as unsigned.
        const bool wide = kind == ArgKind::Int64 || kind == ArgKind::UInt64;
        const bool isSigned = kind == ArgKind::Int32 || kind == ArgKind::Int64;
        const qint64 value = isSigned ? arg.toLongLong() : 0;
        quint64 bits = isSigned ? quint64(value) : arg.toULongLong();
        if (!wide)
            bits &= 0xFFFFFFFFu;
        if (type == 'D' && isSigned)
            return withDigits(QString::number(value < 0 ? 0 - quint64(value) : quint64(value)), precision, value < 0);
        if (type == 'X')
            return withDigits(QString::number(bits, 16).toUpper(), precision, false);
        return withDigits(QString::number(bits), precision, false);
    }

    QString floatText(char16_t type, int precision)
    {
        const QVariant& arg = nextArg();
        const ArgKind kind = kindOf(arg);
        if (kind != ArgKind::Float && kind != ArgKind::Money)
            invalid();
        TFloatFormat format = TFloatFormat::ffFixed;
        int digits = precision;
        switch (type) {
        case 'E': format = TFloatFormat::ffExponent; break;
        case 'G': format = TFloatFormat::ffGeneral; break;
        case 'N': format = TFloatFormat::ffNumber; break;
        case 'M': format = TFloatFormat::ffCurrency; break;
        default: break;
        }
        if (type == 'E' || type == 'G') {
            precision = precision < 0 ? 15 : precision;
            digits = 3;
        } else {
            if (digits < 0)
                digits = type == 'M' ? s_.CurrencyDecimals : 2;
            precision = 18;
        }
        if (kind == ArgKind::Money)
            return CurrToStrF(arg.value<Currency>(), format, digits, s_);
        return FloatToStrF(arg.toDouble(), format, precision, digits, s_);
    }

    const QString& f_;
    const QVariantList& args_;
    const TFormatSettings& s_;
    qsizetype pos_ = 0;
    qsizetype next_ = 0;
};

} // namespace format_detail

QString Format(const QString& format, const QVariantList& args, const TFormatSettings& settings)
{
    return format_detail::Formatter(format, args, settings).run();
}

QString Format(const QString& format, const QVariantList& args)
{
    return Format(format, args, FormatSettings());
}

QString IntToStr(qint64 value) { return QString::number(value); }

QString IntToHex(qint64 value, int digits)
{
    QString text = QString::number(quint64(value), 16).toUpper();
    if (text.size() < digits)
        text.prepend(QString(digits - text.size(), QLatin1Char('0')));
    return text;
}
