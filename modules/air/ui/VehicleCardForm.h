#pragma once
// What the enterprise's and the holding's vehicle cards share: a tab per vehicle kind over the
// vehicle rows of one enterprise, year and region, the emissions the database derives for the
// current row (or, for other vehicles, the pollutants the user keeps), a panel with the row's
// settlement, fuel, engine and group in words, and the prints of the characteristics and of the
// emissions.

#include "modules/air/core/VehicleRules.h"

#include "shared/forms/Templ.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolButton;
class TKVGrid;
class TLookupList;
class TkvIBDataSet;

class TVehicleCardForm : public TKvForm
{
    Q_OBJECT

public:
    // Holding: the holding card's wording of the codes and no mileage of other vehicles.
    TVehicleCardForm(QObject* caller, bool holding);
    ~TVehicleCardForm() override;

    QTabBar* PageControl1;
    TKVGrid* ZVGrid;   // emissions of the row (kinds 1 to 3) or its pollutants (kind 4)
    TkvIBDataSet* B4011;
    TDataSource* B4011Source;
    TkvIBDataSet* B415;
    TDataSource* B415Source;
    TkvIBDataSet* TABPEC;
    TLookupList* PollutantList;   // pollutants of the fuel lists the kind-4 row lacks
    QLabel* TipunLabel;
    QLineEdit* TipunEdit;
    QLineEdit* NameTopEdit;
    QLineEdit* TipdEdit;
    QLabel* GroupLabel;
    QLineEdit* GroupEdit;
    QToolButton* PrintButton;
    QMenu* PrintMenu;
    QAction* Action9;   // characteristics print
    QAction* Action8;   // emissions print

    // The kind of the active tab, 1 to 4.
    int Kind() const { return kind_; }
    // Shows the kind's tab and its rows.
    void SetKind(int kind);
    // Opens the vehicle rows of the card's enterprise, year, region and kind again.
    void ReopenVehicles();
    // The current row's codes in words in the panel under the grids.
    void UpdatePanel();
    // The kind-4 pollutant picker (the code column of the pollutant grid).
    void ChoosePollutant();

    void PrintCharacteristics();
    void PrintVehicleEmissions();

protected:
    // The enterprise whose rows are shown, the region its rows are taken from (a prefix) and the
    // name of that region for the prints.
    virtual QString VehicleEnterprise() const = 0;
    virtual QString VehicleRegion() const = 0;
    virtual QString VehicleRegionName() const = 0;
    // The vehicle rows of the kind were opened.
    virtual void KindShown() {}

    QString CodeText(VehicleColumn column, int code, bool shortText) const;
    // The standard report variables with the card's enterprise and region.
    QStringList PrintContext() const;
    // Runs the print with the module's enterprise and region set to the card's, restoring them after.
    void WithCardContext(const std::function<void()>& print) const;
    void closeEvent(QCloseEvent* event) override;
    // The upper grid's height follows the window's; each grid spreads its spare width.
    void resizeEvent(QResizeEvent* event) override;

    const bool holding_;

private:
    void setVehicleColumns();
    void setEmissionColumns();
    void vehiclesOpened();
    void showCodesAsText(TDataSet* dataSet, bool engineLetter);
    void pollutantPostError(TDataSet* dataSet, TDataAction& action);

    int kind_ = 1;
    QHash<int, QString> fuelNames_;
};

// The text a kind-4 pollutant row without a code is refused with.
inline const QString VehiclePollutantCodeMissingText = QStringLiteral("Заполните графу \"Код загрязняющего вещества\"");
