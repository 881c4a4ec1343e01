#pragma once
// "Кинематические параметры летящих предметов при взрывах": the initial speed of a fragment of a
// bursting vessel or of a secondary fragment driven by the shock wave, and the greatest range of
// flight, read from the nomograms of the classifier library; the range is drawn as a circle.

#include "modules/hazard/core/shockwave/ThrownObjects.h"
#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TRGB05039Form04Wnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TRGB05039Form04Wnd();

    // Tag 1 "Полный расчет", Tag 2 "Расчет дальности разлета осколков".
    void CalcItemsClick(int tag);
    void CalcActExecute() override { CalcItemsClick(1); }
    // The method combo: after "Yes" the speed inputs go and the new method's page shows.
    void ComboBoxChange(int item);
    // Only the page of the row's speed method; page 2 is active for method 2.
    void SetCalcVMethod();
    void ShowMethod() override { SetCalcVMethod(); }
    // The "..." buttons by tag (1 the gas, 2 figure 7.1, 3 the drag coefficient, 5 figure 7.3, 6 the
    // lift and drag coefficients, 7 figure 7.6).
    void SelActExecute(int tag);
    void KItemClick(int k);
    void AdiabadClick(int tag);
    void PrintActExecute();

    QComboBox* ComboBoxSpeed = nullptr;
    QComboBox* ShapeComboBox = nullptr;
    QWidget* SpeedPage1 = nullptr;
    QWidget* SpeedPage2 = nullptr;
    QWidget* RangePage = nullptr;
    QAction* FullCalcItem = nullptr;
    QAction* RangeCalcItem = nullptr;

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override { return {}; }
    QList<TWaveRow> ComputeRows(TMethodRow&) override { return {}; }
    QList<TMapZone> Zones(int item) const override;
    QImage DescriptorPicture() const override;

private:
    void buildSpeedPage1();
    void buildSpeedPage2();
    void buildRangePage();
    // A nomogram reading through the classifier library: mode 1 without a window, 0 shown.
    double readNomogram(const QString& curve, int mode, const QString& argument, const QString& figure);
    TNomogramReader reader();
};

QString ShowThrownObjectsCalc(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
