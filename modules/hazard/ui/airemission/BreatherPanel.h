#pragma once
// The inputs of the breather method (1145): the liquid's temperature, the breather's coefficient K6,
// diameter and length, the vessel whose depth h and surface F it computes, and the flow and velocity
// of the vapour-air mixture the calculation writes back.

#include "modules/hazard/ui/airemission/AirEmissionWnd.h"
#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

class QComboBox;
class QMenu;

namespace heldra {

class TBreatherPanel final : public TAirEmissionPanel
{
public:
    QStringList ModeItems() const override { return {}; }
    void Build(TAirEmissionWnd& window) override;
    void SetCalcMode(TAirEmissionWnd& window, int mode) override;
    void SetDisplayFormats(TAirCalcRecords& records) override;
    // P is the vapour pressure at the liquid's temperature, typed by the user.
    void CompletePollutant(TAirEmissionWnd& window, const QString& substanceCode) override;
    // Shows the vessel's formula and inputs of its kind.
    void ShowVessel(int kind);
    // Vi of every pollutant, with a warning without the depth h or where Ki·Xi is 1 or more.
    void CalculateVi(TAirEmissionWnd& window);

    QMenu* K6Menu = nullptr;
    QComboBox* VesselList = nullptr;
    TMathLabel* VesselFormula = nullptr;
    QWidget *DepthFormula = nullptr, *FillText = nullptr, *TGLabel = nullptr;
    TKVDBEdit *TGEdit = nullptr, *DEdit = nullptr, *XEdit = nullptr;
    QAction *CalcKiAct = nullptr, *Local01CalcAct = nullptr, *Local02CalcAct = nullptr;
    QAction *KiForRowAct = nullptr, *KiForAllAct = nullptr;
};

// The columns the vapour-phase calculator reads here: a pressure and xi of their own, apart from
// the liquid's temperature and the concentration.
const TFieldMap& BreatherVapourPhaseFields();

bool ShowAirCalc06Window(QWidget* waitForm, const QString& calculationId);

}   // namespace heldra
