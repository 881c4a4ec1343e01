#pragma once
// The texts the host hands to Show and ShowKl, read into their items.

#include <QString>

namespace pipes {

// Show's task string: "task;variant;flag;record;kind", items separated by ";", missing ones empty.
struct TShowTask
{
    int Task = 0;
    int Variant = 0;
    QString RecordId;   // item 4
    int RecordKind = 1; // item 5: 0 an accident record, 1 a calculation record
};
// Raises EConvertError when the task or the variant is not a number. A record kind that is empty or
// not a number (a quoted one included) is 1.
TShowTask ParseShowTask(const QString& text);

// The method code a calculation window receives: base + 1000 x record kind.
inline int MethodCode(int base, int recordKind)
{
    return base + 1000 * recordKind;
}

// ShowKl's parameters "enterprise;region;year;", each item closed by ";" (an unclosed one is empty).
struct TShowKlParams
{
    QString Enterprise;
    QString Region;
    int Year = 0;   // 0 when empty
};
// Raises EConvertError when the year is not a number.
TShowKlParams ParseShowKlParams(const QString& text);

// A code that begins with an apostrophe loses its first and last characters.
QString StripQuotes(const QString& code);

}   // namespace pipes
