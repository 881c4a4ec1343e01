#pragma once
// TableList.inf, the index of a package: Name=Value lines in Windows-1251 with CRLF line ends that name
// the package's data packets (Table1, Table2, ...), their update rules (UPDATE1, UPDATE2, ...), the
// package's kind (Code) and titles (Caption, Label). Items are found by name, without regard to case;
// the first line of a name counts.

#include "platform/text/StringList.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

inline const QString TableListFileName = QStringLiteral("TableList.inf");

// How the rows of a packet are written into its table: the mode, then the key items.
struct TUpdateRule
{
    int Mode = 0;        // a missing or non-numeric mode counts as 0
    QStringList Keys;

    static TUpdateRule Parse(const QString& text);   // comma text, as the platform's string list reads it
};

struct TPackageTable
{
    QString FileName;    // the data packet inside the package
    QString UpdateRule;  // empty for plain insertion

    QString TableName() const;   // the file name without its extension, upper-cased
};

class TTableList
{
public:
    TStringList Lines;

    bool LoadFromFile(const QString& fileName);
    bool SaveToFile(const QString& fileName) const;

    QString Value(const QString& name) const;
    // The package's kind: the trimmed Code item as a whole number, or nothing.
    std::optional<int> Code() const;
    // Table1, Table2, ... with the UPDATE item of the same number, up to the first number without a
    // table or past the number of lines.
    std::vector<TPackageTable> Tables() const;

    // The index as the package writers lay it out: Caption, Label, Code, the UPDATE lines of the tables
    // that have a rule, the Table lines in table order, Tables.
    static TTableList Compose(const QString& caption, const QString& label, const QString& code,
                              const std::vector<TPackageTable>& tables);
};
