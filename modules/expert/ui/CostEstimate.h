#pragma once
// The cost estimate of an expertise case («Смета расходов на проведение ГЭЭ»): the articles with
// quantities and prices, and the row of rates; the database computes every amount and total, the
// window shows what it reads back.

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

class TCostEstimateWnd : public TVestraForm
{
    Q_OBJECT

public:
    TCostEstimateWnd(const QString& caseId, int mode);
    ~TCostEstimateWnd() override;

    QString CaseId;
    int Mode;
    std::unique_ptr<TkvIBDataSet> Articles;   // tag 0
    std::unique_ptr<TDataSource> ArticlesSource;
    std::unique_ptr<TkvIBDataSet> Charges;    // tag 1
    std::unique_ptr<TDataSource> ChargesSource;
    TKVGrid* KVGrid;
    QToolBar* ToolBar;
    QLabel* HeadingLabel;
    QLabel* CountLabel;   // «  Всего записей:»
    QMenu* FotMenu;
    QAction *AddAct, *SelectAct, *FindAct, *PrintAct, *CloseAct, *DelAct, *HelpAct;

    // USEESN of the current article: 1 the payroll charges are levied, 0 not.
    void FotClick(int useEsn);
    // Posts whichever of the two is being edited.
    void SaveAll();
    void ResizeColumns();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rereadCharges();
    bool articleHasId() const;
};

// Opens the case's estimate modally; TOTALL_COST of its charges row afterwards (0 without one).
double ShowCostEstimate(const QString& caseId, int mode);

}   // namespace expert
