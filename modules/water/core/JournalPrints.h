#pragma once
// What the printed water accounting journals show: the rows of a journal's readings with month,
// quarter and year subtotals (POD-11, POD-12 and forms 1.1 to 1.6), the template of the journal,
// the header variables of a point and its journal, and the lines of the quarterly forms 3.1 and 3.2.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace hydrouse {

// A dated reading as printed; the texts are the values as the grid shows them.
struct TPrintReading
{
    QDate Date;
    double Rez = 0;
    double Vremr = 0;
    int Rem = 0;
    QString Pok, Ndiag, Rasx, Vrch, Edizm;
};

struct TJournalPrintRow
{
    int P0 = 0;
    QString P1, P2, P3, P4;
};

// The rows of a journal of the kind printed from RangeStart to RangeEnd: a row per current reading
// of the range and the subtotals of its months, quarters and years (those above 0). Readings holds
// every dated reading of the journal in date order (those before the range give the span of the
// first one in it); PreviousText is the reading shown before the first one. A cumulative meter's
// volume (kinds 11, 21, 31) is shared among the months of its span, from the reading before (or
// the journal's start) to its own date, by days; the shares before the range start are not printed.
QList<TJournalPrintRow> BuildJournalPrintRows(int kind, const QList<TPrintReading>& readings, const QDate& journalStart,
                                              const QDate& rangeStart, const QDate& rangeEnd,
                                              const QString& previousText);

// The last date of the "Все записи" print: day 99999 of the date count.
QDate LastJournalDate();
// '"10"  мая  2024 г.'
QString QuotedDateText(const QDate& date);

// The engine template of a journal (file name): POD11/POD12 in POD mode, else by kind and tab the
// forms 1.1-2, 1.3-4, 1.5-6 of the series 205 (years up to 2020) or 903.
QString JournalTemplateName(bool order205, int kind, int tab, int year);

// ---- on the module's connection ----

// The journal's dated readings in date order.
QList<TPrintReading> JournalPrintReadings(const QString& journalId);
// The previous-reading text of a print from Start: the start row's POK when the journal starts on
// or after Start, else its last reading's before Start.
QString PreviousReadingText(const QString& journalId, const QDate& start);

// The workshop and site of a point: the workshop's name, " (" the site's name ")"; "Не указан"
// when neither is there.
QString PointWorkshopText(const QString& kodp, const QString& nz, const QString& kobj);
// The measured object of a point by TIP: the water source of a supply-system source row, the
// outlet's water object, the circulating and repeated-use systems; empty for other kinds.
QString MeasuredObjectText(int tip, const QString& kodp, const QString& ido);

// The header lines (NAME=value) of the print of journal J of POD11 from Start to End.
QStringList JournalPrintVariables(const QString& journalId, const QDate& start, const QDate& end, const QDate& today);

// The lines of a quarterly form from the quarter's first day: KODP, REG, QUART, YEAR, then the
// three months' BD1..ED3 (ThreeMonths), else BD and ED of the whole quarter.
QStringList QuarterFormVariables(const QString& kodp, const QString& region, const QDate& start, bool threeMonths);

// Whether the enterprise's water-use journals by instruments (POD11, kind below 40, point TIP 10)
// have a reading from Start to End.
QString CheckForm31Text(const QString& kodp, const QDate& start, const QDate& end);
// The same for the journals of order No. 903: devices of the enterprise's points in the region
// (TIP 10 for form 3.1, 20 to 29 for form 3.2) with a reading in the period.
QString CheckOrder903FormText(int form, const QString& kodp, const QString& region, const QDate& start,
                              const QDate& end);

}   // namespace hydrouse
