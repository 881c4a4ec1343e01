#pragma once
// XML documents written piece by piece: a start tag, an end tag or a whole element a piece, escaped
// as XML 1.0 asks, and the pieces written as document bytes in the layout the document's reader
// expects (signature, declaration, one line or a piece a line).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

using TXmlAttributes = QList<std::pair<QString, QString>>;

// The pieces of one document.
class TXmlPieces
{
public:
    QStringList Pieces;

    void Start(const QString& name, const TXmlAttributes& attributes = {});
    void End(const QString& name);
    // Always written; an empty value gives an empty start and end tag pair.
    void Element(const QString& name, const QString& value, const TXmlAttributes& attributes = {});
    // Left out when the value, trimmed, is empty.
    void Optional(const QString& name, const QString& value);
    // <name />
    void SelfClosing(const QString& name);
    void Append(const QStringList& pieces) { Pieces += pieces; }
};

// The byte layout of a document file.
struct TXmlLayout
{
    bool Signature = false;          // the UTF-8 signature EF BB BF first
    bool BlankBeforeClose = false;   // <?xml version="1.0" encoding="utf-8" ?>
    bool CrLfLines = false;          // every piece a line ended by CR LF; else all on one line
    bool RootOnFirstLine = false;    // with CrLfLines: the first piece on the declaration's line
    const char* Indent = "";         // with CrLfLines: put before a piece once per enclosing element
    bool Declaration = true;         // the XML declaration first (a document stopped early may lack it)
};

QByteArray XmlDocumentBytes(const QStringList& pieces, const TXmlLayout& layout);

// The text with &, < and > as character entities, in an attribute value also "; the characters
// XML 1.0 forbids (controls other than tab, line feed and carriage return, U+FFFE, U+FFFF, lone
// surrogates) are dropped, a vertical tab becoming a space.
QString XmlEscaped(const QString& text, bool attribute = false);
// Appends "<name>value</name>" (the value escaped) and returns 1; a blank value adds nothing and
// returns 0.
int AddXmlElement(QStringList& lines, const QString& name, const QString& value);
// yyyy-mm-dd, with mode 1 followed by "Thh:mm:ssZ".
QString FormatXmlDate(const QDateTime& date, int mode);
// yyyy-mm-dd; empty for an invalid date.
QString FormatIsoDate(const QDate& date);
// The date of a yyyy-mm-dd text; the zero date 30 December 1899 when the text is no valid date.
QDate IsoTextToDate(const QString& text);
// The text repeated end to end until it has 32 characters, cut there; a new identifier (Qt's uuid
// without its braces and dashes) for an empty text.
QString MakeDocumentId(const QString& text);
inline QString BoolToXmlText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}
