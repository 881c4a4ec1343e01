#pragma once
// What a move of oil sludge between two enterprises of one group needs on the second side: the kind
// of waste in that enterprise's list (matched by passport number, copied with its passport,
// composition and substance cards when missing), the contract between the two and the kind's
// registration among the enterprise's waste sources for the module's year. Nothing here commits.

#include <QString>

namespace tables {

inline const QString NoPassportNumberText =
    QStringLiteral("Укажите номер паспорта передающего (принимающего) предприятия!");

// Whether the kind has a passport number (false also for a kind without row).
bool HasPassportNumber(const QString& kind);

// Kind becomes the target enterprise's kind of the same passport number, copied there first when
// the target has none; then the kind is registered for the year (with a region given).
void CopyWasteKindToEnterprise(const QString& target, QString& kind, const QString& region);

// The contract (invdog) the holder keeps with the other party of this vid (1 supplier, 2 consumer,
// 3 transport organisation), created when missing; empty when missing and the region is empty.
QString FindOrCreateContract(const QString& holder, const QString& other, int vid, const QString& region);

// Registers the kind among the enterprise's waste sources in the region unless it is registered
// there for the module's year; nothing without region.
void RegisterKindInLimits(const QString& enterprise, const QString& region, const QString& kind);

}   // namespace tables
