#include "shared/grids/LookupGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/InplaceEdit.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace {

// A second request while the last list shows is ignored; any failure forgets the list. True when a
// list dropped down.
bool showLookupList(QObject* sender, const TSelectedListEvent& selected, QPointer<TLookupList>& last,
                    const std::function<std::pair<QWidget*, TField*>()>& target, const QString& startText)
{
    if (last && last->isVisible())
        return false;
    try {
        if (!selected)
            return false;
        TLookupList* list = nullptr;
        selected(sender, list);
        last = list;
        if (!list)
            return false;
        const auto [edit, field] = target();
        list->DropDown(edit, field, startText);
        return true;
    } catch (...) {
        last = nullptr;
        return false;
    }
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}   // namespace

// ---- TLookupGrid ----

TLookupGrid::TLookupGrid(QWidget* owner) : TDBLocateGrid(owner) {}

bool TLookupGrid::ShowLookupList(const QString& startText)
{
    return showLookupList(this, OnSelectedList, lastList_, [this]() -> std::pair<QWidget*, TField*> {
        SetEditorMode(true);
        QWidget* editor = InplaceEditor();
        return {editor && editor->isVisible() ? editor : static_cast<QWidget*>(this), SelectedField()};
    }, startText);
}

void TLookupGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    const bool picks = !EditorMode() && ((ListOnEnter && isEnter(key)) ||
                                         (ListOnCtrlSpace && key == Qt::Key_Space && (shift & Qt::ControlModifier)));
    if (picks && ShowLookupList()) {
        key = 0;
        return;
    }
    TDBLocateGrid::KeyDown(key, shift);
}

// ---- TLookupEdit ----

TLookupEdit::TLookupEdit(QWidget* parent)
    : TDBEdit(parent), ROColor(QApplication::palette().color(QPalette::Midlight)),
      NormColor(QApplication::palette().color(QPalette::Base))
{
}

void TLookupEdit::ShowLookupList(const QString& startText)
{
    showLookupList(this, OnSelectedList, lastList_,
                   [this]() -> std::pair<QWidget*, TField*> { return {this, Field()}; }, startText);
}

void TLookupEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (isEnter(key)) {
        key = 0;
        ShowLookupList();
        return;
    }
    TDBEdit::KeyDown(key, shift);
}

bool TLookupEdit::untouchedDateMask() const
{
    const TField* field = Field();
    if (!field || (field->DataType() != ftDate && field->DataType() != ftTime && field->DataType() != ftDateTime))
        return false;
    const QString text = this->text().trimmed();
    return text.startsWith(QLatin1Char('.')) && text.endsWith(QLatin1Char('.'));
}

void TLookupEdit::ValidateEdit()
{
    if (!untouchedDateMask())
        TDBEdit::ValidateEdit();
}

void TLookupEdit::UpdateData()
{
    if (untouchedDateMask())
        Field()->Clear();
    else
        TDBEdit::UpdateData();
}

void TLookupEdit::Loaded()
{
    loaded_ = true;
    formColor_ = palette().color(QPalette::Base);
    applyEnabledColor();
    if (isReadOnly() && palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base))
        setBaseColor(QApplication::palette().color(QPalette::Button));
}

void TLookupEdit::applyEnabledColor()
{
    if (formColor_.isValid())
        setBaseColor(isEnabled() ? formColor_ : QApplication::palette().color(QPalette::Button));
}

void TLookupEdit::setBaseColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void TLookupEdit::changeEvent(QEvent* event)
{
    TDBEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyEnabledColor();
}

void TLookupEdit::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Loaded();
    TDBEdit::showEvent(event);
}

// ---- TLookupDBMemo ----

TLookupDBMemo::TLookupDBMemo(QWidget* parent) : TDBMemo(parent) {}

void TLookupDBMemo::ShowLookupList(const QString& startText)
{
    showLookupList(this, OnSelectedList, lastList_,
                   [this]() -> std::pair<QWidget*, TField*> { return {this, Field()}; }, startText);
}

void TLookupDBMemo::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (isEnter(key)) {
        key = 0;
        ShowLookupList();
        return;
    }
    TDBMemo::KeyDown(key, shift);
}
