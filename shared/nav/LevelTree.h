#pragma once
// The tree of enterprise levels in the navigator's enterprise panel: an enterprise and every
// enterprise below it, or every enterprise of the region, as SPISOKLEVREG_NEW lists them. Each node
// carries its enterprise code and whether the module has data for it (grey without); leaves show
// the module's ticks. The tree view is not owned.

#include "shared/nav/NavQueries.h"

#include <QString>
#include <functional>

class QTreeWidgetItem;
class QWidget;
class TCBTreeView;
class TTickTable;

class TLevelTree
{
public:
    // The module's answer whether an enterprise has data for the region and year.
    using THasData = std::function<void(const QString& region, const QString& factory, const QString& year, bool& has)>;

    // What the tree lists: the root enterprise (empty: the region's whole hierarchy), the region
    // code (empty: every region), and a criteria condition on B0002 (" and ..." or empty) with
    // its parameter values.
    struct TSource
    {
        QString Root;
        QString Region;
        QString Year;
        QString Criteria;
        TBoundCondition::Values_t Values;
    };

    TLevelTree(TCBTreeView* tree, const TNavQueries& queries) : tree_(tree), queries_(queries) {}

    // Fills the tree and answers the node of startCode, else the first node (none for an empty
    // tree). With a handler and a root every enterprise is asked for its data; otherwise all count
    // as having data and the answer is not known yet.
    QTreeWidgetItem* Build(const TSource& source, const THasData& hasData, const TTickTable* ticks,
                           const QString& startCode);
    bool HasDataKnown() const { return hasDataKnown_; }
    // Ticks every unticked leaf with data; when there is none, unticks every ticked leaf with data.
    void MarkWithData(TTickTable& ticks);
    // Asks the module about every node behind a progress window that can stop it; nodes not asked
    // keep their state. The answer counts as known afterwards.
    void CheckData(const QString& region, const QString& year, const THasData& hasData, QWidget* owner);
    // The has-data state of the first node of the code; false when there is none.
    bool SetHasData(const QString& code, bool has);
    static QString CodeOf(QTreeWidgetItem* node);

private:
    TCBTreeView* tree_;
    const TNavQueries& queries_;
    bool hasDataKnown_ = false;
};
