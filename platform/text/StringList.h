#pragma once
// A list of strings with the behaviour code relies on from the original platform's string list:
// Name=Value lines, Values[], CommaText and DelimitedText quoting, sorting with duplicates control,
// and an object pointer per line.

#include "platform/text/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Index errors, changes a sorted list refuses and refused duplicates.
class EStringListError : public Exception
{
public:
    using Exception::Exception;
};

class TStringList
{
public:
    enum class TDuplicates { dupIgnore, dupAccept, dupError };

    int Count() const;
    const QString& operator[](int index) const;
    QString& operator[](int index);
    QString Strings(int index) const;
    void SetStrings(int index, const QString& value);
    void* Objects(int index) const;
    void SetObjects(int index, void* object);

    int Add(const QString& s);
    int AddObject(const QString& s, void* object);
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    int IndexOf(const QString& s) const;          // case-insensitive unless CaseSensitive
    int IndexOfName(const QString& name) const;
    int IndexOfObject(const void* object) const;
    bool Find(const QString& s, int& index) const;   // binary search; sorted lists only

    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    QString Values(const QString& name) const;
    void SetValues(const QString& name, const QString& value);   // an empty value deletes the line

    QString Text() const;                          // lines joined with "\r\n" and a trailing one
    void SetText(const QString& text);             // split at CR, LF or CRLF
    QString CommaText() const;
    void SetCommaText(const QString& text);
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    QChar Delimiter = QLatin1Char(',');
    QChar QuoteChar = QLatin1Char('"');
    QChar NameValueSeparator = QLatin1Char('=');
    bool StrictDelimiter = false;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
    TDuplicates Duplicates = TDuplicates::dupIgnore;
    bool CaseSensitive = false;

    bool LoadFromFile(const QString& path);        // Windows-1251 unless the file starts with a UTF-8 BOM
    bool SaveToFile(const QString& path) const;    // Windows-1251
    QStringList ToQStringList() const;

private:
    struct Item { QString text; void* object = nullptr; };
    std::vector<Item> items_;
    bool sorted_ = false;
    int compare(const QString& a, const QString& b) const;
    QString joined(QChar delimiter, QChar quote, bool strict) const;
    void split(const QString& text, QChar delimiter, QChar quote, bool strict);
};
