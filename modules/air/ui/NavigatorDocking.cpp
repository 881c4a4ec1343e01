#include "modules/air/ui/NavigatorDocking.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/Templ.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QPointer>
#include <QToolBar>

void RunWindowDockedInNavigator(TVestraForm* form, const std::function<void(TRFormObj& navigator)>& prepare,
                                const std::function<void(TRFormObj& navigator)>& openBase)
{
    QPointer<TVestraForm> docked = form;
    // The window owns the navigator component.
    TRFormObj& navigator = *new TRFormObj(form);
    navigator.Transaction = &DM->MainTR;
    navigator.Factory = CurKODP;
    navigator.Region = CurRegion;
    navigator.RegionFilterStr = RegionFilter;
    navigator.Year = QString::number(CurYear);
    navigator.VILLAGE = Village;
    navigator.MaxFetch = MaxFetch;
    navigator.OnBeforeShow = [docked](TRFormObj* sender) {
        if (docked && sender->Window())
            docked->ManualDock(sender->Window()->Panel70);
    };
    navigator.OnOpenBase = [docked, &navigator, openBase] {
        if (docked)
            ShowingErrors(docked, [&navigator, openBase] { openBase(navigator); })();
    };
    if (prepare)
        prepare(navigator);
    FreeMessageWindow();
    navigator.Execute();
    delete docked.data();
}

void RunDockedInNavigator(TKvForm* form, const std::function<void(const QString& enterprise)>& openEnterprise)
{
    form->ToolBar2->hide();
    form->YearLabel->hide();
    RunWindowDockedInNavigator(form, nullptr, [openEnterprise](TRFormObj& navigator) {
        if (!navigator.Factory.isEmpty())
            openEnterprise(navigator.Factory);
    });
}
