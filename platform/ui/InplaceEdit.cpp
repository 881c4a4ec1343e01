#include "platform/ui/InplaceEdit.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/TypedChar.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

namespace {

constexpr int PickListRows = 7;   // rows a pick list shows before it scrolls

// The button's picture: a small down arrow, or three dots.
QIcon buttonIcon(TInplaceEdit::TEditButton button, const QColor& color)
{
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (button == TInplaceEdit::PickListButton) {
        painter.drawPolygon(QPolygon({QPoint(2, 4), QPoint(10, 4), QPoint(6, 8)}));
    } else {
        for (int x : {2, 5, 8})
            painter.drawRect(x, 8, 2, 2);
    }
    return QIcon(picture);
}

}   // namespace

TInplaceEdit::TInplaceEdit(TDBGrid* grid, QWidget* parent) : TMaskEdit(parent), grid_(grid)
{
    setObjectName(QStringLiteral("InplaceEditor"));
    setFrame(false);
    hide();
}

void TInplaceEdit::SetButton(TEditButton button)
{
    if (button == button_)
        return;
    CloseUp(false);
    delete buttonAction_;
    buttonAction_ = nullptr;
    button_ = button;
    if (button == NoButton)
        return;
    buttonAction_ = addAction(buttonIcon(button, palette().color(QPalette::ButtonText)), TrailingPosition);
    buttonAction_->setObjectName(QStringLiteral("EditButton"));
    connect(buttonAction_, &QAction::triggered, this, &TInplaceEdit::buttonPressed);
}

void TInplaceEdit::buttonPressed()
{
    try {
        if (pickList_ && pickList_->isVisible())
            CloseUp(false);
        else
            grid_->EditButtonClick();
    } catch (...) {
        ShowCurrentException(grid_);
    }
}

void TInplaceEdit::DropDown(const QStringList& values)
{
    if (!pickList_) {
        pickList_ = new QListWidget(this);
        pickList_->setObjectName(QStringLiteral("PickList"));
        pickList_->setWindowFlags(Qt::Popup);
        pickList_->installEventFilter(this);
        connect(pickList_, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
    }
    pickList_->clear();
    pickList_->addItems(values);
    const QList<QListWidgetItem*> current = pickList_->findItems(text(), Qt::MatchExactly);
    pickList_->setCurrentRow(current.isEmpty() ? 0 : pickList_->row(current.first()));
    const int rows = std::min<int>(static_cast<int>(values.size()), PickListRows);
    pickList_->setFixedSize(std::max(width(), 60), rows * pickList_->sizeHintForRow(0) + 2 * pickList_->frameWidth());
    pickList_->move(mapToGlobal(QPoint(0, height())));
    pickList_->show();
    pickList_->setFocus();
}

QListWidget* TInplaceEdit::PickList() const
{
    return pickList_;
}

void TInplaceEdit::CloseUp(bool accept)
{
    if (!pickList_ || !pickList_->isVisible())
        return;
    const QListWidgetItem* item = pickList_->currentItem();
    pickList_->hide();
    setFocus();
    if (!accept || !item)
        return;
    try {
        if (!grid_->CanEditModify())
            return;
        SetValue(item->text());
        grid_->DataLink().Modified = true;
        selectAll();
    } catch (...) {
        ShowCurrentException(grid_);
    }
}

// Keys of the open pick list: Enter takes the value, Escape closes it.
bool TInplaceEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pickList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            CloseUp(key != Qt::Key_Escape);
            return true;
        }
    }
    return TMaskEdit::eventFilter(watched, event);
}

// Tab moves between cells, not between controls.
bool TInplaceEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return TMaskEdit::event(event);
}

void TInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    try {
        handleKey(event);
    } catch (...) {
        ShowCurrentException(grid_);
        grid_->cursorMoved();
    }
}

void TInplaceEdit::handleKey(QKeyEvent* event)
{
    int key = event->key();
    Qt::KeyboardModifiers shift = event->modifiers();
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        shift |= Qt::ShiftModifier;
    }
    if (button_ == PickListButton && key == Qt::Key_Down && (shift & Qt::AltModifier)) {
        grid_->EditButtonClick();
        return;
    }
    if (button_ == EllipsisButton && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (shift & Qt::ControlModifier)) {
        grid_->EditButtonClick();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        grid_->KeyDown(key, shift);
        return;
    case Qt::Key_Tab:
        if (!(shift & Qt::AltModifier)) {
            grid_->KeyDown(key, shift);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (shift & Qt::ControlModifier) {
            grid_->KeyDown(key, shift);
            return;
        }
        if (!grid_->CanEditModify())
            return;
        break;
    default: break;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (grid_->CanEditModify())
            TMaskEdit::keyPressEvent(event);
        return;
    }
    QChar ch = TDBGrid::TypedCharacter(event);
    if (ch.isNull()) {
        TMaskEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = ch;
    grid_->KeyPress(ch);
    if (ch.isNull() || ch == QLatin1Char('\t') || ch == QLatin1Char('\x1b') || ch == QLatin1Char('\r'))
        return;
    const bool changesText = ch >= QLatin1Char(' ') || ch == QLatin1Char('\b');
    if (RefuseTypedChar(this, grid_->SelectedField(), ch) || (changesText && !grid_->CanEditModify()))
        return;
    if (ch == typed) {
        TMaskEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(ch));
    TMaskEdit::keyPressEvent(&changed);
}
