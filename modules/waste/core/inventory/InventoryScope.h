#pragma once
// What the inventory windows share without widgets: how a window selects its waste rows (by project,
// by period or by year, for one enterprise or a group, under the docked host's list or for a single
// waste), how a new row is stamped, how wastes chosen in the waste directory are inserted, and the
// texts the windows build from their scope. Every value reaches SQL as a bound parameter.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class TDataSet;

namespace waste {

enum class TSelectionMode { Project, Period, Year };

// A statement with its named parameters (without ':'), in the order they appear.
struct TNamedSql
{
    QString Sql;
    QList<QPair<QString, QVariant>> Params;
};

struct TInventoryScope
{
    QString ProjectId;     // LIM_TIT.ID; empty for the enterprise's current data
    QString WasteId;       // the single waste the window was opened for; empty for the whole list
    QString Kodp;
    QString Region;
    int Year = 0;
    QDate PeriodStart;
    QDate PeriodEnd;
    bool Group = false;       // the enterprise's data are collected from its subdivisions
    bool HostMaster = false;  // the docked host's enterprise list gives :KODP
    bool ExactRegion = false; // REG equals the region instead of starting with it (year mode)
    std::optional<TSelectionMode> FixedMode;   // a window's own rule of the mode, when it has one

    // "Период" is offered only with a year and without a project.
    bool PeriodEnabled() const { return Year != 0 && ProjectId.size() < 2; }
    TSelectionMode Mode() const;
    // 1 January to 31 December of the year, of the current date's year when the year is 0.
    void SetDefaultPeriod(const QDate& today);
};

// The select of the waste rows of the kind from the table (LIMIT_PHSV), ordered by KTV.
TNamedSql WasteRowsSelect(const TInventoryScope& scope, const QString& table, int kind);
// The same with a condition on the kinds: one inside a project, the other in period and year mode.
TNamedSql WasteRowsSelect(const TInventoryScope& scope, const QString& table, const QString& projectKinds,
                          const QString& otherKinds);

// The text before the stamped values of a new waste row: ID, KODP, REG, WKIND, ID_LIMIT, and DATEN
// with YEAR_ 1 in period mode, else YEAR_ the year. Only a row without ID is stamped.
void StampWasteRow(TDataSet* row, const TInventoryScope& scope, int kind, const QString& newId);
// A child row without ID gets one, IDM of its master and the project.
void StampChildRow(TDataSet* row, const QString& masterId, const QString& projectId, const QString& newId);

// The key text the waste directory is opened with: the enterprise, ";" and 01.01 of the year.
QString DirectoryKey(const QString& kodp, int year = 2030);
// The ids of the directory's answer (one a line) that are not present yet, trimmed, each once.
QStringList NewDirectoryIds(const QString& answer, const QStringList& present);
// One insert of the chosen directory rows into LIMIT_PHSV; positional parameters. Empty ids: none.
TNamedSql DirectoryInsert(const TInventoryScope& scope, int kind, const QStringList& ids);

// The day before the period start: DATEK of a waste deleted in the current period.
QDate DeleteInPeriodDate(const QDate& periodStart);

// The purposes picker's filter: codes 5 to 11 never, nor those the supplier already has.
QString PurposeFilter(const QList<int>& present);

// The operation classifier of a purpose: picker, code column, name table (its name column bears its
// name) and filter.
struct TOperationClassifier
{
    const char* Picker;
    const char* CodeColumn;
    const char* NameTable;
    const char* Filter;
};
// Operations exist for the purposes 1 use, 2 neutralisation and 4 storage only; none for the others.
const TOperationClassifier* OperationClassifier(int purpose);
// The operation's name in the classifier's name table (ways of neutralisation are keyed there with a
// point where the picker writes a comma); empty when the table has no such code.
QString OperationName(const TOperationClassifier& classifier, const QString& code);

// The title above the grids: standalone with the enterprise's name, in period mode with the period.
QString InventoryTitle(const QString& factoryName, const QString& ownTitle, bool docked, bool periodMode,
                       const QDate& start, const QDate& end);
// A menu item of "Из другого ПНООЛР".
QString CopySourceCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note);

// 1 the enterprise's data are collected from its subdivisions, 0 entered at every level (SPISOK.OTX
// as a number, 0 when empty), -1 the enterprise has no subdivisions.
int DataCollectionKind(const QString& kodp);
// True when the enterprise's data are collected from its subdivisions (kind 1).
bool IsGroupCollection(const QString& kodp);

}   // namespace waste
