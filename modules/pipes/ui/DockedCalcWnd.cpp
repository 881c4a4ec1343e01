#include "modules/pipes/ui/DockedCalcWnd.h"

#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/Window10.h"
#include "modules/pipes/ui/Window24.h"
#include "modules/pipes/ui/Window28.h"
#include "modules/pipes/ui/Window42.h"

#include <QLayout>
#include <QSize>
#include <QVBoxLayout>

namespace pipes {

namespace {

const char* const DockedProperty = "dockedCode";

QWidget* makeWindow(int code, QWidget* panel, const TDockTarget& target)
{
    switch (code) {
    case DockedOutflow: {
        auto* window = new TWindow42(1005, target.RecordId, target.ParamRowId, panel);
        window->Docked = true;
        window->OpenData();
        return window;
    }
    case DockedSpecificDamage: {
        auto* window = new TWindow24(70, target.RecordId, target.ParamRowId, panel);
        window->Docked = true;
        window->OpenData();
        return window;
    }
    case DockedRecovery: {
        auto* window = new TGroundWaterWnd(71, target.RecordId, target.ParamRowId, panel);
        window->Docked = true;
        window->OpenData();
        return window;
    }
    case DockedLandPayment: {
        auto* window = new TWindow28(panel, true, 0, target.CardId);
        window->FailureId = target.RecordId;
        window->InfoId = target.ParamRowId;
        return window;
    }
    case DockedDamage: {
        auto* window = new TWindow10(true, panel);
        window->ConfigureViewer(target.CardId, target.ParamRowId);
        window->OpenTable(0);
        window->ChangePage(0);
        window->Sel01Act->setEnabled(false);
        return window;
    }
    default:
        return nullptr;
    }
}

}   // namespace

QWidget* CreateDockedWnd(int code, QWidget* panel, const TDockTarget& target)
{
    FreeDockPanel(panel);
    QWidget* window = makeWindow(code, panel, target);
    if (!window)
        return nullptr;
    window->setWindowFlags(Qt::Widget);
    window->setProperty(DockedProperty, code);
    if (!panel->layout()) {
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
    }
    panel->layout()->addWidget(window);
    window->show();
    return window;
}

QWidget* DockedWnd(QWidget* panel)
{
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property(DockedProperty).isValid())
            return child;
    return nullptr;
}

int DockedCode(QWidget* panel)
{
    QWidget* window = DockedWnd(panel);
    return window ? window->property(DockedProperty).toInt() : 0;
}

void FreeDockPanel(QWidget* panel)
{
    QWidget* window = DockedWnd(panel);
    if (!window)
        return;
    if (auto* calc = qobject_cast<TPipeCalcWnd*>(window))
        calc->SaveAll();
    window->close();
    delete window;
}

QSize DockedMinimumSize(int code)
{
    switch (code) {
    case DockedLandPayment:
    case DockedSpecificDamage:
        return {640, 470};
    case DockedDamage:
        return {600, 400};
    default:
        return {0, 0};
    }
}

}   // namespace pipes
