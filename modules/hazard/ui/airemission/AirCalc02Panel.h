#pragma once
// The inputs of the leaks-and-spills method: the spill's area, the liquid's and the room's
// temperatures and the room coefficient K1 or the wind speed W, with their captions by mode.

#include "modules/hazard/ui/airemission/AirEmissionWnd.h"

namespace heldra {

class TAirCalc02Panel final : public TAirEmissionPanel
{
public:
    QStringList ModeItems() const override;
    void Build(TAirEmissionWnd& window) override;
    void SetCalcMode(TAirEmissionWnd& window, int mode) override;
    // Fills V from the room coefficients (mode 1) or the climate (mode 2).
    void PickV(TAirEmissionWnd& window);

    QLabel *FLabel = nullptr, *TLabel = nullptr, *PLabel = nullptr, *VLabel = nullptr;
    TKVDBEdit *SFEdit = nullptr, *TEdit = nullptr, *PEdit = nullptr, *VEdit = nullptr;
    QAction* Sel01Act = nullptr;
};

// The window of a leaks-and-spills calculation.
bool ShowAirCalc02Window(QWidget* waitForm, const QString& calculationId);

}   // namespace heldra
