/*
 * Reads and writes the table list of a package, a text of name=value lines. The header has
 * Caption, Label and Code; each table has a numbered Table line and, if it has a rule, an UPDATE
 * line with the same number. Compose builds such a list and Tables reads it back, while
 * TUpdateRule::Parse splits a rule text.
 */
#include "shared/archive/TableList.h"

#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"

// "2,ID,NAME" gives mode 2 with the keys ID and NAME. An empty text leaves the default rule, and a
// mode that is no number counts as 0.
TUpdateRule TUpdateRule::Parse(const QString& text)
{
    TStringList items;
    items.SetCommaText(text);
    TUpdateRule rule;
    if (items.Count() == 0)
        return rule;
    rule.Mode = StrToIntDef(items[0].trimmed(), 0);
    for (int i = 1; i < items.Count(); ++i)
        rule.Keys << items[i];
    return rule;
}

QString TPackageTable::TableName() const
{
    return UpperCase(ChangeFileExt(FileName, QString()));
}

bool TTableList::LoadFromFile(const QString& fileName)
{
    return Lines.LoadFromFile(fileName);
}

bool TTableList::SaveToFile(const QString& fileName) const
{
    return Lines.SaveToFile(fileName);
}

QString TTableList::Value(const QString& name) const
{
    return Lines.Values(name);
}

std::optional<int> TTableList::Code() const
{
    int code = 0;
    // An absent or non-numeric code gives no value, which keeps it apart from a real 0.
    if (!TryStrToInt(Value(QStringLiteral("Code")).trimmed(), code))
        return std::nullopt;
    return code;
}

std::vector<TPackageTable> TTableList::Tables() const
{
    std::vector<TPackageTable> tables;
    // Numbering starts at 1 and ends at the first gap: with Table1 and Table3, just Table1 is
    // returned. The line count is a sufficient limit, as each table takes a line.
    for (int n = 1; n <= Lines.Count(); ++n) {
        const QString fileName = Value(QStringLiteral("Table%1").arg(n));
        if (fileName.isEmpty())
            break;
        tables.push_back({fileName, Value(QStringLiteral("UPDATE%1").arg(n))});
    }
    return tables;
}

TTableList TTableList::Compose(const QString& caption, const QString& label, const QString& code,
                               const std::vector<TPackageTable>& tables)
{
    TTableList list;
    list.Lines.Add(QStringLiteral("Caption=") + caption);
    list.Lines.Add(QStringLiteral("Label=") + label);
    list.Lines.Add(QStringLiteral("Code=") + code);
    // The number is the table's position, not a count of rules, so a lone rule on the second table
    // is written as UPDATE2.
    for (size_t i = 0; i < tables.size(); ++i)
        if (!tables[i].UpdateRule.isEmpty())
            list.Lines.Add(QStringLiteral("UPDATE") + QString::number(i + 1) + QLatin1Char('=') + tables[i].UpdateRule);
    for (size_t i = 0; i < tables.size(); ++i)
        list.Lines.Add(QStringLiteral("Table") + QString::number(i + 1) + QLatin1Char('=') + tables[i].FileName);
    list.Lines.Add(QStringLiteral("Tables=") + QString::number(tables.size()));
    return list;
}
