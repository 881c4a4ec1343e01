#pragma once
// Table 4.3 of the passport: the volume, power and capacity of each piece of equipment of the
// passport year with their units, one quantity at a time, filled from table 4.2 on request.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class QLabel;
class QToolButton;
class TKVGrid;

namespace naturecard {

class TwT43 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT43(QWidget* parent = nullptr);
    ~TwT43() override;

    QWidget* Header;    // the panels over the grid, which has no title row
    QLabel* ModeBar;    // the quantity toggles, over the value column
    QToolButton* ModeButtons[3];   // "Объем", "Мощность", "Производительность"
    QLabel* UnitHeader;
    TKVGrid* DBGrid;
    QAction *FillAct, *CopyAct, *ChooseAct, *PrintAct;

    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override;

    // Shows the quantity (0 volume, 1 power, 2 capacity) in the grid's value and unit columns.
    void SetQuantity(int quantity);
    int Quantity() const { return quantity_; }
    // Refills the table from table 4.2, asking first when it has rows.
    void FillActExecute();
    void AddActExecute();
    // A new row with the shop and inventory number of the current one.
    void CopyActExecute();
    void DelActExecuteAsking();
    // The unit of the current quantity from the units classifier.
    void ChooseActExecute();
    void PrintActExecute();
    void UpdateTableActions();

private:
    bool currentSaved() const;
    bool summary_ = false;
    int quantity_ = 0;
};

}   // namespace naturecard
