#pragma once
// The register of issued disposal limits without its window: the titles of the yearly limit columns,
// the validity of a limit in the chosen period, the statement that lists enterprises with their
// limits, the relation check of ticked limits, and the register's changes of limits (a new or group
// limit, a copy, a deletion) with their journal rows. Values are bound.

#include "modules/waste/core/limits/LimitYears.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

class TkvIBDataSet;

namespace waste {

// The task of the register's journal rows.
inline const QString RegisterJournalTask = QStringLiteral("5033");

// Title and long name of one of the six yearly limit columns; both empty for an unused column.
using TYearlyTitle = TYearColumnTitle;
// The yearly columns of a limit valid from Start to End (either invalid: all untitled).
std::array<TYearlyTitle, 6> YearlyLimitTitles(const QDate& start, const QDate& end);

// How a row of the register stands in the period.
enum class TLimitValidity { NoLimit, Valid, Expired, NotYetValid };
TLimitValidity LimitValidity(const QString& id, const QDate& start, const QDate& end, const QString& limn,
                             const QDate& periodStart, const QDate& periodEnd);

// The selection modes of the register's Отбор menu (their menu tags).
enum class TRegisterSelection {
    All = 1, Valid = 2, Expired = 3, WithoutLimit = 4, IssuedInPeriod = 5, AllEnterprises = 7, Refused = 9
};

// What the register lists.
struct TRegisterFilter
{
    QString Enterprise;          // the module enterprise; empty or "0": region mode
    QString Region;              // the module region; empty or "0": every region
    bool TerritoryCodes = false; // the module was given an 11-character territory code
    QDate PeriodStart;
    QDate PeriodEnd;
    TRegisterSelection Selection = TRegisterSelection::All;
    bool ShowSubUnits = false;   // region mode: list limits of sub-units too
    bool ShowFeeLimits = false;  // list limits loaded from the fee calculation too
    QString OrderBy = QStringLiteral("LIMN");   // a column of the list, optionally "b0002."-prefixed
    bool Descending = false;
    QString DrillKey;            // set: only this enterprise and its direct sub-units
    QString Inn;                 // set: only the enterprises with this tax number
};
struct TRegisterQuery
{
    QString Sql;
    QVariantList Params;
};
// The list statement. Besides the stored columns each row carries PRFLAG (the number of the
// enterprise's sub-units), ISTO (0 when no technical report of the enterprise covers the limit's
// part of the period's years) and the document fields CZNUM ... CJOB_CODE (from the bound document
// of the document flow when there is one, else the limit's own); rows of no enterprise or region,
// and unnumbered rows with both dates, keep ISTO 1 and empty document fields.
// An order column other than a plain (optionally prefixed) name falls back to LIMN.
TRegisterQuery RegisterListQuery(const TRegisterFilter& filter);
// Closes the list, gives it the statement with its values and opens it.
void OpenRegisterList(TkvIBDataSet& list, const TRegisterFilter& filter);

// The image of a row's second column.
enum class TRegisterRowKind { Group, Single, OpenFolder, ClosedFolder };
TRegisterRowKind RegisterRowKind(int groupCount, int subUnits, bool canGoUp, const QString& drillKey);

// Whether an enterprise (with its parent) may be ticked beside the last ticked limit's enterprise
// (with its parent): the same enterprise, one the parent of the other, or both of one parent.
bool IsRelatedEnterprise(const QString& kodp, const QString& parent, const QString& lastKodp, const QString& lastParent);

// The period of a print "нарастающим итогом с начала года": from 1 January of the start's year.
QDate YearToDateStart(const QDate& periodStart);

// A new limit of the enterprise in the module region, after its latest limit there (REG starting
// with the region; after today without one), journalled; answers its id.
QString AddRegisterLimit(const QString& kodp, const QString& region, int year, const QDate& today);
// A group limit of the enterprise over the marked limits: a new limit and one member row per mark.
QString AddGroupLimit(const QString& kodp, const QString& region, int year, const QDate& today, const QStringList& marks);
// A copy of the limit numbered Limn from Limd1, journalled; answers the copy's id.
QString CopyRegisterLimit(const QString& id, const QString& limn, const QString& limd1);
// Deletes the limit, journalled just before.
void DeleteRegisterLimit(const QString& id, const QString& limn, const QString& limd1);

}   // namespace waste
