#pragma once
// "Уточнение использования методики": which density and which formula the dam-breach calculation
// uses for the hydraulic fineness, the non-scouring velocity and the flow down the valley. Near the
// bounds of the formulas' ranges of d a group offers the two formulas of the bound.

#include "modules/damrisk/core/MethodRefinement.h"

#include "shared/forms/VestraForm.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace damrisk {

class TDopParamForm : public TVestraForm
{
    Q_OBJECT

public:
    TDopParamForm();

    // The choices shown; read back after "Сохранить".
    TMethodRefinement Choice;

    void FormShow();
    void TreeView1Change(QTreeWidgetItem* node);

    QTreeWidget* TreeView1 = nullptr;
    QStackedWidget* Pages = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // The formula groups of the fineness and the scour page, by position.
    std::array<QGroupBox*, 3> FinenessGroups{};
    std::array<QGroupBox*, 3> ScourGroups{};

private:
    QWidget* BuildFinenessPage();
    QWidget* BuildScourPage();
    QWidget* BuildFlowPage();
    // A group of radio buttons, each with its Tag and formula; a click stores the Tag into the field.
    QGroupBox* AddChoice(QWidget* page, const QString& title, const std::vector<std::pair<QString, QString>>& buttons,
                         const std::vector<int>& tags, int TMethodRefinement::*field);
    void Check(QGroupBox* group, int tag);

    std::vector<std::pair<QGroupBox*, int TMethodRefinement::*>> choices_;
};

// Shows the dialog on a copy of the choice; "Сохранить" copies the dialog's values back (true),
// "Отменить" leaves the choice as it was.
bool ShowRefinementDialog(TMethodRefinement& choice);

}   // namespace damrisk
