#pragma once
// Tables 6.4.2 and 6.4.3 of the passport: the emission sources of the passport year with the
// equipment (sources of release) working into each and the pollutants each piece of equipment
// gives off, filled from the air inventory or from table 4.2; and the sources' physical
// parameters.

#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QMenu;
class TKVGrid;

namespace naturecard {

class TwT642 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT642(QWidget* parent = nullptr);
    ~TwT642() override;

    TkvIBDataSet *TABLE642L1, *TABLE642L2, *BooleanRows;
    TDataSource *EquipmentSource, *PollutantSource;
    TKVGrid *SourceGrid, *EquipmentGrid, *PollutantGrid;
    QAction *FillInventoryAct, *Fill42Act, *CopyAct, *PrintGostAct, *PrintModifiedAct;

    void FillFromInventory();
    void FillFromTable42();
    // Inserts into the focused list, a child only under a saved parent row.
    void AddActExecute();
    // A second source of the same number, without equipment.
    void CopyActExecute();
    void DelActExecuteOnFocus();
    void PickProduction();
    void PickSourceName();
    void PickEquipment();
    void PickPollutant();
    void Print(bool modified);

protected:
    void PostPendingRows() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TListLevel> lists() const;
    void showGasCleaningNames();
    void fitNameColumns();

    std::unique_ptr<TkvIBDataSet> equipment_, pollutants_, boolean_;
};

class TwT643 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT643(QWidget* parent = nullptr);
    ~TwT643() override;

    TKVGrid* SourceGrid;
    QMenu* KindMenu;
    QAction* PrintGostAct;
    QAction* PrintModifiedAct;

    void AddActExecute();
    void DelActExecuteAsking();
    void PickSourceName();
    void PickType();
    // Stores the kind 0 to 3 of the current source.
    void SetKind(int vid);
    void Print(bool modified);
};

}   // namespace naturecard
