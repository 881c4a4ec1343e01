#pragma once
// Typed access to an energy passport document. A node is a view on one element of a document kept
// alive by every node and list taken from it; its type (EnergyPassportTypes) follows from its
// parent, so the same tag reads as different types under different parents. Looking up an absent
// child creates it in the document in memory only; nothing is ever written to disk.

#include "modules/energy/core/passport/EnergyPassportTypes.h"

#include "platform/xml/XmlDocument.h"

#include <QDomElement>
#include <QString>

#include <memory>

namespace powerdoc {

class TXMLNodeList;

class TXMLNode
{
public:
    TXMLNode() = default;
    TXMLNode(std::shared_ptr<TXmlDocument> document, QDomElement element, const TXmlTypeSpec* type);

    const TXmlTypeSpec& Type() const { return *type_; }
    QDomElement Element() const { return element_; }

    // The value of an attribute or a leaf element of the type (or its bases) by its XML name. Text
    // reads "" for an absent one; the others fail on an empty or malformed value.
    QString Text(const QString& name) const;
    int Integer(const QString& name) const;
    qint64 Int64(const QString& name) const;
    // A date as the user's locale writes it.
    QString Date(const QString& name) const;
    void SetText(const QString& name, const QString& value);
    void SetInteger(const QString& name, qint64 value);
    void SetDate(const QString& name, const QString& localDate);
    // The element's own text of a type with content (a city's name, a year's value).
    QString Content() const;
    void SetContent(const QString& value);

    // A single child of an element type; created empty when absent.
    TXMLNode Child(const QString& name) const;
    // The list of a repeated element.
    TXMLNodeList List(const QString& name) const;

    // A collection's items.
    int Count() const;
    TXMLNode Item(int index) const;
    TXMLNode Add();
    TXMLNode Insert(int index);

private:
    const TXmlPartSpec& part(const QString& name, TXmlValueKind value) const;
    QString rawValue(const TXmlPartSpec& part) const;
    void setRawValue(const TXmlPartSpec& part, const QString& value);
    TXMLNodeList items() const;

    std::shared_ptr<TXmlDocument> document_;
    QDomElement element_;
    const TXmlTypeSpec* type_ = nullptr;
};

// The children of one tag of an element, in document order, read as one item type.
class TXMLNodeList
{
public:
    TXMLNodeList(std::shared_ptr<TXmlDocument> document, QDomElement parent, QString tag, const TXmlTypeSpec* itemType);

    // The list class the Part names for this list ("" for a collection's own items).
    QString ClassName() const;
    int Count() const;
    // ERangeError outside 0 to Count - 1.
    TXMLNode Item(int index) const;
    // A new item at the end.
    TXMLNode Add();
    // A new item at that position among the items (at the end when past the last).
    TXMLNode Insert(int index);

private:
    std::shared_ptr<TXmlDocument> document_;
    QDomElement parent_;
    QString tag_;
    const TXmlTypeSpec* itemType_;
};

// Opens the file and returns its root; EXmlError for a file that cannot be read or is not
// well-formed, Exception "Interface not supported" for a root other than EnergyPassport.
TXMLNode LoadEnergyPassport(const QString& fileName);
// The same over bytes (Source names them in messages).
TXMLNode LoadEnergyPassportBytes(const QByteArray& bytes, const QString& source);

// "2012-5-31" to the user's short date; EConvertError "'%s' is not a valid date" otherwise.
QString XmlDateToLocalDate(const QString& text);
// The user's short date to the document's form: 31.05.2012 gives "12-5-31".
QString LocalDateToXmlDate(const QString& text);

}   // namespace powerdoc
