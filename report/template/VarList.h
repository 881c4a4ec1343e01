#pragma once
// The variable list of a Data block: names with their values.

#include "report/template/CustomItem.h"

class TVarListItem : public TXMLStoredItem
{
public:
    using TXMLStoredItem::TXMLStoredItem;

    QString Name;
    QString Value;

    void Assign(const TCollectionItem& source) override;
    // name=value, or the name alone when the value is empty.
    QString GetDisplayText() const;
    // 20 (number) when the value reads as a number, else 10 (text).
    qint16 GetValueKind() const;

    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteXml(QStringList& lines) const override;
    // The older stream form: Name and Value.
    bool ReadStreamedProperty(const TStreamProperty& property) override;
    bool IsEmptyValue() const override { return Name.isEmpty(); }
};

class TVarList : public TCustomItemCollection
{
public:
    explicit TVarList(IDocFormOwner* owner) : TCustomItemCollection(owner, FactoryOf<TVarListItem>()) {}

    TVarListItem* Item(int index) const { return ItemAs<TVarListItem>(index); }
    // The index of the first item of that name (case-insensitive), -1 when none.
    int FindVariable(const QString& name, qint16& objectKind) override;
};
