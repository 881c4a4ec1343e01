#pragma once
// The lines the XML documents for the authority are written in (the DATA_PACKET_NI family and the
// service requests): an element a line, the open elements kept so a document stopped at a check can
// close them, the value forms the documents share, the file's bytes and its name.

#include "platform/xml/XmlPieces.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// A document stopped at a check: the message has been shown (Message empty when the user stopped it).
struct TDocumentStop
{
    QString Message;
};

// How a document ended: the message of the check that stopped it (empty when complete) and
// whether its pieces begin after an XML declaration.
struct TDocumentResult
{
    QString Stop;
    bool Stopped = false;
    bool Declared = false;
};

// Shows a check's message to the user.
using TDocumentInform = std::function<void(const QString&)>;

class TDocumentLines
{
public:
    TDocumentLines(TXmlPieces& pieces, TDocumentInform inform) : p_(pieces), inform_(std::move(inform)) {}

    void Open(const QString& name, const TXmlAttributes& attributes = {});
    void Close();   // the innermost open element
    void CloseAll();
    // <name>value</name> with the value escaped, written also when empty.
    void Element(const QString& name, const QString& value, const TXmlAttributes& attributes = {});
    void ElementIf(bool condition, const QString& name, const QString& value, const TXmlAttributes& attributes = {})
    {
        if (condition)
            Element(name, value, attributes);
    }
    // A required text: the message when it is empty.
    void Required(const QString& name, const QString& value, const QString& message)
    {
        Require(!value.isEmpty(), message);
        Element(name, value);
    }
    // Left out when empty.
    void Optional(const QString& name, const QString& value) { ElementIf(!value.isEmpty(), name, value); }
    // A fixed line (a closing tag written without its opening).
    void Line(const QString& text) { p_.Pieces.append(text); }
    // Shows the message and stops the document.
    [[noreturn]] void Stop(const QString& message);
    void Require(bool condition, const QString& message)
    {
        if (!condition)
            Stop(message);
    }

private:
    TXmlPieces& p_;
    TDocumentInform inform_;
    QStringList open_;
};

// Runs Write on the lines: a stop ends the document with every element still open closed, so the
// file parses; the result tells the stop.
TDocumentResult WriteClosingOnStop(TDocumentLines& lines, const std::function<void()>& write);

inline const TXmlAttributes BooleanType{{QStringLiteral("type"), QStringLiteral("boolean")}};
inline const TXmlAttributes IntegerType{{QStringLiteral("type"), QStringLiteral("integer")}};
inline const TXmlAttributes DoubleType{{QStringLiteral("type"), QStringLiteral("double")}};
inline const TXmlAttributes NullType{{QStringLiteral("type"), QStringLiteral("null")}};
// type="object" ref="..." (readonly="true").
TXmlAttributes ObjectType(const QString& ref, bool readOnly = false);
// type="collection", or another type word such as "array".
TXmlAttributes CollectionType(const char* type = "collection");

// A text typed as a date in the short date format (day.month.year); none when it is no date.
std::optional<QDate> DateOfText(const QString& text);
// A number typed with a point or a comma; 0 when the text is none.
double NumberOfText(const QString& text);
// Every comma a point.
inline QString PointText(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
}
// Fixed-point text with D decimals and at most P significant digits, a point as separator.
QString FixText(double value, int precision, int digits);

// Word N (from 1) of a full name cut at single blanks; empty when it has fewer.
QString NameWord(const QString& fio, int n);
// Words 1, 2 and 3 of a full name as the three elements, each when its word is there.
void WriteNameWords(TDocumentLines& lines, const QString& fio, const QString& surname, const QString& name,
                    const QString& patronymic);

// The service request's frame: the root response (its ExpDate the date, a blank and
// hour-minute-second without leading zeros), data and service_request of the state service, left
// open; and the three closing lines a document stopped before its frame ends with.
void OpenServiceRequest(TDocumentLines& lines, const QDateTime& now, const QString& stateServiceId);
void WriteServiceRequestEnd(TDocumentLines& lines);
// The territorial body of the authority (its code) and the region (the first two characters of the
// actual address's OKTMO and "000000") the request goes to.
void WriteServiceRequestTerritory(TDocumentLines& lines, const QString& authorityCode, const QString& oktmo);
// <Element type="object" ref="Rpn.Services.Nsi.Models.Municipality" readonly="true"> with its oktmo.
void WriteMunicipality(TDocumentLines& lines, const QString& element, const QString& oktmo);

// The file's bytes: an element a line ended by CR LF, no indentation, UTF-8 without signature.
QByteArray AuthorityDocumentBytes(const TXmlPieces& pieces, const TDocumentResult& result);

// The document's file name: the first two characters of the territory code, "_онв_", the
// applicant's short name, the date and the time (hour-minute-second without leading zeros), every
// quote, apostrophe and character a file name cannot hold (\ / : * ? < > |) dropped.
QString AuthorityDocumentFileName(const QString& territoryCode, const QString& shortName, const QDateTime& now);
