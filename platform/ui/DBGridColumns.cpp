/*
 * Keeps a data grid's column list and ties each column to its data set field. A column's setters,
 * all but the read-only one, report to the owning list, which hands the change to one callback:
 * Layout when the columns shown or their fields change, Attributes when only the look does. In the
 * grid model, Layout leads back into Update, which makes the default columns anew and looks up the
 * fields again.
 */
#include "platform/ui/DBGridColumns.h"

#include "platform/data/DataSet.h"

// ---- TColumn ----

void TColumn::SetFieldName(const QString& name)
{
    if (fieldName_ != name) {
        fieldName_ = name;
        owner_->changed(TDBGridColumns::Change::Layout);
    }
}

QString TColumn::Title() const
{
    if (titleSet_)
        return title_;
    return field_ ? field_->DisplayLabel() : fieldName_;
}

void TColumn::SetTitle(const QString& title)
{
    // No test for an equal text: the call also sets titleSet_, after which even an empty title
    // overrides the field's display label.
    title_ = title;
    titleSet_ = true;
    owner_->changed(TDBGridColumns::Change::Attributes);
}

void TColumn::SetWidth(int width)
{
    if (width_ != width) {
        width_ = width;
        owner_->changed(TDBGridColumns::Change::Attributes);
    }
}

void TColumn::SetVisible(bool visible)
{
    if (visible_ != visible) {
        visible_ = visible;
        owner_->changed(TDBGridColumns::Change::Layout);
    }
}

void TColumn::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
}

void TColumn::SetTitleAlignment(TAlignment alignment)
{
    if (titleAlignment_ != alignment) {
        titleAlignment_ = alignment;
        owner_->changed(TDBGridColumns::Change::Attributes);
    }
}

void TColumn::SetColor(const QColor& color)
{
    if (color_ != color) {
        color_ = color;
        owner_->changed(TDBGridColumns::Change::Attributes);
    }
}

TAlignment TColumn::Alignment() const
{
    return field_ ? field_->Alignment : taLeftJustify;
}

// ---- TDBGridColumns ----

TColumn* TDBGridColumns::Add(const QString& fieldName)
{
    // The first declared column destroys the default ones, so pointers to those end here. The flag
    // must be set before changed runs, or an Update started by the callback would clear the new
    // column again.
    if (!customized_) {
        list_.clear();
        customized_ = true;
    }
    list_.push_back(newColumn(fieldName));
    changed(Change::Layout);
    return list_.back().get();
}

void TDBGridColumns::Clear()
{
    list_.clear();
    customized_ = false;
    changed(Change::Layout);
}

void TDBGridColumns::Update(const TDataSet* dataSet)
{
    const bool open = dataSet && dataSet->Active();
    if (!customized_) {
        list_.clear();
        for (int i = 0; open && i < dataSet->FieldCount(); ++i) {
            const TField* field = dataSet->Fields()[i];
            if (field->Visible()) {
                list_.push_back(newColumn(field->FieldName));
            }
        }
    }
    for (const auto& column : list_)
        column->field_ = open && !column->fieldName_.isEmpty() ? dataSet->FindField(column->fieldName_) : nullptr;
}

void TDBGridColumns::ForgetFields()
{
    for (const auto& column : list_)
        column->field_ = nullptr;
}

std::unique_ptr<TColumn> TDBGridColumns::newColumn(const QString& fieldName)
{
    std::unique_ptr<TColumn> column = factory_ ? factory_(this) : std::make_unique<TColumn>(this);
    // Set directly, since SetFieldName would report a Layout change in the middle of Update.
    column->fieldName_ = fieldName;
    return column;
}

void TDBGridColumns::changed(Change change) const
{
    if (onChange_)
        onChange_(change);
}
