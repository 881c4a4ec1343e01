#pragma once
// Streams of a compound document, the container of .xls workbooks: a small file system of sectors
// with an allocation table, a directory and a mini stream for short streams.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Raised when the container is damaged; the message (Russian) tells what is wrong, not the file.
class ECompoundFileError : public Exception
{
public:
    using Exception::Exception;
};

// The content of the stream of that name (compared without regard to case) in the document's
// bytes; no value when the document has no such stream.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& document, const QString& name);
