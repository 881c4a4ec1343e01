#pragma once
// The page "Загрязнение" of the land-use main window: the plots of soil contamination, degradation
// and littering with their monitoring points, the soil indicators of the monitoring results with the
// Zc index and contamination grade, the degradation indicators with the degradation grade, the
// littering of surface, soil layer and ground, and the contamination map. In project mode the plots
// are kept per planned year with their planned indicators.

#include "modules/landuse/core/ContaminationGrade.h"

#include "platform/data/DataSource.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TKVGrid;
class TkvIBDataSet;

namespace landuse {

class TFLanduseMn;
class TLandMapPanel;

class TLandContaminationPage : public QWidget
{
    Q_OBJECT

public:
    explicit TLandContaminationPage(TFLanduseMn& owner);
    ~TLandContaminationPage() override;

    std::unique_ptr<TkvIBDataSet> uchzag, mont, poksp, krz;
    TDataSource PlotsSource, PointsSource, PlannedSource, MapSource;
    TKVGrid* PlotGrid = nullptr;
    TKVGrid* PointGrid = nullptr;
    TKVGrid* PlannedGrid = nullptr;     // project mode: the planned indicators
    QListWidget* YearList = nullptr;    // project mode: the planned years
    QTableWidget* IndicatorGrid = nullptr;
    QTableWidget* DegradationGrid = nullptr;
    QTabWidget* PageControl4 = nullptr;
    QLabel* PlotName = nullptr;         // the plot's enterprise and name under the plot list
    QLabel* CountLabel = nullptr;       // n
    QLabel* ZcLabel = nullptr;
    QLabel* GradeLabel = nullptr;
    QLabel* IndicatorTitle = nullptr;
    QLabel* DegradationLabel = nullptr;
    QToolButton* SpeedButton11 = nullptr;   // "по площадкам" / "по объектам"
    QAction* ToolButton42 = nullptr;   // plots "Ввод"
    QAction* ToolButton43 = nullptr;   // plots "Удалить"
    QAction* ToolButton50 = nullptr;   // points "Ввод"
    QAction* ToolButton51 = nullptr;   // points "Удалить"
    QAction* ToolButton52 = nullptr;   // points "Мониторинг"
    QAction* ToolButton75 = nullptr;   // years "Ввод"
    QAction* ToolButton76 = nullptr;   // years "Удалить"
    QAction* ToolButton77 = nullptr;   // planned indicators "Ввод"
    QAction* ToolButton78 = nullptr;   // planned indicators "Удалить"
    QAction* ToolButton79 = nullptr;   // planned indicators "Классификатор"
    QAction* PlannedMonitoring = nullptr;   // planned indicators "Мониторинг"
    TLandMapPanel* Map = nullptr;
    QList<QWidget*> LitteringFields[3];   // hidden while the group reads "нет захламления"

    bool PointMode() const;   // the indicators of the current point, not of the whole plot
    tstepgryaz Grade;          // the last grading shown

    bool IsOpen() const;
    void Open();
    void Close();
    void Post();

    void AddPlot();
    void DeletePlot();
    void AddPoint();
    void DeletePoint();
    void RunMonitoring();
    void AddYear();
    void DeleteYear();
    void AddPlannedIndicator();
    // "Классификатор": the current planned indicator takes the component chosen from its own.
    void ChangePlannedIndicator();
    void SwitchIndicatorMode();
    // Stores the plot's value of the degradation indicator NUM (a row made when it has none).
    void StoreDegradationValue(int num, const QString& text);

    void ShowContaminationIndicators();
    void ShowDegradationGrade();
    // The id and name of every plot of the page.
    QList<QPair<qlonglong, QString>> PlotNames();

private:
    QWidget* buildChemical();
    QWidget* buildDegradation();
    QWidget* buildLittering();
    void openPlots();
    void plotScrolled();
    void pointScrolled();
    void fillDegradation();
    void applyLittering();
    void showMark(bool show);
    qlonglong plotId() const;
    int currentYear() const;

    TFLanduseMn& owner_;
    bool pointsActive_ = false;   // the map places the points, not the plots
    bool storing_ = false;        // guards the degradation input against re-entry
};

}   // namespace landuse
