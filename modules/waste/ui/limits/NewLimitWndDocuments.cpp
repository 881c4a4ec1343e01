// The documents side of the second-generation limit card: filling a limit from a draft standards
// project or a group limit as the sum of its members, and the summary prints of a group limit.

#include "modules/waste/ui/limits/NewLimitWnd.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/NewLimitRows.h"
#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/limits/RulesWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/DateTime.h"

#include <QMenu>
#include <QMessageBox>

namespace waste {

// Both ways of filling sit in one menu, but FillLimit opens it for a group limit alone; for other
// limits the same button goes straight to the project.
void TNewLimitWnd::buildDocumentMenus()
{
    FillMenu = new QMenu(this);
    FillMenu->setObjectName(QStringLiteral("FillMenu"));
    FillMenu->setTitle(QStringLiteral("Заполнить"));
    FillProjectItem = FillMenu->addAction(QStringLiteral("из ПНООЛР"), this, ShowingErrors(this, [this] { FillProjectMenu(); }));
    SumFillAct = FillMenu->addAction(QStringLiteral("как сумму лимитов"), this, ShowingErrors(this, [this] { FillAsGroupSum(); }));
    SumFillAct->setObjectName(QStringLiteral("SumFillAct"));
    // a group limit's fill button offers both ways
    if (groupLimit())
        FillProjectAct->setText(QStringLiteral("Заполнить"));

    // The print actions are found by object name, so they must already exist below this window
    // under exactly these names; otherwise findChild gives null and there is nothing to connect.
    PrintSummaryAct = findChild<QAction*>(QStringLiteral("PrintSummaryAct"));
    PrintSummaryReceiptAct = findChild<QAction*>(QStringLiteral("PrintSummaryReceiptAct"));
    connect(PrintSummaryAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintSummary(QStringLiteral("ЛимРазмNo.dbr")); }));
    connect(PrintSummaryReceiptAct, &QAction::triggered, this,
            ShowingErrors(this, [this] { PrintSummary(QStringLiteral("ЛимРазмNop.dbr")); }));
}

void TNewLimitWnd::FillLimit()
{
    if (!groupLimit()) {
        FillProjectMenu();
        return;
    }
    QWidget* button = ToolBar->widgetForAction(FillProjectAct);
    FillMenu->popup(PointUnder(button));
}

void TNewLimitWnd::FillAsGroupSum()
{
    if (WS.ReadOnly || Limit->IsEmpty() || Limit->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger() == 0)
        return;
    QString question = QStringLiteral("Заполнить лимиты на размещение отходов как сумму лимитов по промплощадкам?");
    // The warning is added when the current limit already has wastes, because the sums replace
    // them.
    if (LimitHasWastes(CurrentLimitId()))
        question += QStringLiteral("\r\nВнимание: существующие лимиты будут заменены суммарными!");
    if (Ask(question) != QMessageBox::Yes)
        return;
    FinishEditing();
    // The sums are written outside the Wastes data set, so it has to be read again before the grid
    // can show them.
    FillGroupLimitAsSum(CurrentLimitId());
    Wastes->ReQuery();
    ResizeAll();
}

void TNewLimitWnd::PrintSummary(const QString& templateName)
{
    // Open edits are finished before LIMD1 is read for the report. The identifier that
    // PrintGroupSummary returns is kept in GroupMasterId, and each further print overwrites it.
    FinishEditing();
    GroupMasterId = PrintGroupSummary(Limit, DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()),
                                      templateName);
}

}   // namespace waste
