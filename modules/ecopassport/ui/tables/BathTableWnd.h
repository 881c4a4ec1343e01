#pragma once
// Table 4.4 of the passport: the technological and rinsing baths of the passport year with their
// draining period, treated surface, processing or rinsing method and chemical composition, filled
// from table 4.2 on request.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QComboBox;
class QLabel;
class TDBEdit;
class TKVGrid;

namespace naturecard {

class TwT44 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT44(QWidget* parent = nullptr);
    ~TwT44() override;

    TkvIBDataSet* TABLE44L1;   // the current bath's composition
    TDataSource* CompositionSource;
    TKVGrid* DBGrid;
    TKVGrid* CompositionGrid;
    QComboBox* Lists[6];   // PRIM, PERSBR, MET, SCHEMA_, SPOSOB, ZADEZ
    QLabel* MethodLabel;
    QWidget* RinsePanel;   // "Система промывки"
    TDBEdit *NperEdit, *ObrabEdit;
    QAction *FillAct, *CopyAct, *PrintAct;

    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override;

    void FillActExecute();
    void AddActExecute();
    void CopyActExecute();
    void DelActExecuteOnFocus();
    void PrintActExecute();
    // A choice in the list (index into Lists) stored in the bath.
    void ListChosen(int list);
    // The rinsing component picker of the composition's name column.
    void PickComponent();
    // The view rule and the component column rule.
    void UpdateView();

protected:
    void PostPendingRows() override;

private:
    bool bathSaved() const;
    bool technological() const;
    // A bath of another application than the technological one: its component comes from KLZW.
    bool rinsing() const;
    void showBath();

    std::unique_ptr<TkvIBDataSet> composition_;
    bool summary_ = false;
};

}   // namespace naturecard
