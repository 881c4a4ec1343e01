#include "platform/ui/TypedChar.h"

#include "platform/data/Field.h"
#include "platform/text/Convert.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>

bool RefuseTypedChar(QLineEdit* edit, const TField* field, QChar ch)
{
    if (!field || field->IsValidChar(ch))
        return false;
    QString text = edit->text();
    if (edit->hasSelectedText())
        text.replace(edit->selectionStart(), edit->selectedText().size(), ch);
    else
        text.insert(edit->cursorPosition(), ch);
    const TValueKind kind =
        field->TypedChars == TField::TTypedChars::Integer ? TValueKind::Integer : TValueKind::Number;
    QApplication::beep();
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), NotAValueText(text, kind), edit);
    return true;
}
