#pragma once
// The print menu of the summary limits window, under its "Печать" button: the documents of order
// No. 50 and of the administrative regulation assembled over the print table, the order itself, the
// limit reports, the summary limit over the industrial sites of a group (only when the window was
// opened for a group limit) and the regional forms. Every print first posts the window's pending edits.

#include <QObject>

class QAction;
class QMenu;

namespace waste {

class TsNewLimitWnd;

class TSummaryLimitPrints final : public QObject
{
    Q_OBJECT

public:
    // Adds the "Печать" button with its menu to the window's tool bar.
    explicit TSummaryLimitPrints(TsNewLimitWnd& window);

    QMenu* Menu;
    QAction* SetUpFormsAct;
    QAction* SummaryAct;          // the summary limit of the group
    QAction* SummaryReceiptAct;   // the same with the receipt

    // The assembled document of the kind (0 to 3, 5 to 7) over the print table of the current limit.
    void PrintNewLimit(int kind, bool threeDecimals);
    // A template of the templates folder for the current limit from its first day.
    void PrintLimitReport(const QString& templateName);
    // The summary limit of the group's member limits, after the rules question when it is on.
    void PrintSummary(bool withReceipt);
    // Rebuilds the regional forms' items at the end of the menu.
    void AddLocalForms();
    void SetUpRegionalForms();
    void PrintRegionalForm(int num);

private:
    TsNewLimitWnd& window_;
    // Posts the window's pending edits; false without a current limit.
    bool currentLimit();
};

}   // namespace waste
