// TkvIBDataSet: properties, opening, fields and the edit guards; the unit's companion classes.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/FieldValue.h"
#include "platform/text/Case.h"
#include "shared/data/DSToXML.h"

namespace {

std::unique_ptr<TField> makeInt64Field()
{
    return std::make_unique<TInt64Field>();
}

// Whether a persistent lookup field can work: its data set opens and every field it names exists.
bool lookupSettingsValid(const TDataSet& dataSet, const TField& field)
{
    if (!field.LookupDataSet || field.KeyFields.isEmpty() || field.LookupKeyFields.isEmpty() ||
        field.LookupResultField.isEmpty())
        return false;
    try {
        field.LookupDataSet->Open();
        dataSet.GetFieldList(field.KeyFields);
        field.LookupDataSet->GetFieldList(field.LookupKeyFields);
        field.LookupDataSet->FieldByName(field.LookupResultField);
        return true;
    } catch (...) {
        return false;
    }
}

}   // namespace

TkvIBDataSet::TkvIBDataSet(TIBDatabase* database, TIBTransaction* transaction)
    : TIBDataSet(database, transaction)
{
    ForcedRefresh = true;
    BufferChunks = 32;
}

TkvIBDataSet::~TkvIBDataSet()
{
    try {
        Close();
    } catch (...) {
    }
}

void TkvIBDataSet::SetTablename(const QString& name)
{
    tablename_ = AnsiUpperCase(name.trimmed());
}

void TkvIBDataSet::CloseAndClearSql()
{
    Close();
    ModifySQL().Clear();
    InsertSQL().Clear();
    DeleteSQL().Clear();
    RefreshSQL().Clear();
    SelectSQL().Clear();
}

QString TkvIBDataSet::SetSqlTextSilently(TSQLStrings& statement, const QString& newText)
{
    const QString oldText = statement.Text();
    std::function<void()> notice = std::move(statement.OnChange);
    statement.OnChange = nullptr;
    try {
        statement.SetText(newText);
    } catch (...) {
        statement.OnChange = std::move(notice);
        throw;
    }
    statement.OnChange = std::move(notice);
    return oldText;
}

// ---- opening ----

// Fields are made for every column of the select even when the window declared fields of its
// own (CreateFields then drops the declared ones that no longer fit).
void TkvIBDataSet::InternalOpen()
{
    const bool defaultFields = DefaultFields();
    SetDefaultFields(true);
    try {
        openColumnList();
        generateSelect();
        TIBDataSet::InternalOpen();
        if (AutoGen)
            generateUpdateStatements();
        if (!VerRequired)
            for (int i = 0; i < FieldCount(); ++i)
                Fields()[i]->Required = false;
        applyColumnFormats();
    } catch (...) {
        SetDefaultFields(defaultFields);
        columnListOpen_ = false;
        columns_.clear();
        throw;
    }
    SetDefaultFields(defaultFields);
    columnListOpen_ = false;
    columns_.clear();
}

void TkvIBDataSet::CreateFields()
{
    TIBDataSet::CreateFields();
    for (int i = FieldCount() - 1; i >= 0; --i) {
        TField* field = Fields()[i];
        if (field->FieldKind == fkLookup) {
            if (!lookupSettingsValid(*this, *field))
                Fields().Remove(field);
            continue;
        }
        if (const TFieldDef* def = FieldDefs().Find(field->FieldName)) {
            const bool sized = IsStringFieldType(def->DataType) || def->DataType == ftBytes ||
                               def->DataType == ftBCD;
            if (sized && field->Size != def->Size)
                field->Size = def->Size;
        } else if (field->FieldKind != fkCalculated) {
            Fields().Remove(field);
        }
    }
}

TFieldClass TkvIBDataSet::GetFieldClass(TFieldType type) const
{
    return type == ftLargeint ? &makeInt64Field : TIBDataSet::GetFieldClass(type);
}

// ---- the edit guards ----

void TkvIBDataSet::DoBeforeEdit()
{
    if (!CanEdit || ModifySQL().IsBlank())
        throw EAbort();
    TIBDataSet::DoBeforeEdit();
}

void TkvIBDataSet::DoBeforeInsert()
{
    if (!CanInsert || InsertSQL().IsBlank())
        throw EAbort();
    TIBDataSet::DoBeforeInsert();
}

void TkvIBDataSet::DoBeforeDelete()
{
    if (!CanDelete || DeleteSQL().IsBlank())
        throw EAbort();
    TIBDataSet::DoBeforeDelete();
}

bool TkvIBDataSet::GetCanModify() const
{
    return InsertSQL().Count() > 0 || DeleteSQL().Count() > 0 || ModifySQL().Count() > 0;
}

// ---- companions ----

void TInt64Field::SetAsVariant(const QVariant& value)
{
    if (!value.isValid())
        SetAsLargeInt(0);
    else
        TLargeintField::SetAsVariant(value);
}

void TkvIBDataBase::Loaded()
{
    if (!StreamedConnected)
        return;
    try {
        Open();
    } catch (...) {
    }
}

void SaveDataSetToXmlFile(TDataSet* dataSet, const QString& fileName, bool utf8, bool version3)
{
    SaveDataSetAsXmlPacket(dataSet, fileName, false, utf8 ? xpeUTF8 : xpeWin1251, false, version3);
}
