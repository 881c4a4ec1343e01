#include "shared/data/AddressTexts.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QStringList>

namespace {

TAddressField AddressFieldsOf(const TDataSet& dataSet)
{
    return [&dataSet](const QString& name) {
        const TField* field = dataSet.FindField(name);
        return field ? field->AsString() : QString();
    };
}

}   // namespace

QString FormatAddressLocality(const TDataSet& address)
{
    return FormatAddressLocality(AddressFieldsOf(address));
}

QString FormatAddressLocality(const TAddressField& address)
{
    QStringList parts;
    for (const char* name : {"region", "rayon", "city", "village"})
        if (const QString value = address(QString::fromLatin1(name)).trimmed(); !value.isEmpty())
            parts.append(value);
    return parts.join(QStringLiteral(", "));
}

QString FormatAddressStreet(const TDataSet& address)
{
    return FormatAddressStreet(AddressFieldsOf(address));
}

QString FormatAddressStreet(const TAddressField& address)
{
    QStringList parts;
    const struct { const char* Prefix; const char* Field; } items[] = {
        {"", "street"}, {"д. ", "house"}, {"корп. ", "corpus"}, {"кв. ", "APARTMENT"}};
    for (const auto& item : items)
        if (const QString value = address(QString::fromLatin1(item.Field)).trimmed(); !value.isEmpty())
            parts.append(QString::fromUtf8(item.Prefix) + value);
    return parts.join(QStringLiteral(", "));
}
