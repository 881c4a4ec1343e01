#include "platform/ui/DBEdit.h"

#include "platform/data/DataSet.h"
#include "platform/data/FieldValue.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/TypedChar.h"

#include <QKeyEvent>

TDBEdit::TDBEdit(QWidget* parent) : TMaskEdit(parent)
{
    link_.OnDataChange = [this] { dataChanged(); };
    link_.OnUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] { link_.Modified = true; });
}

TDBEdit::~TDBEdit()
{
    link_.OnDataChange = nullptr;
    link_.OnUpdateData = nullptr;
}

void TDBEdit::SetDataSource(TDataSource* source)
{
    link_.SetDataSource(source);
}

void TDBEdit::SetDataField(const QString& name)
{
    link_.SetFieldName(name);
}

void TDBEdit::UpdateRecord()
{
    link_.UpdateRecord();
}

void TDBEdit::KeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape && link_.Modified) {
        link_.Reset();
        selectAll();
        key = 0;
    }
}

void TDBEdit::KeyPress(QChar&) {}

// A key that would change the text first puts the data set into edit state; an edit that cannot
// be edited keeps its text.
void TDBEdit::keyPressEvent(QKeyEvent* event)
{
    try {
        int key = event->key();
        KeyDown(key, event->modifiers());
        if (key == 0)
            return;
        QChar ch = TDBGrid::TypedCharacter(event);
        if (!ch.isNull()) {
            KeyPress(ch);
            if (ch.isNull() || RefuseTypedChar(this, Field(), ch))
                return;
        }
        if (changesText(event) && Field() && !link_.Edit())
            return;
        if (!ch.isNull() && event->text() != QString(ch)) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(ch));
            TMaskEdit::keyPressEvent(&replaced);
        } else {
            TMaskEdit::keyPressEvent(event);
        }
    } catch (...) {
        ShowCurrentException(this);
    }
}

void TDBEdit::focusOutEvent(QFocusEvent* event)
{
    TMaskEdit::focusOutEvent(event);
    link_.FocusLeft(event, this);
}

// The same text stays as it is, so that the cursor keeps its place when typing starts the edit.
void TDBEdit::dataChanged()
{
    TField* field = Field();
    const QString mask = field ? field->EditMask : QString();
    SetMaxTextLength(field && IsStringFieldType(field->DataType()) ? field->Size : 0);
    if (mask != EditMask())
        SetEditMask(mask);
    // A memo's Text is its "(Memo)" label: the edit shows and takes the text itself.
    const QString value = !field ? QString() : field->DataType() == ftMemo ? field->AsString() : field->Text();
    if (text() == TextOf(value))
        setModified(false);
    else
        SetValue(value);
}

void TDBEdit::UpdateData()
{
    ValidateEdit();
    if (Field()->DataType() == ftMemo)
        Field()->SetAsString(Value());
    else
        Field()->SetText(Value());
}

bool TDBEdit::changesText(const QKeyEvent* event) const
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text[0] >= QLatin1Char(' ') && text[0] != QChar(0x7f);
}
