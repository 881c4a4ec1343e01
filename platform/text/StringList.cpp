#include "platform/text/StringList.h"

#include "platform/text/Case.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <algorithm>

namespace stringlist_detail {

[[noreturn]] void indexError(int index)
{
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void sortedError()
{
    throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
}

bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= ' '; }

// The platform's quicksort over indices, so a comparison callback may look at the list itself.
void quickSort(int low, int high, const std::function<int(int, int)>& compare, const std::function<void(int, int)>& exchange)
{
    while (low < high) {
        int i = low;
        int j = high;
        int pivot = (low + high) / 2;
        do {
            while (compare(i, pivot) < 0)
                ++i;
            while (compare(j, pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    exchange(i, j);
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            quickSort(low, j, compare, exchange);
        low = i;
    }
}

} // namespace stringlist_detail

using namespace stringlist_detail;

int TStringList::Count() const { return int(items_.size()); }

const QString& TStringList::operator[](int index) const
{
    if (index < 0 || index >= Count())
        indexError(index);
    return items_[size_t(index)].text;
}

QString& TStringList::operator[](int index)
{
    if (index < 0 || index >= Count())
        indexError(index);
    return items_[size_t(index)].text;
}

QString TStringList::Strings(int index) const { return (*this)[index]; }

void TStringList::SetStrings(int index, const QString& value)
{
    if (sorted_)
        sortedError();
    (*this)[index] = value;
}

void* TStringList::Objects(int index) const
{
    if (index < 0 || index >= Count())
        indexError(index);
    return items_[size_t(index)].object;
}

void TStringList::SetObjects(int index, void* object)
{
    if (index < 0 || index >= Count())
        indexError(index);
    items_[size_t(index)].object = object;
}

int TStringList::Add(const QString& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const QString& s, void* object)
{
    int index = Count();
    if (sorted_ && Find(s, index)) {
        if (Duplicates == TDuplicates::dupIgnore)
            return index;
        if (Duplicates == TDuplicates::dupError)
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    items_.insert(items_.begin() + index, Item{s, object});
    return index;
}

void TStringList::Insert(int index, const QString& s)
{
    if (sorted_)
        sortedError();
    if (index < 0 || index > Count())
        indexError(index);
    items_.insert(items_.begin() + index, Item{s, nullptr});
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count())
        indexError(index);
    items_.erase(items_.begin() + index);
}

void TStringList::Clear() { items_.clear(); }

void TStringList::Exchange(int a, int b)
{
    if (a < 0 || a >= Count())
        indexError(a);
    if (b < 0 || b >= Count())
        indexError(b);
    std::swap(items_[size_t(a)], items_[size_t(b)]);
}

void TStringList::Move(int from, int to)
{
    if (from == to)
        return;
    if (sorted_)
        sortedError();
    if (from < 0 || from >= Count())
        indexError(from);
    if (to < 0 || to >= Count())
        indexError(to);
    const Item item = items_[size_t(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
}

int TStringList::compare(const QString& a, const QString& b) const
{
    return CaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(const QString& s) const
{
    if (sorted_) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (compare(items_[size_t(i)].text, s) == 0)
            return i;
    return -1;
}

int TStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& line = items_[size_t(i)].text;
        const qsizetype separator = line.indexOf(NameValueSeparator);
        if (separator >= 0 && compare(line.left(separator), name) == 0)
            return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const void* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[size_t(i)].object == object)
            return i;
    return -1;
}

// Binary search; `index` gets the position of the match (the first one when duplicates are
// accepted) or where the text would be inserted.
bool TStringList::Find(const QString& s, int& index) const
{
    bool found = false;
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int c = compare(items_[size_t(middle)].text, s);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (c == 0) {
                found = true;
                if (Duplicates != TDuplicates::dupAccept)
                    low = middle;
            }
        }
    }
    index = low;
    return found;
}

QString TStringList::Names(int index) const
{
    const QString& line = (*this)[index];
    const qsizetype separator = line.indexOf(NameValueSeparator);
    return separator >= 0 ? line.left(separator) : QString();
}

// A line without the separator has no value (not its text less one character).
QString TStringList::ValueFromIndex(int index) const
{
    const QString& line = (*this)[index];
    const qsizetype separator = line.indexOf(NameValueSeparator);
    return separator >= 0 ? line.mid(separator + 1) : QString();
}

QString TStringList::Values(const QString& name) const
{
    const int index = IndexOfName(name);
    return index >= 0 ? ValueFromIndex(index) : QString();
}

// On a sorted list the line is replaced by delete and add, so it lands in its sorted place.
void TStringList::SetValues(const QString& name, const QString& value)
{
    int index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString line = name + NameValueSeparator + value;
    if (sorted_) {
        if (index >= 0)
            Delete(index);
        Add(line);
        return;
    }
    if (index < 0)
        index = Add(QString());
    items_[size_t(index)].text = line;
}

QString TStringList::Text() const
{
    QString text;
    for (const Item& item : items_) {
        text += item.text;
        text += QLatin1String("\r\n");
    }
    return text;
}

void TStringList::SetText(const QString& text)
{
    Clear();
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        Add(text.mid(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == QLatin1Char('\r'))
            ++pos;
        if (pos < text.size() && text[pos] == QLatin1Char('\n'))
            ++pos;
    }
}

QString TStringList::CommaText() const { return joined(QLatin1Char(','), QLatin1Char('"'), false); }
void TStringList::SetCommaText(const QString& text) { split(text, QLatin1Char(','), QLatin1Char('"'), false); }
QString TStringList::DelimitedText() const { return joined(Delimiter, QuoteChar, StrictDelimiter); }
void TStringList::SetDelimitedText(const QString& text) { split(text, Delimiter, QuoteChar, StrictDelimiter); }

// Items holding the quote, the delimiter or (unless strict) a blank or control character are quoted,
// their quotes doubled; a single empty item is written as two quotes.
QString TStringList::joined(QChar delimiter, QChar quote, bool strict) const
{
    if (Count() == 1 && items_[0].text.isEmpty())
        return QString(2, quote);
    QString result;
    for (int i = 0; i < Count(); ++i) {
        const QString& s = items_[size_t(i)].text;
        const bool quoted = std::any_of(s.begin(), s.end(), [&](QChar c) {
            return c == quote || c == delimiter || (!strict && isBlank(c));
        });
        if (i > 0)
            result += delimiter;
        if (quoted) {
            QString doubled = s;
            doubled.replace(quote, QString(2, quote));
            result += quote + doubled + quote;
        } else {
            result += s;
        }
    }
    return result;
}

// Items end at the delimiter and (unless strict) at blanks; a quoted item may hold anything, a
// doubled quote standing for one; a delimiter at the very end adds an empty item.
void TStringList::split(const QString& text, QChar delimiter, QChar quote, bool strict)
{
    Clear();
    const qsizetype n = text.size();
    qsizetype pos = 0;
    auto skipBlanks = [&] {
        if (!strict)
            while (pos < n && isBlank(text[pos]))
                ++pos;
    };
    skipBlanks();
    while (pos < n) {
        QString item;
        if (text[pos] == quote) {
            ++pos;
            while (pos < n) {
                if (text[pos] == quote) {
                    if (pos + 1 < n && text[pos + 1] == quote) {
                        item += quote;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += text[pos++];
            }
        } else {
            const qsizetype start = pos;
            while (pos < n && text[pos] != delimiter && (strict || !isBlank(text[pos])))
                ++pos;
            item = text.mid(start, pos - start);
        }
        Add(item);
        skipBlanks();
        if (pos < n && text[pos] == delimiter) {
            if (pos + 1 == n)
                Add(QString());
            ++pos;
            skipBlanks();
        }
    }
}

void TStringList::SetSorted(bool value)
{
    if (value && !sorted_)
        Sort();
    sorted_ = value;
}

void TStringList::Sort()
{
    CustomSort([this](const TStringList&, int a, int b) {
        return compare(items_[size_t(a)].text, items_[size_t(b)].text);
    });
}

// Does nothing on a sorted list, which is already in order.
void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare)
{
    if (sorted_ || Count() < 2)
        return;
    quickSort(0, Count() - 1, [&](int a, int b) { return compare(*this, a, b); },
              [this](int a, int b) { std::swap(items_[size_t(a)], items_[size_t(b)]); });
}

bool TStringList::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        SetText(QString::fromUtf8(bytes.mid(3)));
    else
        SetText(FromWin1251(bytes));
    return true;
}

bool TStringList::SaveToFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = ToWin1251(Text());
    return file.write(bytes) == bytes.size();
}

QStringList TStringList::ToQStringList() const
{
    QStringList list;
    list.reserve(Count());
    for (const Item& item : items_)
        list.append(item.text);
    return list;
}
