#pragma once
// zlib streams (RFC 1950) of whole byte buffers.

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
// Inflates one zlib stream; bytes after its end are ignored.
QByteArray ZlibInflate(QByteArrayView stream);
