#include "shared/data/ObFunc.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/FieldValue.h"
#include "platform/files/UserName.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/PeriodCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <QtGlobal>

namespace {

QString rightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}   // namespace

std::vector<TLocateKey> PrepareLocateKeys(const TDataSet* dataSet, const QString& keyFields,
                                          const QVariant& keyValues, TLocateOptions options)
{
    const std::vector<TField*> fields = dataSet->GetFieldList(keyFields);
    const bool isList = keyValues.metaType().id() == QMetaType::QVariantList ||
                        keyValues.metaType().id() == QMetaType::QStringList;
    const QVariantList list = isList ? keyValues.toList() : QVariantList();
    std::vector<TLocateKey> keys;
    for (size_t i = 0; i < fields.size(); ++i) {
        TLocateKey key;
        key.Field = fields[i];
        const QVariant value = !isList ? keyValues : i < size_t(list.size()) ? list[qsizetype(i)] : QVariant();
        key.Null = !value.isValid();
        key.Text = IsStringFieldType(key.Field->DataType());
        if (key.Null) {
        } else if (key.Text) {
            key.TextKey = value.toString();
            if (options & loCaseInsensitive)
                key.TextKey = AnsiUpperCase(key.TextKey);
            key.TextKey = rightTrimmed(key.TextKey);
        } else {
            key.Convertible = VariantToNative(key.Field->DataType(), value, key.Native);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

bool LocateTextMatches(const QString& fieldText, const TLocateKey& key, TLocateOptions options)
{
    const QString text = (options & loPartialKey) ? fieldText.left(key.TextKey.size()) : fieldText;
    return (options & loCaseInsensitive) ? AnsiCompareText(text, key.TextKey) == 0 : text == key.TextKey;
}

bool LocateKeyMatches(const TLocateKey& key, TLocateOptions options)
{
    QVariant value;
    const bool present = key.Field->GetData(value);
    if (key.Text)
        return key.Null ? !present || value.toString().isEmpty()
                        : LocateTextMatches(present ? value.toString() : QString(), key, options);
    if (key.Null || !present)
        return key.Null && !present;
    return key.Convertible && SameNativeValue(key.Field->DataType(), value, key.Native);
}

bool LocateRecord(TDataSet* dataSet, const QString& keyFields, const QVariant& keyValues,
                  TLocateOptions options)
{
    dataSet->CheckBrowseMode();
    if (dataSet->IsEmpty())
        return false;
    const std::vector<TLocateKey> keys = PrepareLocateKeys(dataSet, keyFields, keyValues, options);
    const auto matches = [&] {
        for (const TLocateKey& key : keys)
            if (!LocateKeyMatches(key, options))
                return false;
        return true;
    };
    if (matches())
        return true;
    dataSet->DisableControls();
    const TBookmark position = dataSet->GetBookmark();
    bool found = false;
    try {
        for (dataSet->First(); !dataSet->Eof() && !found; ) {
            found = matches();
            if (!found)
                dataSet->Next();
        }
        if (!found && dataSet->BookmarkValid(position))
            dataSet->GotoBookmark(position);
    } catch (...) {
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
    return found;
}

void CopyRecordToMemoryData(TDataSet* source, TkvMemoryData* target, bool byName)
{
    if (target->State() != dsEdit && target->State() != dsInsert)
        DatabaseError(QStringLiteral("Таблица не в режиме редактирования"), target);
    if (byName) {
        for (int i = 0; i < source->FieldCount(); ++i) {
            const TField* from = source->Fields()[i];
            if (TField* to = target->FindField(from->FieldName))
                to->SetAsString(from->AsString());
        }
        return;
    }
    const int count = std::min(source->FieldDefs().Count(), target->FieldDefs().Count());
    for (int i = 0; i < count; ++i) {
        const TField* from = source->FindField(source->FieldDefs()[i].Name);
        TField* to = target->FindField(target->FieldDefs()[i].Name);
        if (from && to)
            to->SetAsString(from->AsString());
    }
}

// ---- searching by edit text ----

namespace {

// The edit text against the search text (upper-cased already when the search ignores case).
bool editTextMatches(const TField* field, const QString& key, TLocateOptions options, bool anywhere)
{
    if (key.isEmpty())
        return false;
    QString text = field->Text();
    if (text.isEmpty())
        return false;
    if (options & loCaseInsensitive)
        text = AnsiUpperCase(text);
    if (!(options & loPartialKey))
        return text == key;
    return anywhere ? text.contains(key) : text.startsWith(key);
}

bool anyEditTextMatches(const std::vector<TField*>& fields, const QString& key,
                         TLocateOptions options)
{
    for (const TField* field : fields)
        if (editTextMatches(field, key, options, true))
            return true;
    return false;
}

QString searchKey(const QString& text, TLocateOptions options)
{
    return (options & loCaseInsensitive) ? AnsiUpperCase(text) : text;
}

// The walk both searches share: controls off and the after-scroll handler taken away for the
// steps, the position kept when nothing matches; both restored on every path.
template <class Matches>
bool locateByStepping(TDataSet* dataSet, bool fromEdge, bool skipCurrent, bool forward,
                      Matches matches)
{
    bool found = false;
    dataSet->DisableControls();
    TDataSetNotifyEvent afterScroll = std::move(dataSet->AfterScroll);
    dataSet->AfterScroll = nullptr;
    const auto restore = [&] {
        dataSet->AfterScroll = std::move(afterScroll);
        dataSet->EnableControls();
    };
    try {
        const TBookmark start = dataSet->GetBookmark();
        const auto atEnd = [&] { return forward ? dataSet->Eof() : dataSet->Bof(); };
        const auto step = [&] { forward ? dataSet->Next() : dataSet->Prior(); };
        if (fromEdge)
            forward ? dataSet->First() : dataSet->Last();
        if (skipCurrent && !atEnd())
            step();
        while (!found && !atEnd()) {
            found = matches();
            if (!found)
                step();
        }
        if (found)
            dataSet->CursorPosChanged();
        else
            dataSet->GotoBookmark(start);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (found && dataSet->AfterScroll)
        dataSet->AfterScroll(dataSet);
    return found;
}

}   // namespace

bool LocateByFieldText(TDataSet* dataSet, TField* field, const QString& text, bool fromEdge,
                       bool skipCurrent, bool forward, TLocateOptions options)
{
    if (!field)
        return false;
    const QString key = searchKey(text, options);
    return locateByStepping(dataSet, fromEdge, skipCurrent, forward,
                            [&] { return editTextMatches(field, key, options, false); });
}

bool FieldsTextMatch(const std::vector<TField*>& fields, const QString& text, TLocateOptions options)
{
    return anyEditTextMatches(fields, searchKey(text, options), options);
}

bool LocateByFieldsText(TDataSet* dataSet, const std::vector<TField*>& fields, const QString& text,
                        bool fromCurrent, bool forward, TLocateOptions options)
{
    if (fields.empty())
        return false;
    const QString key = searchKey(text, options);
    return locateByStepping(dataSet, !fromCurrent, fromCurrent, forward,
                            [&] { return anyEditTextMatches(fields, key, options); });
}

// ---- small routines of the modules ----

double RoundDigits(double value, int digits)
{
    std::int32_t factor = 1;
    for (int i = 0; i < digits; ++i)
        factor *= 10;
    return static_cast<double>(std::llrint(value * factor)) / factor;
}

QString GetDelimitedField(const QString& text, int index, QChar delimiter)
{
    const QStringList fields = text.split(delimiter);
    const int at = std::max(index, 1) - 1;
    return at < fields.size() ? fields[at].trimmed() : QString();
}

double StrToFloatPoint(const QString& text)
{
    QString local = text;
    if (FormatSettings().DecimalSeparator == QLatin1Char(',')) {
        const qsizetype point = local.indexOf(QLatin1Char('.'));
        if (point >= 0)
            local[point] = QLatin1Char(',');
    }
    return StrToFloat(local);
}

void DuplicateRecord(TDataSet* dataSet, const QString& fieldNames)
{
    if (!fieldNames.isEmpty()) {
        std::vector<std::pair<QString, QString>> texts;
        for (const QString& name : fieldNames.split(QLatin1Char(','))) {
            if (const TField* field = dataSet->FindField(name.trimmed()))
                texts.emplace_back(field->FieldName, field->AsString());
        }
        dataSet->Next();
        dataSet->Insert();
        for (const auto& [name, text] : texts)
            dataSet->FieldByName(name)->SetAsString(text);
        return;
    }
    QVariantList values;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        values.push_back(dataSet->Fields()[i]->AsVariant());
    dataSet->Next();
    dataSet->Insert();
    for (int i = 0; i < dataSet->FieldCount() && i < values.size(); ++i)
        dataSet->Fields()[i]->SetAsVariant(values[i]);
}

void ShowErrorBox(const QString& text)
{
    ShowErrorMessage(text);
}

int SolveCubic(double roots[3], double a, double b, double c)
{
    const double q = (a * a - 3 * b) / 9;
    const double r = (2 * a * a * a - 9 * a * b + 27 * c) / 54;
    const double shift = a / 3;
    if (r * r < q * q * q) {
        const double theta = std::acos(r / std::sqrt(q * q * q));
        const double scale = -2 * std::sqrt(q);
        roots[0] = scale * std::cos((theta + 2 * std::numbers::pi) / 3) - shift;
        roots[1] = scale * std::cos((theta - 2 * std::numbers::pi) / 3) - shift;
        roots[2] = scale * std::cos(theta / 3) - shift;
        return 3;
    }
    const double magnitude = std::cbrt(std::fabs(r) + std::sqrt(r * r - q * q * q));
    const double s = r < 0 ? magnitude : -magnitude;   // a zero R counts as positive
    const double t = s == 0 ? 0 : q / s;
    roots[0] = s + t - shift;
    roots[1] = -(s + t) / 2 - shift;
    roots[2] = std::sqrt(3.0) / 2 * std::fabs(s - t);
    return roots[2] != 0 ? 1 : 2;
}

void QuarterBounds(int quarter, int year, TDateTime& first, TDateTime& last)
{
    if (quarter < 1 || quarter > 4) {
        first = EncodeDate(year, 1, 1);
        last = EncodeDate(year, 12, 31);
        return;
    }
    first = EncodeDate(year, 3 * (quarter - 1) + 1, 1);
    last = EndOfQuarterOf(first);
}

int QuarterOfDate(TDateTime date)
{
    return QuarterOf(date);
}

int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

QString GetWindowsUserName()
{
    const QString name = SystemUserName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name.left(255);
}
