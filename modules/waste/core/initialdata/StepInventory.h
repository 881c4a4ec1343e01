#pragma once
// A production step of a waste's initial data taken from the equipment inventory of the production
// reference: the codes the inventory item gives the step, the process it adds to the waste's list of
// processes and the equipment it copies to the step. Every value reaches SQL as a bound parameter.

#include <QString>

namespace waste {

// The codes of the step an inventory item (SPRINVP.ID) serves: shop, production, process, operation,
// raw material and product.
struct TInventoryStep
{
    QString Nz;
    QString Kp;
    QString Ktp;
    QString Kto;
    QString Kobs;
    QString Kobm;
};
TInventoryStep InventoryStep(const QString& itemId);

// Adds the process code to the waste's list of processes (WASTECATPR) unless the list has it; an
// empty code adds nothing.
void EnsureWasteProcess(const QString& wasteId, const QString& processCode);

// Copies the inventory item the step names (ID_PR) as the step's equipment, from the enterprise's
// inventory (SPRINV), unless the item has no inventory number or the step lists it already.
void CopyStepEquipment(const QString& stepId, const QString& kodp);

}   // namespace waste
