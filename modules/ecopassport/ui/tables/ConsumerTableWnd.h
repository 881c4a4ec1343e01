#pragma once
// The frame of the passport's energy consumption tables 5.2 to 5.6: the consumers of the current
// year in a grid, "Ввод", "Удалить", "Печать" and "Назад", for the tables kept by workshop the
// seeding from the enterprise's workshops, and the stretching of the grid's columns.

#include "modules/ecopassport/core/tables/StretchRule.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

class TKVGrid;

namespace naturecard {

struct TConsumerTableSpec
{
    const char* ObjectName;
    QString Caption;
    QString Table;
    QString Report;
    bool Seeded;          // "Заполнить" "номера цехов"
    bool PostAfterEdit;   // else a row is posted when it is left
    QList<TStretchRule> Stretch;
};

class TConsumerTableWnd : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TConsumerTableWnd(const TConsumerTableSpec& spec, QWidget* parent = nullptr);
    ~TConsumerTableWnd() override;

    TKVGrid* DBGrid;
    QAction *Action1, *PrintAct, *HelpAct;   // Action1 only where the table is seeded

    // Replaces the rows of the enterprise, the regions beginning with the region and the year by
    // one row per workshop, asking first when there are rows.
    void ActionExecute();
    virtual void AddActExecute();
    virtual void DelActExecuteAsking();
    void PrintActExecute();

protected:
    const TConsumerTableSpec spec_;
};

}   // namespace naturecard
