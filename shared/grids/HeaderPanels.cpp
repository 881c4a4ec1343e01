#include "shared/grids/HeaderPanels.h"

#include "shared/grids/DBLocateGrid.h"
#include "shared/grids/FitGridColumns.h"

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

namespace {

constexpr const char* ColumnProperty = "headerColumn";

// The titles of the columns [From, To) in Into, Height high from Top: a column of a group goes into
// the group's panel under its caption, a group of the outer list holds the inner groups.
void AddHeaderRange(QWidget* into, const QStringList& titles, int from, int to, int top, int height, int rowHeight,
                    const std::vector<THeaderGroup>& groups, const std::vector<THeaderGroup>& outer, int& groupTag)
{
    for (int i = from; i < to;) {
        const auto startsAt = [i](const std::vector<THeaderGroup>& list) {
            return std::find_if(list.begin(), list.end(), [i](const THeaderGroup& g) { return g.First == i; });
        };
        const bool isOuter = startsAt(outer) != outer.end();
        const auto group = isOuter ? startsAt(outer) : startsAt(groups);
        if (group == (isOuter ? outer.end() : groups.end())) {
            NewHeaderLabel(into, titles.value(i), i)->setGeometry(0, top, 10, height);
            ++i;
            continue;
        }
        auto* box = new QWidget(into);
        SetControlTag(box, groupTag--);
        box->setGeometry(0, top, 20, height);
        NewHeaderLabel(box, group->Caption, IndicatorTag)->setGeometry(0, 0, 20, rowHeight);
        const int end = qMin(group->First + group->Count, int(titles.size()));
        // an outer group holds the inner groups, an inner group its columns' titles only
        AddHeaderRange(box, titles, group->First, end, rowHeight, height - rowHeight, rowHeight,
                       isOuter ? groups : std::vector<THeaderGroup>{}, {}, groupTag);
        i = qMax(end, i + 1);
    }
}

}   // namespace

QWidget* NewGroupedHeader(QWidget* parent, const QStringList& titles, const std::vector<THeaderGroup>& groups,
                          int rowHeight, const std::vector<THeaderGroup>& outer)
{
    auto* header = new QWidget(parent);
    const int levels = !outer.empty() ? 4 : groups.empty() ? 2 : 3;
    header->setFixedHeight(levels * rowHeight);
    NewHeaderLabel(header, QString(), IndicatorTag)->setGeometry(0, 0, 10, levels * rowHeight);
    int groupTag = -2;
    AddHeaderRange(header, titles, 0, int(titles.size()), 0, levels * rowHeight, rowHeight, groups, outer, groupTag);
    return header;
}

void LayOutGroupedHeader(QWidget* header, TDBLocateGrid* grid)
{
    AlignHeaderPanels(header, grid);
    for (QWidget* box : header->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(box))
            for (QLabel* caption : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (caption->y() == 0 && ControlTag(caption) == IndicatorTag)
                    caption->resize(box->width(), caption->height());
}

QList<QLabel*> GroupCaptionsOf(QWidget* header)
{
    QList<QLabel*> captions;
    for (QWidget* box : header->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(box))
            for (QLabel* caption : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (caption->y() == 0 && ControlTag(caption) == IndicatorTag) {
                    captions << caption;
                    break;
                }
    return captions;
}

QWidget* NewGroupedHeaderOver(TDBLocateGrid* grid, const std::vector<THeaderGroup>& groups, int stretched,
                              int minWidth, int rowHeight, const std::vector<THeaderGroup>& outer)
{
    QStringList titles;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        titles << grid->Columns()[i]->Title();
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    QWidget* header = NewGroupedHeader(grid->parentWidget(), titles, groups, rowHeight, outer);
    header->setObjectName(grid->objectName() + QStringLiteral("Header"));
    // the column each title stands for, kept while a hidden column's title leaves the layout
    for (QLabel* title : header->findChildren<QLabel*>())
        if (ControlTag(title) >= 0)
            title->setProperty(ColumnProperty, ControlTag(title));
    RefitOnResize(grid, [grid, header, stretched, minWidth] {
        if (stretched >= 0)
            FitColumnToGrid(grid, stretched, minWidth);
        LayOutGroupedHeader(header, grid);
    });
    return header;
}

void RefreshHeaderColumns(QWidget* header, TDBLocateGrid* grid)
{
    for (QLabel* title : header->findChildren<QLabel*>()) {
        const QVariant column = title->property(ColumnProperty);
        if (!column.isValid() || column.toInt() >= grid->Columns().Count())
            continue;
        const TColumn* shown = grid->Columns()[column.toInt()];
        title->setText(shown->Title());
        title->setVisible(shown->Visible());
        SetControlTag(title, shown->Visible() ? column.toInt() : IndicatorTag);
    }
    for (QWidget* group : header->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(group))
            continue;
        bool any = false;
        for (const QLabel* title : group->findChildren<QLabel*>())
            any = any || (title->property(ColumnProperty).isValid() && !title->isHidden());
        group->setVisible(any);
    }
    LayOutGroupedHeader(header, grid);
}
