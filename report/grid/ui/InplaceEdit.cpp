/*
 * Edits the current cell's text in a memo laid over the grid's viewport. UpdateContents loads
 * text, mask, limit and font from the grid, and each user edit goes back through PostEditorText. A
 * key press passes the grid twice, as a key code and then as a typed character, before the memo
 * may act on it.
 */
#include "report/grid/ui/InplaceEdit.h"

#include "report/grid/ui/CustomRepGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>

QChar TypedChar(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl without Alt is the one combination that gets past the inner test. Shift is not looked
    // at, so Ctrl+Shift+V gives 22 just as Ctrl+V does.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier))
            return {};
        if (event.key() == Qt::Key_V)
            return QChar(22);
        if (event.key() == Qt::Key_X)
            return QChar(24);
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            return QChar(10);   // the line feed that breaks the line
        return {};
    }
    const QString text = event.text();
    return text.isEmpty() ? QChar() : text.front();
}

TRepInplaceEdit::TRepInplaceEdit(TCustomRepGrid& grid) : TMaskMemo(grid.viewport()), grid_(grid)
{
    setObjectName(QStringLiteral("InplaceEdit"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setViewportMargins(2, 2, 2, 0);
    document()->setDocumentMargin(0);
    hide();
    // the cell holds what is typed at every moment
    connect(this, &TMaskMemo::textEdited, this, [this] { grid_.PostEditorText(); });
}

void TRepInplaceEdit::UpdateContents()
{
    const int col = grid_.CurrentCol;
    const int row = grid_.CurrentRow;
    // The old text goes first, so that the former cell's text does not meet the new mask. Further
    // down, a limit of 10 sets a maximum of 10, while -1 sets 0 and makes the editor read-only.
    SetValue(QString());
    SetEditMask(grid_.GetEditorMask(col, row));
    SetValue(grid_.GetEditorText(col, row));
    const int limit = grid_.GetEditorLimit();
    SetMaxLength(limit > 0 ? limit : 0);
    setReadOnly(limit == -1);
    setFont(grid_.GetCellFont(col, row).ToQFont());
}

void TRepInplaceEdit::CaretToEnd()
{
    moveCursor(QTextCursor::End);
}

void TRepInplaceEdit::TypeChar(QChar ch)
{
    // Going through keyPressEvent puts the character under the same grid checks as a real key.
    // Backspace needs its key code, because the edit control recognises it by that and not by its
    // text.
    QKeyEvent typed(QEvent::KeyPress, ch == QLatin1Char('\b') ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                    QString(ch));
    keyPressEvent(&typed);
}

void TRepInplaceEdit::MoveTo(const QRect& rect)
{
    if (rect.isEmpty()) {
        Hide();
        return;
    }
    setGeometry(rect);
    show();
    ensureCursorVisible();
    if (grid_.hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TRepInplaceEdit::Hide()
{
    if (isHidden())
        return;
    // the sheet takes the focus before the editor goes, so that it does not wander elsewhere
    if (hasFocus())
        grid_.setFocus(Qt::OtherFocusReason);
    hide();
}

TEditorCaret TRepInplaceEdit::Caret() const
{
    // With "abcdef", no mask, and "bc" selected from left to right, the result is {3, 1, 2, 6}:
    // caret, selection start, selection length, text length.
    const QTextCursor cursor = textCursor();
    const int length = cursor.selectionEnd() - cursor.selectionStart();
    return {cursor.position(), length > 0 ? cursor.selectionStart() : cursor.position(), length,
            static_cast<int>(TMaskMemo::Text().size())};
}

void TRepInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    const TEditorCaret caret = Caret();
    int key = event->key();
    switch (grid_.EditorKeyDown(key, event->modifiers(), caret)) {
    case ekGrid:
    case ekCleared: return;
    case ekCaretToEnd: CaretToEnd(); return;
    case ekEditor: break;
    }
    // Keys that type nothing, such as the arrows, skip the second grid check and go straight to
    // the memo.
    if (QChar ch = TypedChar(*event); !ch.isNull()) {
        switch (grid_.EditorKeyPress(ch, caret)) {
        case ecCleared: return;
        case ecBeep: QApplication::beep(); return;
        case ecSelectAll: selectAll(); return;
        case ecCaretToEnd: CaretToEnd(); return;
        case ecType: break;
        }
    }
    TMaskMemo::keyPressEvent(event);
}

void TRepInplaceEdit::keyReleaseEvent(QKeyEvent* event)
{
    // An ignored key event travels on to the parent widgets, so the grid sees the release as well.
    event->ignore();
}

void TRepInplaceEdit::mousePressEvent(QMouseEvent* event)
{
    const quint64 interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The first press of a double click may land on the grid and the second on the editor that has
    // just appeared. With an interval of 400, a grid press at 10000 and one here at 10250 count as
    // a double click. The >= test keeps the unsigned difference from wrapping.
    if (event->button() == Qt::LeftButton && LastGridClickTime != 0 && event->timestamp() >= LastGridClickTime &&
        event->timestamp() - LastGridClickTime < interval) {
        LastGridClickTime = 0;
        mouseDoubleClickEvent(event);
        return;
    }
    TMaskMemo::mousePressEvent(event);
}

void TRepInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (grid_.OnDblClick)
        grid_.OnDblClick();
    event->accept();
}

void TRepInplaceEdit::wheelEvent(QWheelEvent* event)
{
    grid_.WheelStep(event->angleDelta().y() < 0);
    event->accept();
}

void TRepInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    TMaskMemo::focusOutEvent(event);
    grid_.EditorLostFocus();
}

// A false result makes Qt deliver Tab to keyPressEvent, where the grid can act on it.
bool TRepInplaceEdit::focusNextPrevChild(bool next)
{
    // with tabs on, Tab moves between cells
    return (grid_.Options() & goTabs) ? false : TMaskMemo::focusNextPrevChild(next);
}
