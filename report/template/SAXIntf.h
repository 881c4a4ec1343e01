#pragma once
// The handler interfaces of the report engine's SAX reader. Every object that stores itself as XML
// reads its own elements as a handler: on a child element it creates the child object and pushes it
// as the current handler; the child pops itself on its own closing tag.

#include <QString>

class ISAXDocument;

// The attributes of one start tag, in the order in which they stand in the tag. Indexes are 0-based.
class IAttributeList
{
public:
    virtual int GetCount() const = 0;
    virtual QString GetName(int index) const = 0;
    virtual QString GetValue(int index) const = 0;
    // Case-insensitive; empty when the tag has no such attribute.
    virtual QString GetValueByName(const QString& name) const = 0;

protected:
    ~IAttributeList() = default;
};

class ISAXHandler
{
public:
    // Both answer whether the handler knows the element; the reader goes on either way.
    virtual bool StartElement(ISAXDocument& document, const QString& name,
                              const IAttributeList& attributes) = 0;
    virtual bool EndElement(ISAXDocument& document, const QString& name, const QString& text) = 0;

protected:
    ~ISAXHandler() = default;
};

// The reader as its handlers see it.
class ISAXDocument
{
public:
    // The current handler goes onto the stack and the given one receives the following events.
    virtual void PushHandler(ISAXHandler* handler) = 0;
    // The handler below the current one becomes current again; nothing happens on an empty stack.
    virtual void PopHandler() = 0;

    // What a report template tells the readers of its sheets: the format version of its root element
    // (4 until the document sets it), and the style base, the number of styles the report form's table
    // held before the document's own styles were added (0 when the table was emptied first).
    virtual int FormatVersion() const = 0;
    virtual void SetFormatVersion(int version) = 0;
    virtual int StyleBase() const = 0;
    virtual void SetStyleBase(int base) = 0;

protected:
    ~ISAXDocument() = default;
};
