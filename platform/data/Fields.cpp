/*
 * Looks up, adds and removes the fields a data set owns. Searches run through the list in order,
 * so the first match wins; FieldByName adds to FindField only the error raised on a miss. Add and
 * Remove leave the list alone unless the data set passes CheckInactive.
 */
#include "platform/data/Fields.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"

int TFields::IndexOf(const TField* field) const
{
    for (int i = 0; i < Count(); ++i)
        if (list_[i].get() == field)
            return i;
    return -1;
}

TField* TFields::FindField(const QString& name) const
{
    for (const auto& field : list_)
        if (field->FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

TField* TFields::FieldByName(const QString& name) const
{
    TField* field = FindField(name);
    if (!field)
        DatabaseError(QStringLiteral("Field '%1' not found").arg(name), dataSet_);
    return field;
}

TField* TFields::FieldByNumber(int fieldNo) const
{
    // A number below 1 finds nothing, even a field whose own number is 0.
    for (const auto& field : list_)
        if (fieldNo > 0 && field->fieldNo_ == fieldNo)
            return field.get();
    return nullptr;
}

TField* TFields::Add(std::unique_ptr<TField> field)
{
    dataSet_->CheckInactive();
    field->dataSet_ = dataSet_;
    list_.push_back(std::move(field));
    return list_.back().get();
}

void TFields::Remove(TField* field)
{
    dataSet_->CheckInactive();
    const int index = IndexOf(field);
    if (index >= 0)
        list_.erase(list_.begin() + index);
}

void TFields::Clear()
{
    list_.clear();
}
