#pragma once
// The oil-sludge pits of an enterprise group for one month: the month and its period, the pits'
// statement, a pit's kinds and content, the seven movement lists of a pit and the report's lines.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tables {

// The year the pits are kept for: the module's year, the current one when the module has none.
int SludgeYear();

// The month's name as the "Период" menu shows it ("январь" ... "декабрь").
QString SludgeMonthName(int month);
// The month the pits open at: the current one in the current year, else December.
int SludgeOpeningMonth(int year, const QDate& today);

struct TSludgePeriod
{
    int Year = 0;
    int Month = 12;
    QDate First() const { return QDate(Year, Month, 1); }
    QDate Last() const { return First().addMonths(1).addDays(-1); }
};

// "Список нефтешламовых амбаров и их заполнение на " + month + " " + year + " года".
QString SludgePitsCaption(const TSludgePeriod& period);

// The navigator's list table and its columns, checked against the database; none when it names no
// table or columns of the database.
struct TSludgeListTable
{
    QString Table, Flag, Kodp;
};
std::optional<TSludgeListTable> CheckedListTable(const QString& table, const QString& flag, const QString& kodp);

// The pits of the enterprise (:KODP) and its group with their water row of :YEAR_ and :PER; with a
// list table only the group's enterprises marked there.
QString SludgePitsSelect(const std::optional<TSludgeListTable>& listTable);
// Whether the enterprise or one of its group has a pit.
bool SludgeGroupHasPits(const QString& kodp);

// The distinct kinds of sludge that lie or lay in the pit.
QStringList SludgePitKinds(const QString& pit);
struct TPitContent
{
    double Opening = 0;
    double Closing = 0;
};
TPitContent SludgePitContent(const QString& pit, const TSludgePeriod& period);
// K_T of the kind in the pit at the period's end; none when the procedure gives no row.
std::optional<double> SludgeKindClosing(const QString& kind, const QString& pit, const TSludgePeriod& period);

// The seven lists of a pit, in the report's order of sums.
enum class TSludgeList { Formation, OutsideReceipts, BranchReceipts, Use, BranchTransfers, Neutralisation, OutsideTransfers };
inline const QList<TSludgeList> SludgeLists{TSludgeList::Formation,      TSludgeList::OutsideReceipts,
                                            TSludgeList::BranchReceipts, TSludgeList::Use,
                                            TSludgeList::BranchTransfers, TSludgeList::Neutralisation,
                                            TSludgeList::OutsideTransfers};
QString SludgeListTable(TSludgeList list);
// The list's records (:PIT, :D1, :D2, :KODP the enterprise whose group decides what is inside),
// ordered by date; Columns the select list ("a.*" or "sum(a.kolt)").
QString SludgeListSelect(TSludgeList list, const QString& columns = QStringLiteral("a.*"));
// The list's sum of tonnes; none over no record.
std::optional<double> SludgeListSumValue(TSludgeList list, const QString& pit, const QDate& first, const QDate& last,
                                         const QString& kodp);

// The pits report: the lines (P1 to P18), the totals (P1 to P7) and the variables.
struct TSludgeReport
{
    QList<QStringList> Lines;
    QStringList Totals;
    QStringList Variables;   // Name=Value
};
TSludgeReport BuildSludgeReport(const QString& kodp, const TSludgePeriod& period);

}   // namespace tables
