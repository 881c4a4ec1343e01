#include "shared/forms/kvTreeView.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

TkvTreeView::TkvTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetMultiSelect(false);
}

void TkvTreeView::SetMultiSelect(bool multiSelect)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TkvTreeView::Count() const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<TkvTreeView*>(this)); *it; ++it)
        ++count;
    return count;
}

QTreeWidgetItem* TkvTreeView::Item(int absoluteIndex) const
{
    if (absoluteIndex < 0)
        return nullptr;
    QTreeWidgetItemIterator it(const_cast<TkvTreeView*>(this));
    for (int i = 0; *it && i < absoluteIndex; ++i)
        ++it;
    return *it;
}

int TkvTreeView::AbsoluteIndex(const QTreeWidgetItem* item) const
{
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<TkvTreeView*>(this)); *it; ++it, ++index)
        if (*it == item)
            return index;
    return -1;
}

int TkvTreeView::Level(const QTreeWidgetItem* item) const
{
    int level = 0;
    for (const QTreeWidgetItem* above = item ? item->parent() : nullptr; above; above = above->parent())
        ++level;
    return level;
}

QTreeWidgetItem* TkvTreeView::AddItem(QTreeWidgetItem* parent, const QString& text, int position)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    const int count = parent ? parent->childCount() : topLevelItemCount();
    const int at = position < 0 || position > count ? count : position;
    if (parent)
        parent->insertChild(at, item);
    else
        insertTopLevelItem(at, item);
    return item;
}

void TkvTreeView::SetImageIndex(QTreeWidgetItem* item, int index)
{
    item->setData(0, ImageRole, index);
    item->setIcon(0, index >= 0 && index < Images.size() ? Images[index] : QIcon());
}

int TkvTreeView::ImageIndex(const QTreeWidgetItem* item) const
{
    const QVariant index = item->data(0, ImageRole);
    return index.isValid() ? index.toInt() : -1;
}

QList<QTreeWidgetItem*> TkvTreeView::SelectedItems() const
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(const_cast<TkvTreeView*>(this), QTreeWidgetItemIterator::Selected); *it; ++it)
        items << *it;
    return items;
}

void TkvTreeView::Select(QTreeWidgetItem* item)
{
    clearSelection();
    if (!item)
        return;
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}
