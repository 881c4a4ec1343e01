#pragma once
// What the monitoring journal computes without its window: the typed time of an observation, the
// wind degrees of a direction, the sky and wind pictures' parameters and the journal's statements.

#include <QDate>
#include <QLine>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace climate {

// The directions (WIND_DIRECTION 1 to 9), precipitation kinds (PREC_TYPE 1 to 4) and cloudiness
// grades (CL03 1 to 4) as the journal's lists show them.
const QStringList& WindDirections();
const QStringList& PrecipitationKinds();
const QStringList& CloudinessGrades();

// A typed time: hours, minutes and seconds with two digits each (a missing part "00"); Valid false
// (and "00:00:00") for hours above 23 or minutes or seconds of 60 and more.
struct TObservationTime
{
    QString Text;
    bool Valid = true;
};
TObservationTime NormalizeObservationTime(const QString& typed);

// The degrees of direction entry 1 to 9; -1 for calm (1), which keeps the stored degrees.
int WindDirectionDegrees(int direction);
// The image of the sky picture for CL03 (empty counts as 1).
int SkyImageIndex(const QVariant& cloudiness);
// The navy line of the wind picture: from this point to its centre (35,35).
QPoint WindLineStart(double degrees);

// The journal's select: the rows of the enterprise's group in the region and period, between the
// times when both are given, of the point when given; mode 1 only the temporary results (KIND 2),
// else all others. OrderField must be one of the table's columns (else the date order holds).
// Named parameters (pKODP, pREG, pBD, pED, pT1, pT2, pPOINT) for the journal's data set.
struct TStatement
{
    QString Sql;
    QVariantList Params;   // in the order of Names for a data set's named parameters
    QStringList Names;
};
struct TJournalFilter
{
    QString Kodp, Region;
    QDate Start, End;
    QString TimeFrom, TimeTo;
    QString PointId;
    int Mode = 0;
    QString OrderField;
    bool Descending = false;
};
TStatement JournalSelect(const TJournalFilter& filter);
// Deletes the temporary results (KIND 2) of the enterprise's group in the region (when given) and
// period.
TStatement ClearTemporaryResults(const QString& kodp, const QString& region, const QDate& start, const QDate& end);

}   // namespace climate
