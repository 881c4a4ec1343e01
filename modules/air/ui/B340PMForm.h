#pragma once
// "Мероприятия по охране атмосферного воздуха (ПОД-2)": the enterprise's measures with, per year,
// the volume of work done, the capital investments and the reduction of emissions by quarter; the
// plan of measures and the journal of their execution are printed from it.

#include "shared/forms/Templ.h"

class QComboBox;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TKVGrid;
class TLookupEdit;
class TLookupList;

class TB340PMForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB340PMForm(QObject* caller = nullptr);
    ~TB340PMForm() override;

    TkvIBDataSet* ORDS;
    TkvIBDataSet* KVDS;
    TkvIBDataSet* SVDS;
    TkvIBDataSet* RnCityDS;
    TKVGrid* ORGrid;
    TKVGrid* KVGrid;
    TKVGrid* SVGrid;
    TKVGrid* RnCityGrid;
    QTabWidget* PageControl1;
    QComboBox* StacBox;
    TLookupEdit* OcenEdit;
    TLookupList* OcenList;
    QToolButton* SpeedButton1;   // production
    QToolButton* SpeedButton2;   // completion status
    QAction* ShowMerAct;
    QAction* Print1Act;
    QAction* Print2Act;

    // The measure has its number: its years, production and status may be set.
    bool MeasureNumbered() const;
    void UpdateMeasureControls();
    void ChooseProduction();
    void ChooseStatus();
    void Print(const QString& templateName);
    // The data of another enterprise.
    void OpenEnterprise(const QString& code);

private:
    TkvIBDataSet* yearDataSet(const char* name, const char* table);
    TKVGrid* yearGrid(const char* name, TkvIBDataSet* dataSet, const char* quarter, const char* caption);
    void openDetails();
    void yearRowChanged(TDataSet* dataSet);

    std::vector<TDataSource*> sources_;
};

// Groups 345, 346 and 3450: the window docked in the enterprise navigator.
void ShowAirMeasures();
