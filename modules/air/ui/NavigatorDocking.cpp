/*
 * Keeps a window docked in the enterprise navigator for the length of one Execute call and deletes
 * it afterwards. The data form variant hides its undocked controls and passes on only non-empty
 * enterprise codes, leaving the rest to the general one.
 */
#include "modules/air/ui/NavigatorDocking.h"

#include "modules/air/core/DM.h"

#include "shared/forms/MessageForm.h"
#include "shared/forms/Templ.h"
#include "shared/nav/DockingNavigator.h"
#include "shared/nav/RFormObj.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QPointer>
#include <QToolBar>

void RunWindowDockedInNavigator(TVestraForm* form, const std::function<void(TRFormObj& navigator)>& prepare,
                                const std::function<void(TRFormObj& navigator)>& openBase)
{
    // If the window is destroyed while the navigator runs, this pointer turns null, so the
    // callback does nothing and the final delete has no effect.
    QPointer<TVestraForm> docked = form;
    TRFormObj& navigator = NewDockingNavigator(form, &DM->MainTR);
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
