#pragma once
// The draft standards projects of the enterprise, or of the enterprises checked for the user, in the
// region, each marked valid, expired or not yet valid for the window's period; from a project its
// main window and the limits issued for it.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TListOfLimitWnd final : public TVestraForm
{
    Q_OBJECT

public:
    // Mode 1 alone or docked, 0 from the capacity window (which offers the fourth selection).
    explicit TListOfLimitWnd(int mode);
    ~TListOfLimitWnd() override;

    int Mode = 1;
    QDate PeriodStart;
    QDate PeriodEnd;
    int Selection = 1;
    QStringList LimitIds;   // behind the items of the "Лимит" menu

    TkvIBDataSet* Projects;   // LIM_TIT
    TDataSource* ProjectSource;
    QLabel* TitleLabel;
    TKVGrid* ProjectGrid;
    QToolButton* LimitButton;
    QMenu* LimitMenu;
    QAction* ShowLimitAct;
    QAction* LimitAct;
    QAction* SelActs[4];
    QAction* SelectionButton;   // the "Отбор" menu on the tool bar
    QAction* PeriodAct;
    QAction* PrintAct;
    QAction* CloseAct;
    QAction* OpenTreeAct;       // shown by the docked host when it hides its tree
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];

    Q_INVOKABLE void UpdateSpisok();
    Q_INVOKABLE void ResizeColumns();
    Q_INVOKABLE void HostRowChanged();
    void Select(int selection);
    void ChoosePeriod();
    void ShowProject();
    // The limits issued for the project at the cursor, as a menu; a message without one.
    void ShowIssuedLimits();
    void OpenIssuedLimit(const QString& limitId);
    void Print();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Docked, the window leaves closing, the period, the selection and the status to the host.
    void DockedModeChanged(bool docked) override;

private:
    void updateActions();
    void updateStatus();
};

// Modal and maximised; the caller's wait window is closed.
void ShowListOfLimitWnd(int mode);

}   // namespace waste
