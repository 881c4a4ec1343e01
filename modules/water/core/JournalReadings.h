#pragma once
// The readings of the water accounting journals (POD11POK): the volume each reading gives by the
// journal's kind of measurement against the previous reading, the defaults of a new reading, the
// journal's start value, and the summary of all journals of an accounting point. Volumes of the
// kinds 11, 21, 31 and 41 to 44 are thousand m3, of the other kinds m3 per day.

#include "platform/text/DateTime.h"

#include <QList>
#include <QString>
#include <optional>

namespace hydrouse {

// Comment codes of a reading (REM).
constexpr int CurrentReading = 0;
constexpr int DeviceInRepair = 1;
constexpr int AfterRepair = 2;

// Kinds kept in thousand m3.
bool ThousandsKind(int kind);
// The caption of a journal's rate column (SUDPOK) by its kind; empty for kinds without one.
QString RateCaption(int kind);

struct TReading
{
    std::optional<double> Pok, Rez, Vremr, Vrch, Rasx;
    QString Ndiag;
    int Rem = CurrentReading;
};
// The reading's volume (and the flow of kinds 13, 23, 33) by kind against the previous reading's
// value; a reading of a device in repair is cleared instead. VREMR is the observation time.
void ComputeReading(int kind, TReading& reading, std::optional<double> previousPok);

// ---- on the module's connection ----

// "Ввод": the journal's start row (no date, POK 0) when it has no rows, else a reading the day
// after its latest one (or on DATEJ) with the comment and rates carried over. The new row's ID.
QString InsertNewReading(const QString& journalId);
// Observation time, previous reading and volume of the stored reading, written back.
void RecalcReading(const QString& readingId);
// Writes the journal's start value (inserting its start row when missing).
void StoreStartValue(const QString& journalId, double value);

// The views of a journal's readings against the reading period.
enum class ERecordView
{
    All,                // every dated reading
    PeriodAndBounds,    // the period's readings and the nearest one on each side
    Period,             // the period's readings
};
// The dates a view lists (both included); none for every reading. The bounds of PeriodAndBounds
// are the journal's last reading before From and first after To, else the day before and after.
std::optional<std::pair<QDate, QDate>> RecordViewDates(const QString& journalId, ERecordView view, const QDate& from,
                                                       const QDate& to);
// The comment column of a reading: its code's text ("Текущие показания", "Прибор в ремонте",
// "Показания после ремонта"), for a device in repair on a date followed by "; учет по журналу от "
// and DATEJ of each other journal of the point with a reading that day.
QStringList CommentTexts();
QString ReadingComment(const QString& readingId);
// The hint of a reading that other journals of the point have on its date too: "Обнаружено
// пресечение данных по выбранной дате с журналами" with a line per other journal; empty otherwise.
QString OverlapHint(const QString& readingId);

struct TSummaryRow
{
    QString Name, Date, JournalId;
    int Kind = 0;
    double Rez = 0, SumVol = 0;
};
// The point's readings from..to (every dated one with all), repairs left out, in m3 with the sum
// since the start, between "Начало периода" and "Конец периода"; empty without readings.
QList<TSummaryRow> BuildSummary(const QString& kodp, const QString& reg, const QString& pointId, TDateTime from,
                                TDateTime to, bool all);
// WP_SUMVOL in thousand m3: one journal (scope 1) or the point's journals (scope 0).
double SummedVolume(const QString& kodp, const QString& reg, const QString& id, int scope, TDateTime from,
                    TDateTime to);

}   // namespace hydrouse
