#include "platform/ui/MaskTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

void TMaskTyping::SetEditMask(const QString& mask)
{
    editMask_ = mask;
    mask_ = TEditMask(mask);
}

bool TMaskTyping::HandleKey(const QKeyEvent& event, IMaskedText& edit) const
{
    if (event.matches(QKeySequence::Paste)) {
        for (const QChar ch : QApplication::clipboard()->text())
            typeCharacter(ch, edit);
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        edit.CopySelection();
        erase(false, edit);
        return true;
    }
    if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))
        return true;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        erase(event.key() == Qt::Key_Backspace, edit);
        return true;
    }
    const QString typed = event.text();
    if (!typed.isEmpty() && typed[0] >= QLatin1Char(' ') && typed[0] != QChar(0x7f) &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeCharacter(typed[0], edit);
        return true;
    }
    return false;
}

int TMaskTyping::inputPosition(int from, int step) const
{
    for (int position = from; position >= 0 && position < mask_.Length(); position += step)
        if (!mask_.IsLiteral(position))
            return position;
    return -1;
}

bool TMaskTyping::isBlank(const QString& text) const
{
    for (int position = 0; position < text.size() && position < mask_.Length(); ++position)
        if (!mask_.IsLiteral(position) && text[position] != mask_.BlankChar())
            return false;
    return true;
}

// Overwrites the first input position at or after the cursor; typing the literal that stands
// there steps over it. A click into an empty edit leaves the caret past its blanks: typing there
// starts at the first position, as it would in an edit without a mask.
void TMaskTyping::typeCharacter(QChar ch, IMaskedText& edit) const
{
    int position = edit.CaretPosition();
    if (edit.SelectionLength() > 0) {
        position = edit.SelectionFrom();
        blank(position, position + edit.SelectionLength(), edit);
    }
    QString current = edit.CurrentText();
    if (mask_.IsLiteral(position) && position < current.size() && current[position] == ch) {
        edit.PlaceCaret(position + 1);
        return;
    }
    if (inputPosition(position, 1) < 0 && isBlank(current))
        position = 0;
    const int target = inputPosition(position, 1);
    if (target < 0 || target >= current.size() || !mask_.Accepts(target, ch))
        return;
    current[target] = ch;
    const int next = inputPosition(target + 1, 1);
    changeText(current, next < 0 ? mask_.Length() : next, edit);
}

void TMaskTyping::blank(int from, int to, IMaskedText& edit) const
{
    QString current = edit.CurrentText();
    for (int position = from; position < to && position < current.size(); ++position)
        if (!mask_.IsLiteral(position))
            current[position] = mask_.BlankChar();
    changeText(current, from, edit);
}

void TMaskTyping::erase(bool backward, IMaskedText& edit) const
{
    if (edit.SelectionLength() > 0) {
        const int start = edit.SelectionFrom();
        blank(start, start + edit.SelectionLength(), edit);
        return;
    }
    const int cursor = edit.CaretPosition();
    const int target = backward ? inputPosition(cursor - 1, -1) : inputPosition(cursor, 1);
    QString current = edit.CurrentText();
    if (target < 0 || target >= current.size())
        return;
    current[target] = mask_.BlankChar();
    changeText(current, backward ? target : cursor, edit);
}

void TMaskTyping::changeText(const QString& text, int cursor, IMaskedText& edit)
{
    if (text != edit.CurrentText())
        edit.ReplaceEditedText(text);
    edit.PlaceCaret(cursor);
}
