#pragma once
// A data set of a template: its number, the number of the master it is linked to, its query text and
// the query block the text was built from. It is stored as a DataSet element.

#include "report/expr/DestExpr.h"

class TDataSetItem : public TDestExpr
{
public:
    // A plain query (ForSelect) until told otherwise.
    explicit TDataSetItem(TCollection* collection);

    int ID = 0;
    int LinkID = 0;   // the ID of the master data set; 0 none
    QString Query;

    void Assign(const TCollectionItem& source) override;
    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteXml(QStringList& lines) const override;
    // The older stream form: ID, LinkID, Query and the block's own names.
    bool ReadStreamedProperty(const TStreamProperty& property) override;
};
