/*
 * Keeps ticks for enterprises as rows of a table named by the module and mirrors them on tree
 * nodes. The constructor checks the names against the database catalogue once, and the outcome
 * decides whether the other methods touch the table at all. Ticking inserts a row and unticking
 * deletes it, with where() and values() supplying the same key to reading and deleting. SetTicked
 * leaves the commit to its caller, while ToggleSubtree and TickNodes commit once after all their
 * nodes.
 */
#include "shared/nav/TickTable.h"

#include "shared/forms/CBTreeView.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidgetItem>
#include <vector>

namespace {

constexpr int TickedRole = Qt::UserRole + 96;

// A node without a TCBTreeNode behind it gives an empty code, which ToggleSubtree takes as nothing
// to store.
QString CodeOf(QTreeWidgetItem* node)
{
    const TCBTreeNode* entry = TCBTreeNode::From(node);
    return entry ? entry->Code : QString();
}

}   // namespace

TTickTable::TTickTable(TIBTransaction* transaction, const QString& table, const QString& tickField,
                       const QString& codeField, const QString& userField, const QString& user)
    : queries_(transaction), table_(table.trimmed().toUpper()), tickField_(tickField.trimmed().toUpper()),
      codeField_(codeField.trimmed().toUpper()), userField_(userField.trimmed().toUpper()), user_(user)
{
    // Without a user name the user column drops out of the catalogue check, the conditions and the
    // inserted row, so the ticks are keyed by code alone.
    if (user_.isEmpty())
        userField_.clear();
    const auto hasColumn = [this](const QString& column) {
        return queries_.QueryInt(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T "
                                                "and RDB$FIELD_NAME = :F"),
                                 0, {{QStringLiteral("T"), table_}, {QStringLiteral("F"), column}})
            > 0;
    };
    // The names are put into the SQL text in quotes, where case matters, hence the upper-casing
    // above and this check before use. The chain stops at the first failure, so columns are looked
    // up only for an existing table.
    usable_ = !table_.isEmpty()
        && queries_.QueryInt(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"), 0,
                             {{QStringLiteral("T"), table_}})
            > 0
        && hasColumn(tickField_) && hasColumn(codeField_) && (userField_.isEmpty() || hasColumn(userField_));
}

QString TTickTable::where() const
{
    // The leading blank lets the text be appended directly to a select or a delete. With KODP and
    // COMPUTER it reads: where "KODP" = :CODE and "COMPUTER" = :USR.
    QString text = QStringLiteral(" where \"%1\" = :CODE").arg(codeField_);
    if (!userField_.isEmpty())
        text += QStringLiteral(" and \"%1\" = :USR").arg(userField_);
    return text;
}

TBoundCondition::Values_t TTickTable::values(const QString& code) const
{
    // USR is passed even when where() has left it out, so binding has to accept a value without a
    // matching parameter.
    return {{QStringLiteral("CODE"), code}, {QStringLiteral("USR"), user_}};
}

bool TTickTable::IsTicked(const QString& code) const
{
    // One row is enough, so duplicates do not matter, and a row whose tick field reads as empty
    // text counts as unticked.
    return usable_
        && !queries_.QueryText(QStringLiteral("select first 1 \"%1\" from \"%2\"").arg(tickField_, table_) + where(),
                               values(code))
                .isEmpty();
}

void TTickTable::SetTicked(const QString& code, bool ticked)
{
    if (!usable_)
        return;
    queries_.EnsureStarted();
    TIBTransaction* transaction = queries_.Transaction();
    TIBSQL query(transaction->DefaultDatabase(), transaction);
    // Inserts without looking for an existing row, so callers ask IsTicked first to avoid a second
    // one. The delete needs no such check and removes all rows with this key.
    if (ticked) {
        QString columns = QStringLiteral("\"%1\", \"%2\"").arg(codeField_, tickField_);
        QString params = QStringLiteral(":CODE, 1");
        if (!userField_.isEmpty()) {
            columns += QStringLiteral(", \"%1\"").arg(userField_);
            params += QStringLiteral(", :USR");
        }
        query.SetSQL(QStringLiteral("insert into \"%1\" (%2) values (%3)").arg(table_, columns, params));
    } else {
        query.SetSQL(QStringLiteral("delete from \"%1\"").arg(table_) + where());
    }
    BindValues(query, values(code));
    query.ExecQuery();
}

void TTickTable::ToggleSubtree(QTreeWidgetItem* node)
{
    if (!usable_ || !node)
        return;
    // The clicked node alone decides the direction, before anything is written; mixed states below
    // it all end up the same.
    const bool tick = !IsTicked(CodeOf(node));
    std::vector<QTreeWidgetItem*> pending{node};
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        const QString code = CodeOf(item);
        if (!code.isEmpty() && (!tick || !IsTicked(code)))   // ticked rows below keep their row
            SetTicked(code, tick);
        show(item, tick);
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
    queries_.Transaction()->CommitRetaining();
}

void TTickTable::TickNodes(const std::vector<QTreeWidgetItem*>& nodes, bool ticked)
{
    if (!usable_)
        return;
    for (QTreeWidgetItem* node : nodes) {
        const QString code = CodeOf(node);
        // Writing only on a difference keeps an already ticked enterprise from getting a second
        // row.
        if (IsTicked(code) != ticked)
            SetTicked(code, ticked);
        show(node, ticked);
    }
    queries_.Transaction()->CommitRetaining();
}

void TTickTable::ShowTicks(QTreeWidgetItem* node) const
{
    // Reads the table once for each node, so the cost grows with the size of the subtree.
    show(node, IsTicked(CodeOf(node)));
    for (int i = 0; i < node->childCount(); ++i)
        ShowTicks(node->child(i));
}

// A node with nodes below keeps its folder; the others show whether they are ticked.
void TTickTable::show(QTreeWidgetItem* node, bool ticked) const
{
    // The state is stored on folders as well, although only childless nodes get the icon.
    node->setData(0, TickedRole, ticked);
    if (node->childCount() == 0)
        node->setIcon(0, QApplication::style()->standardIcon(ticked ? QStyle::SP_DialogApplyButton
                                                                    : QStyle::SP_DialogCancelButton));
}
