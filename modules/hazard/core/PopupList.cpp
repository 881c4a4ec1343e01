/*
 * Swaps one pointer shared by the whole process between two menu lists, counting the stores so
 * that only the outermost restore swaps back.
 */
#include "modules/hazard/core/PopupList.h"

#include <memory>

namespace heldra {

namespace {

TPopupList ProcessList;
TPopupList* Active = &ProcessList;
std::unique_ptr<TPopupList> ModuleList;
TPopupList* Kept = nullptr;
int StoreCount = 0;

}   // namespace

TPopupList* ActivePopupList()
{
    return Active;
}

void StorePopupList()
{
    if (StoreCount == 0)
        ModuleList = std::make_unique<TPopupList>();
    if (Active != ModuleList.get()) {
        Kept = Active;
        Active = ModuleList.get();
    }
    ++StoreCount;
}

void RestorePopupList()
{
    if (StoreCount == 0)
        return;
    if (--StoreCount > 0)
        return;
    // The pointer leaves the module's list before that list is freed, so it is not left dangling.
    Active = Kept ? Kept : &ProcessList;
    Kept = nullptr;
    ModuleList.reset();
}

}   // namespace heldra
