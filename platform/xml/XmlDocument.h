#pragma once
// The XML document object: a document loaded from a file or bytes, walked and changed through Qt's DOM
// elements, and saved back. Documents declared in Windows-1251 are read and saved in that code page;
// others as their declaration says (UTF-8 without one).

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringView>

// Raised when a document cannot be read, is not well-formed, or cannot be saved.
class EXmlError : public Exception
{
public:
    using Exception::Exception;
};

class TXmlDocument
{
public:
    void LoadFromFile(const QString& fileName);
    void LoadFromBytes(const QByteArray& bytes);
    void SaveToFile(const QString& fileName) const;
    QByteArray SaveToBytes() const;

    QDomElement DocumentElement() const { return document_.documentElement(); }
    QDomDocument& Dom() { return document_; }
    const QDomDocument& Dom() const { return document_; }

private:
    QDomDocument document_;
};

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
