#pragma once
// A query block: one step of a template's block scheme (a cell's expression, a nested report's
// program, a data set's query). It has a status, up to two outgoing links, a table and up to five
// item lists; it stores itself as XML and builds the SELECT text of data-set blocks.

#include "report/template/CustomItem.h"

#include <memory>
#include <vector>

// Block statuses.
enum : quint8 {
    bsValue = 0, bsIf, bsData, bsOper, bsExists, bsSelect, bsForSelect, bsUpdate, bsInsert, bsDelete,
    bsExecProc, bsCalcField, bsDocTable, bsCross, bsEnd, bsParams, bsIfParams, bsInParams, bsWhere,
    bsOrder, bsGroup, bsDocOpen, bsCauList, bsReport, bsMessage, bsButton, bsAccount
};
constexpr int BlockStatusCount = 27;

// The status's storage name (the XML attribute Status), its caption in the block scheme and its
// title in the builder; empty for a status that has none.
QString BlockStatusName(int status);
QString BlockCaption(int status);
QString BlockBuilderTitle(int status);
int BlockStatusFromName(const QString& name);   // -1 for an unknown name
bool HasWhereList(int status);
bool HasOrderList(int status);   // order and group lists
bool HasParamList(int status);

// Operators are shown in Russian and stored in English: the first AND, OR and NOT of a text.
QString TranslateLogicalWords(const QString& text);
QString UntranslateLogicalWords(const QString& text);
// Lets a comparison with an empty value also accept NULL: A.NAME='' becomes
// A.NAME='' or A.NAME is null (only the first such comparison).
QString AddNullAlternative(const QString& text);

class TCustomDestExpr : public TXMLStoredItem
{
public:
    explicit TCustomDestExpr(TCollection* collection);
    ~TCustomDestExpr() override;

    qint16 TrueDest = -1;     // the block reached by the true (or only) output; -1 the End
    qint16 FalseDest = -1;
    quint8 TrueSide = 0;      // 0 none, 1 left edge, 2 right edge, 3 bottom
    quint8 FalseSide = 0;
    qint16 TrueOffset = 0;
    qint16 FalseOffset = 0;
    qint32 TableID = 0;
    QString TableName;
    std::vector<TCustomItem*> HiddenItems;   // value items that are no output columns; not owned
    quint8 UsageFlags = 0;

    quint8 Status() const { return status_; }
    void SetStatus(int status);

    TCustomItemCollection* ValueList() const { return valueList_.get(); }
    // The lists as they are (none until made) and the Get* forms that make them on first call.
    TCustomItemCollection* WhereList() const { return whereList_.get(); }
    TCustomItemCollection* OrderList() const { return orderList_.get(); }
    TCustomItemCollection* GroupList() const { return groupList_.get(); }
    TCustomItemCollection* ParamList() const { return paramList_.get(); }
    TCustomItemCollection* GetWhereList();
    TCustomItemCollection* GetOrderList();
    TCustomItemCollection* GetGroupList();
    TCustomItemCollection* GetParamList();
    int GetValueCount() const;

    qint16 Dest(bool trueOutput) const { return trueOutput ? TrueDest : FalseDest; }
    void SetDest(bool trueOutput, qint16 dest) { (trueOutput ? TrueDest : FalseDest) = dest; }
    quint8 Side(bool trueOutput) const { return trueOutput ? TrueSide : FalseSide; }
    void SetSide(bool trueOutput, quint8 side) { (trueOutput ? TrueSide : FalseSide) = side; }
    qint16 Offset(bool trueOutput) const { return trueOutput ? TrueOffset : FalseOffset; }
    // Keeps the offset within 10..110 unless the link leaves at the bottom; returns the side.
    int SetLinkOffset(bool trueOutput, int offset);
    bool HasFalseOutput() const;

    virtual bool UsesName(const QString& name) const;
    void ReclassifyItems();
    quint8 CollectUsageFlags();

    QString BuildSqlText();
    QString BuildSelectText(const TCustomItemCollection* list);
    // With params, the values of the condition (constants, variables, fields of other data sets) are
    // parameters of the text and land in params; without, they are pasted as the template shows them.
    QString BuildWhereText(const TCustomItemCollection* list, TQueryParams* params = nullptr) const;
    QString BuildOrderText(const TCustomItemCollection* list) const;

    void Assign(const TCollectionItem& source) override;
    void WriteXml(QStringList& lines) const override;
    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    // The older stream form: BlockProp (eight whole numbers: status, the two destinations, sides
    // and offsets, and the table number, which is not taken), ExprColl, WhereColl, OrderColl,
    // GroupColl and ParamColl.
    bool ReadStreamedProperty(const TStreamProperty& property) override;

protected:
    // A list for the block: in the base a list of TCustomItem owned by the grid that owns the block.
    virtual std::unique_ptr<TCustomItemCollection> CreateItemCollection();

private:
    TCustomItemCollection* GetList(std::unique_ptr<TCustomItemCollection>& list);
    std::unique_ptr<TCustomItemCollection>* ListByElement(const QString& name);
    void ReadLink(const QString& name, const QString& text);

    quint8 status_ = bsValue;
    std::unique_ptr<TCustomItemCollection> valueList_;
    std::unique_ptr<TCustomItemCollection> whereList_;
    std::unique_ptr<TCustomItemCollection> orderList_;
    std::unique_ptr<TCustomItemCollection> groupList_;
    std::unique_ptr<TCustomItemCollection> paramList_;
    // reading state
    bool inTrueLink_ = false;
    bool inFalseLink_ = false;
    TCustomItemCollection* openList_ = nullptr;
};
