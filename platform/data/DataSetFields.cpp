// TDataSet: field definitions, creating and binding fields, reading and writing values, calculated
// and lookup fields, blob streams.

#include "platform/data/BlobStream.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldClasses.h"
#include "platform/data/FieldValue.h"

namespace {

// Turns field definitions into field objects, binds fields to the open data set and moves their
// values to and from record buffers. OpenFields runs first: binding gives each calculated or
// lookup field a slot in CalcValues and each data field its definition's number. Reads and writes
// of calculated values then go to whichever buffer ActiveRecordBuffer picks for the current state,
// while data fields are written through InternalSetFieldData. Calculating a record or reading
// another state's value switches that state through TempState, which puts it back afterwards.
template <class F> std::unique_ptr<TField> makeField()
{
    return std::make_unique<F>();
}

// GetFieldClass returns plain function pointers, so the fixed-length flag needs a maker of its
// own; makeField could not set it.
std::unique_ptr<TField> makeFixedCharField()
{
    auto field = std::make_unique<TStringField>();
    field->SetFixedChar(true);
    return field;
}

// Field classes and definitions must agree on the native form of their values.
int typeFamily(TFieldType type)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString: return 1;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: return 2;
    case ftFloat:
    case ftCurrency: return 3;
    default: return 100 + type;
    }
}

}   // namespace

TFieldClass TDataSet::GetFieldClass(TFieldType type) const
{
    switch (type) {
    case ftString: return &makeField<TStringField>;
    case ftFixedChar: return &makeFixedCharField;
    case ftWideString: return &makeField<TWideStringField>;
    case ftSmallint: return &makeField<TSmallintField>;
    case ftInteger: return &makeField<TIntegerField>;
    case ftWord: return &makeField<TWordField>;
    case ftLargeint: return &makeField<TLargeintField>;
    case ftAutoInc: return &makeField<TAutoIncField>;
    case ftBoolean: return &makeField<TBooleanField>;
    case ftFloat: return &makeField<TFloatField>;
    case ftCurrency: return &makeField<TCurrencyField>;
    case ftBCD: return &makeField<TBCDField>;
    case ftDate: return &makeField<TDateField>;
    case ftTime: return &makeField<TTimeField>;
    case ftDateTime: return &makeField<TDateTimeField>;
    case ftBlob: return &makeField<TBlobField>;
    case ftMemo: return &makeField<TMemoField>;
    case ftBytes: return &makeField<TBytesField>;
    case ftUnknown: return nullptr;
    }
    return nullptr;
}

void TDataSet::InitFieldDefs()
{
    InternalInitFieldDefs();
}

// Keeps the order of the names and skips blank parts: "A; ;B" gives the fields A and B, and an
// empty string gives an empty list.
std::vector<TField*> TDataSet::GetFieldList(const QString& fieldNames) const
{
    std::vector<TField*> list;
    for (const QString& name : fieldNames.split(QLatin1Char(';'))) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            list.push_back(FieldByName(trimmed));
    }
    return list;
}

void TDataSet::OpenFields()
{
    // The flag alone decides whether fields are created, so it must be set before this call.
    // Creation comes before binding because BindFields walks the fields that exist by then.
    if (defaultFields_)
        CreateFields();
    BindFields(true);
}

void TDataSet::CreateFields()
{
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        // A name that already has a field is passed over, and ftUnknown is left out because
        // GetFieldClass has no class for it.
        if (!def.Hidden && def.DataType != ftUnknown && !FindField(def.Name))
            def.CreateField(this);
    }
}

void TDataSet::DestroyFields()
{
    // The sources are told before the fields go, so that they can drop their field pointers in
    // time.
    for (TDataSource* source : dataSources_)
        source->FieldsDestroyed();
    fields_.Clear();
}

void TDataSet::BindFields(bool binding)
{
    // Numbering restarts on each call. With fields A (data), B (calculated), C (data) and D
    // (lookup), B gets slot 0, D gets slot 1 and the count ends at 2. Unbinding leaves the count
    // at 0 and every index at -1, which GetFieldData and SetFieldData treat as having no slot.
    calcFieldCount_ = 0;
    for (int i = 0; i < fields_.Count(); ++i) {
        TField* field = fields_[i];
        field->fieldNo_ = 0;
        field->calcIndex_ = -1;
        if (!binding)
            continue;
        if (field->FieldKind == fkCalculated || field->FieldKind == fkLookup) {
            field->calcIndex_ = calcFieldCount_++;
            if (field->FieldKind != fkLookup)
                continue;
            if (!field->LookupDataSet || field->KeyFields.isEmpty() ||
                field->LookupKeyFields.isEmpty() || field->LookupResultField.isEmpty())
                DatabaseError(QStringLiteral("Lookup information for field '%1' is incomplete")
                                  .arg(field->DisplayName()),
                              this);
            // Called only for its error when a key name is no field; the list is dropped. The
            // lookup data set's own names can be checked only while it is open, and
            // CalculateFields likewise skips it while it is closed.
            GetFieldList(field->KeyFields);
            if (field->LookupDataSet->Active()) {
                field->LookupDataSet->GetFieldList(field->LookupKeyFields);
                field->LookupDataSet->FieldByName(field->LookupResultField);
            }
            continue;
        }
        const TFieldDef* def = fieldDefs_.Find(field->FieldName);
        if (!def)
            DatabaseError(QStringLiteral("Field '%1' not found").arg(field->FieldName), this);
        if (typeFamily(def->DataType) != typeFamily(field->DataType()))
            DatabaseError(QStringLiteral("Type mismatch for field '%1', expecting: %2 actual: %3")
                              .arg(field->DisplayName(), FieldTypeName(field->DataType()),
                                   FieldTypeName(def->DataType)),
                          this);
        field->fieldNo_ = def->FieldNo;
    }
}

TRecordBuffer* TDataSet::ActiveRecordBuffer() const
{
    switch (state_) {
    case dsBrowse:
    case dsEdit:
    case dsInsert:
    case dsNewValue:
    // An empty window has no current record, so callers must be ready for null here as well as in
    // states without a buffer, such as dsSetKey.
    case dsOldValue: return IsEmpty() ? nullptr : ActiveBuffer();
    case dsCalcFields:
    case dsInternalCalc: return calcBuffer_;
    case dsFilter: return filterBuffer_;
    default: return nullptr;
    }
}

bool TDataSet::GetFieldData(TField* field, QVariant& value)
{
    // False means either that the field is not calculated or lookup, which a concrete data set
    // handles itself, or that the value is NULL.
    if (field->FieldKind != fkCalculated && field->FieldKind != fkLookup)
        return false;
    const TRecordBuffer* buffer = ActiveRecordBuffer();
    const int index = field->calcIndex_;
    if (!buffer || index < 0 || index >= static_cast<int>(buffer->CalcValues.size()))
        return false;
    value = buffer->CalcValues[index];
    return value.isValid();
}

QString TDataSet::NotEditingMessage() const
{
    return QStringLiteral("Dataset not in edit or insert mode");
}

QString TDataSet::ReadOnlyFieldMessage(const TField* field) const
{
    return QStringLiteral("Поле «%1» нельзя изменить").arg(field->DisplayName());
}

void TDataSet::SetFieldData(TField* field, const QVariant& value)
{
    const auto notEditing = [this] { DatabaseError(NotEditingMessage(), this); };
    switch (state_) {
    case dsEdit:
    case dsInsert:
    case dsSetKey:
    case dsCalcFields:
    case dsFilter:
    case dsNewValue:
    case dsInternalCalc: break;
    default: notEditing();
    }
    // Calculated and lookup values skip the read-only check and Validate. Without a buffer or a
    // slot the value is dropped without an error.
    if (field->FieldKind == fkCalculated || field->FieldKind == fkLookup) {
        TRecordBuffer* buffer = ActiveRecordBuffer();
        const int index = field->calcIndex_;
        if (buffer && index >= 0 && index < static_cast<int>(buffer->CalcValues.size()))
            buffer->CalcValues[index] = value;
    } else {
        // The calculating and filtering states got through the switch only for calculated fields;
        // handlers running in them must not change the record's stored data.
        if (state_ == dsCalcFields || state_ == dsFilter)
            notEditing();
        // In dsSetKey the value is a search key rather than a change to the record, so a read-only
        // field accepts it.
        if (field->ReadOnly && state_ != dsSetKey)
            DatabaseError(ReadOnlyFieldMessage(field), this);
        // Validation comes first, so a value it refuses by throwing never reaches the record
        // buffer.
        field->Validate(value);
        InternalSetFieldData(field, value);
    }
    // Passing states stay silent, since controls would otherwise be told of changes for records
    // that are merely being calculated or filtered.
    if (state_ != dsCalcFields && state_ != dsInternalCalc && state_ != dsFilter && state_ != dsNewValue)
        DataEvent(deFieldChange, field);
}

QVariant TDataSet::GetStateFieldValue(TDataSetState state, const TField* field)
{
    if (!Active())
        return QVariant();
    // The state decides which version of the record the field reads, and it is restored even if
    // the read throws.
    TempState temp(*this, state);
    return field->AsVariant();
}

void TDataSet::ClearCalcFields(TRecordBuffer* buffer)
{
    // The values are emptied but the vector keeps its size, which the slot checks rely on.
    std::fill(buffer->CalcValues.begin(), buffer->CalcValues.end(), QVariant());
}

void TDataSet::GetCalcFields(TRecordBuffer* buffer)
{
    // Without calculated or lookup fields OnCalcFields does not run at all.
    if (calcFieldCount_ == 0)
        return;
    // TempState must be made before calcBuffer_ is set: it saves the old pointer, so a calculation
    // nested in another gives the outer one its buffer back.
    TempState temp(*this, dsCalcFields);
    calcBuffer_ = buffer;
    CalculateFields(buffer);
}

// Expects the state and calcBuffer_ set up by GetCalcFields, as key fields are read from, and
// results written to, the record being calculated. Lookups run in field order, so a lookup keyed
// on another lookup field finds a value only if that field comes earlier.
void TDataSet::CalculateFields(TRecordBuffer* buffer)
{
    ClearCalcFields(buffer);
    for (int i = 0; i < fields_.Count(); ++i) {
        TField* field = fields_[i];
        if (field->FieldKind != fkLookup || !field->LookupDataSet || !field->LookupDataSet->Active())
            continue;
        const std::vector<TField*> keys = GetFieldList(field->KeyFields);
        QVariantList keyValues;
        bool nullKey = false;
        for (TField* key : keys) {
            keyValues.append(key->AsVariant());
            nullKey = nullKey || !keyValues.last().isValid();
        }
        // A NULL in any key part leaves the result NULL, as cleared above, without searching.
        if (nullKey)
            continue;
        // One key goes as a plain value, several as a list: key 3 is passed as 3, keys 3 and 7 as
        // the list (3, 7).
        field->SetAsVariant(field->LookupDataSet->Lookup(
            field->LookupKeyFields, keyValues.size() == 1 ? keyValues[0] : QVariant(keyValues),
            field->LookupResultField));
    }
    // Runs last, so that handlers can use the lookup results.
    DoOnCalcFields();
}

std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode)
{
    // The stream is given the field, not a record buffer, and belongs to the caller.
    return std::make_unique<TBlobStream>(field, mode);
}
