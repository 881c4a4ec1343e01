#pragma once
// The inputs of the leaks of equipment under excess pressure (1139): the leak coefficient m, the
// process pressure and temperature and the vapour-gas volume, with the leak menu and the menu of
// the apparatus whose volume calculator fills the volume. The emission is per hour; the window
// keeps the working time.

#include "modules/hazard/ui/airemission/AirEmissionWnd.h"
#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

class QMenu;

namespace heldra {

class TPressureLeakPanel final : public TAirEmissionPanel
{
public:
    QStringList ModeItems() const override { return {}; }
    void Build(TAirEmissionWnd& window) override;
    void SetCalcMode(TAirEmissionWnd& window, int mode) override;
    // The critical pressure and temperature of the substance and the reduced ones.
    void CompletePollutant(TAirEmissionWnd& window, const QString& substanceCode) override;

    TKVDBEdit *ZMEdit = nullptr, *PEdit = nullptr, *TEdit = nullptr, *VEdit = nullptr;
    QMenu *NGPopupMenu = nullptr, *VPopupMenu = nullptr;
    QAction* Local01CalcAct = nullptr;
};

// The columns the vapour-phase calculator reads here: the process pressure P of the main row, and
// Pi, ki and xi kept apart from the critical and reduced values of the pollutant rows.
const TFieldMap& PressureLeakVapourPhaseFields();

bool ShowTubeWindow(QWidget* waitForm, const QString& calculationId);

}   // namespace heldra
