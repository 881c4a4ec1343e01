#pragma once
// The body of the local treatment plant page: "Общие сведения" (type of treatment, documents,
// design capacity, working regime, the owner's kind), "Эффективность работы" (designed and measured
// efficiency by pollutant, the measured one by month) and "Состав ЛОУ" (installations and their
// control points).

#include <QColorDialog>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrS;
class TPlantMapView;

class TTreatmentPlantPage : public QWidget
{
    Q_OBJECT

public:
    TTreatmentPlantPage(TFWPrS* window, TDataSource* systemSource, QWidget* parent = nullptr);
    ~TTreatmentPlantPage() override;

    // Shows the current plant: the owner's text, the capacity, its efficiency and installations.
    void ShowSystem();
    void CloseData();

    // The efficiency bar: "Ввод" with the codes chosen, on the list that has the focus (or last had it).
    void InsertIndicators(const QStringList& codes);
    void DeleteIndicator();
    // "Классификатор" on the current row of the focused list: another code.
    void ReplaceIndicatorCode(const QString& code);
    void FillFromDesign();
    void FillFromMonitoring();
    void ShowMonitoring();
    void MonthChange();
    // "Ввод" and "Удалить" of the composition: an installation or a control point of the current one.
    void InsertInstallation();
    void InsertControlPoint();

    QTabWidget* SubPages;   // "Общие сведения", "Эффективность работы", "Состав ЛОУ"
    QComboBox* CleaningKind;   // TIP1
    QLabel* OwnerText;
    QLabel* Capacity;
    QWidget* EquipHost;
    TkvIBDataSet* Designed;
    TkvIBDataSet* Measured;
    TKVGrid* DesignedGrid;
    TKVGrid* MeasuredGrid;
    QComboBox* MonthBox;    // "Год", "Январь", ... "Декабрь"
    QLabel* MonthLabel;
    QPushButton* FillDesignButton;
    QPushButton* MonitoringButton;
    QPushButton* FillMonitoringButton;
    TkvIBDataSet* Installations;
    TkvIBDataSet* Points;
    TKVGrid* InstallationGrid;
    TKVGrid* PointGrid;
    QToolButton* MapButton;   // "Карта-схема": the picture beside the lists
    TPlantMapView* MapView;
    QLabel* MapStrip;   // the picture's place while it is hidden
    void SetMapMode(bool on);
    // Map mode: the colour dialog for the current installation when it is on the shown map; the
    // chosen colour is stored and the picture drawn again.
    void ChooseInstallationColor();
    // The colour dialog; tests answer in its place.
    std::function<QColor(const QColor& initial, QWidget* parent)> ChooseColor = [](const QColor& initial, QWidget* parent) {
        return QColorDialog::getColor(initial, parent);
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInstallationMap();
    QWidget* buildGeneral(TDataSource* systemSource);
    QWidget* buildEfficiency();
    QWidget* buildComposition();
    void openEfficiency();
    void openMeasured();
    void openPoints();
    void fitCompositionColumns();
    TkvIBDataSet* focusedEfficiency() const;
    QString plantId() const;

    TFWPrS* window_;
    TDataSource* designedSource_;
    TDataSource* measuredSource_;
    TDataSource* installationSource_;
    TDataSource* pointSource_;
    bool measuredFocused_ = false;
    bool orderById_ = false;
};

}   // namespace hydrouse
