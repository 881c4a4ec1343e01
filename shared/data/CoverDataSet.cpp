/*
 * Wraps a data set so that the report engine can walk its rows, read fields as text and follow
 * master-detail links. AddDetail ties two covers together from both sides. When a master moves
 * with Next or is reopened, it asks each detail through UpdateParams whether its parameters
 * changed, and calls Reopen on those that did, which passes the change down to their own details.
 * UpdateParams only alters the list in params_; writeParams then carries it into the data set, so
 * it has to come second.
 */
#include "shared/data/CoverDataSet.h"

#include "shared/data/DataSetParams.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace {

// GetFieldText and NextDiffers both take their text from here, so a text obtained from one can be
// compared by the other.
QString FieldText(const TField* field)
{
    return field->IsBlob() ? field->AsString() : field->Text();
}

}   // namespace

// ---- TCoverField ----

TCoverField::TCoverField(TDataSet* dataSet, const QString& fieldName, int dataSetID)
    : dataSet_(dataSet), fieldName_(fieldName), dataSetID_(dataSetID)
{
}

const TField* TCoverField::field() const
{
    return dataSet_->FindField(fieldName_);
}

QString TCoverField::GetFieldText()
{
    const TField* current = field();
    return current ? FieldText(current) : QString();
}

int TCoverField::CopyFieldText(QString& text)
{
    text = GetFieldText();
    return static_cast<int>(text.size());
}

QString TCoverField::GetFieldLabel()
{
    const TField* current = field();
    return current ? current->DisplayLabel() : fieldName_;
}

int TCoverField::GetDataSetNumber()
{
    return dataSetID_;
}

QString TCoverField::GetFieldName()
{
    return fieldName_;
}

// ---- TCoverDataSet ----

TCoverDataSet::TCoverDataSet(TDataSet* DataSet, int ID, bool OwnsDataSet)
    : dataSet_(DataSet), id_(ID), ownsDataSet_(OwnsDataSet)
{
}

TCoverDataSet::~TCoverDataSet()
{
    // The field objects still hold this pointer, but their destruction does not use it. Details
    // are not owned and are left alone.
    if (ownsDataSet_)
        delete dataSet_;
}

QString TCoverDataSet::GetValue(const QString& fieldName)
{
    IRepField* field = FieldByName(fieldName);
    return field ? field->GetFieldText() : QString();
}

QString TCoverDataSet::GetLabel(const QString& fieldName)
{
    IRepField* field = FieldByName(fieldName);
    return field ? field->GetFieldLabel() : fieldName;
}

qintptr TCoverDataSet::GetHandle()
{
    return 0;
}

int TCoverDataSet::GetID()
{
    return id_;
}

void TCoverDataSet::SetID(int id)
{
    // Field objects copy the ID when FieldByName creates them, so a new ID reaches only fields
    // first asked for afterwards.
    id_ = id;
}

void TCoverDataSet::AddDetail(IRepDataSet* detail)
{
    details_.push_back(detail);
    detail->SetMaster(this);
}

void TCoverDataSet::Reopen()
{
    // The values must be in the data set before its select runs again.
    writeParams();
    if (dataSet_->Active()) {
        if (auto* params = dynamic_cast<IDataSetParams*>(dataSet_)) {
            params->ReQuery();
        } else {
            dataSet_->Close();
            dataSet_->Open();
        }
    } else {
        dataSet_->Open();
    }
    refreshDetails();
}

void TCoverDataSet::SetMaster(IRepDataSet* master)
{
    master_ = master;
}

bool TCoverDataSet::Next()
{
    dataSet_->Next();
    // At the end there is no new row to follow, so the details keep their rows. The result is true
    // when the end is reached, not when a row was found.
    if (!dataSet_->Eof())
        refreshDetails();
    return dataSet_->Eof();
}

void TCoverDataSet::Open()
{
    if (UpdateParams())
        writeParams();
    dataSet_->Open();
}

bool TCoverDataSet::Eof()
{
    return dataSet_->Eof();
}

void TCoverDataSet::First()
{
    dataSet_->First();
}

// Field names of the database are upper case, report templates write them as they like.
IRepField* TCoverDataSet::FieldByName(const QString& fieldName)
{
    for (const auto& field : fields_)
        if (field->GetFieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field.get();
    TField* field = dataSet_->FindField(fieldName);
    if (!field)
        return nullptr;
    // Stores the data set's own spelling, so a later request in another letter case finds this
    // object. The unique pointer keeps the returned address valid while the vector grows.
    fields_.push_back(std::make_unique<TCoverField>(dataSet_, field->FieldName, id_));
    return fields_.back().get();
}

bool TCoverDataSet::UpdateParams()
{
    if (!master_)
        return false;
    // Read afresh each time, so the comparison is with what the data set holds now. If it holds 5
    // and the master's row has 7, the entry becomes 7 and the answer is true; a next master row
    // that also has 7 gives false and saves a query.
    readParams();
    bool changed = false;
    for (Param& param : params_) {
        IRepField* masterField = master_->FieldByName(param.name);
        if (!masterField)
            continue;
        const QString masterValue = masterField->GetFieldText();
        if (masterValue != param.value) {
            param.value = masterValue;
            changed = true;
        }
    }
    return changed;
}

bool TCoverDataSet::NextDiffers(const QString& fieldName, const QString& text)
{
    if (dataSet_->Eof())
        return false;
    // Moves the data set directly rather than through this class's Next, so looking ahead does not
    // rerun the details.
    dataSet_->Next();
    if (dataSet_->Eof())
        return false;
    TField* field = dataSet_->FindField(fieldName);
    const bool differs = field && FieldText(field) != text;
    dataSet_->Prior();
    return differs;
}

IRepDataSet* TCoverDataSet::GetMaster()
{
    return master_;
}

bool TCoverDataSet::AllDetailsEof()
{
    // Without details the answer is true.
    for (IRepDataSet* detail : details_)
        if (!detail->Eof())
            return false;
    return true;
}

int TCoverDataSet::DetailCount()
{
    return static_cast<int>(details_.size());
}

IRepDataSet* TCoverDataSet::GetDetail(int index)
{
    // An index out of range, negative ones included, raises std::out_of_range.
    return details_.at(static_cast<size_t>(index));
}

int TCoverDataSet::ValueLength(const QString& fieldName)
{
    IRepField* field = FieldByName(fieldName);
    return field ? static_cast<int>(field->GetFieldText().size()) : 0;
}

void TCoverDataSet::readParams()
{
    params_.clear();
    auto* params = dynamic_cast<IDataSetParams*>(dataSet_);
    if (!params)
        return;
    const int count = params->ParamCount();
    for (int i = 0; i < count; ++i)
        params_.push_back({params->ParamName(i), params->ParamValue(i)});
}

void TCoverDataSet::writeParams()
{
    auto* params = dynamic_cast<IDataSetParams*>(dataSet_);
    if (!params)
        return;
    for (const Param& param : params_)
        params->SetParamValue(param.name, param.value);
}

void TCoverDataSet::refreshDetails()
{
    // UpdateParams also fills the list that Reopen writes, so the two calls belong together in
    // this order.
    for (IRepDataSet* detail : details_)
        if (detail->UpdateParams())
            detail->Reopen();
}
