#include "platform/ui/MaskMemo.h"

#include <QKeyEvent>
#include <QMimeData>

#include <climits>

TMaskMemo::TMaskMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_)
            emit textEdited(Text());
    });
}

void TMaskMemo::SetEditMask(const QString& mask)
{
    const QString value = Value();
    mask_.SetEditMask(mask);
    SetValue(value);
}

void TMaskMemo::SetValue(const QString& value)
{
    setTextQuietly(mask_.TextOf(value));
    SetModified(false);
}

void TMaskMemo::SetCursorPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, static_cast<int>(Text().size())));
    setTextCursor(cursor);
}

void TMaskMemo::Deselect()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

int TMaskMemo::SelectionLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

int TMaskMemo::roomLeft() const
{
    return maxLength_ > 0 ? maxLength_ - static_cast<int>(Text().size()) + SelectionLength() : INT_MAX;
}

void TMaskMemo::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (IsMasked()) {
        if (mask_.HandleKey(*event, *this))
            return;
        // Moving and selecting; a key that would change the text's length (a line break) is undone.
        const QString before = Text();
        const int caret = CursorPosition();
        QPlainTextEdit::keyPressEvent(event);
        if (Text().size() != before.size()) {
            setTextQuietly(before);
            SetCursorPosition(caret);
        }
        return;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typing = lineBreak || (!event->text().isEmpty() && event->text()[0] >= QLatin1Char(' ') &&
                                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (typing && roomLeft() < 1)
        return;
    if (lineBreak)
        insertPlainText(QStringLiteral("\n"));   // a plain line break, with any modifier held
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TMaskMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    if (IsMasked()) {
        for (const QChar ch : source->text()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            mask_.HandleKey(key, *this);
        }
        return;
    }
    insertPlainText(source->text().left(qMax(0, roomLeft())));
}

void TMaskMemo::ReplaceEditedText(const QString& text)
{
    setTextQuietly(text);
    SetModified(true);
    emit textEdited(text);
}

void TMaskMemo::setTextQuietly(const QString& text)
{
    settingText_ = true;
    setPlainText(text);
    settingText_ = false;
}
