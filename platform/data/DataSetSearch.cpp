// TDataSet: searching (Locate, Lookup) and the record filter.

#include "platform/data/DataSet.h"
#include "platform/data/FieldValue.h"
#include "platform/data/MasterDataLink.h"
#include "platform/text/Case.h"

namespace {

// Trims only the end, so leading blanks still count in a comparison.
QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// One key of a search, prepared once: texts compare as texts, other values in the field's type.
struct SearchKey
{
    TField* field = nullptr;
    bool isNull = false;
    bool isText = false;
    QString text;
    QVariant native;
};

// Settles nulls first: a field without data matches only a null key, and a null key matches
// nothing else. The options affect text keys only.
bool keyMatches(const SearchKey& key, TLocateOptions options)
{
    QVariant value;
    if (!key.field->GetData(value))
        return key.isNull;
    if (key.isNull)
        return false;
    if (!key.isText)
        return SameNativeValue(key.field->DataType(), value, key.native);
    QString text = withoutTrailingBlanks(key.field->DataType() == ftMemo
                                             ? QString::fromUtf8(value.toByteArray())
                                             : value.toString());
    // LocateRecord has already upper-cased the key. With key "ab" and both options, "abc " becomes
    // "ABC", which starts with "AB" and matches; without loPartialKey it does not.
    if (options & loCaseInsensitive)
        text = AnsiUpperCase(text);
    return (options & loPartialKey) ? text.startsWith(key.text) : text == key.text;
}

}   // namespace

// Runs onFound while the scan state still holds, so the fields then read the found record. The
// cursor stays where the scan stopped, and Locate and Lookup each deal with that afterwards.
bool TDataSet::LocateRecord(const QString& keyFields, const QVariant& keyValues,
                            TLocateOptions options, const std::function<void()>& onFound)
{
    CheckActive();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const bool isList = keyValues.metaType().id() == QMetaType::QVariantList ||
                        keyValues.metaType().id() == QMetaType::QStringList;
    const QVariantList list = isList ? keyValues.toList() : QVariantList();
    std::vector<SearchKey> keys;
    for (size_t i = 0; i < fields.size(); ++i) {
        SearchKey key;
        key.field = fields[i];
        // A list pairs values with fields by position, and a missing value becomes a null key: the
        // list (5) for fields A and B seeks A = 5 with B null. A single value is compared with
        // each field.
        const QVariant value = isList ? (i < static_cast<size_t>(list.size()) ? list[i] : QVariant())
                                      : keyValues;
        key.isNull = !value.isValid();
        const TFieldType type = key.field->DataType();
        key.isText = IsStringFieldType(type) || type == ftMemo;
        if (key.isNull) {
        } else if (key.isText) {
            key.text = withoutTrailingBlanks(value.toString());
            if (options & loCaseInsensitive)
                key.text = AnsiUpperCase(key.text);
        } else if (!VariantToNative(type, value, key.native)) {
            return false;   // a key the field cannot hold matches no record
        }
        keys.push_back(key);
    }

    // The keys are all prepared by now, so a value the field cannot hold ends the search before
    // the cursor moves.
    CursorPosChanged();
    InternalFirst();
    TempState scan(*this, dsFilter);
    filterBuffer_ = scanBuffer_.get();
    while (fetchRecord(scanBuffer_.get(), gmNext, true) == grOK) {
        bool match = true;
        for (const SearchKey& key : keys)
            if (!keyMatches(key, options)) {
                match = false;
                break;
            }
        if (match) {
            if (onFound)
                onFound();
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    DoBeforeScroll();
    if (!LocateRecord(keyFields, keyValues, options))
        return false;
    Resync(rmExact | rmCenter);
    DoAfterScroll();
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues,
                          const QString& resultFields)
{
    CheckActive();
    const std::vector<TField*> results = GetFieldList(resultFields);
    QVariant result;
    // The values are taken in the callback because the scan state ends when LocateRecord returns.
    // No match or no result field leaves an invalid QVariant; one field gives its bare value,
    // several give a list.
    LocateRecord(keyFields, keyValues, {}, [&] {
        if (results.size() == 1) {
            result = results[0]->AsVariant();
        } else if (!results.empty()) {
            QVariantList values;
            for (TField* field : results)
                values.append(field->AsVariant());
            result = values;
        }
    });
    CursorPosChanged();
    return result;
}

// A record that fails the master link never reaches the handler. The handler starts with accept
// set to true.
bool TDataSet::AcceptRecord(TRecordBuffer* buffer)
{
    const bool masterFilter = MasterFilterActive();
    const bool userFilter = filtered_ && onFilterRecord_;
    if (!masterFilter && !userFilter)
        return true;
    TempState temp(*this, dsFilter);
    filterBuffer_ = buffer;
    bool accept = !masterFilter || matchesMaster();
    if (accept && userFilter)
        onFilterRecord_(this, accept);
    return accept;
}

void TDataSet::SetFiltered(bool value)
{
    // A closed data set only stores the flag; an open one returns to the first record when the
    // flag changes.
    if (!Active()) {
        filtered_ = value;
        return;
    }
    CheckBrowseMode();
    if (filtered_ != value) {
        filtered_ = value;
        First();
    }
}

void TDataSet::SetOnFilterRecord(const TFilterRecordEvent& handler)
{
    if (Active())
        CheckBrowseMode();
    onFilterRecord_ = handler;
    // Without filtering the handler is not consulted, so the position can stay.
    if (Active() && filtered_)
        First();
}
