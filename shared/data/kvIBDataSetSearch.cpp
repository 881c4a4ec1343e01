// TkvIBDataSet: finding rows by value and by edit text, and turning typed text into field values.

#include "shared/data/kvIBDataSet.h"
#include "shared/data/ObFunc.h"
#include "shared/data/PostAfterEdit.h"

#include "platform/data/FieldValue.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace {

QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

// One field of a Locate with its key, prepared once.
struct TKeyOfLocate
{
    TField* field = nullptr;
    QVariant key;   // invalid: NULL
    QString text;   // the key of a string field: without trailing blanks, upper-cased when asked
};

// The field's value converted to the type of the key; false when it cannot be.
bool valueInTypeOfKey(const TField* field, TFieldType keyType, QVariant& converted)
{
    if (IsStringFieldType(keyType)) {
        converted = field->AsString();
        return true;
    }
    return VariantToNative(keyType, field->AsVariant(), converted) && converted.isValid();
}

bool keyOfLocateMatches(const TKeyOfLocate& key, TLocateOptions options)
{
    const TField* field = key.field;
    if (field->IsNull())
        return !key.key.isValid();
    if (!key.key.isValid())
        return false;
    const TFieldType fieldType = field->DataType();
    if (fieldType == ftLargeint) {   // compared as it is, without converting the value
        const TFieldType keyType = FieldTypeOfVariant(key.key);
        if (keyType == ftFloat || keyType == ftCurrency) {   // as numbers: 2.5 is no integer
            QVariant number;
            return VariantToNative(ftFloat, key.key, number) && number.isValid() &&
                   number.toDouble() == static_cast<double>(field->AsLargeInt());
        }
        QVariant keyValue;
        return VariantToNative(ftLargeint, key.key, keyValue) && keyValue.isValid() &&
               keyValue.toLongLong() == field->AsLargeInt();
    }
    const TFieldType keyType = FieldTypeOfVariant(key.key);
    QVariant converted;
    if (keyType == ftUnknown || !valueInTypeOfKey(field, keyType, converted))
        return false;
    if (IsStringFieldType(fieldType)) {
        QString text = trimmedRight(field->AsString());
        if (options & loCaseInsensitive)
            text = AnsiUpperCase(text);
        return (options & loPartialKey) ? text.startsWith(key.text) : text == key.text;
    }
    QVariant keyNative;
    return VariantToNative(keyType, key.key, keyNative) && keyNative.isValid() &&
           SameNativeValue(keyType, converted, keyNative);
}

bool isNumericField(const TField* field)
{
    return IsNumericFieldType(field->DataType());
}

}   // namespace

// ---- Locate ----

bool TkvIBDataSet::Locate(const QString& keyFields, const QVariant& keyValues,
                          TLocateOptions options)
{
    CheckBrowseMode();
    DisableControls();
    bool found = false;
    try {
        const TBookmark start = GetBookmark();
        const std::vector<TField*> fields = GetFieldList(keyFields);
        const bool isList = keyValues.metaType().id() == QMetaType::QVariantList ||
                            keyValues.metaType().id() == QMetaType::QStringList;
        const QVariantList list = isList ? keyValues.toList() : QVariantList();
        std::vector<TKeyOfLocate> keys;
        for (size_t i = 0; i < fields.size(); ++i) {
            TKeyOfLocate key;
            key.field = fields[i];
            key.key = !isList ? keyValues : i < size_t(list.size()) ? list[int(i)] : QVariant();
            if (IsStringFieldType(key.field->DataType()) && key.key.isValid()) {
                key.text = trimmedRight(key.key.toString());
                if (options & loCaseInsensitive)
                    key.text = AnsiUpperCase(key.text);
            }
            keys.push_back(key);
        }
        First();
        while (!found && !Eof()) {
            found = std::all_of(keys.begin(), keys.end(), [&](const TKeyOfLocate& key) {
                return keyOfLocateMatches(key, options);
            });
            if (!found)
                Next();
        }
        if (found)
            CursorPosChanged();
        else
            GotoBookmark(start);
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
    return found;
}

// ---- searching by edit text ----

bool TkvIBDataSet::LocateByText(TField* field, const QString& text, bool skipCurrent, bool forward,
                                TLocateOptions options)
{
    return LocateByFieldText(this, field, text, false, skipCurrent, forward, options);
}

void TkvIBDataSet::ReQueryAndRelocate(const QString& keyFieldName)
{
    TField* field = keyFieldName.isEmpty() ? nullptr : FindField(keyFieldName);
    const QString value = field ? field->Text() : QString();
    ReQuery();
    if (!value.isEmpty())
        LocateByText(field, value, false, true, {});
}

// ---- typed text ----

QString RemoveMaskBlanks(const TField* field, const QString& text)
{
    if (!field || field->EditMask.isEmpty())
        return text;
    switch (field->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftLargeint: return QString(text).remove(QLatin1Char(' '));
    default: return text;
    }
}

void TkvIBDataSet::SetNumericFieldText(TField* sender, const QString& text)
{
    QString value = RemoveMaskBlanks(sender, text);
    if (!value.isEmpty()) {
        double number = 0;
        value = TryStrToFloat(value, number) ? FloatToStr(number) : QString();
    }
    if (sender->AsString() != value)
        sender->SetAsString(value);
    if (PostAfterEdit)
        PostAndEditAgain(*this, PostAfterEdit);
}

void TkvIBDataSet::SetFieldTextAndPost(TField* sender, const QString& text)
{
    QString value;
    if (!text.isEmpty()) {
        if (isNumericField(sender)) {
            value = FloatToStr(StrToFloat(text));
        } else if (sender->DataType() == ftDate || sender->DataType() == ftTime ||
                   sender->DataType() == ftDateTime) {
            // An untouched mask leaves only its separators.
            value = text.trimmed();
            if (value.startsWith(QLatin1Char('.')) ||
                value.startsWith(FormatSettings().DateSeparator) ||
                value.startsWith(FormatSettings().TimeSeparator))
                value.clear();
        } else {
            value = text;
        }
    }
    if (sender->AsString() != value)
        sender->SetAsString(value);
    if (PostAfterEdit && (State() == dsEdit || State() == dsInsert))
        PostAndEditAgain(*this, PostAfterEdit);
}
