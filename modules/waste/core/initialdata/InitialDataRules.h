#pragma once
// Rules of a waste's additional initial data: which handling and transfer codes the pickers offer,
// the sequence number of a waste's next technology, the equipment of a step or a treatment source
// and the method of a cleaning device. Every value reaches SQL as a bound parameter.

#include <QList>
#include <QString>

namespace waste {

// The handling picker's filter: use, neutralisation and transfer (1, 2, 12) less those present.
QString HandlingFilter(const QList<int>& present);
// The transfer picker's filter of a consumer: use and neutralisation (1, 2) less those present.
QString TransferFilter(const QList<int>& present);

// 1 + the number of the waste's technologies of the type over every project and year.
int NextTechnologyNumber(int technologyType, const QString& wasteId);

// The directory id of the waste of a production step (empty when the owner is no step).
QString StepWasteId(const QString& stepId);
// The inventory filter of a step's equipment: the enterprise and, when the step names one, its shop.
QString EquipmentFilter(const QString& kodp, const QString& stepId);
// A WASTE_EQUIPMENT row of the owner for the enterprise's inventory number from SPRINV.
void AddInventoryEquipment(const QString& ownerId, const QString& kodp, const QString& inventoryNumber);
// A copy of the equipment row without its inventory number; the database gives it its id.
void RepeatEquipment(const QString& rowId);

// The method of a cleaning device code: 2 dry for 1xxx, 1 wet for 2xxx, 0 left to the user.
int DeviceMethod(const QString& deviceCode);
// The user chooses the method himself for the codes 3000 and above.
bool DeviceMethodOpen(const QString& deviceCode);

}   // namespace waste
