/*
 * Fills a navigator with the module's current context, runs it with the window docked inside, and
 * deletes the window afterwards. The settings are copied in before Execute, while docking and
 * loading wait for the navigator's callbacks.
 */
#include "modules/air/ui/NavigatorFrame.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/Templ.h"
#include "shared/nav/RFormObj.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QPointer>
#include <QToolBar>

void RunInNavigator(TKvForm* form, const std::function<void(const QString& enterprise)>& openEnterprise)
{
    QPointer<TKvForm> window = form;
    // The window owns the navigator component.
    TRFormObj& navigator = *new TRFormObj(form);
    navigator.Transaction = &DM->MainTR;
    navigator.Factory = CurKODP;
    navigator.Region = CurRegion;
    navigator.RegionFilterStr = RegionFilter;
    navigator.Year = QString::number(CurYear);
    navigator.VILLAGE = Village;
    navigator.MaxFetch = MaxFetch;
    navigator.OnBeforeShow = [window](TRFormObj* sender) {
        if (window && sender->Window())
            window->ManualDock(sender->Window()->Panel70);
    };
    navigator.OnOpenBase = [window, &navigator, openEnterprise] {
        if (window && !navigator.Factory.isEmpty())
            ShowingErrors(window, [&navigator, openEnterprise] { openEnterprise(navigator.Factory); })();
    };
    form->ToolBar2->hide();
    form->YearLabel->hide();
    FreeMessageWindow();
    navigator.Execute();
    // This frees the navigator as well, so the reference must not be used afterwards. A window
    // already destroyed has left the pointer null, and the delete does nothing.
    delete window.data();
}
