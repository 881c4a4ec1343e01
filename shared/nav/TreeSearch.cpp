/*
 * Finds tree nodes by a piece of their text, one hit at a time. Start takes the text and rewinds,
 * Continue walks the nodes from the top and skips those up to the remembered position, and Reset
 * drops the text.
 */
#include "shared/nav/TreeSearch.h"

#include "platform/ui/MessageBoxes.h"

#include <QInputDialog>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

void TTreeSearch::Start(QTreeWidget* tree)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(tree, QStringLiteral("Поиск"), QStringLiteral("Что ищем?"),
                                                 QLineEdit::Normal, lastAsked_, &ok);
    if (!ok || answer.isEmpty())
        return;
    lastAsked_ = answer;
    text_ = answer.toUpper();
    position_ = -1;
    Continue(tree);
}

void TTreeSearch::Continue(QTreeWidget* tree)
{
    if (text_.isEmpty())
        return;
    int index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
        if (index <= position_ || !(*it)->text(0).toUpper().contains(text_))
            continue;
        position_ = index;
        // A hit may lie in a collapsed branch, so its ancestors are opened first.
        for (QTreeWidgetItem* above = (*it)->parent(); above; above = above->parent())
            above->setExpanded(true);
        (*it)->setExpanded(true);
        tree->setCurrentItem(*it);
        tree->scrollToItem(*it);
        return;
    }
    // Past the last node, further calls repeat the message until Start rewinds.
    position_ = index;
    ShowInformation(text_ + QStringLiteral(" не найдено!"), tree);
}

void TTreeSearch::Reset()
{
    text_.clear();
    position_ = -1;
}
