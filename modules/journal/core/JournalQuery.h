#pragma once
// The journal of user actions (RIZOZUR_UVURE) as the journal window reads, filters, sorts and
// clears it: the select of a period under a filter or under a calling module's condition, the
// lists the filter dialog offers and the clearing of a period. Values travel as parameters.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

class TIBDatabase;
struct TFilterCondition;

namespace tattler {

class TDM;

// What the filter dialog edits; empty texts, AppType 0 and Action -1 mean "any".
struct TJournalFilter
{
    QString Task;
    int AppType = 0;
    QString User, Computer, Table, Kodp;
    int Action = -1;
};

// A select and the values of its named parameters.
struct TJournalQuery
{
    QString Sql;
    QList<QPair<QString, QVariant>> Values;
};

// The columns the journal sorts by, in the order of the grid's data columns.
extern const QStringList JournalSortFields;

// The rows of the period from the first day to the last, under the calling module's condition when
// there is one (the filter is then not applied), else under the filter; ordered by SortField (one
// of JournalSortFields, anything else orders nothing).
TJournalQuery JournalSelect(const QDate& start, const QDate& end, const TJournalFilter& filter,
                            const std::optional<TFilterCondition>& condition, const QString& sortField,
                            bool descending);
// A calling module's condition read against the journal's columns; a leading "and" is dropped.
// Raises EFilterConditionError for a text it refuses.
TFilterCondition ReadCallerCondition(TIBDatabase& database, const QString& text);

// The filter dialog's lists.
enum class TJournalList { Users, Computers, Tasks, Tables, Kodps, Actions };
// The distinct values of the period (nulls left out, ordered); the lists of tasks, enterprises and
// actions give the value, a blank and its name.
QStringList JournalListValues(TDM& dm, TJournalList list, const QDate& start, const QDate& end);

// The code a new action type proposes: one above the highest (0 for the first), so that a deleted
// code leaves no proposal that is taken already.
int NextJournalActionCode(TDM& dm);

// Deletes every row of the period, then writes the row that says so (task 6001, action 1).
void ClearJournalPeriod(TDM& dm, const QDate& start, const QDate& end);

}   // namespace tattler
