/*
 * Builds data sets that commit through their own event handlers, and supplies the steps run around
 * them: binding parameters, filling empty fields, numbering a new row, ending an edit. The data
 * sets share DM's one connection and transaction, so a commit raised by one also commits what the
 * others have pending there. Numbering has to run before the post, because it reads the group
 * fields from the current row and writes the key into it.
 */
#include "modules/methods/core/BookData.h"

#include "modules/methods/core/MDM.h"

namespace methodbook {

std::unique_ptr<TkvIBDataSet> NewBookDataSet(const QString& select, const QString& table, bool commitOnDelete)
{
    auto dataSet = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    dataSet->SelectSQL().SetText(select);
    if (!table.isEmpty()) {
        dataSet->SetTablename(table);
        dataSet->AutoGen = true;
        dataSet->OnlyDataField = true;
    }
    dataSet->AfterPost = CommitRetaining;
    if (commitOnDelete)
        dataSet->AfterDelete = CommitRetaining;
    return dataSet;
}

void OpenWithParams(TkvIBDataSet* dataSet, const QVariantMap& values)
{
    dataSet->Close();
    dataSet->Transaction()->EnsureStarted();
    // Values the select has no parameter for are skipped; a parameter missing from the values is
    // not touched here.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (TParam* param = dataSet->Params().FindParam(it.key()))
            param->SetValue(it.value());
    dataSet->Open();
}

void CommitRetaining(TDataSet* dataSet)
{
    static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining();
}

void SetIfNull(TDataSet* dataSet, const char* field, const QVariant& value)
{
    TField* target = dataSet->FieldByName(QString::fromLatin1(field));
    if (target->IsNull())
        target->SetAsVariant(value);
}

bool IsEditing(const TDataSet* dataSet)
{
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

bool PostOrCancel(TDataSet* dataSet)
{
    if (!dataSet->Active() || !IsEditing(dataSet))
        return true;
    try {
        dataSet->Post();
        return true;
    } catch (...) {
        dataSet->Cancel();
        return false;
    }
}

void NumberWhenEmpty(TDataSet* dataSet, const QString& table, const QStringList& groupFields)
{
    NumberKeyWhenEmpty(dataSet, table, QStringLiteral("NUM"), groupFields);
}

void NumberKeyWhenEmpty(TDataSet* dataSet, const QString& table, const QString& key, const QStringList& groupFields)
{
    if (!dataSet->FieldByName(key)->IsNull())
        return;
    // Names and values are gathered in the same order, as the values are passed without names.
    // Groups KODP and NIZ give " where KODP = :KODP and NIZ = :NIZ"; with no group fields the
    // maximum is taken over the whole table.
    QStringList condition;
    QVariantList values;
    for (const QString& field : groupFields) {
        condition << field + QStringLiteral(" = :") + field;
        values << dataSet->FieldByName(field)->AsVariant();
    }
    const QString where = condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition.join(QStringLiteral(" and "));
    const QString select = QStringLiteral("select max(%1) from %2%3").arg(key, table, where);
    dataSet->FieldByName(key)->SetAsInteger(DM->GetIntSQL(select, 0, values) + 1);
}

}   // namespace methodbook
