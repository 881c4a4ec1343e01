#include "shared/forms/CBTreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

TCBTreeNode::TCBTreeNode(QTreeWidget* tree) : QTreeWidgetItem(tree, NodeType) {}

TCBTreeNode::TCBTreeNode(QTreeWidgetItem* parent) : QTreeWidgetItem(parent, NodeType) {}

TCBTreeNode* TCBTreeNode::From(QTreeWidgetItem* item)
{
    return item && item->type() == NodeType ? static_cast<TCBTreeNode*>(item) : nullptr;
}

void TCBTreeNode::setStateFromCheck()
{
    switch (CheckType) {
    case 0:
        stateIndex_ = siNone;
        break;
    case 1:
        stateIndex_ = Checked ? siChecked : siUnchecked;
        break;
    case 2:
        stateIndex_ = Checked ? siRadioOn : siRadioOff;
        break;
    default:
        break;   // an unknown type keeps its picture
    }
    emitDataChanged();
}

void TCBTreeNode::SetChecked(bool checked)
{
    if (Checked == checked)
        return;
    Checked = checked;
    setStateFromCheck();
}

void TCBTreeNode::SetCheckType(int type)
{
    CheckType = std::uint8_t(type);
    setStateFromCheck();
}

void TCBTreeNode::SetImageIndexes(int index)
{
    if (CheckType != 0) {
        if (selectedIndex_ == 0 || selectedIndex_ == imageIndex_)
            selectedIndex_ = index;
    } else {
        selectedIndex_ = 0;
    }
    imageIndex_ = index;
    emitDataChanged();
}

int GetNodeImageIndex(const TCBTreeNode* node)
{
    return node->ImageIndex();
}

namespace {

// Draws a node as the tree view asks: state image, picture, then the text in the node's colours.
class TCBNodeDelegate : public QStyledItemDelegate
{
public:
    explicit TCBNodeDelegate(TCBTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTreeWidgetItem* item = tree_->itemFromIndex(index);
        QColor color = option.palette.color(QPalette::Text);
        QColor background = Qt::transparent;
        QFont font = option.font;
        tree_->NodeShowParams(item, color, background, font);
        const bool current = option.state & QStyle::State_Selected;

        QRect rect = option.rect;
        const TCBTreeNode* node = TCBTreeNode::From(item);
        if (node && node->StateIndex() != TCBTreeNode::siNone) {
            const QRect box(rect.left(), rect.top() + (rect.height() - 13) / 2, 13, 13);
            QStyleOptionButton button;
            button.rect = box;
            button.state = QStyle::State_Enabled | (node->Checked ? QStyle::State_On : QStyle::State_Off);
            const bool radio = node->StateIndex() >= TCBTreeNode::siRadioOff;
            tree_->style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                                          &button, painter, tree_);
            rect.setLeft(rect.left() + TCBTreeView::StateImageWidth);
        }
        const int image = tree_->ShownImageIndex(item);
        if (!tree_->Images.isEmpty() && image >= 0) {
            if (image < tree_->Images.size())
                tree_->Images[image].paint(painter, QRect(rect.left(), rect.top(), TCBTreeView::ImageWidth, rect.height()));
            rect.setLeft(rect.left() + TCBTreeView::ImageWidth);
        }
        painter->save();
        painter->setFont(font);
        const QRect text = painter->fontMetrics().boundingRect(item->text(0)).adjusted(-2, 0, 2, 0);
        const QRect textRect(rect.left(), rect.top(), text.width(), rect.height());
        if (current)
            painter->fillRect(textRect, option.palette.color(QPalette::Highlight));
        else if (background.alpha() > 0)
            painter->fillRect(textRect, background);
        painter->setPen(current ? option.palette.color(QPalette::HighlightedText) : color);
        painter->drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item->text(0));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += TCBTreeView::StateImageWidth + TCBTreeView::ImageWidth;
        size.setHeight(std::max(size.height(), 18));
        return size;
    }

private:
    TCBTreeView* tree_;
};

}   // namespace

TCBTreeView::TCBTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new TCBNodeDelegate(this));
    connect(this, &QTreeWidget::itemExpanded, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QTreeWidget::itemCollapsed, viewport(), qOverload<>(&QWidget::update));
}

void TCBTreeView::SetDefaultIcons(bool value)
{
    defaultIcons_ = value;
    viewport()->update();
}

TCBTreeNode* TCBTreeView::AddNode(QTreeWidgetItem* parent, const QString& text)
{
    auto* node = parent ? new TCBTreeNode(parent) : new TCBTreeNode(this);
    node->setText(0, text);
    return node;
}

void TCBTreeView::ToggleNode(TCBTreeNode* node)
{
    node->SetChecked(!node->IsChecked());
    if (OnNodeCheckedChange)
        OnNodeCheckedChange(this, node);
}

void TCBTreeView::SetCheckedCascade(TCBTreeNode* node, bool checked, int levels)
{
    if (!node || node->IsChecked() == checked)
        return;
    ToggleNode(node);
    if (levels <= 0 || CascadeStyle == csNone)
        return;
    const int next = CascadeStyle == csLastLevel ? levels - 1 : levels;
    for (int i = 0; i < node->childCount(); ++i)
        SetCheckedCascade(TCBTreeNode::From(node->child(i)), checked, next);
}

QTreeWidgetItem* TCBTreeView::ItemAt(int absoluteIndex) const
{
    int i = 0;
    for (QTreeWidgetItemIterator it(const_cast<TCBTreeView*>(this)); *it; ++it, ++i)
        if (i == absoluteIndex)
            return *it;
    return nullptr;
}

bool TCBTreeView::IsItemChecked(int index) const
{
    const TCBTreeNode* node = TCBTreeNode::From(ItemAt(index));
    return node && node->IsChecked();
}

void TCBTreeView::SetItemChecked(int index, bool checked)
{
    if (TCBTreeNode* node = TCBTreeNode::From(ItemAt(index)))
        node->SetChecked(checked);
}

int TCBTreeView::ShownImageIndex(QTreeWidgetItem* item) const
{
    const TCBTreeNode* node = TCBTreeNode::From(item);
    if (!defaultIcons_)
        return node ? node->ImageIndex() : -1;
    if (item->childCount() > 0)
        return item->isExpanded() ? ItemImageIndex.OpenFolderImageIndex : ItemImageIndex.CloseFolderImageIndex;
    if (!node || node->CheckType == 0 || CascadeStyle == csFull)
        return ItemImageIndex.LeafImageIndex;
    return -1;
}

void TCBTreeView::NodeShowParams(QTreeWidgetItem* item, QColor& color, QColor& background, QFont& font) const
{
    const TCBTreeNode* node = TCBTreeNode::From(item);
    bool dataExists = node && node->DataExists;
    if (OnNodeDataExists)
        OnNodeDataExists(item, dataExists);
    const bool selected = node && node->Selected;
    const bool marked = node && node->Marked;
    if (onSetNodeShowParams)
        onSetNodeShowParams(dataExists, selected, marked, color, background, font);
    else if (!dataExists)
        color = QColor(0x80, 0x80, 0x80);
}

QRect TCBTreeView::StateImageRect(QTreeWidgetItem* item) const
{
    const TCBTreeNode* node = TCBTreeNode::From(item);
    if (!node || node->StateIndex() == TCBTreeNode::siNone)
        return QRect();
    const QRect rect = visualItemRect(item);
    return QRect(rect.left(), rect.top(), StateImageWidth, rect.height());
}

void TCBTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (item && event->button() == Qt::LeftButton && StateImageRect(item).contains(event->position().toPoint())) {
        TCBTreeNode* node = TCBTreeNode::From(currentItem());
        if (node)
            SetCheckedCascade(node, !node->IsChecked(), CascadeLevels);
    }
}

void TCBTreeView::keyPressEvent(QKeyEvent* event)
{
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        if (TCBTreeNode* node = TCBTreeNode::From(currentItem()))
            ToggleNode(node);
}

QString NameFromNodeText(const QString& text)
{
    QString name = text;
    name.remove(QStringLiteral("(x)"));
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}
