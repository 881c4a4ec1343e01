/*
 * Keeps a variable as a name with a text value and moves it to and from XML. WriteXml produces an
 * item element holding name and val; EndElement takes the two texts back and returns control to
 * the previous handler when item closes. ReadStreamedProperty fills the same two fields from the
 * older stream form.
 */
#include "report/template/VarList.h"

#include "report/template/ComponentStream.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/XmlText.h"

void TVarListItem::Assign(const TCollectionItem& source)
{
    // A source of another item class leaves this item unchanged.
    if (const auto* item = dynamic_cast<const TVarListItem*>(&source)) {
        Name = item->Name;
        Value = item->Value;
    }
}

QString TVarListItem::GetDisplayText() const
{
    return Value.isEmpty() ? Name : Name + QLatin1Char('=') + Value;
}

qint16 TVarListItem::GetValueKind() const
{
    double number;
    return TryStrToFloat(Value, number) ? 20 : 10;
}

void TVarListItem::WriteXml(QStringList& lines) const
{
    if (Name.isEmpty())
        return;
    lines << QStringLiteral("<item>");
    lines << QLatin1String("<name>") + XmlEscape(Name) + QLatin1String("</name>");
    // An empty value is stored by leaving val out; a new item that reads just a name keeps its
    // Value empty.
    if (!Value.isEmpty())
        lines << QLatin1String("<val>") + XmlEscape(Value) + QLatin1String("</val>");
    lines << QStringLiteral("</item>");
}

bool TVarListItem::StartElement(ISAXDocument&, const QString& name, const IAttributeList&)
{
    return name == QLatin1String("name") || name == QLatin1String("val");
}

bool TVarListItem::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (name == QLatin1String("name"))
        Name = text;
    else if (name == QLatin1String("val"))
        Value = text;
    else if (name == QLatin1String("item"))
        document.PopHandler();
    else
        return false;
    return true;
}

int TVarList::FindVariable(const QString& name, qint16& objectKind)
{
    for (int i = 0; i < Count(); ++i) {
        const TVarListItem* item = Item(i);
        if (item && AnsiSameText(item->Name, name)) {
            // objectKind is set only on a match; when the result is -1 it keeps what the caller
            // had in it.
            objectKind = item->GetValueKind();
            return i;
        }
    }
    return -1;
}

bool TVarListItem::ReadStreamedProperty(const TStreamProperty& property)
{
    if (property.Name == QLatin1String("Name"))
        Name = property.Value.ToText();
    else if (property.Name == QLatin1String("Value"))
        Value = property.Value.ToText();
    else
        return false;
    return true;
}
