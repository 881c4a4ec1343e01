#pragma once
// The tree view of the object-structure window: labels the user cannot edit, multiple selection
// with Ctrl and Shift when the window allows it, items addressed by their absolute index (their
// position in display order, expanded or not) and an image index per item.

#include <QIcon>
#include <QList>
#include <QTreeWidget>

class TkvTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TkvTreeView(QWidget* parent = nullptr);

    // Ctrl and Shift extend the selection while set; otherwise one item is selected at a time.
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void SetMultiSelect(bool multiSelect);

    // The pictures ImageIndex chooses from.
    QList<QIcon> Images;

    int Count() const;
    // The item at the position in display order; none outside the tree.
    QTreeWidgetItem* Item(int absoluteIndex) const;
    // The item's position in display order; -1 for none.
    int AbsoluteIndex(const QTreeWidgetItem* item) const;
    int Level(const QTreeWidgetItem* item) const;
    // A new item under Parent (a top item for none) at Position among its children (-1: last).
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int position = -1);
    void SetImageIndex(QTreeWidgetItem* item, int index);
    int ImageIndex(const QTreeWidgetItem* item) const;
    // The selected items in display order.
    QList<QTreeWidgetItem*> SelectedItems() const;
    // Selects the item alone and makes it current.
    void Select(QTreeWidgetItem* item);

private:
    static constexpr int ImageRole = Qt::UserRole + 96;
};
