#pragma once
// The risk field as a picture: the page "Поля потенциального риска" with the colour plot of the
// stored grid, the pointer's coordinates and value, the site's levels with their colours, the number
// of levels and the isoline colour; and the operations that set up the levels, render the grid and
// lay the rendered plot over the site's map (white leaves the map unchanged, colours darken it).

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class TColorPlot;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TRiskFieldsWnd;

class TRiskPlotPage final : public QWidget
{
    Q_OBJECT

public:
    TRiskPlotPage(TRiskFieldsWnd& window, QWidget* parent);
    ~TRiskPlotPage() override;

    std::unique_ptr<TkvIBDataSet> FAILURE_CLCPARAMS;
    std::unique_ptr<TDataSource> DataSourceLegend;
    TColorPlot* PColor = nullptr;
    QLabel* LegendLabel = nullptr;
    TKVGrid* LegendGrid = nullptr;
    TKVDBEdit* KVDBEdit6 = nullptr;
    QPushButton* ZP01 = nullptr;   // the isoline colour
    QAction *RecountLinesAct = nullptr, *SetUpColorAct = nullptr, *N17 = nullptr;
    // The plot holds a field worth laying over the map.
    bool OverlayReady = false;

    void OpenLevels();
    // Rebuilds the site's levels; a constant field says so and gets none.
    void SetLevels();
    // Renders the stored grid and lays it over the map; Redraw first redraws the map, Save stores the
    // overlay with the site's map row.
    void IsoLines(bool redraw, bool save);
    // Lays the plot as last rendered over the map as drawn.
    void LayOverlay();
    // The display kind changed: renders again, stores it and redraws the map with the overlay.
    void ComboBoxIsolinesChange(int index);
    void SetUpColorActExecute();
    void ZP01Click();

private:
    void applyDrawType();
    TRiskFieldsWnd& window_;
};

// Plugs the levels and isolines into the window's hooks.
void InstallRiskFieldPlot();

}   // namespace heldra
