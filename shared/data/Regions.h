#pragma once
// The regions an installation serves: the list in its settings and conditions over such lists.

#include "shared/data/SqlCondition.h"

#include <QString>
#include <QStringList>

// The regions of the list (";" or "," separated): kind 0 REG, kind 1 KOD starting with each item,
// joined by "or". A trailing "*" on an item is cut off and switches village mode on (VillageMode 1).
TSqlCondition BuildRegionCondition(const QString& regionList, int kind, int& villageMode);
// [DBPARAMS] REGIONS of the ini file, ending with ";"; empty on any failure.
QString ReadIniRegionList(const QString& iniPath);
// The regions of an enterprise group's subdivisions (their SPISOKKR.NGDU values, in order) as a KOD
// condition: per value KOD equal to its first 2, 4 and 7 characters where it is longer, or KOD
// starting with it, joined by "or".
TSqlCondition GroupRegionsCondition(const QStringList& regions);
