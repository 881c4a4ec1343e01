#pragma once
// Table 4.6 of the passport: the agricultural objects of the passport year and the crops grown on
// each, with the soil, fertilisers, pesticides, irrigation, areas and yields of the crop rows shown
// page by page.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QTabWidget;
class TKVGrid;

namespace naturecard {

class TwT46 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT46(QWidget* parent = nullptr);
    ~TwT46() override;

    TkvIBDataSet* TABLE46L1;   // the crops of the current object
    TDataSource* CropsSource;
    TKVGrid* DBGrid;      // objects
    TKVGrid* CropsGrid;
    QTabWidget* Pages;
    TKVGrid* PageGrids[5];   // soil, fertilisers, pesticides, irrigation, areas and yields
    QWidget* ObjectsHeader;
    QWidget* PageHeaders[5];   // header panels of the pages whose grids have no titles (none elsewhere)
    QAction *CopyAct, *ChooseAct, *PrintAct;

    void AddActExecute();
    void CopyActExecute();
    void DelActExecuteOnFocus();
    // The crop picker for the current crop row (a new one when the object has none).
    void ChooseActExecute();
    void PickSoilType();
    void PrintActExecute();

protected:
    void PostPendingRows() override;

private:
    // 0 the objects, 1 the crops or the soil page, -1 any other control.
    int focusedList() const;
    bool objectSaved() const;

    std::unique_ptr<TkvIBDataSet> crops_;
};

}   // namespace naturecard
