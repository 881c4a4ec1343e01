/*
 * Passes two calls on to the classifier library through the shared Libraries table, doing nothing
 * while the needed entry is unbound.
 */
#include "modules/hazard/ui/PickerCalls.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"

namespace heldra {

void SetClassifierFactory(const QString& enterprise)
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(enterprise).constData());
}

void CloseClassifier()
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

}   // namespace heldra
