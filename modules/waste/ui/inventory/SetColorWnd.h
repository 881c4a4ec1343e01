#pragma once
// The colour set-up of the inventory grids for a mode (the divisions of WasteColorDivisions).

#include "shared/forms/ColorSetupWnd.h"

namespace waste {

class TSetColorWnd final : public TColorSetupWnd
{
    Q_OBJECT

public:
    TSetColorWnd(int mode, int division);
};

// Runs the dialog for the mode modally; answers the chosen division plus 1 (also after "Отмена").
int ShowColorSetup(int mode, int division);

}   // namespace waste
