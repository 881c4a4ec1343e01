#pragma once
// "Размеры факела при струйном горении": the jet fire on the map calculation frame (codes 12, 33 and
// 222 and their project codes): the flame length and width from the product flow, for a vertical
// torch of codes 12 and 1012 the heat radiation over a table of distances, and the flame drawn in
// the direction the compass sets.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace heldra {

class TJetFireMethod;

class TTorchlightMapWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TTorchlightMapWnd();

    QComboBox* ComboBox = nullptr;    // the torch kind
    QComboBox* ComboBox1 = nullptr;   // the outflow kind
    QWidget* Panel1 = nullptr;
    QList<QLabel*> HorizontalNotes;
    QTabWidget* ClcPageControl = nullptr;
    QWidget* TablePanel = nullptr;
    QWidget* ChartPage = nullptr;
    QWidget* FlameWidthRow = nullptr;
    QWidget* HeatZoneLegend = nullptr;   // "- зона с q=10 кВт/м2", shown while the zone is drawn
    QAction* HRItem = nullptr;
    QList<QAction*> M533Items;
    QColor FireColour = Qt::red;       // ZP02
    QColor IsolineColour = Qt::blue;   // ZP01

    void SetMode();
    // The torch and outflow lists from CL01 and CL02.
    void SetListsFromRow();
    // Tag 0 the torch kind, 1 the outflow kind.
    void ComboBoxChange(int tag);
    void CalcActExecute() override;
    void DrowZones(bool redraw) override;
    void EfClick(int tag);
    void GCalcClick(int tag);
    // Hides the frame's: its own template, variables and sheets.
    void PrintItemClick();
    void HRItemClick();
    // Shows the radiation block for a vertical torch of codes 12 and 1012.
    void SetRadiationBlock();

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int) const override { return {}; }
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QString PageHelpTopic(int tag) const override;

private:
    const TJetFireMethod& jetMethod() const;
};

// The show entry: the wait window is freed; answers the accident id (with the archive suffix).
QString ShowTorchlightMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
