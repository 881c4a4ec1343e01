#pragma once
// The entry of one movement of oil sludge for a pit: the outside entries write one record, the
// group entries a primary record and, where the other side is another enterprise or pit, the
// derived records of that side with their kinds and contracts. The quantity is typed later.
// Everything an entry writes goes under a savepoint: a failure rolls it all back.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace tables {

enum class TSludgeEntry { Formation, BranchReceipt, OutsideReceipt, Use, Neutralisation, BranchTransfer, OutsideTransfer };

inline const QString NoPitLocationText = QStringLiteral("Укажите местоположение амбара!");

// The way of use (kio) and of neutralisation (kso) of a technology's purpose; empty for another one.
QString WayOfUse(const QString& npurpose);
QString WayOfNeutralisation(const QString& npurpose);

// The record's date: today within the period, else the period's first or last day.
QDate SludgeEntryDate(const QDate& today, const QDate& first, const QDate& last);

struct TSludgePit
{
    QString Id, Kodp, Reg;
};

// What the places window gives: the enterprise E, the object O (a pit or a technology) and its
// location L.
struct TSludgePlace
{
    QString Enterprise, Object, Region;
};

// The page of the places window an entry opens (-1 enterprises only, 0 pits, 1 and 2 technologies of
// use and neutralisation), its caption (empty: the window's own) and whether the pit's enterprise is
// left out of the list.
struct TSludgePlacePicker
{
    int Mode = -1;
    QString Caption;
    bool LeaveOutPitEnterprise = false;
};
std::optional<TSludgePlacePicker> SludgeEntryPicker(TSludgeEntry entry);

struct TSludgeEntryDialogs
{
    // The places window for the entry's picker, the main enterprise as root; none when cancelled.
    std::function<std::optional<TSludgePlace>(const TSludgePlacePicker& picker, const QString& leftOut,
                                              const QString& mainEnterprise)>
        ChoosePlace;
    // The kind picked from the waste directory for the enterprise (the module's current enterprise
    // during the call); empty when none was picked.
    std::function<QString(const QString& enterprise)> ChooseKind;
    std::function<void(const QString& text)> Message;
};

// Writes the entry for the pit in the period; the primary record's id, empty when it stopped. The
// group entries commit retaining, the outside ones leave their record to the next commit. A database
// error rolls back what the entry wrote and reaches the caller.
QString RunSludgeEntry(TSludgeEntry entry, const TSludgePit& pit, const QDate& first, const QDate& last,
                       const QDate& today, const TSludgeEntryDialogs& dialogs);

}   // namespace tables
