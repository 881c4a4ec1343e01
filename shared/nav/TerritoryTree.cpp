/*
 * Selects territories from KLOKATO by start code, by the codes an enterprise works under or by the
 * module's filter, and nests the rows into a tree widget. FillTerritoryTree first lets
 * EnterpriseTerritories collect the wanted codes, then turns them or one of the other sources into
 * a single condition. The rows arrive ordered by code, and each is placed one level below its
 * owner using the depths remembered so far. The tree and the list of codes grow together, since
 * each node stores its position in that list.
 */
#include "shared/nav/TerritoryTree.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/TreeNodes.h"

#include "platform/db/IBTransaction.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <array>
#include <vector>

namespace {

constexpr int TerritoryCodeLength = 11;

// A value whose name does not occur in the statement is skipped, so one list of values can serve
// differently built texts.
void Bind(TkvIBDataSet& rows, const TBoundCondition::Values_t& values)
{
    for (const auto& [name, value] : values)
        if (TParam* param = rows.Params().FindParam(name))
            param->SetAsString(value.toString());
}

// The enterprise's territories without trailing zeros, each preceded by the territories above it.
QStringList EnterpriseTerritories(const TNavQueries& queries, const QString& enterprise, const QString& significant,
                                  const QString& filter)
{
    // A start territory with significant digits takes precedence; the filter is consulted only
    // when there are none.
    TBoundCondition condition{QStringLiteral("b.OKCM starting with :P_OKATO"), {{QStringLiteral("P_OKATO"), significant}}};
    if (significant.isEmpty() && !filter.isEmpty())
        condition = CodeListCondition(QStringLiteral("b.OKCM"), filter, QStringLiteral("F"));
    TkvIBDataSet rows(queries.Transaction()->DefaultDatabase(), queries.Transaction());
    rows.SelectSQL().SetText(QStringLiteral("select distinct b.OKCM from SPISOKALLPRNAME(:P_KODP) a "
                                            "join B0002 b on b.KOD = a.KODP where (")
                             + condition.Text + QStringLiteral(")"));
    condition.Values.emplace_back(QStringLiteral("P_KODP"), enterprise);
    Bind(rows, condition.Values);
    queries.EnsureStarted();
    QStringList codes;
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        const QString code = CutRightZeros(rows.FieldByName(QStringLiteral("OKCM"))->AsString());
        // Only strictly shorter prefixes count as territories above: 46409 adds 46 here, while its
        // five digits are added below as the code itself. The contains checks keep a prefix shared
        // by several codes from being listed twice.
        for (const int length : {2, 5, 8})
            if (code.size() > length && !codes.contains(code.left(length)))
                codes << code.left(length);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

}   // namespace

void FillTerritoryTree(const TNavQueries& queries, QTreeWidget* tree, QStringList& codes, const QString& territory,
                       const QString& filter, const QString& enterprise)
{
    // Lives until the function returns, so neither clearing nor filling the tree reports a change
    // of the current node while codes and nodes are out of step.
    const QSignalBlocker detached(tree);
    tree->clear();
    codes.clear();
    const QString significant = CutRightZeros(territory);
    const QStringList collected = enterprise.isEmpty() ? QStringList()
                                                       : EnterpriseTerritories(queries, enterprise, significant, filter);
    // The first source that has something wins: the collected codes, then the start territory,
    // then the filter, and finally section 1 of the classifier.
    TBoundCondition condition;
    if (!collected.isEmpty()) {
        QStringList list;
        // The collected codes were cut, whereas a.KOD is compared at full length, so they are
        // padded again: 46409 becomes 46409000000.
        for (const QString& code : collected)
            list << code.leftJustified(TerritoryCodeLength, QLatin1Char('0'));
        condition = CodeListCondition(QStringLiteral("a.KOD"), list.join(QLatin1Char(';')) + QLatin1Char(';'),
                                      QStringLiteral("C"));
    } else if (!significant.isEmpty()) {
        condition = {QStringLiteral("a.KOD starting with :P_OKATO"), {{QStringLiteral("P_OKATO"), significant}}};
    } else if (!filter.isEmpty()) {
        condition = CodeListCondition(QStringLiteral("a.KOD"), filter, QStringLiteral("F"));
    } else {
        condition.Text = QStringLiteral("a.RAZDEL = 1");
    }
    TkvIBDataSet rows(queries.Transaction()->DefaultDatabase(), queries.Transaction());
    // Ordering by KOD puts an owner before its territories, 46000000000 before 46409000000. The
    // depth calculation below depends on that.
    rows.SelectSQL().SetText(
        QStringLiteral("select a.KOD, a.NAME, (select KOD from CUTRIGHT((select KOD from GETOWNEROKATO(a.KOD, a.RAZDEL)))) OWNER "
                       "from KLOKATO a where (")
        + condition.Text + QStringLiteral(") and right(a.NAME, 1) <> '/' order by a.KOD"));
    Bind(rows, condition.Values);
    queries.EnsureStarted();

    // The depth of the last territory of each significant length; a territory goes one below its owner.
    std::array<int, TerritoryCodeLength + 2> level;
    // With -1, a territory whose owner length has not been seen yet comes out at depth 0.
    level.fill(-1);
    std::vector<QTreeWidgetItem*> atDepth;
    const auto add = [&](int depth, const QString& name, const QString& code) {
        // Cuts the current branch back to the ancestors of the new node, so back() is its parent.
        // The depth must not exceed the size of atDepth, or the resize would append null parents.
        atDepth.resize(size_t(depth));
        auto* node = depth == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(atDepth.back());
        node->setText(0, name);
        node->setData(0, NodeStateIndexRole, int(codes.size()));
        codes << code;
        atDepth.push_back(node);
    };
    if (significant.size() < 2) {
        add(0, QStringLiteral("Российская Федерация"), QString());
        // Rows without an owner have owner length 0, so this puts them at depth 1, under the root.
        level[0] = 0;
    }
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        const QString code = rows.FieldByName(QStringLiteral("KOD"))->AsString();
        const QString name = rows.FieldByName(QStringLiteral("NAME"))->AsString().trimmed();
        const QString cut = CutRightZeros(code);
        // The length check also keeps cut.size() a valid index into level.
        if (name.isEmpty() || cut.size() > TerritoryCodeLength)
            continue;
        if (!collected.isEmpty() && !collected.contains(cut))
            continue;
        const int ownerLength = int(rows.FieldByName(QStringLiteral("OWNER"))->AsString().size());
        // Entries of level left from an earlier branch are not reset, so the depth is capped by
        // the length of the current branch. If the last five-digit territory stood at depth 1 and
        // a new top node has just been added, an owner length of 5 gives 2, which the cap lowers
        // to 1.
        const int depth = std::min(level[size_t(std::min(ownerLength, TerritoryCodeLength))] + 1, int(atDepth.size()));
        level[size_t(cut.size())] = depth;
        add(depth, name, code);
    }
}
