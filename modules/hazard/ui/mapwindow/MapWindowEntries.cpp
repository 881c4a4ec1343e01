/*
 * Registers the map calculation windows under the names they are opened by, and wraps a risk-field
 * calculation so that it can run without a window.
 */
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"

#include <QMessageBox>

namespace heldra {

void RegisterMapWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowTorchlightPipeWindow"), MapShowEntry<ShowTorchlightPipeWindow>());
    // The fuel-air explosion window takes the wait window, the accident and the kind.
    RegisterWindowEntry(QStringLiteral("ShowBlastMapWindow"), [](TWindowCall& call) {
        // The pointer is taken out of the call first, so the call no longer refers to the wait
        // window once it is handed over.
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        ShowBlastMapWindow(wait, call.AccidentId, call.MethodCode);
        return QString();
    });
    // The pressure wave of tank bursts and burning clouds.
    RegisterWindowEntry(QStringLiteral("ShowWaveOfPressureMapWindow"), MapShowEntry<ShowWaveOfPressureMapWindow>());
}

int RunHeadlessRiskField(QWidget* waitForm, const QString& accidentId, const std::function<int(QString* message)>& run)
{
    // Deleted before the accident is checked, so the wait window also goes when there is nothing
    // to run.
    delete waitForm;
    if (accidentId.isEmpty())
        return 0;
    CreateDM();
    QString message;
    const int result = run(&message);
    // Only a result of 0 that comes with a text is reported; other results go back silently.
    if (result == 0 && !message.isEmpty() && !Heldra.Risk.HideMessageBoxes)
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), message).exec();
    return result;
}

}   // namespace heldra
