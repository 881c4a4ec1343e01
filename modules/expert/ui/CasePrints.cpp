// The register window's prints: the «Печать» menu by tab (Appendix 6 of the period on the card, the
// order's Word print list or the commission's composition on the commission tab) and the calendar
// plan, through the report engine with the case and period they need.

#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/CaseTables.h"
#include "modules/expert/ui/ExpertPrint.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace expert {

namespace {

const QString Appendix6 = QStringLiteral("Приложение 6 к приказу Федеральной службы по надзору в сфере "
                                         "природопользования от 22 февраля 2012 г. N 64");

}   // namespace

// The menu is built anew at each click, so it reflects the data and focus of that moment. As popup
// returns at once, build must give a non-null menu that deletes itself on closing. With a button
// 24 pixels high the menu opens at its point (0, 24), just under the lower edge.
void AddFreshMenuButton(QToolBar* bar, const QString& caption, const char* name, const std::function<QMenu*()>& build)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    QObject::connect(button, &QToolButton::clicked, button, [button, build] {
        build()->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    bar->addWidget(button);
}

void TMainForm::buildPrintActions()
{
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                // PrintMenu returns null on tabs that have nothing to print, so the result is
                // tested before it is shown.
                if (QMenu* menu = PrintMenu())
                    PopupUnderAction(menu, findChild<QToolBar*>(QStringLiteral("ToolBar")), PrintAct);
            }));
    PlanPrintAct = AddFormAction(this, "PlanPrintAct", QStringLiteral("Печать"));
    connect(PlanPrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintPlan(); }));
}

void TMainForm::UpdatePrintAction()
{
    const int tab = PageControl->currentIndex();
    // These must stay the same tabs for which PrintMenu builds a menu.
    PrintAct->setEnabled(tab == 0 || tab == 3);
}

QMenu* TMainForm::PrintMenu()
{
    const int tab = PageControl->currentIndex();
    // On the commission tab the focus decides: with the members grid focused the composition
    // report is offered below, with the focus anywhere else the order's Word templates.
    if (tab == 3 && FocusedTag() != MembersTag)
        return PrintListMenu(OrderPrintMode);
    if (tab != 0 && tab != 3)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PrintMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (tab == 0)
        connect(menu->addAction(Appendix6), &QAction::triggered, this, ShowingErrors(this, [this] { PrintAppendix6(); }));
    else
        connect(menu->addAction(QStringLiteral("Состав экспертной комиссии")), &QAction::triggered, this,
                ShowingErrors(this, [this] { PrintCommission(); }));
    return menu;
}

void TMainForm::PrintCommission()
{
    // The report takes its case from the shared Expert state, not from arguments, so the fields
    // must be set before ShowEngineReport is called.
    Expert.ReportCaseId = caseId();
    Expert.ReportType = 1;
    ShowEngineReport(QStringLiteral("Экспертиза_СоставКомиссии.dbr"));
}

void TMainForm::PrintPlan()
{
    Expert.ReportCaseId = caseId();
    ShowEngineReport(QStringLiteral("Экспертиза_КалендПлан.dbr"));
}

// This report is chosen by period and not by case: the bounds come from PeriodFirst and
// PeriodLast, and ReportCaseId is left untouched.
void TMainForm::PrintAppendix6()
{
    Expert.PeriodStart = PeriodFirst;
    Expert.PeriodEnd = PeriodLast;
    ShowEngineReport(QStringLiteral("expert_p06.dbr"));
}

}   // namespace expert
