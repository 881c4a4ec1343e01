#pragma once
// The advance payment orders (PAYMENT_PREPAID): the quarter windows their dates fall in, the sums of
// the title sheet's advance lines 141 to 144, the loading format of workbooks (PAYMENT_XLS_FORMATS
// and PAYMENT_XLS_RULES, formats 3000 to 3999) and the loading of a worksheet's payment orders.

#include <QDate>
#include <QVariantList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class TWorksheet;

namespace feecalc {

// The quarter (1 to 3) whose advance a payment of that date is: 1 January to 30 April, 1 May to 31
// July, 1 August to 31 October; 0 for November and December.
int PrepaidQuarter(const QDate& date);

// The advance lines' KBK: air emissions (141), associated-gas flaring (142), discharges (143) and
// waste placement (144, the waste code of klkbk newest not after the year).
std::array<QString, 4> PrepaidKbks(int year);

// The sums of the payments of the year to the OKTMO, per line (141 .. 144) and quarter (1 .. 3);
// scope 1 only those of the payer Code, scope 0 those of every payer.
using TPrepaidSums = std::array<std::array<double, 3>, 4>;
TPrepaidSums PrepaidQuarterSums(int year, const QString& oktmo, int scope, const QString& code);

// The period and the filters of the payments window; an empty filter takes every row.
struct TPrepaidFilter
{
    QDate Start, End;
    QString Kbk, Oktmo, Kodp;
    // The condition on PAYMENT_PREPAID and its values, in the order of its parameters.
    QString Where(QVariantList& params) const;
};

// Deletes the payments of the period and filters.
void EmptyPrepaid(const TPrepaidFilter& filter);

// The rule row of a loading format: the sheet, the first data row and the columns (from 1).
struct TPrepaidRule
{
    int Worksheet = 1;
    int FirstRow = 2;
    int Number = 1, Date = 2, Sum = 3, Kbk = 4, Oktmo = 5, Payer = 6;
};

constexpr int FirstPrepaidFormat = 3000;
constexpr int LastPrepaidFormat = 3999;
constexpr int DefaultPrepaidFormat = 3001;

// The first rule row of the format; none when the format has none (or the ID is not a number).
std::optional<TPrepaidRule> ReadPrepaidRule(const QString& formatId);
// The ID a new format gets: the largest of 3000 to 3999 plus one, 3000 when there is none; none when
// 3999 is taken (such a format would never be listed).
std::optional<int> NewPrepaidFormatId();

// Reads the payment orders of the rule's sheet from its first data row until six rows in a row are
// not payments (a KBK starting with "048" and number, date, KBK, OKTMO and amount all given), and
// inserts them as one unit: a failure (a date that is not one, a refused row) rolls all back and
// is raised. Progress gets the row read and the sheet's row count. Answers the rows inserted.
int ImportPrepaid(const TWorksheet& sheet, const TPrepaidRule& rule,
                  const std::function<void(int row, int last)>& progress = {});

}   // namespace feecalc
