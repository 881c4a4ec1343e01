#include "platform/ui/MaskEdit.h"

#include <QKeyEvent>

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::SetEditMask(const QString& mask)
{
    const QString value = Value();
    mask_.SetEditMask(mask);
    setMaxLength(IsMasked() ? mask_.Length() : maxTextLength_ > 0 ? maxTextLength_ : 32767);
    SetValue(value);
}

void TMaskEdit::SetMaxTextLength(int length)
{
    if (length == maxTextLength_)
        return;   // setting it again would lose the selection being typed over
    maxTextLength_ = length;
    if (!IsMasked())
        setMaxLength(length > 0 ? length : 32767);
}

QString TMaskEdit::Value() const
{
    return mask_.ValueOf(text());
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
        throw EDBEditError(QStringLiteral("Неверно введено значение. Нажмите Esc, чтобы отменить изменения"));
    }
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (!IsMasked() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (mask_.HandleKey(*event, *this))
        return;
    // Moving and selecting; an editing shortcut that would shorten the text is undone.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text().size() != before.size())
        setText(before);
}

void TMaskEdit::ReplaceEditedText(const QString& text)
{
    setText(text);
    setModified(true);
    emit textEdited(text);
}
