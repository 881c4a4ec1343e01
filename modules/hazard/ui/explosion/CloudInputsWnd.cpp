/*
 * Wires the input buttons of a fuel-air cloud window to calculators, archived calculations and
 * choosers, and brings their results back into the current HELDRA_INFO record. The Add methods
 * build the controls and route each menu tag to its click handler. A handler does nothing when
 * HELDRA_INFO is empty. Calculators may leave the record in edit, so their handlers post it, while
 * picked values go through StoreInput and count only when positive, or non-negative for the class
 * of space.
 */
#include "modules/hazard/ui/explosion/CloudInputsWnd.h"

#include "modules/hazard/core/explosion/PressureWave.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/explosion/SelectorPlaseWnd.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

#include <QFormLayout>
#include <QLabel>

namespace heldra {

TCloudInputsWnd::TCloudInputsWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method)
    : TShockWaveWnd(settings, std::move(method))
{
    KeepRowsOnRefusal = true;
}

void TCloudInputsWnd::AddMassButton(QWidget* page, const QString& objectName)
{
    // The tag sign chooses the source in MassClick: 2 to 9 go to the item calculators, -1 to the
    // archive.
    AddMenuButton(page, objectName, MassMenuItems({2, 3, 4, 5, 6, 7, 8, 9, -1}), [this](int tag) { MassClick(tag); });
}

void TCloudInputsWnd::AddHeatButton(QWidget* page, const QString& objectName)
{
    AddMenuButton(page, objectName, CombustionHeatMenu(), [this](int tag) { QClick(tag); });
}

void TCloudInputsWnd::AddStoichiometricButton(QWidget* page, const QString& objectName)
{
    AddMenuButton(page, objectName,
                  {{QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N,  F, Cl, Br, J"), 0},
                   {QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N, S, Si, Р, F, Cl, Br, J"), 1}},
                  [this](int tag) { CCTClick(tag); });
}

void TCloudInputsWnd::AddSpaceClass(QWidget* page, const QString& buttonName)
{
    SpaceKindLabel = new QLabel(page);
    SpaceKindLabel->setObjectName(QStringLiteral("SPLACE_KIND"));
    SpaceKindLabel->setWordWrap(true);
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("Класс загроможденности окружающего пространства:"), SpaceKindLabel);
    AddMenuButton(page, buttonName, {{QStringLiteral("Выбрать..."), 0}}, [this](int) { SelTerritoryClass(); });
}

void TCloudInputsWnd::ShowSpaceClass()
{
    SpaceKindLabel->setText(SpaceKindText(static_cast<int>(Value(QStringLiteral("CL03")))));
}

void TCloudInputsWnd::postCalculator()
{
    // A calculator may close without touching the record, so Post runs only when an edit is open.
    if (HELDRA_INFO->State() == dsEdit)
        HELDRA_INFO->Post();
}

void TCloudInputsWnd::MassClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const QString infoId = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    double mass = 0;
    if (tag < 0) {
        const QString chosen = PickCalculationFromArchive(infoId, AccidentId, 0, QString(), QString());
        // An empty choice gives 0, which the check below treats as no result, so the stored mass
        // stays.
        mass = chosen.isEmpty() ? 0 : ArchivedMassOf(chosen);
    } else {
        mass = CalculateMassOfItem(tag, DataSource.get(), infoId, AccidentId, MethodCode);
    }
    // The calculator's own edit is posted first, then the mass is stored on top of it.
    postCalculator();
    if (mass > 0)
        StoreInput(QStringLiteral("M"), mass);
}

void TCloudInputsWnd::QClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 0) {
        ShowGasCombustionHeatCalc(DataSource.get(), 2, 2);
        postCalculator();
    } else if (tag == 3) {
        GetFromSpr();
    } else if (const double value = PickFromArchive(tag); value > 0) {
        // Archived heats are in kJ/kg and Q0 holds MJ/kg, so 46000 is stored as 46.
        StoreInput(QStringLiteral("Q0"), value / 1000);
    }
}

void TCloudInputsWnd::CCTClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 0)
        ShowStoichiometricConcentrationMassCalc(DataSource.get(), 0);
    else
        ShowStoichiometricConcentrationExtendedMassCalc(DataSource.get(), 0);
    postCalculator();
}

void TCloudInputsWnd::SelTerritoryClass()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // CL03 counts classes from 1 and the chooser from 0: a stored 3 opens it at 2, and picking 2
    // stores 3. A negative answer leaves the class as it was.
    const int chosen = SelectTerritoryType(static_cast<int>(Value(QStringLiteral("CL03"))) - 1, 0, this);
    if (chosen >= 0) {
        StoreInput(QStringLiteral("CL03"), chosen + 1);
        ShowMethod();
    }
}

void TCloudInputsWnd::StoreReferenceValue(double value)
{
    // Sets the field directly, with the same division by 1000 as the archive branch of QClick.
    HELDRA_INFO->FieldByName(QStringLiteral("Q0"))->SetAsFloat(value / 1000);
}

QImage TCloudInputsWnd::DescriptorPicture() const
{
    const double radius = Value(QStringLiteral("T"));
    // With no distance in T the picture still needs an extent, so 0 becomes 200.
    return PictureAround(radius == 0 ? 200 : radius);
}

}   // namespace heldra
