/*
 * Turns the outline text of a register row into tree nodes: the count of leading tabs is a line's
 * depth, and a stack holding the last node of each depth supplies the parent.
 */
#include "modules/pipes/ui/StructureTree.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipelineTree.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace pipes {

void LoadPipelineStructureTree(QTreeWidget* tree, const QString& id)
{
    if (!DM || id.isEmpty())
        return;
    const QStringList lines = PipelineStructureLines(id);
    tree->setUpdatesEnabled(false);
    tree->clear();
    std::vector<QTreeWidgetItem*> path;   // the last node of each depth
    for (const QString& line : lines) {
        int depth = 0;
        while (depth < line.size() && line[depth] == QLatin1Char('\t'))
            ++depth;
        const QString text = line.mid(depth);
        // Entries at this depth or deeper go, which leaves the parent on top: after depths 0, 1, 2
        // a line of depth 1 keeps one entry and hangs under the first node.
        while (int(path.size()) > depth)
            path.pop_back();
        auto* node = path.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(path.back());
        node->setText(0, text);
        path.push_back(node);
    }
    const QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon leaf = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // Icons wait until here because a node's child count is final once the whole outline is read.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        (*it)->setIcon(0, (*it)->childCount() > 0 ? folder : leaf);
    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        tree->setCurrentItem(first);
        first->setExpanded(true);
    }
    tree->setUpdatesEnabled(true);
}

}   // namespace pipes
