#pragma once
// What a template cell shows beyond its expression item: a total of its field over a group, a page or
// the report, the suppression of a value repeated from the row above, a dash for an empty value; and
// the group keys whose change breaks a group.

#include "report/template/CustomItem.h"

#include <memory>

class TExprList;

class TCellObject : public TCustomItem
{
public:
    enum : quint8 { agNone = 0, agSum = 1, agMax = 2, agMin = 3 };

    explicit TCellObject(TCollection* collection);
    ~TCellObject() override;

    quint8 Aggregate = agNone;
    bool NoRepeat = false;
    bool CrossExt = false;   // a header cell the cross columns do not copy
    bool Dash = false;

    // Build state: the running total and the text shown in the row above.
    double Total = 0;
    QString LastValue;

    void Accumulate(double value);

    // The expression whose result ("РЕЗУЛЬТАТ") is the cell's value, and the blocks run after the
    // cell is filled, whose drill-down text goes with the result cell; made on first request.
    TExprList* GetExprList();
    TExprList* GetRepList();
    bool HasExpression() const;
    bool HasRepList() const;

    void Assign(const TCollectionItem& source) override;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteContentXml(QStringList& lines) const override;
    // A plain text without a function or a total: the building copies the cell's text as it stands.
    bool IsEmpty() const override
    {
        return Kind <= ikConstant && Func == 0 && Aggregate == agNone && !HasExpression();
    }

private:
    std::unique_ptr<TExprList> exprList_;
    std::unique_ptr<TExprList> repList_;
    TExprList* readList_ = nullptr;   // the list whose element is being read
};

// A group key: a field whose change of value ends the groups of its index and of the deeper ones.
class TGroupItem : public TCustomItem
{
public:
    explicit TGroupItem(TCollection* collection) : TCustomItem(collection) { Kind = ikQueryField; }

    int GroupIndex = 0;

    void Assign(const TCollectionItem& source) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteContentXml(QStringList& lines) const override;
};

QString AggregateName(int code);
int AggregateFromName(const QString& name);
