#pragma once
// The entries of the calculation windows without a map, reachable by name from the register. Each
// takes (wait window, method code, accident id, copy-from id) and answers the window's result.

#include <QPointer>
#include <QString>
#include <QWidget>

namespace heldra {

// The window of the class on one calculation of an accident, modal (or printed at once in the
// module's print mode); its answer.
template <class Window>
QString ShowCalculationWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    Window window;
    return window.Run(waitForm, methodCode, accidentId, copyFromId);
}

void RegisterReleaseWindowEntries();

}   // namespace heldra
