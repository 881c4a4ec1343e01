#pragma once
// Writes the bytes of the older stream form by hand, value by value, for tests of its readers.

#include "platform/text/Encoding.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

class TStreamBytes
{
public:
    QByteArray Bytes = QByteArrayLiteral("TPF0");

    TStreamBytes& Raw(int byte) { Bytes.append(static_cast<char>(byte)); return *this; }
    TStreamBytes& Short(const QString& text)
    {
        const QByteArray bytes = ToWin1251(text);
        Raw(bytes.size());
        Bytes += bytes;
        return *this;
    }
    TStreamBytes& Name(const char* name) { return Short(QLatin1String(name)); }
    // vaInt8, vaInt16 or vaInt32 by the size of the value, as the class library writes them
    TStreamBytes& Int(qint32 value)
    {
        if (value >= -128 && value <= 127)
            return Raw(2).Raw(value & 0xFF);
        char bytes[4];
        if (value >= -32768 && value <= 32767) {
            qToLittleEndian<qint16>(static_cast<qint16>(value), bytes);
            Raw(3);
            Bytes.append(bytes, 2);
        } else {
            qToLittleEndian<qint32>(value, bytes);
            Raw(4);
            Bytes.append(bytes, 4);
        }
        return *this;
    }
    TStreamBytes& String(const QString& text) { Raw(6); return Short(text); }
    TStreamBytes& Ident(const char* text) { Raw(7); return Name(text); }
    TStreamBytes& ListBegin() { return Raw(1); }
    TStreamBytes& CollectionBegin() { return Raw(14); }
    TStreamBytes& End() { return Raw(0); }
    // a list of integers, as BlockProp is kept
    TStreamBytes& Ints(std::initializer_list<qint32> values)
    {
        ListBegin();
        for (const qint32 value : values)
            Int(value);
        return End();
    }
};
