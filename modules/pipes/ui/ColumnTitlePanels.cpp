/*
 * Replaces a grid's own title row with a strip of raised labels and keeps them lined up with the
 * columns. The constructor makes the labels and watches the grid's viewport; each resize of it
 * runs LayOut, which sizes the name column first and then places the labels from the resulting
 * widths.
 */
#include "modules/pipes/ui/ColumnTitlePanels.h"

#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

TColumnTitlePanels::TColumnTitlePanels(TKVGrid* grid, const QStringList& titles, int others, QWidget* parent)
    : QWidget(parent), grid_(grid), others_(others)
{
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    int height = 0;
    for (const QString& title : titles) {
        auto* panel = new QLabel(title, this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        height = std::max(height, panel->sizeHint().height());
        Panels.push_back(panel);
    }
    setFixedHeight(height);
    grid->viewport()->installEventFilter(this);
}

void TColumnTitlePanels::LayOut()
{
    TDBGridColumns& columns = grid_->Columns();
    if (columns.Count() < 2)
        return;
    // With a client width of 400, two others and column 1 at 80, the name column gets 224; it
    // never drops below 20.
    columns[0]->SetWidth(std::max(20, ClientWidthOf(grid_) - others_ * columns[1]->Width() - 16));
    int left = 0;
    for (std::size_t i = 0; i < Panels.size() && int(i) < columns.Count(); ++i) {
        const int width = columns[int(i)]->Width() + (i == 0 ? 14 : 0);
        Panels[i]->setGeometry(left, 0, width, height());
        left += width + 1;
    }
}

bool TColumnTitlePanels::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        LayOut();
    // The event is passed on, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
