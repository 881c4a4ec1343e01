#include "shared/grids/LookupList.h"

#include "shared/data/ObFunc.h"

#include "platform/data/DataSet.h"
#include "platform/text/StringList.h"
#include "platform/ui/InplaceEdit.h"

#include <QHeaderView>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int ListHeight = 400;
constexpr int ScreenMargin = 20;   // a list closer than this to the screen's bottom goes above

// The calling control is a line edit (a data-aware edit or a grid's cell editor) or a memo.
void setEditText(QWidget* edit, const QString& text)
{
    if (auto* masked = qobject_cast<TMaskEdit*>(edit))
        masked->SetValue(text);
    else if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(edit))
        memo->setPlainText(text);
}

void setEditModified(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setModified(true);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(edit))
        memo->document()->setModified(true);
}

}   // namespace

TLookupForm::TLookupForm(QWidget* parent) : QDialog(parent) {}

TLookupList::TLookupList(QWidget* owner) : TDBLocateGrid(owner) {}

TDataSet* TLookupList::targetDataSet() const
{
    return TargetSource ? TargetSource->DataSet() : nullptr;
}

void TLookupList::SetDisplayFields(const QString& names)
{
    TDataSet* list = DataLink().DataSet();
    if (names == displayFields_ || !list || !list->Active())
        return;
    displayFields_ = names;
    Columns().Clear();
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (list->FindField(name.trimmed()))
            Columns().Add(name.trimmed());
    }
}

void TLookupList::SetTitles(const QString& commaText)
{
    titles_ = commaText;
    if (commaText.isEmpty()) {
        for (int i = 0; i < Columns().Count(); ++i)
            Columns()[i]->SetTitle(QStringLiteral(" "));
        return;
    }
    TStringList items;
    items.SetCommaText(commaText);
    for (int i = 0; i < std::min(items.Count(), Columns().Count()); ++i) {
        Columns()[i]->SetTitle(items[i]);
        Columns()[i]->SetTitleAlignment(taCenter);
    }
}

// ---- opening ----

void TLookupList::DropDown(QWidget* edit, TField* field, const QString& startText)
{
    clear_ = false;
    edit_ = edit;
    displayField_ = field;
    if (!startText.trimmed().isEmpty()) {
        startText_ = startText;
    } else {
        startText_.clear();
        TDataSet* list = DataLink().Active() ? DataLink().DataSet() : nullptr;
        TField* targetField = TargetField();
        TField* sourceField = SourceField();
        if (list && targetField && sourceField)
            LocateByFieldText(list, sourceField, targetField->AsString(), true, false, true,
                              TLocateOptions(loCaseInsensitive) | loPartialKey);
    }
    showList();
}

// The pair splits at its first ",", or without one at its first ";".
std::pair<QString, QString> TLookupList::fieldNames() const
{
    int separator = FieldPair.indexOf(QLatin1Char(','));
    if (separator < 0)
        separator = FieldPair.indexOf(QLatin1Char(';'));
    if (separator < 0)
        return {FieldPair.trimmed(), QString()};
    return {FieldPair.left(separator).trimmed(), FieldPair.mid(separator + 1).trimmed()};
}

TField* TLookupList::TargetField() const
{
    TDataSet* target = targetDataSet();
    return target ? target->FindField(fieldNames().first) : nullptr;
}

TField* TLookupList::SourceField() const
{
    const QString source = fieldNames().second;
    TDataSet* list = DataLink().DataSet();
    return !source.isEmpty() && list ? list->FindField(source) : nullptr;
}

void TLookupList::showList()
{
    setVisible(true);
    StretchLastColumn();
    fitHeight();
    placeUnder(edit_ ? edit_.data() : parentWidget());
    if (!startText_.isEmpty())
        LocateText(startText_);
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->exec();
    setVisible(false);
}

void TLookupList::StretchLastColumn()
{
    int last = -1;
    int others = 0;
    for (int i = 0; i < Columns().Count(); ++i) {
        if (!Columns()[i]->Visible())
            continue;
        if (last >= 0)
            others += ColumnWidth(last);
        last = i;
    }
    if (last >= 0)
        Columns()[last]->SetWidth(std::max(1, viewport()->width() - others));
}

// 400 pixels, less when the rows take less than the grid has room for.
void TLookupList::fitHeight()
{
    QWidget* form = window();
    form->resize(form->width(), ListHeight);
    if (form->layout())
        form->layout()->activate();
    const int titles = TitleOffset() ? horizontalHeader()->sizeHint().height() : 0;
    const TDataSet* list = DataLink().Active() ? DataLink().DataSet() : nullptr;
    const int rows = titles + (list ? list->RecordCount() : 0) * verticalHeader()->defaultSectionSize();
    const int room = contentsRect().height();
    if (rows < room)
        form->resize(form->width(), ListHeight - (room - rows));
}

// Under the control; above it when it would come too near the screen's bottom; moved left when it
// would leave the screen on the right.
void TLookupList::placeUnder(const QWidget* control)
{
    QWidget* form = window();
    if (!control || control == form)
        return;
    const QRect screen = control->screen()->geometry();
    const QSize size = form->frameGeometry().size();
    QPoint at = control->mapToGlobal(QPoint(0, control->height()));
    if (at.y() + size.height() > screen.bottom() + 1 - ScreenMargin)
        at.setY(std::max(screen.top(), at.y() - control->height() - size.height()));
    if (at.x() + size.width() > screen.right() + 1)
        at.setX(screen.right() + 1 - size.width());
    form->move(at);
}

// ---- closing ----

void TLookupList::CloseUp(bool accept)
{
    if (accept) {
        takeValue();
        setEditModified(edit_);
    }
    setVisible(false);
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
    else
        window()->close();
}

// A failed write leaves the edited record as it was.
void TLookupList::takeValue()
{
    TDataSet* target = targetDataSet();
    TField* targetField = TargetField();
    TField* sourceField = SourceField();
    if (!isEnabled() || !targetField || !target)
        return;
    const bool wasEditing = target->State() == dsEdit || target->State() == dsInsert;
    try {
        target->Edit();
        if (clear_)
            targetField->Clear();
        else if (sourceField)
            targetField->SetAsString(sourceField->AsString());
        target->Post();
        if (!startText_.isEmpty() && displayField_)
            setEditText(edit_, displayField_->Text());
    } catch (...) {
        try {
            if (!wasEditing && target->State() == dsEdit)
                target->Cancel();
        } catch (...) {
        }
    }
}

void TLookupList::ClearValue()
{
    clear_ = true;
    setEditText(edit_, QString());
    if (TDataSet* target = targetDataSet()) {
        target->Edit();
        if (displayField_ && !displayField_->ReadOnly)
            displayField_->Clear();
        if (TField* targetField = TargetField())
            targetField->Clear();
        target->Post();
    }
    setEditModified(edit_);
    CloseUp(false);
}

// ---- keys and mouse ----

void TLookupList::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (ReadOnly && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const TDataSet* list = DataLink().DataSet();
        CloseUp(list && !list->IsEmpty());
        key = 0;
        return;
    }
    if (ReadOnly && key == Qt::Key_Escape) {
        CloseUp(false);
        key = 0;
        return;
    }
    TDBLocateGrid::KeyDown(key, shift);
}

void TLookupList::mousePressEvent(QMouseEvent* event)
{
    TDBLocateGrid::mousePressEvent(event);
    const TDataSet* list = DataLink().Active() ? DataLink().DataSet() : nullptr;
    if (event->button() == Qt::LeftButton && list && list->State() != dsEdit && list->State() != dsInsert)
        CloseUp(!list->IsEmpty());
    returnFocus();
}

// Back to the edit, or to the grid whose cell editor it is.
void TLookupList::returnFocus()
{
    QWidget* control = edit_;
    if (qobject_cast<TInplaceEdit*>(control)) {
        while (control && !qobject_cast<TDBGrid*>(control))
            control = control->parentWidget();
    }
    if (control)
        control->setFocus();
}
