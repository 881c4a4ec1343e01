/*
 * Fills a pop-up list with coded entries, places it in its parent window and hands the picked code
 * back through OnChoose. Both openers store in back_ the widget to refocus and map their anchor
 * rectangle to parent coordinates before openAt builds the list. Taking and cancelling both end in
 * finish, and closing_ keeps a second exit from running once the first has begun.
 */
#include "modules/air/ui/VehicleChooser.h"

#include "shared/grids/DBLocateGrid.h"

#include <QKeyEvent>
#include <QScrollBar>

TVehicleChooser::TVehicleChooser(QWidget* window) : QListWidget(window)
{
    setObjectName(QStringLiteral("Chooser"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
    connect(this, &QListWidget::itemClicked, this, [this] { Take(); });
}

void TVehicleChooser::Open(TDBLocateGrid* grid, const QList<VehicleChoice>& choices, int currentCode, int visibleRows)
{
    back_ = grid;
    // The active record's index leaves out the title rows: with an offset of 1, active record 2 is
    // grid row 3.
    const int row = grid->TitleOffset() + grid->DataLink().ActiveRecord();
    const QRect cell = grid->GetCellRect(grid->Col(), row);
    openAt(QRect(grid->mapTo(parentWidget(), cell.topLeft()), cell.size()), choices, currentCode, visibleRows);
}

void TVehicleChooser::OpenUnder(QWidget* control, QWidget* back, const QList<VehicleChoice>& choices, int currentCode,
                                int visibleRows)
{
    back_ = back;
    openAt(QRect(control->mapTo(parentWidget(), QPoint(0, 0)), control->size()), choices, currentCode, visibleRows);
}

void TVehicleChooser::openAt(const QRect& cell, const QList<VehicleChoice>& choices, int currentCode, int visibleRows)
{
    clear();
    int current = 0;
    for (const VehicleChoice& choice : choices) {
        auto* item = new QListWidgetItem(choice.text, this);
        item->setData(Qt::UserRole, choice.code);
        // The item's constructor has already appended it, so its row is count() - 1. A code with
        // no match leaves the first entry current; with duplicates the last match wins.
        if (choice.code == currentCode)
            current = count() - 1;
    }
    setCurrentRow(current);

    int width = cell.width();
    for (int i = 0; i < count(); ++i)
        width = std::max(width, fontMetrics().horizontalAdvance(item(i)->text()) + 16);
    width += verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // Eight visible rows with three entries give a height of three. An empty list still gets one
    // row, sized by the font because sizeHintForRow is then -1.
    const int rows = std::max(1, std::min(visibleRows, count()));
    const int height = rows * std::max(sizeHintForRow(0), fontMetrics().height()) + 2 * frameWidth();
    setGeometry(cell.x(), cell.bottom() + 1, width, height);
    // Must be cleared on every opening, or Take and CloseUnchanged would ignore the list.
    closing_ = false;
    show();
    raise();
    setFocus();
}

void TVehicleChooser::Take()
{
    if (closing_ || !currentItem())
        return;
    const int code = currentItem()->data(Qt::UserRole).toInt();
    // The code is read and the list closed before the callback, so OnChoose runs with the focus
    // already handed back and may open the list again.
    finish();
    if (OnChoose)
        OnChoose(code);
}

void TVehicleChooser::CloseUnchanged()
{
    if (!closing_)
        finish();
}

void TVehicleChooser::finish()
{
    // Set before hide(), because hiding the focused list can itself bring a focus-out event and
    // with it CloseUnchanged.
    closing_ = true;
    hide();
    if (back_) {
        back_->setFocus();
        if (auto* grid = qobject_cast<TDBGrid*>(back_))
            grid->SetEditorMode(false);
    }
}

void TVehicleChooser::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Take(); return;
    case Qt::Key_Escape: CloseUnchanged(); return;
    default: QListWidget::keyPressEvent(event);
    }
}

void TVehicleChooser::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (isVisible())
        CloseUnchanged();
}
