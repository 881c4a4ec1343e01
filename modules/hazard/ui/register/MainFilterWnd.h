#pragma once
// "Отбор": the register's filter window. For the chosen criterion the user moves values from the
// archive's values to the chosen ones; each criterion's chosen values make one condition, and "Ok"
// leaves every condition in the module's kind filter.

#include "modules/hazard/core/register/RegisterFilter.h"

#include "shared/forms/VestraForm.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace heldra {

class TMainFilterWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TMainFilterWnd(bool project, int section, QWidget* parent = nullptr);

    TRegisterFilter Filter;
    int Result = 0;

    QComboBox* CriterionBox = nullptr;
    QLabel* SectionLabel = nullptr;
    QComboBox* SectionBox = nullptr;
    QListWidget* AllGrid = nullptr;
    QListWidget* ChosenGrid = nullptr;
    QPlainTextEdit* NameMemo = nullptr;
    QTableWidget* ConditionGrid = nullptr;
    QPushButton *AddButton = nullptr, *RemoveButton = nullptr, *AddAllButton = nullptr, *RemoveAllButton = nullptr;
    QPushButton *HelpButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;

    void SetCriterion(int index);
    void OkClick();
    void CancelClick();

private:
    void prepareSections();
    void showLists();
};

// Shows the filter window for the register's mode; 1 after "Ok", else 0.
int ShowRegisterFilter(bool project, int section, QWidget* parent = nullptr);

}   // namespace heldra
