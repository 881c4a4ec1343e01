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

void RunDockedInNavigator(TKvForm* form, const std::function<void(const QString& enterprise)>& openEnterprise)
{
    QPointer<TKvForm> docked = form;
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
    navigator.OnOpenBase = [docked, &navigator, openEnterprise] {
        if (docked && !navigator.Factory.isEmpty())
            ShowingErrors(docked, [&navigator, openEnterprise] { openEnterprise(navigator.Factory); })();
    };
    form->ToolBar2->hide();
    form->YearLabel->hide();
    FreeMessageWindow();
    navigator.Execute();
    delete docked.data();
}
