/*
 * Keeps a table from method numbers to window factories and carries a method call to a modal
 * window. Given calculations go straight to their list; otherwise the number comes from the caller
 * or from the registry dialog, where a Java method is handed to the bridge instead. Opening one
 * calculation tries the table, then the replaceable hook for other methods, and ends in an error
 * box when neither serves it.
 */
#include "modules/methods/ui/MethodWindows.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MethodCall.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/Metodics.h"

#include "shared/data/ModuleSettings.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <map>
#include <memory>

namespace methodbook {

namespace {

// The static inside the function is built at the first call, so registration does not depend on
// the initialisation order of other units.
std::map<int, TMethodWindowFactory>& factories()
{
    static std::map<int, TMethodWindowFactory> table;
    return table;
}

TOtherMethodRun& otherMethods()
{
    static TOtherMethodRun run;
    return run;
}

}   // namespace

void SetOtherMethodWindows(TOtherMethodRun run)
{
    otherMethods() = std::move(run);
}

void RegisterMethodWindow(int method, TMethodWindowFactory factory)
{
    factories()[method] = std::move(factory);
}

void OpenMethodWindow(TListRastForm* list, int method, int sourceNumber, std::int64_t calculationId,
                      int calculationNumber)
{
    const auto found = factories().find(method);
    if (found == factories().end()) {
        if (otherMethods() && otherMethods()(list, method, sourceNumber, calculationId, calculationNumber))
            return;
        ShowError(QStringLiteral("Окно расчета по методике № %1 в этой версии библиотеки еще не установлено").arg(method),
                  list);
        return;
    }
    std::unique_ptr<QDialog> window(found->second(list, calculationId, sourceNumber, calculationNumber));
    // A factory that returns null ends the call without a message.
    if (!window)
        return;
    // QPointer becomes null if the widget dies during the modal loop, so the check after exec
    // cannot reach a destroyed window.
    const QPointer<QWidget> foreground = QApplication::activeWindow();
    window->raise();
    window->activateWindow();
    window->exec();
    window.reset();
    if (foreground)
        foreground->activateWindow();
}

void RunMethodCall(int method)
{
    if (!DM->kvDataSet.Active())
        DM->kvDataSet.Open();
    DM->kvDataSet.Locate(QStringLiteral("KOD"), method, {});
    std::unique_ptr<TListRastForm> list;
    if (HasGivenCalculations()) {
        list = std::make_unique<TMetListForm>(nullptr, CallParams.join(QStringLiteral("\r\n")));
    } else {
        if (method < 1) {
            TMetodicsForm registry(nullptr);
            method = registry.exec() == QDialog::Accepted ? registry.SelectedCode() : 0;
            if (method < 1)
                return;
            if (IsJavaMethod(method)) {
                QStringList params = CallParams;
                // The number is written into a copy, so the shared CallParams stays as the call
                // gave it.
                SetParamValue(params, QStringLiteral("-M"), QString::number(method));
                ForwardToJavaBridge(ProgramPath, params.join(QStringLiteral("\r\n")), ResultCallback);
                return;
            }
        }
        auto methodList = std::make_unique<TListMetForm>(nullptr, method, SourceNumberParam());
        methodList->TitleText->setText(ParamValue(QStringLiteral("-T")));
        list = std::move(methodList);
    }
    list->exec();
}

}   // namespace methodbook
