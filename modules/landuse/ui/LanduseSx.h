#pragma once
// "Сведения о производстве сельскохозяйственных культур": an enterprise's farm plots (fields,
// greenhouses) with one row of soil, crop, fertiliser, irrigation and pH figures a year (in the
// projects mode every year of a project's plots in three grids), the farm land map, the soil
// monitoring sites linked to a plot and its soil pollution (planned contents in the projects mode),
// and the printed tables 4.6 and 4.7.

#include "modules/landuse/ui/LandPlotsForm.h"

#include "platform/data/DataSource.h"

class QComboBox;
class QPushButton;
class QStackedWidget;
class TDBEdit;
class TOpenerTable;
class TkvMemoryData;

namespace landuse {

inline const QStringList MechanicalCompositions = {
    QStringLiteral("глинистая"),           QStringLiteral("тяжелая суглинистая"), QStringLiteral("средняя суглинистая"),
    QStringLiteral("легкая суглинистая"),  QStringLiteral("супесчаная"),          QStringLiteral("песчаная"),
    QStringLiteral("каменистая")};
inline const QStringList PhCorrections = {QStringLiteral("известкование, г/м2"), QStringLiteral("подкисление, г/м2")};

class TFLanduseSx : public TLandPlotsForm
{
    Q_OBJECT

public:
    TFLanduseSx(QWidget* owner, bool readOnly, ILanduseProject* project = nullptr);
    ~TFLanduseSx() override;

    QStackedWidget* DataPages = nullptr;   // the single-year page, the projects page
    QWidget* YearPage = nullptr;
    QWidget* ProjectPage = nullptr;
    QComboBox* MexsosBox = nullptr;
    QComboBox* CropKindBox = nullptr;   // "наименование по ОКП" / "наименование по ОКПД"
    TDBEdit* CropEdit = nullptr;
    QComboBox* PhKindBox = nullptr;
    QPushButton *SoilButton = nullptr, *CropButton = nullptr, *CropClearButton = nullptr;
    QPushButton *SourceButton = nullptr, *OutletButton = nullptr;
    TKVGrid *GeneralGrid = nullptr, *CropsGrid = nullptr, *FertGrid = nullptr;
    QAction *ProjectInput = nullptr, *ProjectDelete = nullptr, *ClassifierAct = nullptr;

    // the monitoring sites of the plot
    std::unique_ptr<TkvIBDataSet> mont;
    TDataSource MontSource;
    QWidget* SitesPanel = nullptr;
    TKVGrid* SitesGrid = nullptr;
    QAction *SiteInput = nullptr, *SiteDelete = nullptr, *MonitoringAct = nullptr;

    // soil pollution: the monitoring view, or the planned contents of the projects mode
    std::unique_ptr<TkvMemoryData> Pollution;
    std::unique_ptr<TkvIBDataSet> Planned;
    TDataSource PollutionSource;
    QWidget* PollutionPage = nullptr;
    QLabel* PollutionCaption = nullptr;
    QPushButton* ViewButton = nullptr;   // "по площадкам" / "по объектам"
    TKVGrid* PollutionGrid = nullptr;
    QToolBar* PlannedBar = nullptr;
    QAction *PlannedInput = nullptr, *PlannedDelete = nullptr, *PlannedClassifier = nullptr;
    bool PerSite = false;
    QString LastPollutant;
    int PlannedSort = 1;   // the sorted column of the planned rows (from 1), negative when descending

    QAction *N461 = nullptr, *N4711 = nullptr, *N5 = nullptr, *N3 = nullptr, *N3431 = nullptr;

    bool Okpd() const;
    void RefreshPollution();
    void SwitchPollutionView();
    void LinkSite();
    void UnlinkSite();
    void OpenMonitoring();
    void AddPlanned();
    void PickSoil();
    void PickCrop();
    void ClearCrop();
    void PickSource();
    void PickOutlet();
    void ChoosePlannedPollutant();
    // A click on the title of "Год" or "Код" of the planned rows: by year then code, or by code then
    // year, the year descending on the second click.
    void SortPlanned(int column);

    void N461Click();    // table 4.6
    void N471Click();    // table 4.7
    void N5Click();      // table 4.7, changed form
    void N3Click();      // the project's table of fertilisers
    void N3431Click();   // the project's planned contents

protected:
    void Opened() override;
    void PlotMoved() override;
    void Closing() override;
    bool MarksHasData() const override { return true; }
    bool MapWithoutEnterprise() const override { return false; }

private:
    QWidget* buildYearPage();
    QWidget* buildProjectPage();
    QWidget* buildSitesPanel();
    QWidget* buildPollutionPage();
    void buildPrintMenu();
    void showRowTexts();
    void openPlanned(const QString& order);
    void storeField(const char* name, const QVariant& value);
    QString pickWaterObject(const QString& classifier, const QString& filter, const QString& current);
    void printRows(const QString& templateName, int fields, const QList<int>& wideFields, int wideSize, int size,
                   const QList<QStringList>& rows);
    bool showingRow_ = false;
};

// The main window's "С/х ресурсы": the window modal on the enterprise and region.
void ShowFarmWindow(const QString& kodp, const QString& reg, const QString& captionText, ILanduseProject* project);

void RegisterFarmOpeners(TOpenerTable& openers);

}   // namespace landuse
