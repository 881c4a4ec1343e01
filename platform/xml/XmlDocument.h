#pragma once
// The XML document object: a document loaded from a file or bytes, walked and changed through Qt's DOM
// elements, and saved back. Documents declared in Windows-1251 are read and saved in that code page;
// others as their declaration says (UTF-8 without one).

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringView>

// Raised when a document cannot be read, is not well-formed, or cannot be saved. The message is
// Russian and names the file; for a document that is not well-formed the parser's reason and the
// position (from 1) are kept apart too, for a window to point at.
class EXmlError : public Exception
{
public:
    using Exception::Exception;
    EXmlError(QString message, QString reason, int line, int column)
        : Exception(std::move(message)), Reason(std::move(reason)), Line(line), Column(column)
    {
    }

    QString Reason;
    int Line = 0;
    int Column = 0;
};

// How a document is written: the encoding named in the declaration ("UTF-8", "utf-8" or
// "windows-1251", spelled as the reader of the file expects it), whether the declaration and the
// UTF-8 signature are written, the indentation (-1: the whole document on one line) and the line ends.
struct TXmlWriteOptions
{
    QString encoding = QStringLiteral("UTF-8");
    bool declaration = true;
    bool byteOrderMark = false;
    int indent = 2;
    bool crlf = false;
};

// Refuses (EXmlError) elements nested deeper than any document of the suite, to be called before a DOM
// is built: Qt's DOM builds and writes nested elements recursively and would run out of stack.
void CheckXmlNesting(const QString& text);
void CheckXmlNesting(const QByteArray& bytes);

class TXmlDocument
{
public:
    void LoadFromFile(const QString& fileName);
    // Source names the bytes in messages (a file or an archive entry).
    void LoadFromBytes(const QByteArray& bytes, const QString& source = QString());
    // As the document's own declaration says (UTF-8 without one), indented by two.
    void SaveToFile(const QString& fileName) const;
    QByteArray SaveToBytes() const;
    // With the declaration and encoding given; characters that Windows-1251 lacks are written as
    // character references.
    void SaveToFile(const QString& fileName, const TXmlWriteOptions& options) const;
    QByteArray SaveToBytes(const TXmlWriteOptions& options) const;

    QDomElement DocumentElement() const { return document_.documentElement(); }
    QDomDocument& Dom() { return document_; }
    const QDomDocument& Dom() const { return document_; }

private:
    static void WriteFile(const QString& fileName, const QByteArray& bytes);

    QDomDocument document_;
};

// The top element of that name: the document element when it has the name; a null element otherwise.
QDomElement TopElement(const QDomDocument& document, const QString& name);
// The child elements of that name, in document order (direct children only).
QList<QDomElement> ChildElements(const QDomElement& parent, const QString& name);
// The text of the first child element of that name; an empty text when there is none, as the
// loaders of outside documents read a missing element.
QString ChildText(const QDomElement& parent, const QString& name);

// Walks a path of element names separated by '/' from Parent, each step taking the first child element
// of that name; a null element when a step is missing.
QDomElement FindChildByPath(const QDomElement& parent, QStringView path);
// The same walk, appending every missing element on the way.
QDomElement ForceChildByPath(QDomElement parent, QStringView path);
// The first child element (of any name) whose attribute has exactly this value; a null element when none.
QDomElement FindChildByAttribute(const QDomElement& parent, const QString& attribute, const QString& value);
// Appends a new element of that name to Parent and returns it.
QDomElement AppendElement(QDomElement parent, const QString& name);
// Replaces the element's content by one text node.
void SetElementText(QDomElement element, const QString& text);
