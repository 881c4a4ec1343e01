#pragma once
// zlib streams (RFC 1950) of whole byte buffers, and raw deflate streams (RFC 1951) made in parts.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QByteArrayView>

// Raised for a stream that is damaged or ends too early.
class EZlibError : public Exception
{
public:
    using Exception::Exception;
};

// Deflates at the level (0 to 9, -1 for zlib's default) with a 15-bit window, memory level 8 and the
// default strategy.
QByteArray ZlibDeflate(QByteArrayView data, int level = -1);
// A raw deflate stream (RFC 1951) of Data at Level (1 to 9), made in parts of PartSize bytes side by
// side: each part is primed with the 32 KB before it and ends on a byte boundary, the last one ends
// the stream, so any inflater reads it as one stream (a little larger than one deflate run makes).
// Crc gets the CRC-32 of Data.
QByteArray PartedRawDeflate(QByteArrayView data, int level, quint32& crc, qsizetype partSize = 1 << 20);
// Inflates one zlib stream; bytes after its end are ignored.
QByteArray ZlibInflate(QByteArrayView stream);
