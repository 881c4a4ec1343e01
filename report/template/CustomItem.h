#pragma once
// Expression items of a template: one operand (a constant, a variable, a data-set field, an object
// property, a total), optionally wrapped in a cell function with parameters, and the item lists that
// resolve names and values through the template grid that owns them.

#include "report/template/XMLStoredItem.h"

#include <QString>
#include <memory>
#include <vector>

class IRepField;   // a data-set field of the report engine
class TCustomItemCollection;

// Values that a query text refers to as :NAME parameters, in the order of their marks.
struct TQueryParam
{
    QString Name;
    QString Value;
};
using TQueryParams = std::vector<TQueryParam>;

// The template grid that owns item lists: it keeps the report variables and finds data-set fields.
class IDocFormOwner
{
public:
    virtual QString GetVarText(int code) = 0;
    virtual void SetVarText(int code, const QString& text) = 0;
    // The code of a variable (-1 when unknown); objectKind receives the variable's object kind.
    virtual int GetVarCode(const QString& name, qint16& objectKind) = 0;
    virtual IRepField* FindField(const QString& name, int tableId) = 0;

protected:
    ~IDocFormOwner() = default;
};

// Item kinds.
enum : quint8 {
    ikNone = 0, ikConstant = 1, ikObject = 2, ikDocField = 3, ikObjectProperty = 4, ikVariable = 5,
    ikQueryField = 6, ikTotal = 7, ikAccount = 8, ikTableColumn = 9, ikSqlQuery = 10, ikParameter = 11,
    ikField = 12, ikCrossField = 13, ikChart = 14
};
constexpr int ItemKindCount = 15;
// The name the builder and the status bar show for a kind (empty for a constant or an unknown kind).
QString ItemKindName(int kind);

// Usage flags: the error bits the checks set.
enum : quint8 {
    ufFieldNotFound = 0x01, ufTableNotFound = 0x02, ufNoType = 0x04, ufExprError = 0x08,
    ufListExprError = 0x10, ufVarNotFound = 0x20, ufPropertyNotFound = 0x40, ufObjectNotFound = 0x80
};

class TCustomItem : public TXMLStoredItem
{
public:
    explicit TCustomItem(TCollection* collection);
    ~TCustomItem() override;

    QString Label;
    int Id = -1;              // variable code (10000 + line of the variable list) or field/object ID
    int TableID = 0;
    QString FieldName;
    quint8 Kind = ikNone;
    QString Text;
    qint16 Obj = 10;          // object kind; its tens are the value kind
    quint8 Func = 0;          // cell-function code, 0 none
    quint8 UsageFlags = 0;

    TCustomItemCollection* Params() const { return params_.get(); }
    // The list the item belongs to, when it is an item list.
    TCustomItemCollection* ItemCollection() const;

    void Assign(const TCollectionItem& source) override;
    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteXml(QStringList& lines) const override;
    void WriteContentXml(QStringList& lines) const override;
    bool IsEmptyValue() const override;
    // The older stream form: Label, Id, TableID, FieldName, Kind, Text, Obj, Func and Params.
    bool ReadStreamedProperty(const TStreamProperty& property) override;

    IRepField* GetField();
    virtual QString GetValueText() const { return {}; }
    // The text, or the function's name with the text and the parameters: Округлить(X,2).
    virtual QString GetDisplayText() const;
    // The parameter list, made when there is none.
    virtual TCustomItemCollection* CreateParams();
    virtual void DesignCheck() {}
    virtual void RunCheck() {}
    virtual QString GetOperator() const { return {}; }
    // False for an assignment target (an operator beginning with "=").
    virtual bool IsValuePart() const;
    // The item as a query field, and as a query expression.
    virtual QString GetSelectText() const { return FieldName; }
    virtual QString GetExprText() const { return GetValueText(); }
    // The item inside a query text: what is not the template's own text travels as a parameter there.
    virtual QString GetQueryText() const { return GetExprText(); }
    // The item inside a query text that runs on data: its value is added to params and the text
    // names it as a parameter, so no value ever becomes statement text.
    virtual QString GetQueryParamText(TQueryParams& params) const;
    virtual IRepField* ResolveField();
    virtual bool IsEmpty() const;
    // name is upper case.
    virtual bool UsesName(const QString& name) const;

    QString GetParamsText() const;
    int ResolveId();
    void Classify();
    // Raises Exception "Неопределена переменная - <text>" when the grid fails.
    QString GetValue();
    void SetValue(const QString& text);
    int GetResultKind() const;
    quint8 CollectUsageFlags();
    QString UsageFlagsText() const;

protected:
    // For descendants whose parameters are a list of their own kind.
    void SetParams(std::unique_ptr<TCustomItemCollection> params);

private:
    void ReadProp(const IAttributeList& attributes);

    IRepField* field_ = nullptr;   // cached; belongs to its data set
    std::unique_ptr<TCustomItemCollection> params_;
    bool inParams_ = false;
};

class TDocFormCollection : public TCollection
{
public:
    TDocFormCollection(IDocFormOwner* owner, TItemFactory factory)
        : TCollection(std::move(factory)), owner_(owner) {}

    IDocFormOwner* GetCollectionReport() const { return owner_; }
    virtual IRepField* FindField(const QString& name, int tableId);

private:
    IDocFormOwner* owner_;
};

class TCustomItemCollection : public TDocFormCollection
{
public:
    // A list of TCustomItem.
    explicit TCustomItemCollection(IDocFormOwner* owner);
    TCustomItemCollection(IDocFormOwner* owner, TItemFactory factory)
        : TDocFormCollection(owner, std::move(factory)) {}

    quint8 UsageFlags = 0;

    virtual void Execute() {}
    virtual bool EvaluateCondition() { return true; }
    virtual QString GetItemValue(int code);
    virtual void SetItemValue(int code, const QString& text);
    // The code of a variable name (-1 when unknown); objectKind receives its object kind.
    virtual int FindVariable(const QString& name, qint16& objectKind);
    virtual bool UsesName(const QString& name) const;
    virtual quint8 CollectUsageFlags();
};

// The owner of the list an item of a collection belongs to, when that is an item list.
IDocFormOwner* CollectionOwner(const TCollection* collection);
