#pragma once
// The fire load of one material, Q = G · QPн, for a substance row of a premises or an accident; its
// inputs stay in the owner's HELDRA_INFO row of the method, so the dialog shows them again.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QPushButton;

namespace heldra {

inline constexpr int FireLoadMethod = 8002;
// "Отмена" answers this; the caller keeps its value.
inline constexpr double FireLoadCancelled = -99;

class TFireLoadWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TFireLoadWnd();

    // The owner: an accident (kind 1), a substance row of an object (kind 2), none found (0).
    void Open(const QString& ownerId);
    int OwnerKind = 0;

    void CalcActExecute();
    // QPн from the gas heat-of-combustion calculator, from a register calculation of the kind, or
    // from the substance catalogue.
    void TakeGasCombustionHeat();
    void TakeArchivedHeat(int tag);
    void TakeCatalogueHeat();
    void SubstanceInfoActExecute();

    QMenu* QPnMenu = nullptr;
    QPushButton* InfoButton = nullptr;

protected:
    void OkExecute() override;
    void CloseBoxExecute() override;

private:
    // The owner's KOD and ZV_SIGN.
    std::pair<QString, QString> ownerSubstance() const;
    void ensureRow();
    void setHeat(double value);
};

// The dialog for the owner; 0 for an empty owner (nothing opens). Q after "Ok", -99 after "Отмена"
// or the close box.
double ShowFireLoadCalc(const QString& ownerId);

}   // namespace heldra
