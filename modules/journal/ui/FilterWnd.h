#pragma once
// "Условия отбора": the journal's filter chosen from the values the period's rows hold.

#include "modules/journal/core/JournalQuery.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QComboBox;

namespace tattler {

class TFilterWnd : public TVestraForm
{
    Q_OBJECT

public:
    TFilterWnd();

    QComboBox *AppTypeBox, *UserBox, *ComputerBox, *TaskBox, *TableBox, *KodpBox, *ActionBox;
    QAction *OkAct, *CancelAct, *HelpAct;
    bool Confirmed = false;

    // Fills the lists from the rows of the report period, each headed by its "all" entry.
    void PrepareFilter();
    // Selects the filter's values; a value no list holds selects the "all" entry.
    void ShowFilter(const TJournalFilter& filter);
    TJournalFilter ChosenFilter() const;
};

// Runs the dialog on the filter; true and the chosen filter when confirmed.
bool ShowFilterDialog(TJournalFilter& filter);

}   // namespace tattler
