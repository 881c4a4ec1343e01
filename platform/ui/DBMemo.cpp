/*
 * Ties a plain text editor to one field through a field data link. A key that changes text first
 * asks the link for edit state; the change then marks the link Modified, and the link's update
 * callback writes the text to the field. New field data comes back through dataChanged.
 */
#include "platform/ui/DBMemo.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QKeyEvent>

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    link_.OnDataChange = [this] { dataChanged(); };
    link_.OnUpdateData = [this] { Field()->SetAsString(toPlainText()); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            link_.Modified = true;
    });
}

TDBMemo::~TDBMemo()
{
    // link_ is destroyed after this body; without callbacks it cannot call into a memo being torn
    // down.
    link_.OnDataChange = nullptr;
    link_.OnUpdateData = nullptr;
}

void TDBMemo::SetDataSource(TDataSource* source)
{
    link_.SetDataSource(source);
}

void TDBMemo::SetDataField(const QString& name)
{
    link_.SetFieldName(name);
}

void TDBMemo::UpdateRecord()
{
    link_.UpdateRecord();
}

void TDBMemo::KeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape && link_.Modified) {
        link_.Reset();
        key = 0;
    }
}

void TDBMemo::keyPressEvent(QKeyEvent* event)
{
    try {
        int key = event->key();
        KeyDown(key, event->modifiers());
        if (key == 0)
            return;
        // A refused edit drops the key, so the text does not drift from the field.
        if (changesText(event) && Field() && !link_.Edit())
            return;
        QPlainTextEdit::keyPressEvent(event);
    } catch (...) {
        ShowCurrentException(this);
    }
}

void TDBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    link_.FocusLeft(event, this);
}

// The same text stays as it is, so that the cursor keeps its place when typing starts the edit.
void TDBMemo::dataChanged()
{
    const QString text = Field() ? Field()->AsString() : QString();
    if (text == toPlainText())
        return;
    // setPlainText emits textChanged before it returns; the flag keeps that from marking the link
    // Modified.
    loading_ = true;
    setPlainText(text);
    loading_ = false;
}

bool TDBMemo::changesText(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    // Ctrl+C carries the character 0x03, below the space, and starts no edit; a typed letter does.
    const QString text = event->text();
    return !text.isEmpty() && text[0] >= QLatin1Char(' ') && text[0] != QChar(0x7f);
}
