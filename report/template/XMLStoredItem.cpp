/*
 * Writes a whole collection of stored items as XML lines or fills one from the older stream form,
 * leaving each item to handle its own content.
 */
#include "report/template/XMLStoredItem.h"

#include "report/template/ComponentStream.h"

void WriteItemsXml(QStringList& lines, const TCollection* items, const char* element)
{
    if (!items || items->Count() == 0)
        return;
    lines << QLatin1Char('<') + QLatin1String(element) + QLatin1Char('>');
    for (int i = 0; i < items->Count(); ++i)
        if (const auto* item = items->ItemAs<TXMLStoredItem>(i))
            item->WriteXml(lines);
    lines << QLatin1String("</") + QLatin1String(element) + QLatin1Char('>');
}

void ReadStreamedItems(TCollection& items, const TStreamValue& value)
{
    for (const TStreamProperties& properties : value.Items) {
        // Add comes before the class check, so an item of another class is passed over without its
        // properties being read.
        auto* item = dynamic_cast<TXMLStoredItem*>(items.Add());
        if (!item)
            continue;
        for (const TStreamProperty& property : properties)
            item->ReadStreamedProperty(property);
    }
}
