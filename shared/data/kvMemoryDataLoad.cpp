// TkvMemoryData: the master's key following into detail records, the edit permissions, posting
// after each edit, and loading from packets and other data sets.

#include "shared/data/DSToXML.h"
#include "shared/data/ObFunc.h"
#include "shared/data/PostAfterEdit.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldValue.h"
#include "platform/files/FileNames.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"

namespace {

// Runs body with controls disabled and the loading flag set; both come back also after an error.
template <class Body> void whileLoading(TDataSet* dataSet, bool& loading, Body body)
{
    dataSet->DisableControls();
    loading = true;
    try {
        body();
    } catch (...) {
        loading = false;
        dataSet->EnableControls();
        throw;
    }
    loading = false;
    dataSet->EnableControls();
}

}   // namespace

// ---- master link ----

bool TkvMemoryData::MasterFilterActive() const
{
    return detailFilter_ && TDataSet::MasterFilterActive();
}

void TkvMemoryData::MasterDisabled()
{
    detailFilter_ = false;
    TDataSet::MasterDisabled();
}

// A changed master key is written into the detail records that carried the old one, so they
// stay with their master; each goes through edit and post like any change.
void TkvMemoryData::MasterFieldChanged(TField* masterField)
{
    TField* detail = Active() && MasterFilterActive() && !IsEmpty() ? FindField(masterField->FieldName) : nullptr;
    if (!detail || detail->FieldKind != fkData) {
        TDataSet::MasterFieldChanged(masterField);
        return;
    }
    QVariant oldValue;
    const bool hadValue = detail->GetData(oldValue);
    QVariant newValue;
    const QString newText = masterField->AsString();
    if (!newText.isEmpty() && !VariantToNative(detail->DataType(), newText, newValue))
        detail->ConvertError(newText, IsNumericFieldType(detail->DataType()) ? TValueKind::Number : TValueKind::DateTime);
    if (hadValue == newValue.isValid() && (!hadValue || SameNativeValue(detail->DataType(), oldValue, newValue))) {
        TDataSet::MasterFieldChanged(masterField);
        return;
    }
    CheckBrowseMode();
    DisableControls();
    detailFilter_ = false;
    const auto restore = [&] {
        detailFilter_ = true;
        EnableControls();
    };
    try {
        for (First(); !Eof(); Next()) {
            QVariant value;
            const bool present = detail->GetData(value);
            if (present != hadValue || (present && !SameNativeValue(detail->DataType(), value, oldValue)))
                continue;
            Edit();
            if (newText.isEmpty())
                detail->Clear();
            else
                detail->SetAsString(newText);
            Post();
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    First();
}

void TkvMemoryData::DoBeforePost()
{
    // Loaded rows keep their own keys; only rows entered later take the master's.
    if (loading_) {
        if (BeforePost)
            BeforePost(this);
        return;
    }
    TDataSet::DoBeforePost();
}

// ---- edit permissions ----

namespace {

// A refused change ends in the silent abort; loading is never refused.
void checkPermission(bool loading, bool allowed)
{
    if (!loading && !allowed)
        throw EAbort();
}

}   // namespace

void TkvMemoryData::DoBeforeEdit()
{
    checkPermission(loading_, CanEdit);
    TDataSet::DoBeforeEdit();
}

void TkvMemoryData::DoBeforeInsert()
{
    checkPermission(loading_, CanInsert);
    TDataSet::DoBeforeInsert();
}

void TkvMemoryData::DoBeforeDelete()
{
    checkPermission(loading_, CanDelete);
    TDataSet::DoBeforeDelete();
}

// ---- post after edit ----

void TkvMemoryData::installPostAfterEdit()
{
    if (!PostAfterEdit)
        return;
    for (int i = 0; i < FieldCount(); ++i) {
        TField* field = Fields()[i];
        if (field->FieldNo() > 0 && !field->OnSetText)
            field->OnSetText = [this](TField* sender, const QString& text) { setTextPostingAfterEdit(sender, text); };
    }
}

void TkvMemoryData::setTextPostingAfterEdit(TField* field, const QString& text)
{
    QString value = text;
    // A number is checked by reading it (an integer as such, so that long ones keep their digits);
    // an empty text clears the value.
    if (!text.trimmed().isEmpty()) {
        if (IsIntegerFieldType(field->DataType()))
            StrToInt64(text.trimmed());
        else if (IsNumericFieldType(field->DataType()))
            value = FloatToStr(StrToFloat(text));
    }
    if (field->Text() == value)
        return;
    field->SetAsString(value);
    if (!PostAfterEdit || (State() != dsEdit && State() != dsInsert))
        return;
    PostAndEditAgain(*this, PostAfterEdit);
}

// ---- loading ----

void TkvMemoryData::DoAfterOpen()
{
    detailFilter_ = false;
    if (!FileName.isEmpty() && FileExists(FileName)) {
        TDataSetNotifyEvent onNewRecord, beforePost, afterPost;
        std::swap(onNewRecord, OnNewRecord);
        std::swap(beforePost, BeforePost);
        std::swap(afterPost, AfterPost);
        const auto restore = [&] {
            OnNewRecord = std::move(onNewRecord);
            BeforePost = std::move(beforePost);
            AfterPost = std::move(afterPost);
            activateMasterFilter();
        };
        try {
            LoadFromFile();
            if (!SortFields.isEmpty())
                SortOnFields(SortFields, true, false);
            First();
        } catch (...) {
            restore();
            throw;
        }
        restore();
    }
    TDataSet::DoAfterOpen();
}

void TkvMemoryData::activateMasterFilter()
{
    if (!TDataSet::MasterFilterActive())
        return;
    detailFilter_ = true;
    First();
}

void TkvMemoryData::LoadFromFile(const QString& name)
{
    std::unique_ptr<TDataPacket> reader = std::move(packet_);
    if (!reader)
        reader = std::make_unique<TDataPacket>(name.isEmpty() ? FileName : name);
    whileLoading(this, loading_, [&] {
        reader->Open();
        reader->LoadIntoDataSet(this);
    });
}

void TkvMemoryData::LoadFromText(const QByteArray& text)
{
    whileLoading(this, loading_, [&] {
        TDataPacket reader;
        reader.OpenText(text);
        if (!Active())
            reader.FillFieldDefs(this);
        reader.LoadIntoDataSet(this);
    });
}

int TkvMemoryData::LoadFromDataSet(TDataSet* source, int recordCount, bool keepStructure)
{
    if (source == this)
        return 0;
    const bool sourceWasActive = source->Active();
    const bool canInsert = CanInsert;
    int copied = 0;
    DisableControls();
    source->DisableControls();
    const auto restore = [&] {
        CanInsert = canInsert;
        source->EnableControls();
        EnableControls();
        if (!sourceWasActive)
            source->Close();
    };
    try {
        CanInsert = true;
        SetFiltered(false);
        detailFilter_ = false;   // loaded rows keep their keys, and the master filters them no more
        source->Open();
        source->CheckBrowseMode();
        if (!keepStructure) {
            Close();
            CopyStructure(source);
        }
        sortSlots_.clear();
        Open();
        CheckBrowseMode();
        if (recordCount <= 0)
            source->First();
        while (!source->Eof() && (recordCount <= 0 || copied < recordCount)) {
            Append();
            CopyRecordToMemoryData(source, this, true);
            Post();
            source->Next();
            ++copied;
        }
        First();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return copied;
}
