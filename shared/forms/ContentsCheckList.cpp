/*
 * Reacts to a changed line by reading the whole list into levels and ticks, letting
 * KeepLevelsConsistent adjust them, and writing the ticks back. The object is a child of the list
 * and is freed with it.
 */
#include "shared/forms/ContentsCheckList.h"

#include "shared/data/ContentsLevels.h"
#include "platform/text/TextRoutines.h"

#include <QListWidget>

TContentsCheckList::TContentsCheckList(QListWidget* list) : QObject(list), list_(list)
{
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!applying_)
            applyLevels(list_->row(item));
    });
}

void TContentsCheckList::applyLevels(int index)
{
    QList<TContentsLine> lines;
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        lines.append({CountLeadingBlanks(item->text()), item->checkState() == Qt::Checked});
    }
    KeepLevelsConsistent(lines, index);
    // Each tick written below emits itemChanged again; without the flag applyLevels would re-enter
    // itself halfway through.
    applying_ = true;
    for (int i = 0; i < lines.size(); ++i)
        list_->item(i)->setCheckState(lines[i].Checked ? Qt::Checked : Qt::Unchecked);
    applying_ = false;
}

void TContentsCheckList::SetChecked(int index, bool checked)
{
    // The flag stays off here, so the change signal runs applyLevels for this line.
    list_->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TContentsCheckList::SetAllChecked(bool checked)
{
    applying_ = true;
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    applying_ = false;
}
