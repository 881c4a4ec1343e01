#pragma once
// "Интенсивность теплового излучения. Огненный шар": the fireball on the map calculation frame
// (codes 10, 24, 25, 29, 76 and 216 and their project codes): the diameter, lifetime and heat flux
// of the ball, the harm to people and equipment, the distance table with its heat-flux and
// probability zones, and the charts.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QLabel;
class QTabWidget;
class TMathLabel;

namespace heldra {

class TFireBallMethod;

class TFireBallMapWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TFireBallMapWnd();

    QTabWidget* ClcPageControl = nullptr;
    QTabWidget* PageControl1 = nullptr;   // the zone tabs under the map
    QComboBox* ComboBox2 = nullptr;       // the equipment category
    QComboBox* ComboBox3 = nullptr;       // person or equipment zones
    QAction *DCalcAct = nullptr, *CalcTimeAct = nullptr;
    TMathLabel *MathLabel5 = nullptr, *MathLabel14 = nullptr, *MathLabel25 = nullptr, *MathLabel34 = nullptr;
    QWidget* LifetimeRow = nullptr;

    // Sets what the method code switches; the entry runs it before the data opens.
    void SetMode();
    void SetLabels();
    void CalcActExecute() override;
    void CalcAdditional();
    void DCalcActExecute();
    void CalcTimeActExecute();
    // The Ef menu: 0 the reference, 1 100 kW/m² for LPG, 2 and 3 40 kW/m².
    void EfClick(int tag);
    // The mass menu by tag (2 to 9).
    void MassItemClick(int tag);
    // The probability zones of the person (ComboBox3 first) or the equipment.
    void DrowDangers(bool reload);
    // Heat-flux areas are filled circles; isolines are the frame's outlines.
    void DrowZones(bool redraw) override;
    // Hides the frame's: its own template, variables and sheets.
    void PrintItemClick();

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QImage DescriptorPicture() const override;
    QString PageHelpTopic(int tag) const override;

private:
    const TFireBallMethod& fireBall() const;
    void zoneTabChanged(int index);
};

// The colour of the probability scale for a percentage.
QColor ProbabilityZoneColour(double percent);

// The show entry: the wait window is freed; answers the accident id (with the archive suffix).
QString ShowFireBallMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
