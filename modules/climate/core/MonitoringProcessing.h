#pragma once
// The processing of the monitoring journal's observations: within each time interval of a day the
// raw observations of the enterprise (of one observation point, or of all together) are averaged
// into one result row (mode 0) or reduced to the last of them (mode 1), written at the interval's
// end. An observation at an interval's end belongs to that interval only, so keeping the raw rows
// gives the results deleting them gives. The last interval of a day (up to 24:00) is written at the
// start time of the next day with observations.

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class TRaisingModuleData;

namespace climate {

// The observations of one interval of a day: FTIME from From to To (text comparison), From itself
// only when FromIncluded.
struct TIntervalRange
{
    QDate Day;
    QString From;
    bool FromIncluded = true;
    QString To;
};

// What an interval gives: the values of the result row by column name.
using TIntervalValues = QVariantMap;

// The rows the processing reads and writes: the raw observations (KIND empty or 0) of the
// enterprise and region, of the point when one is given.
class TObservationRows
{
public:
    virtual ~TObservationRows() = default;
    // Mode 0 the averages, maxima and sums; mode 1 the latest row; none without a row.
    virtual std::optional<TIntervalValues> Read(const TIntervalRange& range, int mode) = 0;
    virtual void Delete(const TIntervalRange& range) = 0;
    virtual void Write(const QDate& day, const QString& time, const TIntervalValues& values, int kind) = 0;
    // Whether the enterprise has a raw observation on the day, of any point.
    virtual bool HasObservations(const QDate& day) = 0;
};

// CLIMATE_TMONITOR through the data module, every value bound.
class TDatabaseObservationRows : public TObservationRows
{
public:
    TDatabaseObservationRows(TRaisingModuleData& dm, QString kodp, QString region, QString pointId);
    std::optional<TIntervalValues> Read(const TIntervalRange& range, int mode) override;
    void Delete(const TIntervalRange& range) override;
    void Write(const QDate& day, const QString& time, const TIntervalValues& values, int kind) override;
    bool HasObservations(const QDate& day) override;

private:
    QString condition(const TIntervalRange& range, QVariantList& params) const;

    TRaisingModuleData& dm_;
    QString kodp_, region_, pointId_;
};

struct TProcessingSettings
{
    QDate PeriodStart, PeriodEnd;
    QString StartTime = QStringLiteral("00:00");   // hh:mm
    QString EndTime = QStringLiteral("00:00");     // hh:mm; "00:00" the end of the day
    QString Interval = QStringLiteral("06:00");    // hh:mm
    int Mode = 0;                                  // 0 averaging, 1 thinning; any other averages
    bool KeepObservations = false;                 // results as KIND 2 beside the raw rows
};

// Progress of a run: the day being processed, and one step per interval (Restart at a new day).
struct TProcessingProgress
{
    std::function<void(const QDate& day)> Day;
    std::function<void(bool restart)> Step;
};

// The intervals a day's progress counts: 24 hours over the interval's, or 48 below one hour.
int ProcessingSteps(const QString& interval);
// hh:mm (or h:m) as minutes; -1 when it is no time of day.
int TimeMinutes(const QString& text);

// 1 when done; -1 when the interval is "00:00" or no time (nothing changes).
int ProcessObservations(TObservationRows& rows, const TProcessingSettings& settings,
                        const TProcessingProgress& progress = {});

// What an unattended run (task 2003) does with its parameter text "start;days;point;interval;mode".
struct TBatchPlan
{
    QDate Start, End;
    QString PointId, Interval;
    int Mode = 0;
    bool Nothing = false;   // the end lies before the start
};
// LastRun: CONST 880088's VAL; a start that is no date gives 1 January of Today's year.
TBatchPlan PlanBatchProcessing(const QString& params, const QString& lastRun, const QDate& today);
// CONST 880088 := the date reached.
void RecordBatchProcessing(TRaisingModuleData& dm, const QDate& reached);
QString LastBatchProcessing(TRaisingModuleData& dm);

}   // namespace climate
