/*
 * Holds the rules of the object tree as pure functions of kinds, without any database access. An
 * insert is first allowed by CanInsertKind and then placed by InsertParent, so the two must be
 * changed together; dropping and copying have stricter lists of their own.
 */
#include "modules/brigades/core/PlanTreeRules.h"

#include "modules/brigades/core/PlanKinds.h"

#include <initializer_list>

namespace brigadeplan {

namespace {

bool OneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

}   // namespace

// The lists name siblings as well as parents, because InsertParent moves up to the selected
// object's parent when the selection cannot hold the new kind. Kinds without a case, such as zones
// and installation schemes, cannot be inserted.
bool CanInsertKind(int kind, int selectedKind, int fireSourceCount)
{
    switch (kind) {
    case BuildingKind:
    case InstallationKind:
    case SecondInstallationKind:
    case DepotKind:
    case StreetKind:
        return OneOf(selectedKind, {PlanKind, BuildingKind, InstallationKind, SecondInstallationKind, DepotKind, StreetKind});
    case FloorKind:
        return OneOf(selectedKind, {BuildingKind, FloorKind});
    case RoomKind:
        return OneOf(selectedKind, {FloorKind, RoomKind});
    case WorkPlaceKind:
        return OneOf(selectedKind, {RoomKind, WorkPlaceKind, FireSourceKind});
    case FireSourceKind:
        return fireSourceCount == 0 && OneOf(selectedKind, {RoomKind, WorkPlaceKind, InstallationSchemeKind});
    default:
        return false;
    }
}

// Here the target must be able to hold the object itself; unlike an insert, a drop does not fall
// back to the target's parent. Streets have no case and so cannot be dragged.
bool CanDropOn(int draggedKind, int targetKind)
{
    switch (draggedKind) {
    case BuildingKind:
    case InstallationKind:
    case SecondInstallationKind:
        return targetKind == PlanKind || targetKind == DepotKind;
    case FloorKind:
        return targetKind == BuildingKind;
    case RoomKind:
        return targetKind == FloorKind;
    case WorkPlaceKind:
    case FireSourceKind:
        return targetKind == RoomKind;
    case DepotKind:
        return targetKind == PlanKind;
    default:
        return false;
    }
}

bool CanCopyKind(int kind)
{
    return OneOf(kind, {BuildingKind, FloorKind, RoomKind, WorkPlaceKind, FireSourceKind, InstallationSchemeKind,
                        InstallationKind, StreetKind});
}

// Relies on CanInsertKind having accepted the pair, since the parent's kind is not checked here.
// With a workplace selected, a new fire source goes into the workplace's room; with a room
// selected, into that room.
QString InsertParent(int kind, const TSelectedObject& selected, const QString& planObjectId)
{
    const auto selectedOr = [&](std::initializer_list<int> holders) {
        return OneOf(selected.Kind, holders) ? selected.ID : selected.ParentID;
    };
    switch (kind) {
    case BuildingKind:
        return selectedOr({PlanKind, DepotKind});
    case FloorKind:
        return selectedOr({BuildingKind});
    case RoomKind:
        return selectedOr({FloorKind});
    case WorkPlaceKind:
        return selectedOr({RoomKind});
    case FireSourceKind:
        return selectedOr({RoomKind, InstallationSchemeKind});
    case StreetKind:
        return planObjectId;
    default:   // installations and depots
        return selectedOr({PlanKind});
    }
}

// Kinds without a prefix get the bare number as their name.
QString NewObjectName(int kind, int number)
{
    QString prefix;
    switch (kind) {
    case BuildingKind: prefix = QStringLiteral("Здание "); break;
    case FloorKind: prefix = QStringLiteral("Этаж "); break;
    case RoomKind: prefix = QStringLiteral("Помещение "); break;
    case WorkPlaceKind: prefix = QStringLiteral("Рабочее место "); break;
    case FireSourceKind: prefix = QStringLiteral("Источник возгарания "); break;
    case InstallationKind: prefix = QStringLiteral("Наружная установка "); break;
    case StreetKind: prefix = QStringLiteral("Улица "); break;
    case DepotKind: prefix = QStringLiteral("Пожарное депо"); break;
    default: break;
    }
    return prefix + QString::number(number);
}

QString PlanNodeText(const QString& name, int kind, int pointCount, bool plannedDepot)
{
    // Having no points counts as not yet drawn. Kinds that hold a scheme are pictures themselves,
    // so a missing outline says nothing about them.
    if (pointCount == 0 && !HoldsScheme(kind) && !(kind == DepotKind && plannedDepot))
        return name + QStringLiteral(" (x)");
    return name;
}

}   // namespace brigadeplan
