#pragma once
// The lists of 2-TP (waste) reports of a region: the thirteen list kinds with their captions, output
// forms, templates and actions; the rows that carry the choices to the list procedures (the region
// row and ticks of the module user, the conditions and chosen years of the login account); the year
// text; region groups; and the sort order a title click gives.

#include <QString>
#include <QStringList>

namespace waste {

struct TListKind
{
    int Kind;
    int Task;
    const char* Caption;
    const char* FormClass;   // the docked output form
    const char* Template;    // the print template of the templates folder
};

// The kind's row; none for a kind the lists do not know.
const TListKind* FindListKind(int kind);

bool IsAnalysisKind(int kind);               // 28, 29
bool OffersSelection(int kind);              // "Отбор": 0, 2, 4, 10
bool OffersReportOpen(int kind);             // "2-тп(отходы)": 0, 1, 2, 6, 7, 28, 29
bool OffersFactoryInfo(int kind);            // "Информация": all but 5, 8, 9
// The left panel (year and trees) shows for an empty region, "0" or a code of at most 7 characters.
bool ShowsRegionPanel(const QString& region);

// A year box's text as a whole number; false for anything else (no range is checked).
bool ParseYearText(const QString& text, int& year);

// Replaces the module user's region row (MODE 3) by one for the region ("0" when it is empty).
void StoreRegionRow(const QString& region);
// Ticks or unticks an enterprise for the module user (WASTE_FACTORYLIST).
void SetFactoryTicked(const QString& kodp, bool ticked);
// Drops the login account's conditions (MODE 1 OKVED codes and MODE 2 bounds).
void ClearSelectionConditions();
// The bounds are in order when the upper one is not below the lower one (empty counts as 0).
bool VolumeBoundsInOrder(const QString& lower, const QString& upper);

// Saves a named group (KLGROUPNAMES MODE 5) of the regions; returns its identifier.
QString SaveRegionGroup(const QString& name, const QStringList& regions);
QStringList RegionGroupCodes(const QString& groupId);

// Title clicks: the first click on a field orders ascending, the next on the same field descending,
// then ascending again.
class TTitleSort
{
public:
    QString Click(const QString& field);
    void Reset() { field_.clear(); }

private:
    QString field_;
    bool descending_ = false;
};

// The years chosen for the dynamics: at most five, texts as the year list shows them.
class TDynamicYears
{
public:
    static constexpr int MaxYears = 5;

    // Adds a year not chosen while fewer than five are, removes a chosen one; false when nothing changed.
    bool Toggle(const QString& year);
    // The first five of the list, in its order.
    void TickAll(const QStringList& years);
    void Clear() { years_.clear(); }
    bool Contains(const QString& year) const { return years_.contains(year); }
    // Ascending.
    QStringList Sorted() const;
    // Replaces the login account's WASTE_DYNYEARS row (MODE 1) by the sorted years, null for places left.
    void Store() const;

private:
    QStringList years_;
};

}   // namespace waste
