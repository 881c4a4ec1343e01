#pragma once
// What the register windows write: the objects an enterprise uses (WASTE_ORO_LIST) from the marks,
// and the disposal-object card (POLIGONS) made from a register row, with a hidden enterprise for an
// operator the database does not know yet.

#include <QSet>
#include <QString>

namespace waste {

// The register objects the enterprises of the main enterprise's group use; none without a code.
QSet<QString> ReadUsedObjects(const QString& mainKodp);
// Adds a WASTE_ORO_LIST row for each marked object it does not hold yet; returns how many.
int WriteUsedObjects(const QSet<QString>& marks, const QString& kodp, const QString& region, int year);

struct TRegisterObject
{
    QString Id;
    QString Groro;
    QString Name;
    QString Okato;
    QString City;
    QString Owner;
    QString Inn;
    QString Kodp;
};
// How the enterprise of a new card is found or added: the register window adds a hidden enterprise
// placed under the region of the register number and can build the card from KODP alone; the
// registration-number view marks the new enterprise not shown and needs the tax number.
enum class TCardSource { Register, RegistrationNumbers };
// The first card of the register number; else a new card from the row. Empty when the row has too
// little to build one.
QString DisposalCardOf(const TRegisterObject& object, TCardSource source);
// A new card from the row (the enterprise by INN, code, short or full name, or added); empty when
// it cannot be built.
QString CreateDisposalCard(const TRegisterObject& object, TCardSource source);

}   // namespace waste
