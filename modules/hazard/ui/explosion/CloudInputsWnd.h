#pragma once
// The inputs of a fuel-air cloud that its map windows share on the shock-wave frame: the fuel mass
// from the mass calculators or an archived calculation, the heat of combustion, the stoichiometric
// concentration by its calculators and the class of congestion of the surrounding space.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TCloudInputsWnd : public TShockWaveWnd
{
    Q_OBJECT

public:
    TCloudInputsWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method);

    // The mass M of an item's calculator (the tags of the mass menu) or of an archived calculation (-1).
    void MassClick(int tag);
    // q (Q0, MJ/kg): 0 the calculator of typical hydrocarbons, 31 to 33 earlier calculations (kJ/kg),
    // 3 the substance reference.
    void QClick(int tag);
    // The stoichiometric concentration (K2) by its calculators: 0 the atoms C, H, O, N, F, Cl, Br, J;
    // 1 the extended set.
    void CCTClick(int tag);
    // The class of congestion of the surrounding space (CL03) through the territory chooser.
    void SelTerritoryClass();

    QLabel* SpaceKindLabel = nullptr;

protected:
    // The buttons of the mass, heat and concentration menus, after their edits.
    void AddMassButton(QWidget* page, const QString& objectName);
    void AddHeatButton(QWidget* page, const QString& objectName);
    void AddStoichiometricButton(QWidget* page, const QString& objectName);
    // The text of the class of space and its "..." button.
    void AddSpaceClass(QWidget* page, const QString& buttonName);
    // The text of the class shown.
    void ShowSpaceClass();
    // The reference heat of combustion comes in kJ/kg.
    void StoreReferenceValue(double value) override;
    // The map around the point as far as the last distance (200 m without one).
    QImage DescriptorPicture() const override;

private:
    // Posts what a calculator left in edit.
    void postCalculator();
};

}   // namespace heldra
