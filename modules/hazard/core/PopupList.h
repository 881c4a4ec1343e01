#pragma once
// The list of popup menus that the class library keeps for the whole process, and the module's own
// list that stands in its place between StorePopupList and RestorePopupList (the host and each
// module library would otherwise share one list of menus they do not own).

#include <QList>
#include <QObject>
#include <QPointer>

namespace heldra {

using TPopupList = QList<QPointer<QObject>>;

// The list in use now.
TPopupList* ActivePopupList();
// The first Store puts the module's own list in place and keeps the one that was there; each Store
// counts, and the Restore that brings the count back to 0 puts the kept list back and frees the
// module's list (dropping the menus it held). A Restore without a Store does nothing.
void StorePopupList();
void RestorePopupList();

}   // namespace heldra
