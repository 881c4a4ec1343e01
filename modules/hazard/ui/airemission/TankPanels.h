#pragma once
// The inputs of the tank methods: storage tanks (1142), filling (1143) and draining (1144) of
// transport tanks. Each has two modes, an open one counted from the yearly volume and a sealed one
// counted from the leaks of the vapour-gas space; the main row's SF, T, P and V change meaning with
// the mode, and so do their captions, "..." buttons and the grid's titles.

#include "modules/hazard/ui/airemission/AirEmissionWnd.h"

#include <vector>

class QMenu;

namespace heldra {

class TTankPanel final : public TAirEmissionPanel
{
public:
    explicit TTankPanel(int methodCode) : code_(methodCode) {}

    QStringList ModeItems() const override;
    void Build(TAirEmissionWnd& window) override;
    void SetCalcMode(TAirEmissionWnd& window, int mode) override;
    void SetDisplayFormats(TAirCalcRecords& records) override;
    void ClearOnModeChange(TAirCalcRecords& records, int mode) override;
    bool ShowsOperatingTime() const override { return false; }

    QLabel *SFLabel = nullptr, *TLabel = nullptr, *PLabel = nullptr, *VLabel = nullptr, *KiLabel = nullptr;
    TKVDBEdit *SFEdit = nullptr, *TEdit = nullptr, *PEdit = nullptr, *VEdit = nullptr;
    QAction *CalcKiAct = nullptr, *CalcYiAct = nullptr;
    // The "..." buttons, each shown in one mode.
    QToolButton *TButton = nullptr, *PButton = nullptr, *SFButton = nullptr, *VButton1 = nullptr,
                *VButton2 = nullptr;
    QMenu *PMenu = nullptr, *LeakMenu = nullptr, *VolumeMenu = nullptr;

private:
    void buildButtons(TAirEmissionWnd& window, int tRow, int pRow, int sfRow, int vRow);

    int code_;
};

// The windows of a calculation of each tank method.
bool ShowAirCalc03Window(QWidget* waitForm, const QString& calculationId);
bool ShowAirCalc04Window(QWidget* waitForm, const QString& calculationId);
bool ShowAirCalc05Window(QWidget* waitForm, const QString& calculationId);

}   // namespace heldra
