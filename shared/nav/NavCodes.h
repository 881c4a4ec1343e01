#pragma once
// Region and territory codes as the navigator reads them, and lists of codes turned into conditions
// whose values travel as statement parameters.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

// A condition text with named parameters (":NAME") and the values to bind to them.
struct TBoundCondition
{
    QString Text;
    using Values_t = std::vector<std::pair<QString, QVariant>>;
    Values_t Values;

    bool IsEmpty() const { return Text.isEmpty(); }
};

// The items of a list of codes each followed by ";" (text after the last ";" is not read; empty
// items are skipped).
QStringList CodeListItems(const QString& list);

// The list as a condition on column (a fixed column name of the caller, never data): per item
// "(column = :<prefix>n)", or for an item ending in "*" "(column starting with :<prefix>n)" with the
// rest, joined with " or "; empty for an empty list.
TBoundCondition CodeListCondition(const QString& column, const QString& list, const QString& prefix);

// An 11-character code is a territory (OKATO) code; other codes are region codes.
inline bool IsTerritoryCode(const QString& code)
{
    return code.size() == 11;
}

// The code without its trailing '0' characters.
QString CutRightZeros(const QString& code);

// "0" and an empty code both stand for the whole country.
inline bool IsWholeCountry(const QString& code)
{
    return code.isEmpty() || code == QStringLiteral("0");
}
