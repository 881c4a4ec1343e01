/*
 * Parses a component stream by recursive descent and gives access to the values read.
 * ReadComponentStream checks the signature, then starts a reader whose position already lies
 * behind it; objects read properties, properties read values, and lists and collections lead back
 * to values. Zero bytes end property lists, children, lists and collections, so those loops peek
 * for one and consume it afterwards. Running out of data raises EStreamFormError with the position
 * reached.
 */
#include "report/template/ComponentStream.h"

#include "platform/text/Encoding.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

// The value type bytes of the stream.
enum : quint8 {
    // The order gives each type its byte, counting from 0, so vaInt8 is 2 and vaUTF8String is 20;
    // an entry put in between would shift those after it.
    vaNull = 0, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue, vaBinary,
    vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString, vaInt64, vaUTF8String
};

const QByteArray Signature = QByteArrayLiteral("TPF0");

class TStreamReader
{
public:
    explicit TStreamReader(const QByteArray& content) : data_(content) {}

    TStreamObject ReadObject()
    {
        const TNesting nesting(*this);
        TStreamObject object;
        // filer flags of an inherited or positioned child: 0xF0 with the flags in the low bits
        if ((Peek() & 0xF0) == 0xF0) {
            // A first byte of 0xF2 carries flag 0x02, so a position value follows and is read
            // past. Without flags this byte is the length of the class name, which therefore has
            // to be below 240.
            const quint8 flags = Byte() & 0x0F;
            if (flags & 0x02)
                ReadValue();   // the child's position
        }
        object.ClassName = ShortString();
        object.Name = ShortString();
        object.Properties = ReadProperties();
        // A child starts with a flag byte or a non-zero name length, so a zero byte here ends the
        // children.
        while (Peek() != 0)
            object.Children.push_back(ReadObject());
        Byte();
        return object;
    }

private:
    // Objects and lists nest in each other; a damaged stream must not nest them past the stack.
    static constexpr int MaxNesting = 64;
    // Holds one level of depth while it lives. Objects and lists share the count: 64 may be open
    // at once, and the 65th fails.
    struct TNesting
    {
        explicit TNesting(TStreamReader& reader) : Reader(reader)
        {
            if (++Reader.nesting_ > MaxNesting)
                Reader.Fail();
        }
        ~TNesting() { --Reader.nesting_; }
        TStreamReader& Reader;
    };

    [[noreturn]] void Fail() const
    {
        throw EStreamFormError(QStringLiteral("Ошибка чтения потока отчета (позиция %1)").arg(position_));
    }

    quint8 Peek() const
    {
        if (position_ >= data_.size())
            Fail();
        return static_cast<quint8>(data_[position_]);
    }

    quint8 Byte()
    {
        const quint8 value = Peek();
        ++position_;
        return value;
    }

    QByteArray Bytes(qint64 count)
    {
        // Compared with what is left rather than added to the position, so a huge length cannot
        // overflow the test; a negative length read from the stream fails here too.
        if (count < 0 || count > data_.size() - position_)
            Fail();
        const QByteArray bytes = data_.mid(position_, count);
        position_ += count;
        return bytes;
    }

    template <class T>
    T Number()
    {
        const QByteArray bytes = Bytes(sizeof(T));
        return qFromLittleEndian<T>(bytes.constData());
    }

    // One length byte, then that many bytes; length zero gives the empty string that ends a set.
    QString ShortString() { return FromWin1251(Bytes(Byte())); }

    // Properties up to the empty name that ends them.
    TStreamProperties ReadProperties()
    {
        TStreamProperties properties;
        while (Peek() != 0) {
            TStreamProperty property;
            property.Name = ShortString();
            property.Value = ReadValue();
            properties.push_back(std::move(property));
        }
        Byte();
        return properties;
    }

    // The ten-byte floating form: 64-bit mantissa with its leading one, 15-bit exponent, sign.
    double Extended()
    {
        const QByteArray bytes = Bytes(10);
        const quint64 mantissa = qFromLittleEndian<quint64>(bytes.constData());
        const quint16 top = qFromLittleEndian<quint16>(bytes.constData() + 8);
        const int exponent = top & 0x7FFF;
        if (mantissa == 0 && exponent == 0)
            return (top & 0x8000) ? -0.0 : 0.0;
        // The mantissa is taken as a whole number, so 63 comes off the exponent besides the bias
        // of 16383. For 1.0 the mantissa is 2^63 and the exponent 16383, giving 2^63 * 2^-63 = 1.
        const double value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
        return (top & 0x8000) ? -value : value;
    }

    TStreamValue ReadValue()
    {
        TStreamValue value;
        using K = TStreamValue::TKind;
        switch (Byte()) {
        case vaNull: value.Kind = K::Null; break;
        case vaNil: value.Kind = K::Nil; break;
        case vaList: {
            const TNesting nesting(*this);
            value.Kind = K::List;
            while (Peek() != 0)
                value.List.push_back(ReadValue());
            Byte();
            break;
        }
        // The byte is read unsigned, and the cast restores its sign: 0xFF becomes -1.
        case vaInt8: value.Kind = K::Integer; value.Integer = static_cast<qint8>(Byte()); break;
        case vaInt16: value.Kind = K::Integer; value.Integer = Number<qint16>(); break;
        case vaInt32: value.Kind = K::Integer; value.Integer = Number<qint32>(); break;
        case vaInt64: value.Kind = K::Integer; value.Integer = Number<qint64>(); break;
        case vaExtended: value.Kind = K::Float; value.Float = Extended(); break;
        case vaSingle: {
            value.Kind = K::Float;
            const quint32 bits = Number<quint32>();
            float single;
            // Copying the bits keeps the float's pattern; an assignment would convert the
            // integer's value instead.
            std::memcpy(&single, &bits, sizeof single);
            value.Float = single;
            break;
        }
        case vaDate: {
            value.Kind = K::Float;
            const quint64 bits = Number<quint64>();
            std::memcpy(&value.Float, &bits, sizeof value.Float);
            break;
        }
        // Stored as a whole number of ten-thousandths: 12500 gives 1.25.
        case vaCurrency: value.Kind = K::Float; value.Float = Number<qint64>() / 10000.0; break;
        case vaString: value.Kind = K::String; value.Text = ShortString(); break;
        case vaLString: value.Kind = K::String; value.Text = FromWin1251(Bytes(Number<qint32>())); break;
        case vaUTF8String: value.Kind = K::String; value.Text = QString::fromUtf8(Bytes(Number<qint32>())); break;
        case vaWString: {
            value.Kind = K::String;
            const qint32 length = Number<qint32>();
            // The length counts UTF-16 units of two bytes. It is widened before doubling, so a
            // large 32-bit length does not overflow and is refused by Bytes.
            const QByteArray bytes = Bytes(qint64(length) * 2);
            for (qint32 i = 0; i < length; ++i)
                value.Text += QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
            break;
        }
        case vaIdent: value.Kind = K::Ident; value.Text = ShortString(); break;
        case vaFalse: value.Kind = K::Boolean; value.Boolean = false; break;
        case vaTrue: value.Kind = K::Boolean; value.Boolean = true; break;
        case vaBinary: value.Kind = K::Binary; value.Binary = Bytes(Number<qint32>()); break;
        case vaSet:
            value.Kind = K::Set;
            for (QString name = ShortString(); !name.isEmpty(); name = ShortString())
                value.Set << name;
            break;
        case vaCollection:
            value.Kind = K::Collection;
            while (Peek() != 0) {
                if (const quint8 type = Peek(); type == vaInt8 || type == vaInt16 || type == vaInt32)
                    ReadValue();   // the item's order number
                if (Byte() != vaList)
                    Fail();
                value.Items.push_back(ReadProperties());
            }
            Byte();
            break;
        default:
            // Steps back so that the reported position is that of the unknown type byte.
            --position_;
            Fail();
        }
        return value;
    }

    // Only a reference, so the content must outlive the reader.
    const QByteArray& data_;
    qint64 position_ = Signature.size();
    int nesting_ = 0;
};

}   // namespace

qint64 TStreamValue::ToInteger() const
{
    if (Kind != TKind::Integer)
        throw EStreamFormError(QStringLiteral("Ошибка чтения потока отчета: ожидалось целое число"));
    return Integer;
}

QString TStreamValue::ToText() const
{
    switch (Kind) {
    case TKind::String:
    case TKind::Ident:
        return Text;
    case TKind::Integer:
        return QString::number(Integer);
    case TKind::Float:
        // Fifteen significant digits write 0.1 as 0.1, without the tail of its binary form.
        return QString::number(Float, 'g', 15);
    case TKind::Boolean:
        return Boolean ? QStringLiteral("true") : QStringLiteral("false");
    // Null, nil, lists, sets, binary data and collections give an empty string rather than an
    // error.
    default:
        return {};
    }
}

// The first match wins when a name is repeated. The pointer leads into Properties and is valid
// only while that vector is unchanged.
const TStreamValue* TStreamObject::Find(const QString& name) const
{
    for (const TStreamProperty& property : Properties)
        if (property.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &property.Value;
    return nullptr;
}

bool IsComponentStream(const QByteArray& content)
{
    return content.startsWith(Signature);
}

TStreamObject ReadComponentStream(const QByteArray& content)
{
    if (!IsComponentStream(content))
        throw EStreamFormError(QStringLiteral("Неверный формат отчета !"));
    TStreamReader reader(content);
    return reader.ReadObject();
}
