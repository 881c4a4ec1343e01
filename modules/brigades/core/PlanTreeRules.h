#pragma once
// What the object tree of the fire-depot window allows: which kinds may be inserted under the
// selected object and where, which drops it accepts, how a node names its object and the names
// new objects get.

#include <QString>

namespace brigadeplan {

// Whether an object of Kind may be inserted with an object of SelectedKind selected; a fire source
// only while the building above has none (FireSourceCount 0).
bool CanInsertKind(int kind, int selectedKind, int fireSourceCount);
// Whether a dragged object of DraggedKind may become a child of an object of TargetKind.
bool CanDropOn(int draggedKind, int targetKind);
// Whether "Копировать объект " serves the kind.
bool CanCopyKind(int kind);

// The selected object as the insert sees it.
struct TSelectedObject
{
    QString ID;
    QString ParentID;
    int Kind = 0;
};
// The parent of a new object of Kind: the selected object when it may hold the kind, else its
// parent; a street always goes under the plan object.
QString InsertParent(int kind, const TSelectedObject& selected, const QString& planObjectId);
// The name of the Nth new object of the kind ("Здание 1"; a depot "Пожарное депо1").
QString NewObjectName(int kind, int number);

// A node's text: the name with " (x)" for an object the scheme does not show yet, except kinds that
// hold a scheme and planned depots.
QString PlanNodeText(const QString& name, int kind, int pointCount, bool plannedDepot);

}   // namespace brigadeplan
