#include "modules/impact/ui/ImpactNavigator.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactShow.h"

#include "shared/nav/DockingNavigator.h"
#include "shared/forms/VestraForm.h"
#include "shared/nav/RFormObj.h"

#include <QPointer>

namespace impactreg {

TRFormObj* CreateTaskNavigator(TVestraForm* owner, const TImpactTask& task)
{
    TRFormObj& navigator = NewDockingNavigator(owner, &DM->MainTR);
    navigator.Factory = task.Navigator.Factory;
    navigator.Region = task.Navigator.Region;
    navigator.User = task.Navigator.User;
    navigator.glUser = task.Navigator.glUser;
    navigator.RegionFilterStr = task.Navigator.RegionFilterStr;
    navigator.Year = QString::number(IR.Year);
    navigator.MaxFetch = task.Navigator.MaxFetch;
    navigator.Help_Form = task.Navigator.Help_Form;
    navigator.Help_Instruction = task.Navigator.Help_Instruction;
    navigator.OnBeforeShow = [dock = navigator.OnBeforeShow](TRFormObj* sender) {
        dock(sender);
        HideWaitWindow();
    };
    return &navigator;
}

void TakeNavigatorChoice(const TRFormObj* navigator)
{
    if (!navigator)
        return;
    IR.Factory = navigator->Factory;
    IR.Region = navigator->Region;
    IR.RegionPrefix = IR.Region.left(2);
}

TRFormObj* CreateApplicationNavigator(TVestraForm* owner, const TImpactTask& task, QMenu* menu, const QString& userField,
                                      std::function<void()> openBase)
{
    TRFormObj* navigator = CreateTaskNavigator(owner, task);
    navigator->TableBird = QStringLiteral("ZAYA_FACTORYLIST");
    navigator->BirdField = QStringLiteral("FLAG");
    navigator->BirdUField = userField;
    navigator->BirdFac = QStringLiteral("KODP");
    navigator->DropDownMenu = menu;
    navigator->MenuCaption = QStringLiteral("Сервис");
    navigator->ShowTree = true;
    navigator->ShowFactory = true;
    QPointer<TVestraForm> window(owner);
    navigator->OnOpenBase = [window, openBase = std::move(openBase)] {
        if (window)
            openBase();
    };
    navigator->OnResizeDockWindow = [window](QWidget* panel) {
        if (window)
            window->resize(panel->size());
    };
    return navigator;
}

}   // namespace impactreg
