#include "report/expr/DataSetItem.h"

#include "report/template/ComponentStream.h"

#include "platform/text/Convert.h"

TDataSetItem::TDataSetItem(TCollection* collection) : TDestExpr(collection)
{
    SetStatus(bsForSelect);
}

void TDataSetItem::Assign(const TCollectionItem& source)
{
    TDestExpr::Assign(source);
    if (const auto* dataSet = dynamic_cast<const TDataSetItem*>(&source)) {
        ID = dataSet->ID;
        Query = dataSet->Query;
        LinkID = dataSet->LinkID;
    }
}

bool TDataSetItem::StartElement(ISAXDocument& document, const QString& name,
                                const IAttributeList& attributes)
{
    if (TDestExpr::StartElement(document, name, attributes))
        return true;
    return name == QLatin1String("query") || name == QLatin1String("ID") || name == QLatin1String("LinkID") ||
           name == QLatin1String("item");
}

bool TDataSetItem::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    // The block's own item element lies inside DataSet: its end must not pop the data set.
    if (name == QLatin1String("item"))
        return true;
    if (TDestExpr::EndElement(document, name, text))
        return true;
    if (name == QLatin1String("query"))
        Query = text;
    else if (name == QLatin1String("ID"))
        ID = StrToInt(text);
    else if (name == QLatin1String("LinkID"))
        LinkID = StrToInt(text);
    else if (name == QLatin1String("DataSet"))
        document.PopHandler();
    else
        return false;
    return true;
}

void TDataSetItem::WriteXml(QStringList& lines) const
{
    lines << QStringLiteral("<DataSet>");
    lines << QLatin1String("<ID>") + QString::number(ID) + QLatin1String("</ID>");
    if (LinkID > 0)
        lines << QLatin1String("<LinkID>") + QString::number(LinkID) + QLatin1String("</LinkID>");
    lines << QLatin1String("<query><![CDATA[") + Query + QLatin1String("]]></query>");
    TDestExpr::WriteXml(lines);
    lines << QStringLiteral("</DataSet>");
}

bool TDataSetItem::ReadStreamedProperty(const TStreamProperty& property)
{
    if (property.Name == QLatin1String("ID"))
        ID = static_cast<int>(property.Value.ToInteger());
    else if (property.Name == QLatin1String("LinkID"))
        LinkID = static_cast<int>(property.Value.ToInteger());
    else if (property.Name == QLatin1String("Query"))
        Query = property.Value.ToText();
    else
        return TDestExpr::ReadStreamedProperty(property);
    return true;
}
