#pragma once
// What a method's calculation works on and gives back: the input row as named numbers, the
// pollutant rows in the order they are added, the values printed with the calculation, the changes
// the calculation makes to its input row, and the error that names a missing input.

#include "platform/text/Exception.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <vector>

namespace methodbook {

// A calculation's input row: each column by name; a missing or empty column reads 0.
class TInputRow
{
public:
    double operator()(const QString& column) const { return values_.value(column.toUpper(), 0.0); }
    bool Has(const QString& column) const { return values_.contains(column.toUpper()); }
    void Set(const QString& column, double value) { values_.insert(column.toUpper(), value); }
    int Int(const QString& column) const { return static_cast<int>(operator()(column)); }
    bool Flag(const QString& column) const { return Int(column) == 1; }

private:
    QHash<QString, double> values_;
};

struct TPollutantRow
{
    int Code = 0;
    double GramsPerSecond = 0;
    double TonnesPerYear = 0;
};

struct TCalcOutput
{
    std::vector<TPollutantRow> Pollutants;
    // The report variables of the calculation by name.
    QMap<QString, double> Print;
    // Columns of the input row the calculation has set.
    QHash<QString, double> RowChanges;

    void Add(int code, double gramsPerSecond, double tonnesPerYear)
    {
        Pollutants.push_back({code, gramsPerSecond, tonnesPerYear});
    }
    // Adds to the pollutant's row, appended when missing.
    void Accumulate(int code, double gramsPerSecond, double tonnesPerYear)
    {
        for (TPollutantRow& row : Pollutants)
            if (row.Code == code) {
                row.GramsPerSecond += gramsPerSecond;
                row.TonnesPerYear += tonnesPerYear;
                return;
            }
        Add(code, gramsPerSecond, tonnesPerYear);
    }
    bool Has(int code) const
    {
        for (const TPollutantRow& row : Pollutants)
            if (row.Code == code)
                return true;
        return false;
    }
};

// A value the calculation cannot do without; Field is the input column to bring to the user's
// attention (empty when none) and Page the page of the window that holds it.
class ECalcInput final : public Exception
{
public:
    ECalcInput(const QString& message, const QString& field = QString(), int page = 0, const QString& caption = QString())
        : Exception(message), Field(field), Page(page), Caption(caption)
    {
    }
    QString Field;
    int Page = 0;
    QString Caption;   // the message box's caption; none: the usual one
};

// Stops with the message when the value is no finite number, so that none is ever stored.
void RequireFinite(double value, const QString& message);

}   // namespace methodbook
