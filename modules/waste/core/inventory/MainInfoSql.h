#pragma once
// The statements of the window of industrial sites, productions and production figures: a project's
// own rows, or the enterprise's rows of the year; for an enterprise whose data are collected from
// its subdivisions ("group") the rows and sums of the subdivisions' projects chosen for summation.

#include "modules/waste/core/inventory/InventoryScope.h"

namespace waste {

struct TMainInfoScope
{
    QString ProjectId;
    QString Kodp;
    QString Region;
    int Year = 0;
    int CollectionMode = -1;   // B0002.OTX of an enterprise with subordinates, else -1
    bool Group() const { return CollectionMode > 0; }
};

// B0002.OTX (0 when not a number) of an enterprise with subordinates, else -1 (uses the data module).
int MainInfoCollectionMode(const QString& kodp);

TNamedSql SitesSelect(const TMainInfoScope& scope);
TNamedSql FiguresSelect(const TMainInfoScope& scope);
TNamedSql ProjectRowSelect(const TMainInfoScope& scope);
// The productions of kind 99 (main) or 88 (auxiliary); with the subdivision list shown its current
// row gives :KOD.
TNamedSql ProductionsSelect(const TMainInfoScope& scope, bool subdivisionsShown, int kind);
// The subdivisions of a group: B0002 rows under the enterprise, itself excluded.
TNamedSql SubdivisionsSelect(const TMainInfoScope& scope);

}   // namespace waste
