#include "platform/data/FieldDefs.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/FieldValue.h"

TField* TFieldDef::CreateField(TDataSet* dataSet) const
{
    const TFieldClass fieldClass = dataSet->GetFieldClass(DataType);
    if (!fieldClass)
        DatabaseError(QStringLiteral("Field '%1' is of an unknown type").arg(Name), dataSet);
    std::unique_ptr<TField> field = fieldClass();
    field->FieldName = Name;
    field->Required = Required;
    field->ReadOnly = ReadOnly;
    if (IsStringFieldType(DataType) || DataType == ftBytes || DataType == ftBCD)
        field->Size = Size;
    if (DataType == ftBCD)
        field->Precision = Precision;
    return dataSet->Fields().Add(std::move(field));
}

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    def.FieldNo = Count() + 1;
    defs_.push_back(def);
    return defs_.back();
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &defs_[index];
}

void TFieldDefs::Update()
{
    dataSet_->InitFieldDefs();
}
