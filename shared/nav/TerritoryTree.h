#pragma once
// The navigator's region tree in territory mode: the territories of the classifier KLOKATO nested
// by their significant digits (2, 5, 8, 11), under "Российская Федерация" when the start territory
// is the whole country. Names ending in "/" are group headings of the classifier and stay out.

#include "shared/nav/NavQueries.h"

#include <QString>
#include <QStringList>

class QTreeWidget;

// Fills tree (signals blocked) and codes: a node's state index (NodeStateIndexRole) is the position
// of its 11-character code in codes; the root's code is empty. territory: the start code; filter:
// the module's list of codes ("50;45*;"); enterprise: when set, only the territories of that
// enterprise and the enterprises below it (their OKCM) and the territories above them are listed.
void FillTerritoryTree(const TNavQueries& queries, QTreeWidget* tree, QStringList& codes, const QString& territory,
                       const QString& filter, const QString& enterprise);
