#pragma once
// The regions an installation serves: the list in its settings and conditions over such lists.

#include "shared/data/SqlCondition.h"

#include <QString>
#include <QStringList>

// An enterprise or region code that stands for none (all of them): empty or "0".
bool IsAllCountry(const QString& code);
// The regions of the list (";" or "," separated, up to its first empty item): kind 0 REG, kind 1
// KOD starting with each item, joined by "or"; empty for any other kind. A trailing "*" on an item is cut off and switches village mode on (VillageMode 1).
TSqlCondition BuildRegionCondition(const QString& regionList, int kind, int& villageMode);
// [DBPARAMS] REGIONS of the ini file, ending with ";"; empty on any failure.
QString ReadIniRegionList(const QString& iniPath);
// The navigator's region filter: the per-user configuration file's "okato-regions" (when its
// "byOkato" is "true") or "regions" ("," read as ";", closed by ";"); when that gives none, the ini
// file's [DBPARAMS] REGIONS with each code marked as a prefix ("77;78" gives "77*;78*;"). A file
// that is missing or does not read gives nothing of its own.
QString ReadNavigatorRegionFilter(const QString& confFile, const QString& iniFile);
