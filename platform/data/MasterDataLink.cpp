// The master-detail links and the detail side of TDataSet.

#include "platform/data/MasterDataLink.h"

#include "platform/data/DataSet.h"
#include "platform/data/FieldValue.h"
#include "platform/data/Params.h"

#include <algorithm>

// ---- TMasterDataLink ----

void TMasterDataLink::SetFieldNames(const QString& names)
{
    // Setting the same names again must not send the detail back to its first record.
    if (fieldNames_ == names)
        return;
    fieldNames_ = names;
    ActiveChanged();
}

// The list is rebuilt even while the detail is closed, so that MasterFilterActive answers
// correctly once it opens. An open detail goes to its first record either way; with no master
// fields left it is no longer filtered.
void TMasterDataLink::ActiveChanged()
{
    fields_.clear();
    if (Active())
        fields_ = DataSet()->GetFieldList(fieldNames_);
    if (!detail_->Active())
        return;
    if (Active() && !fields_.empty())
        detail_->MasterChanged();
    else
        detail_->MasterDisabled();
}

void TMasterDataLink::RecordChanged(TField* field)
{
    // A null field stands for a change of the whole record. A single changed field counts only
    // when it is one of the master fields, and key entry in the master (dsSetKey) is not followed.
    if (DataSource()->State() == dsSetKey || !DataSet()->Active() || fields_.empty())
        return;
    if (!field)
        detail_->MasterChanged();
    else if (std::find(fields_.begin(), fields_.end(), field) != fields_.end())
        detail_->MasterFieldChanged(field);
}

// ---- TParamsDataLink ----

void TParamsDataLink::ActiveChanged()
{
    if (detail_->Active())
        detail_->RefreshParams();
}

void TParamsDataLink::RecordChanged(TField* field)
{
    // Edits to a single master field do not reopen the detail; only a change of the whole record
    // does.
    if (!field && detail_->Active())
        detail_->RefreshParams();
}

void TParamsDataLink::CheckBrowseMode()
{
    if (detail_->Active())
        detail_->CheckBrowseMode();
}

// ---- TDataSet: the detail side ----

TMasterDataLink& TDataSet::masterLink()
{
    if (!masterLink_)
        masterLink_ = std::make_unique<TMasterDataLink>(this);
    return *masterLink_;
}

TParamsDataLink& TDataSet::paramsLink()
{
    if (!paramsLink_)
        paramsLink_ = std::make_unique<TParamsDataLink>(this);
    return *paramsLink_;
}

TDataSource* TDataSet::MasterSource() const
{
    return masterLink_ ? masterLink_->DataSource() : nullptr;
}

void TDataSet::checkNotLinkedBack(const TDataSource* source) const
{
    // DependsOn and DependsOnDataSet climb from master to master without a stop of their own, so a
    // circle of links could make them recurse forever. Both setters check before they link.
    if (source && source->IsLinkedTo(this))
        DatabaseError(QStringLiteral("Circular datalinks are not allowed"), this);
}

void TDataSet::SetMasterSource(TDataSource* source)
{
    checkNotLinkedBack(source);
    masterLink().SetDataSource(source);
}

QString TDataSet::MasterFields() const
{
    return masterLink_ ? masterLink_->FieldNames() : QString();
}

void TDataSet::SetMasterFields(const QString& fieldNames)
{
    masterLink().SetFieldNames(fieldNames);
}

TDataSource* TDataSet::DataSource() const
{
    return paramsLink_ ? paramsLink_->DataSource() : nullptr;
}

void TDataSet::SetDataSource(TDataSource* source)
{
    checkNotLinkedBack(source);
    paramsLink().SetDataSource(source);
}

bool TDataSet::DependsOn(const TDataSource* source) const
{
    for (const TDataSource* master : {MasterSource(), DataSource()})
        if (master && (master == source || (master->DataSet() && master->DataSet()->DependsOn(source))))
            return true;
    return false;
}

bool TDataSet::DependsOnDataSet(const TDataSet* dataSet) const
{
    for (const TDataSource* master : {MasterSource(), DataSource()})
        if (master && master->DataSet() &&
            (master->DataSet() == dataSet || master->DataSet()->DependsOnDataSet(dataSet)))
            return true;
    return false;
}

bool TDataSet::MasterFilterActive() const
{
    // matchesMaster uses masterLink_ without a null check, so it may run only while this holds.
    return masterLink_ && masterLink_->Active() && !masterLink_->Fields().empty();
}

void TDataSet::MasterChanged()
{
    if (!Active())
        return;
    CheckBrowseMode();
    First();
}

void TDataSet::MasterDisabled()
{
    if (Active())
        First();
}

// Whether the record being filtered has the master's values in the fields named like the
// master fields (NULL equals NULL).
bool TDataSet::matchesMaster()
{
    for (TField* master : masterLink_->Fields()) {
        TField* detail = FindField(master->FieldName);
        // A master field with no namesake in the detail does not restrict the records.
        if (!detail)
            continue;
        QVariant detailValue;
        QVariant masterValue;
        const bool hasDetail = detail->GetData(detailValue);
        if (!master->GetData(masterValue))
            return !hasDetail;
        if (!hasDetail)
            return false;
        // Native values compare only within one type. An Integer 7 in the master is turned into
        // the text 7 for a String detail field; a value that cannot be converted matches no
        // record.
        if (master->DataType() != detail->DataType() &&
            !VariantToNative(detail->DataType(), NativeToVariant(master->DataType(), masterValue),
                             masterValue))
            return false;
        if (!SameNativeValue(detail->DataType(), detailValue, masterValue))
            return false;
    }
    return true;
}

// A detail record being posted takes the master's values, so that it stays with its master.
void TDataSet::assignMasterValues()
{
    if (!MasterFilterActive())
        return;
    for (TField* master : masterLink_->Fields()) {
        TField* detail = FindField(master->FieldName);
        if (!detail)
            continue;
        const QVariant value = master->AsVariant();
        if (detail->AsVariant() != value)
            detail->SetAsVariant(value);
    }
}

void TDataSet::DoBeforePost()
{
    // The master's values go in first, so a BeforePost handler sees them and has the last word.
    assignMasterValues();
    fire(BeforePost);
}

void TDataSet::RefreshParams()
{
    const TDataSet* master = DataSource() ? DataSource()->DataSet() : nullptr;
    // Without a usable master record the detail stays open with the rows it has.
    if (!master || !master->Active() || master->State() == dsSetKey)
        return;
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        // DisableControls calls nest, so a failed Open must be matched by EnableControls too, or
        // the controls would stay frozen.
        EnableControls();
        throw;
    }
    EnableControls();
}

void TDataSet::SetParamsFromMaster()
{
    TParams* params = GetParams();
    const TDataSet* master = DataSource() ? DataSource()->DataSet() : nullptr;
    if (!params || !master || !master->Active())
        return;
    // Parameters with no field of that name keep their value, so they can be set by hand; the rest
    // take the field's type as well as its value.
    for (int i = 0; i < params->Count(); ++i)
        if (const TField* field = master->FindField((*params)[i].Name))
            (*params)[i].AssignFieldValue(*field);
}
