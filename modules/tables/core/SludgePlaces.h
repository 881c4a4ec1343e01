#pragma once
// What the places of oil-sludge formation are chosen from: the group's subordinate units, the
// subjects of the federation where the group has units (as indented tree lines), and the filters of
// the pits and technologies the pickers show.

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tables {

// The number of enterprises whose owner is the code.
int CountChildFactories(const QString& code);
// The distinct regions (SpisokKR's NGDU) of the group of the code, one a line (CR LF between them).
QString GroupRegionCodes(const QString& code);

// A condition on kod for a ';'-separated region list: an item ending with '*' is a prefix, another
// one a code; the terms joined by OR, their values bound as :R1, :R2, ... Empty for an empty list.
struct TRegionCondition
{
    QString Sql;
    QVariantList Values;
};
TRegionCondition RegionListCondition(const QString& list);

// The subject tree's lines ("<tabs>NAME|KOD|") of the regions where the root's group has a unit,
// under the region list; Village the module's VILLAGE (1 with a list of 1 to 200 characters takes
// the list alone, otherwise it becomes 0 and the tree stops at TIP 7).
QStringList SubjectTreeLines(const QString& root, const QString& regionList, int& village);

// The pickers' filters of the temporary storage objects of the enterprise (with Group also of its
// group): the pits (Pits) or the objects that are no pit yet.
QString StoreFilter(const QString& kodp, bool pits, bool group);

}   // namespace tables
