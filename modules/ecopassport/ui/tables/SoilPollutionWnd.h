#pragma once
// Table 4.7 of the passport: the harmful substances in the soils of possible pollution with their
// permissible concentration and, field by field, the actual concentration and polluted area.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class TKVGrid;

namespace naturecard {

class TwT47 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT47(QWidget* parent = nullptr);
    ~TwT47() override;

    TKVGrid* DBGrid;
    QWidget* Header;   // the panels over the grid, which has no title row
    QAction *CopyAct, *ChooseAct, *PrintAct;

    void AddActExecute();
    // A new row with the current one's substance and no figures, made current.
    void CopyActExecute();
    void DelActExecuteAsking();
    // The substance picker for the current row (a new one when there is none).
    void ChooseActExecute();
    void PrintActExecute();
};

}   // namespace naturecard
