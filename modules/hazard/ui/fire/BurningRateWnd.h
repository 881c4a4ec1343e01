#pragma once
// The frame of the five burning-rate calculators: each works on its own HELDRA_INFO row of an
// accident and method code, fills a new row from the substance classifier, takes the heats of
// combustion and evaporation and the heat capacity from their calculators or the archive, stores
// the burning rate in ANGLE_DELTA and, opened as a register calculation (save flag 1), marks the
// accident with its method and rewrites its result lines. Members add their inputs and formula.

#include "modules/hazard/core/fire/BurningRateKinds.h"
#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include <initializer_list>
#include <utility>

class QMenu;
class QToolButton;

namespace heldra {

class TBurningRateWnd : public TCalculatorWnd
{
    Q_OBJECT

public:
    explicit TBurningRateWnd(TBurningRateKind kind);

    // Binds the row of the accident and method (made and filled from the reference when missing);
    // the result is the stored burning rate.
    void Open(const QString& accidentId, int methodCode, int saveFlag);

    const TBurningRateSpec& Spec;
    int SaveFlag = 0;
    QMenu* CPPopupMenu = nullptr;
    QMenu* CpPopUp = nullptr;
    TKVDBEdit* ResultEdit = nullptr;
    // The heat-balance inputs of the members that have them.
    TKVDBEdit* EditK1 = nullptr;
    TKVDBEdit* EditK2 = nullptr;
    TKVDBEdit* EditK3 = nullptr;

    virtual void CalcActExecute() = 0;
    virtual void GetParamsActExecute();
    void ZVActExecute();
    // The sources of the heat of combustion by the item's tag (0, 31, 32, 33, 3).
    void CCTClick(int tag);
    // Archived heat capacities (26, 27) into K3.
    void CpClick(int tag);
    // The heat-of-evaporation calculator into the member's column.
    void HeatOfEvaporationExecute();
    void SaveAll();
    virtual void AddDescriptor();
    void PrintActExecute();
    void NMDActExecute();
    // The substance code for the classifier; empty when the accident has none ("0" included).
    QString SubstanceCode() const;

protected:
    // The member's own steps before and after the reference queries of a substance.
    virtual void BeforeReferenceFill() {}
    virtual void AfterReferenceFill() {}
    // What the member prepares after the common opening.
    virtual void Prepare() {}
    // The member's formula labels before the formula text of the substance.
    virtual void SetFormulaLabels() {}
    void SetFormula();

    // The result of a calculation: the burning rate into ANGLE_DELTA, and the result lines.
    void FinishCalculation(double rate);
    // The warning box of a missing input; always false.
    bool Warn(const QString& text);
    // The first column whose value is exactly 0 gets its warning; false then.
    bool CheckNonZero(std::initializer_list<std::pair<const char*, const char*>> checks);
    // The value into the column, posted at once.
    void StoreValue(const QString& column, double value);

    // The buttons beside the last input: the heat of combustion menu, the heat-of-evaporation
    // calculator, the archived heat capacities.
    void AddCombustionButton(QGridLayout* grid = nullptr);
    void AddEvaporationButton(QGridLayout* grid = nullptr);
    void AddHeatCapacityButton();
    // A bold read-only result; the burning rate's line by default.
    TKVDBEdit* AddResultLine(const QString& label, const QString& objectName = QStringLiteral("EditAngleDelta"),
                             const QString& column = QStringLiteral("ANGLE_DELTA"),
                             const QString& unit = QStringLiteral("кг/(м2·с)"));
    // The inputs of the heat balance m = 0.001·H / (L + Cp·(Tb − Ta)) with their buttons; Tb's
    // caption is the member's.
    void AddHeatBalanceInputs(const QString& boilingCaption);
    // Saves, checks the heat-balance inputs and calculates the burning rate by it.
    void CalcHeatBalanceRate();

    void SubstanceInfoExecute() override { ZVActExecute(); }
    void ReferenceFillExecute() override { GetParamsActExecute(); }
};

}   // namespace heldra
