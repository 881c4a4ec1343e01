#pragma once
// The page "Рекультивация" of the land-use main window: the disturbed plots of the enterprise with
// their inventory, reclamation project and acceptance act, the year's (in project mode every year's)
// disturbed, worked-out and reclaimed area and topsoil balance, the land-improvement measures and
// the reclamation map with the plots' points.

#include "modules/landuse/core/ReclamationData.h"

#include "platform/data/DataSource.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace landuse {

class TFLanduseMn;
class TLandCodeBox;
class TLandMapPanel;

class TLandReclamationPage : public QWidget
{
    Q_OBJECT

public:
    explicit TLandReclamationPage(TFLanduseMn& owner);
    ~TLandReclamationPage() override;

    std::unique_ptr<TReclamationData> Data;
    std::unique_ptr<TkvIBDataSet> kr;   // the reclamation map (ZEMKART kind 4)
    TDataSource MapSource;
    TKVGrid* PlotGrid = nullptr;
    QLabel* PlotEnterprise = nullptr;   // the current plot's enterprise, shown for a parent
    TKVGrid* YearGrid = nullptr;      // project mode: "Рекультивация по годам, га"
    TKVGrid* TopsoilGrid = nullptr;   // project mode: "Сохранение плодородного слоя по годам"
    TKVGrid* MeasureGrid = nullptr;
    QTabWidget* PageControl3 = nullptr;
    QAction* ToolButton44 = nullptr;   // plots "Ввод"
    QAction* ToolButton45 = nullptr;   // plots "Удалить"
    QAction* ToolButton71 = nullptr;   // yearly reclamation rows "Ввод"
    QAction* ToolButton72 = nullptr;
    QAction* ToolButton73 = nullptr;   // yearly topsoil rows "Ввод"
    QAction* ToolButton74 = nullptr;
    QAction* ToolButton58 = nullptr;   // measures "Ввод"
    QAction* ToolButton59 = nullptr;
    QLabel* RecnachLabel = nullptr;    // "на 01.01." Y ", га"
    TDBEdit* YearDisturbed = nullptr;  // "Нарушено в текущем году, га"
    TDBEdit* YearWorkedOut = nullptr;  // "Отработано в текущем году, га"
    TLandCodeBox* TopsoilPlotBox = nullptr;   // "Участок загрязнения:" of the yearly row
    TLandCodeBox* MeasurePlotBox = nullptr;   // and of the measure
    TLandMapPanel* Map = nullptr;

    bool IsOpen() const;
    void Open();
    void Close();
    void Post();

    void AddPlot();
    void DeletePlot();
    // Deletes the yearly row after the question of the grid (topsoil: the topsoil grid's).
    void DeleteYearlyRow(bool topsoil);

    // The contamination plots the two lists offer, by id and name.
    void SetContaminationPlots(const QList<QPair<qlonglong, QString>>& plots);

private:
    QWidget* buildReclamation();
    QWidget* buildTopsoil();
    QWidget* buildMeasures();
    void plotMoved();
    void showPlotMark(bool show);
    void openMap();

    TFLanduseMn& owner_;
};

}   // namespace landuse
