#pragma once
// The containers in which report templates and reports travel: plain XML, a zip archive with one
// entry, the suite's package archive with the entry "ReportGrid", and the older binary form, which
// the engine reads itself when it is the stream form of StreamFormReader.h, else the outside
// converter repcore4 turns into XML. Failures raise Exception with the readers' messages.

#include <QByteArray>
#include <QString>

enum class TContentKind { Binary, Xml, Zip, Package };

// The container a file's content comes in, by its first bytes.
TContentKind ReportContentKind(const QByteArray& content);

// The content of a container unpacked: the XML document or the older binary form it holds.
QByteArray UnpackReportContent(const QByteArray& content);

// The XML document held in the content, unpacked and converted as needed. Empty when the older
// binary form cannot be converted (no converter): nothing is loaded then.
QByteArray ReportXmlFromContent(const QByteArray& content);

// A package archive in memory with the one entry "ReportGrid", maximum compression.
QByteArray PackReportArchive(const QByteArray& xml);

// Writes a zip archive with the one entry (an existing file is replaced).
void WriteReportZip(const QString& fileName, const QByteArray& xml, const QString& entryName);
