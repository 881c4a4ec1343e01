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
