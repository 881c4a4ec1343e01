#include "shared/data/DocumentRow.h"

#include "shared/data/ModuleData.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

TDocRow TDocRow::Of(const TDataSet& data)
{
    TDocRow row;
    if (!data.Active() || data.IsEmpty())
        return row;
    const TFields& fields = data.Fields();
    for (int i = 0; i < fields.Count(); ++i)
        row.Set(fields[i]->FieldName, fields[i]->AsVariant(), fields[i]->AsString());
    return row;
}

TDocRow& TDocRow::Set(const QString& name, const QVariant& value)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::Double: text = FloatToStr(value.toDouble()); break;
    case QMetaType::QDate: text = value.toDate().toString(QStringLiteral("dd.MM.yyyy")); break;
    case QMetaType::QDateTime: text = value.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")); break;
    default: text = value.toString();
    }
    return Set(name, value, text);
}

TDocRow& TDocRow::Set(const QString& name, const QVariant& value, const QString& text)
{
    values_.insert(name.toUpper(), value.isNull() ? QVariant() : value);
    texts_.insert(name.toUpper(), text);
    return *this;
}

QDate TDocRow::Date(const QString& name) const
{
    const QVariant value = Value(name);
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

std::optional<TDocRow> FirstDocRow(TModuleData& dm, const QString& sql, const QStringList& names, const QVariantList& params)
{
    const auto rows = dm.QueryRows(sql, params);
    if (rows.empty())
        return std::nullopt;
    TDocRow row;
    for (int i = 0; i < names.size(); ++i)
        row.Set(names[i], rows.front().value(i));
    return row;
}
