#pragma once
// The text of the region, enterprise and territory trees: one line a node, its level given by
// leading tabs, and the node's code at the same position of the key list. Tree views load the text
// in one pass. The trees are read through the statement's connection and transaction.

#include <QList>
#include <QString>
#include <QStringList>

class TIBSQL;

struct TTreeText
{
    QStringList Lines;
    QStringList Keys;
};

// What the trees show: the current enterprise and region of the module and its settings.
struct TRegionTreeScope
{
    QString Kodp;              // the enterprise worked on; empty or "0" for none
    QString GroupKodp;         // the enterprise tree's root enterprise; empty or "0" for all
    QString Region;            // empty or "0" for the whole country
    QString RegionList;        // the served regions (";" or "," separated, "*" switches village mode on)
    QString OkatoRegionList;   // the served territories (OKATO codes), as RegionList
    int VillageMode = 0;       // 1: every region level, else the region types up to 7 (TIP<=7) only
    QString RootKey;           // the key of the country root
    QList<int> GroupOwnerLengths{2};   // the region codes above a group's regions that count too
};

// Regions of the enterprise group (when Kodp has child enterprises and the region is shorter than
// 4), of the region, or of the served list; at country level the root "Российская Федерация||"
// comes first.
TTreeText BuildRegionTreeText(TIBSQL& query, const TRegionTreeScope& scope);
// The enterprises of the group and region under the root "Все предприятия региона"; each line
// "<tabs><code>_<name>" (the tree cuts the code off into the key list after sorting).
TTreeText BuildRegionFactoryTreeText(TIBSQL& query, const TRegionTreeScope& scope);
// The OKATO territories of the region or of the served OKATO list (names ending with "/" left out);
// keys are the codes without trailing zeros. At country level the root "Российская Федерация||".
TTreeText BuildOkatoTreeText(TIBSQL& query, const TRegionTreeScope& scope);
// The municipal territories (OKTMO, up to level 5) of the territories whose first two digits begin
// an item of the list (all without one): lines "<tabs><code>;<name>" under "Российская Федерация".
TTreeText BuildOktmoTreeText(TIBSQL& query, const QStringList& territories);
