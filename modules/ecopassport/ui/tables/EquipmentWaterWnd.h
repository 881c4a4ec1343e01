#pragma once
// Table 6.5.6 of the passport: for each piece of equipment of table 4.2 that discharges to water
// ("Вода") its water row (where the water comes from, the kind of use, norm and consumption, where
// the waste water goes, losses and working time) and the pollutants of its waste water.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QComboBox;
class QTabWidget;
class QToolButton;
class TKVGrid;

namespace naturecard {

class TwT656 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT656(QWidget* parent = nullptr);
    ~TwT656() override;

    TkvIBDataSet *TABLE42, *TABLE656, *TABLE656ZV;
    TDataSource *EquipmentSource, *WaterSource, *PollutantSource;
    TKVGrid *LeftGrid, *KVGrid;
    QTabWidget* PageControl;
    QComboBox *SupplyList, *DisposalList;
    QToolButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    QAction* PrintAct;

    // The supply (KSV) or disposal (KODS) system chosen; "Водооборотная система" sets both.
    void SupplyChosen(int index);
    void DisposalChosen(int index);
    // The water source of the row from the source picker.
    void PickSource();
    // The kind of use from KLWW.
    void PickKind();
    // A new pollutant with its code from klzw.
    void AddActExecute();
    void DelActExecuteAsking();
    void KVGridDblClick();
    void PrintActExecute();

protected:
    void PostPendingRows() override;

private:
    void storeSupply(int code);
    void storeDisposal(int code);
    void showWaterRow();
    bool waterRowSaved() const;

    std::unique_ptr<TkvIBDataSet> equipment_, water_, pollutants_;
};

}   // namespace naturecard
