#include "platform/ui/InplaceEdit.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBoxes.h"

#include <QKeyEvent>

TInplaceEdit::TInplaceEdit(TDBGrid* grid, QWidget* parent) : TMaskEdit(parent), grid_(grid)
{
    setObjectName(QStringLiteral("InplaceEditor"));
    setFrame(false);
    hide();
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
    if (changesText && !grid_->CanEditModify())
        return;
    if (ch == typed) {
        TMaskEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(ch));
    TMaskEdit::keyPressEvent(&changed);
}
