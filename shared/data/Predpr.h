#pragma once
// The enterprise card: names, codes, category, addresses and the place in the owner hierarchy of
// one enterprise (nature user), read once from B0002 and its companion tables through the SQL
// routines. A card reflects the database when it was made; nothing reloads it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// One address of an enterprise (table ADDRESSES): kind 0 legal, 1 postal, 2 actual.
class TAddress
{
public:
    int Kind = 0;
    QString NuCode;   // the enterprise code it was loaded for
    QString ADDRESS, CITY, APARTMENT, CODE, CORPUS, HOUSE, OKATO, OKTMO, POSTCODE, RAYON, REGION,
        STREET, VILLAGE;

    // Stores the code and kind and reads the row; without a row the texts are empty.
    void Load(const QString& code, int kind);
};

class TPredpr
{
public:
    // Stores the code and loads the card with the owner chain; database errors reach the caller.
    explicit TPredpr(const QString& code);

    QString KOD;
    QString PNAZ;   // full name
    QString SNAZ;   // short name
    QString OK29;
    QString OKOH1;
    QString INN;
    QString TERRITORY;
    QString OKPO;
    QString REGR;
    std::unique_ptr<TPredpr> Owner;          // the card of B0002.OWNERID, none without one
    std::optional<QStringList> Children;     // codes of the subordinate enterprises; none without any
    std::int32_t Category = 0;               // 1 to 4 as an object of negative impact, 0 unknown
    QString CategoryText;                    // "  I", " II", " III", " IV"; empty for 0
    TAddress Address0, Address1, Address2;

private:
    // lineage: the codes of the cards below this one in the chain being loaded, so that an owner
    // chain that runs back into itself ends instead of recursing without end.
    TPredpr(const QString& code, const QStringList& lineage);
    void Load(const QStringList& lineage);
};
