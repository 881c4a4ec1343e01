#pragma once
// A module's table of ticked enterprises (for instance KODP, FLAG, USERNAME): a row with the tick
// value 1 for an enterprise (and the user, when the table has a user column) means ticked. The
// table and column names come from the module and are used only after they were found in the
// database's catalogue; codes and the user name are bound as parameters.

#include "shared/nav/NavQueries.h"

#include <QString>
#include <vector>

class QTreeWidgetItem;

class TTickTable
{
public:
    TTickTable(TIBTransaction* transaction, const QString& table, const QString& tickField,
               const QString& codeField, const QString& userField, const QString& user);

    // The table and its columns exist; otherwise nothing is read or written.
    bool Usable() const { return usable_; }
    bool IsTicked(const QString& code) const;
    void SetTicked(const QString& code, bool ticked);
    // The double-click on an enterprise-tree node: a ticked node is unticked with everything below
    // it; an unticked one is ticked with every unticked node below it. Committed, keeping context.
    void ToggleSubtree(QTreeWidgetItem* node);
    // Ticks or unticks each of the nodes and shows it; committed, keeping context.
    void TickNodes(const std::vector<QTreeWidgetItem*>& nodes, bool ticked);
    // Shows the tick of every node of the tree on its icon.
    void ShowTicks(QTreeWidgetItem* node) const;

private:
    QString where() const;
    TBoundCondition::Values_t values(const QString& code) const;
    void show(QTreeWidgetItem* node, bool ticked) const;

    TNavQueries queries_;
    QString table_, tickField_, codeField_, userField_, user_;
    bool usable_ = false;
};
