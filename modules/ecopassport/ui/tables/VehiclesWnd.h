#pragma once
// Tables 6.4.7 and 6.4.8 of the passport: the enterprise's vehicles with their characteristics
// and the pollutants each gives off, and the fee for their emissions from fuel, rates and
// coefficients.

#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QComboBox;
class QTabWidget;
class QToolButton;
class TKVGrid;

namespace naturecard {

// What both vehicle windows share: the vehicles of the passport year, their type, group and fuel
// pickers, "Ввод" and "Удалить" of a vehicle, and a print menu of the two forms.
class TVehiclesForm : public TPassportListForm
{
    Q_OBJECT

public:
    TKVGrid* VehicleGrid;
    QToolButton* FuelButton;
    QAction *PrintGostAct, *PrintModifiedAct;

    void PickType();
    void PickGroup();
    void PickFuel();
    void Print(bool modified);

protected:
    TVehiclesForm(const char* name, const QString& caption, const QString& gostTemplate, const QString& modifiedTemplate,
                  QWidget* parent);
    // The lists of the window after the vehicles' ("Ввод" and "Удалить" go by the focused one).
    virtual std::vector<TListLevel> lists() const;
    // The fuel edit with its picker button, in the layout's row.
    void AddFuelRow(QGridLayout* layout, int row);
    void openVehicles();

private:
    QString gostTemplate_, modifiedTemplate_;
};

class TwT647 : public TVehiclesForm
{
    Q_OBJECT

public:
    explicit TwT647(QWidget* parent = nullptr);
    ~TwT647() override;

    TkvIBDataSet* TABLE647L1;
    TDataSource* PollutantSource;
    TKVGrid* PollutantGrid;
    QTabWidget* PageControl;
    QComboBox *BusTypeList, *EngineTypeList;

    void PickPollutant();
    // A choice in the bus class or engine type list, stored as its position + 1.
    void ListChosen(QComboBox* list, const QString& field);

protected:
    std::vector<TListLevel> lists() const override;
    void PostPendingRows() override;

private:
    void showLists();

    std::unique_ptr<TkvIBDataSet> pollutants_;
};

class TwT648 : public TVehiclesForm
{
    Q_OBJECT

public:
    explicit TwT648(QWidget* parent = nullptr);
    ~TwT648() override;

    QToolButton* UnitButton;

    void PickUnit();
};

}   // namespace naturecard
