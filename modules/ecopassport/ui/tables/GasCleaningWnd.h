#pragma once
// Table 6.4.4 of the passport: per emission source its equipment, its gas-cleaning units with
// their performance and costs, and the substances each unit cleans with its efficiency.

#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QTabWidget;
class TKVGrid;

namespace naturecard {

class TwT644 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT644(QWidget* parent = nullptr);
    ~TwT644() override;

    TkvIBDataSet *TABLE642L1, *TABLE644L2, *TABLE644L3;
    TDataSource *EquipmentSource, *UnitSource, *SubstanceSource;
    TKVGrid *SourceGrid, *EquipmentGrid, *UnitGrid, *SubstanceGrid;
    QTabWidget* PageControl;
    QAction *PrintGostAct, *PrintModifiedAct;

    void AddActExecute();
    void DelActExecuteOnFocus();
    void PickSourceName();
    void PickEquipment();
    void PickUnit();
    void PickSubstance();
    void Print(bool modified);

protected:
    void PostPendingRows() override;

private:
    std::vector<TListLevel> lists() const;

    std::unique_ptr<TkvIBDataSet> equipment_, units_, substances_;
};

}   // namespace naturecard
