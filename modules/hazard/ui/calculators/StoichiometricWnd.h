#pragma once
// The stoichiometric concentration of a combustible substance in air from the atoms of its
// molecule: one window for the four members (basic or extended atom set, per cent only or also
// kilograms per cubic metre), told apart by their member table.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

enum class TStoichiometricKind { Basic, BasicMass, Extended, ExtendedMass };

class TStoichiometricWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    explicit TStoichiometricWnd(TStoichiometricKind kind);

    // On the caller's source; Mode 1 (mass members) the accident's own row of the member's method,
    // 2 (basic mass member) the short form. False when the window is not to be shown.
    bool Open(TDataSource* source, int mode);
    // The extended per-cent member without a source: its own row under the given row id.
    void OpenOnRow(const QString& infoId);

    void CalcActExecute();
    void CalcVmActExecute();
    void CalcCstActExecute();
    void GetParams();

    const TStoichiometricKind Kind;
    int Mode = 0;

protected:
    void OkExecute() override;
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParams(); }

private:
    bool extended() const;
    double beta() const;
    bool mass() const;
    QString percentColumn() const;
    QStringList atomColumns() const;
    void showFormula();
    QString accidentId() const;

    QString givenRowId_;
    QString accidentId_;
    QList<QWidget*> massWidgets_;
};

}   // namespace heldra
