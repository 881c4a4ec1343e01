#pragma once
// Base of every collection item that stores itself in a template: it writes its element as text lines
// and reads it back as its own SAX handler.

#include "report/template/Collection.h"
#include "report/template/SAXIntf.h"

#include <QStringList>

struct TStreamProperty;
struct TStreamValue;

class TXMLStoredItem : public TCollectionItem, public ISAXHandler
{
public:
    using TCollectionItem::TCollectionItem;

    // Writes the item's whole element, one line per call of the writer.
    virtual void WriteXml(QStringList& lines) const = 0;
    // Writes the content inside the item's element.
    virtual void WriteContentXml(QStringList& lines) const {}
    // Whether the item holds nothing worth storing.
    virtual bool IsEmptyValue() const = 0;
    // Takes one named value of the older stream form (ComponentStream.h); false for a name the
    // item does not keep. A value of the wrong type raises EStreamFormError.
    virtual bool ReadStreamedProperty(const TStreamProperty& property) { return false; }
};

// Writes the items of a collection inside <element> and </element>; nothing when it has none.
void WriteItemsXml(QStringList& lines, const TCollection* items, const char* element);

// Adds an item to the collection for each item of a streamed collection value and hands it its
// properties; names the items do not keep are passed over. An error leaves the items added so far.
void ReadStreamedItems(TCollection& items, const TStreamValue& value);
