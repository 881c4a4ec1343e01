#pragma once
// The stored form of a document in a blob column: a zip archive of one entry, the file under its bare
// name, deflated at level 6. Reading takes the archive's first entry, whatever its name.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QString>

// Raised when a document cannot be stored, unpacked, filled or handed to the editor; the text is the
// user's.
class EOfficeError : public Exception
{
public:
    using Exception::Exception;
};

struct TStoredDocument
{
    QString Name;        // the entry's name: the file name without a folder
    QByteArray Content;
};

// The name without any folder part, whichever separator the stored name uses.
QString BareFileName(const QString& name);

// The archive holding Content as one entry named by Name's bare name.
QByteArray PackDocument(const QString& name, const QByteArray& content);
// The archive holding the file on disk under its own name. EOfficeError when it cannot be read.
QByteArray PackDocumentFile(const QString& path);
// The first entry of a stored archive. EOfficeError for an empty blob, no archive or a damaged one.
TStoredDocument UnpackDocument(const QByteArray& blob);
