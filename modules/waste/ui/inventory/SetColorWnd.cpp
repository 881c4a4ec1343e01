#include "modules/waste/ui/inventory/SetColorWnd.h"

#include "modules/waste/core/inventory/ColorSettings.h"

namespace waste {

TSetColorWnd::TSetColorWnd(int mode, int division) : TColorSetupWnd(WasteColorDivisions(mode), division) {}

int ShowColorSetup(int mode, int division)
{
    return ::ShowColorSetup(WasteColorDivisions(mode), division);
}

}   // namespace waste
