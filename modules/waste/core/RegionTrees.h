#pragma once
// The text of the region and enterprise trees: one line a node, its level given by leading tabs,
// and the node's code at the same position of the key list. The tree views load the text in one pass.

#include <QStringList>

struct TTreeText
{
    QStringList Lines;
    QStringList Keys;
};

// Regions of the current enterprise group, region or served region list; at country level the root
// "Российская Федерация||" with the key "0" comes first.
TTreeText BuildRegionTreeText();
// The enterprises of the current group and region under the root "Все предприятия региона"; each line
// "<tabs><code>_<name>" (the tree cuts the code off into the key list after sorting).
TTreeText BuildRegionFactoryTreeText();
// The OKATO territories of the current region or of the served OKATO list (names ending with "/"
// left out); keys are the codes without trailing zeros, the country root's key "0".
TTreeText BuildOkatoTreeText();
// The municipal territories (OKTMO, up to level 5) of the territories whose first two digits begin
// an item of the list (all without one): lines "<tabs><code>;<name>" under "Российская Федерация".
TTreeText BuildOktmoTreeText(const QStringList& territories);
