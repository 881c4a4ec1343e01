#include "modules/hazard/ui/categories/CategoryEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/FireHazardBildingWnd.h"
#include "modules/hazard/ui/categories/FireHazardDetWnd.h"

namespace heldra {

void RegisterHazardCategoryEntries()
{
    RegisterWindowEntry(BuildingCategoriesEntry, [](TWindowCall& call) {
        ShowBuildingHazardCategories(call.WaitForm, call.ObjectText, call.Number, call.ObjectType);
        return QString();
    });
    RegisterWindowEntry(PremisesCategoriesEntry, [](TWindowCall& call) {
        QString result;
        ShowPremisesHazardCategories(call.WaitForm, call.ObjectText, call.Number, result, call.ObjectType);
        return result;
    });
}

}   // namespace heldra
