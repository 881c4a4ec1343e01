#include "shared/grids/HeaderPanels.h"

#include "shared/grids/DBLocateGrid.h"

#include "platform/ui/ControlTag.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int IndicatorTag = -1;
constexpr int NoColumn = 99;

}   // namespace

int IndicatorWidthOf(const TDBLocateGrid* grid)
{
    return grid->IndicatorOffset() ? grid->IndicatorWidth() : 0;
}

int ClientWidthOf(const TDBLocateGrid* grid)
{
    return grid->viewport()->width() + IndicatorWidthOf(grid);
}

TPanels::TPanels(QWidget* control, TPanels* parent) : Control(control), Parent(parent)
{
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && ControlTag(widget) != IndicatorTag)
            Children.push_back(std::make_unique<TPanels>(widget, this));
    }
}

int TPanels::ColumnIndex() const
{
    const int tag = ControlTag(Control);
    if (tag >= 0)
        return tag;
    int index = NoColumn;
    for (const auto& child : Children)
        index = qMin(index, child->ColumnIndex());
    return index;
}

int TPanels::NodeWidth()
{
    if (ControlTag(Control) < 0) {
        int sum = 0;
        for (const auto& child : Children)
            sum += child->NodeWidth();
        Control->resize(sum, Control->height());
    }
    return Control->width();
}

void TPanels::LayOut(int left)
{
    std::vector<TPanels*> ordered;
    for (const auto& child : Children)
        ordered.push_back(child.get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TPanels* a, const TPanels* b) { return a->ColumnIndex() < b->ColumnIndex(); });
    for (TPanels* child : ordered) {
        if (ControlTag(child->Control) < 0)
            child->LayOut(0);
        child->Control->move(left, child->Control->y());
        left += child->NodeWidth();
    }
}

TPanels* TPanels::FindColumn(int index)
{
    for (const auto& child : Children) {
        if (ControlTag(child->Control) == index)
            return child.get();
        if (TPanels* found = child->FindColumn(index))
            return found;
    }
    return nullptr;
}

void AlignHeaderPanels(QWidget* container, TDBLocateGrid* grid)
{
    TPanels root(container, nullptr);
    QWidget* first = nullptr;
    for (QObject* child : container->children())
        if ((first = qobject_cast<QWidget*>(child)))
            break;
    // The indicator gets a filler of its own or widens the header of column 0; either way the
    // headers start where the grid's columns do.
    const int indicator = IndicatorWidthOf(grid) + 3;
    const bool filler = first && ControlTag(first) == IndicatorTag;
    if (filler)
        first->setGeometry(0, first->y(), indicator, first->height());
    const TDBGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (TPanels* node = root.FindColumn(i))
            node->Control->resize(grid->ColumnWidth(i) + 1 + (i == 0 && !filler ? indicator : 0),
                                  node->Control->height());
    root.LayOut(filler ? indicator : 0);
}

void FitColumnToGrid(TDBLocateGrid* grid, int columnIndex, int minWidth, QWidget* headerContainer)
{
    const TDBGridColumns& columns = grid->Columns();
    int width = ClientWidthOf(grid) - IndicatorWidthOf(grid) - 3 - 1;
    for (int i = 0; i < columns.Count(); ++i)
        if (i != columnIndex && columns[i]->Visible())
            width -= grid->ColumnWidth(i) + 1;
    columns[columnIndex]->SetWidth(qMax(width, minWidth));
    if (headerContainer)
        AlignHeaderPanels(headerContainer, grid);
}

void CenterFormulaLabel(QWidget* label)
{
    const QWidget* parent = label->parentWidget();
    label->move((parent->width() - label->width()) / 2, (parent->height() - label->height()) / 2);
}

QLabel* NewHeaderLabel(QWidget* parent, const QString& text, int tag)
{
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    SetControlTag(label, tag);
    return label;
}

QWidget* NewGroupedHeader(QWidget* parent, const QStringList& titles, const std::vector<THeaderGroup>& groups,
                          int rowHeight)
{
    auto* header = new QWidget(parent);
    const int levels = groups.empty() ? 2 : 3;
    header->setFixedHeight(levels * rowHeight);
    NewHeaderLabel(header, QString(), IndicatorTag)->setGeometry(0, 0, 10, levels * rowHeight);
    int groupTag = -2;
    for (int i = 0; i < titles.size();) {
        const auto group = std::find_if(groups.begin(), groups.end(), [i](const THeaderGroup& g) { return g.First == i; });
        if (group == groups.end()) {
            NewHeaderLabel(header, titles[i], i)->setGeometry(0, 0, 10, levels * rowHeight);
            ++i;
            continue;
        }
        auto* box = new QWidget(header);
        SetControlTag(box, groupTag--);
        box->setGeometry(0, 0, 20, levels * rowHeight);
        NewHeaderLabel(box, group->Caption, IndicatorTag)->setGeometry(0, 0, 20, rowHeight);
        for (int c = group->First; c < group->First + group->Count && c < titles.size(); ++c)
            NewHeaderLabel(box, titles[c], c)->setGeometry(0, rowHeight, 10, (levels - 1) * rowHeight);
        i = group->First + group->Count;
    }
    return header;
}

void LayOutGroupedHeader(QWidget* header, TDBLocateGrid* grid)
{
    AlignHeaderPanels(header, grid);
    for (QWidget* box : header->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        for (QLabel* caption : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption->y() == 0 && ControlTag(caption) == IndicatorTag)
                caption->resize(box->width(), caption->height());
}
