#include "platform/ui/MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::SetEditMask(const QString& mask)
{
    const QString value = Value();
    editMask_ = mask;
    mask_ = TEditMask(mask);
    setMaxLength(IsMasked() ? mask_.Length() : 32767);
    SetValue(value);
}

QString TMaskEdit::Value() const
{
    return IsMasked() ? mask_.ValueText(text()) : text();
}

void TMaskEdit::SetValue(const QString& value)
{
    setText(TextOf(value));
    setModified(false);
}

void TMaskEdit::ValidateEdit()
{
    if (!IsMasked() || !isModified())
        return;
    const int position = mask_.FirstInvalid(text());
    if (position >= 0) {
        setCursorPosition(position);
        throw EDBEditError(QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
    }
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (!IsMasked() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        for (const QChar ch : QApplication::clipboard()->text())
            typeCharacter(ch);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        copy();
        erase(false);
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        erase(event->key() == Qt::Key_Backspace);
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0] >= QLatin1Char(' ') && typed[0] != QChar(0x7f) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeCharacter(typed[0]);
        return;
    }
    // Moving and selecting; an editing shortcut that would shorten the text is undone.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text().size() != before.size())
        setText(before);
}

int TMaskEdit::inputPosition(int from, int step) const
{
    for (int position = from; position >= 0 && position < mask_.Length(); position += step)
        if (!mask_.IsLiteral(position))
            return position;
    return -1;
}

// Overwrites the first input position at or after the cursor; typing the literal that stands
// there steps over it.
void TMaskEdit::typeCharacter(QChar ch)
{
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        blank(position, position + static_cast<int>(selectedText().size()));
    }
    QString current = text();
    if (mask_.IsLiteral(position) && current[position] == ch) {
        setCursorPosition(position + 1);
        return;
    }
    const int target = inputPosition(position, 1);
    if (target < 0 || !mask_.Accepts(target, ch))
        return;
    current[target] = ch;
    const int next = inputPosition(target + 1, 1);
    changeText(current, next < 0 ? mask_.Length() : next);
}

void TMaskEdit::blank(int from, int to)
{
    QString current = text();
    for (int position = from; position < to && position < current.size(); ++position)
        if (!mask_.IsLiteral(position))
            current[position] = mask_.BlankChar();
    changeText(current, from);
}

void TMaskEdit::erase(bool backward)
{
    if (hasSelectedText()) {
        const int start = selectionStart();
        blank(start, start + static_cast<int>(selectedText().size()));
        return;
    }
    const int cursor = cursorPosition();
    const int target = backward ? inputPosition(cursor - 1, -1) : inputPosition(cursor, 1);
    if (target < 0)
        return;
    QString current = text();
    current[target] = mask_.BlankChar();
    changeText(current, backward ? target : cursor);
}

void TMaskEdit::changeText(const QString& text, int cursor)
{
    if (text != this->text()) {
        setText(text);
        setModified(true);
        emit textEdited(text);
    }
    setCursorPosition(cursor);
}
