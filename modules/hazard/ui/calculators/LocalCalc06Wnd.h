#pragma once
// The mass of a combustible gas entering a room or the open space when an apparatus is
// depressurised: the apparatus gas, the inflow until the supply is shut off and the emptying
// pipeline sections, optionally divided by the emergency ventilation's coefficient.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QCheckBox;
class TKVGrid;

namespace heldra {

class TLocalCalc06Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc06Wnd();
    ~TLocalCalc06Wnd() override;

    // The accident comes from the source (register: its row; a method window: its row's IDM).
    void Open(TDataSource* source, int methodCode);
    void CalcActExecute();
    void SetEdited();
    void AddActExecute();
    void DelActExecute();
    void RhoActExecute();

    bool StandAlone = false;
    QCheckBox* VaCheckBox = nullptr;
    QCheckBox* VtCheckBox = nullptr;
    QCheckBox* VentilationCheckBox = nullptr;
    TKVGrid* KVGrid = nullptr;
    QPushButton* AddButton_ = nullptr;
    QPushButton* DelButton = nullptr;
    TkvIBDataSet* Sections() const { return sections_.get(); }

protected:
    void OkExecute() override;
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeColumns();
    void updateSectionActions();

    std::unique_ptr<TkvIBDataSet> sections_;
    std::unique_ptr<TDataSource> sectionSource_;
    TKVDBEdit* vaEdit_ = nullptr;
    TKVDBEdit* vtEdit_ = nullptr;
    QList<TKVDBEdit*> vaInputs_, vtInputs_;
};

}   // namespace heldra
