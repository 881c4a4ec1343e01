/*
 * Builds data-bound grids and the boxes that frame them. NewOlderGrid makes a grid whose spare
 * width goes to its first column; CaptionedPanel and ColumnHeaderPanels take a grid or other
 * widget into a box of their own, so the caller places the returned box. The header panels sit in
 * no layout: an event filter on the grid's viewport computes their geometry from the current
 * column positions.
 */
#include "modules/methods/ui/OlderGrid.h"

#include "modules/methods/ui/SprKl.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBGridColumns.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ValueColumnWidth = 110;

// Places the header labels over their columns whenever the grid's viewport is painted, which
// follows every change of a column's width.
class THeaderPanelsHook final : public QObject
{
public:
    THeaderPanelsHook(TKVGrid* grid, QWidget* header, std::vector<std::pair<QLabel*, int>> panels, int first)
        : QObject(header), grid_(grid), header_(header), panels_(std::move(panels)), first_(first)
    {
        grid->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
            place();
        // False lets the viewport go on to handle the event itself.
        return false;
    }

private:
    void place()
    {
        // The viewport's left edge in the header's own coordinates. mapTo needs the header's
        // parent to be an ancestor of the viewport, which ColumnHeaderPanels ensures by moving the
        // grid into the same box.
        const int left = grid_->viewport()->mapTo(header_->parentWidget(), QPoint(0, 0)).x() - header_->x();
        int column = first_;
        // Panels take up columns in turn: with first 1 and spans 1 and 2, the first label covers
        // column 1 and the second columns 2 and 3.
        for (auto& [label, span] : panels_) {
            const int x = left + grid_->columnViewportPosition(column);
            int width = 0;
            for (int i = 0; i < span; ++i)
                width += grid_->columnWidth(column + i);
            const QRect place(x, 0, std::max(0, width), header_->height());
            // This runs on each paint, so a label is touched only when its place has changed.
            if (label->geometry() != place)
                label->setGeometry(place);
            column += span;
        }
    }

    TKVGrid* grid_;
    QWidget* header_;
    std::vector<std::pair<QLabel*, int>> panels_;
    int first_;
};

}   // namespace

TKVGrid* NewOlderGrid(QWidget* parent, const char* name, TDataSource* source,
                      const std::vector<std::pair<QString, QString>>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns) {
        TColumn* column = grid->Columns().Add(field);
        column->SetTitle(title);
        column->SetWidth(ValueColumnWidth);
    }
    OnResize(grid, [grid] {
        // The weights are rebuilt from the current column count at each resize, so columns added
        // later are included. A grid without columns has no first element to set.
        std::vector<int> weights(static_cast<size_t>(grid->Columns().Count()), 0);
        if (!weights.empty())
            weights[0] = 1;
        FitGridColumns(grid, weights);
    });
    return grid;
}

QWidget* CaptionedPanel(QWidget* parent, const QString& caption, QWidget* body)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box));
    body->setParent(box);
    layout->addWidget(body, 1);
    return box;
}

QWidget* ColumnHeaderPanels(QWidget* parent, TKVGrid* grid, const std::vector<std::pair<QString, int>>& panels, int first)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget(box);
    std::vector<std::pair<QLabel*, int>> labels;
    for (const auto& [caption, span] : panels) {
        auto* label = new QLabel(caption, header);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Raised);
        labels.emplace_back(label, span);
    }
    header->setFixedHeight(header->fontMetrics().height() + 8);
    layout->addWidget(header);
    grid->setParent(box);
    layout->addWidget(grid, 1);
    // The header is the hook's QObject parent and deletes it, so the pointer need not be kept.
    new THeaderPanelsHook(grid, header, std::move(labels), first);
    return box;
}

}   // namespace methodbook
