#pragma once
// The entries of the shock-wave windows: each opens its window on a new, existing or copied accident
// of the register, shows it modally and answers the accident id.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace heldra {

// Opens Window on the accident: an existing one when AccidentId is given, else a new one, copied from
// CopyFromId when that is given; a new method row takes the defaults of the declared object. The wait
// window goes once the window is ready.
template <class Window>
QString ShowShockWaveWindow(std::unique_ptr<Window> window, QWidget* waitForm, int methodCode, const QString& accidentId,
                            const QString& copyFromId, const QString& declaredObjectId = QString())
{
    window->OpenAccident(methodCode, accidentId, declaredObjectId, accidentId.isEmpty() ? copyFromId : QString());
    window->ShowMethod();
    window->ResetZones();
    delete waitForm;
    window->setWindowState(Qt::WindowMaximized);
    window->exec();
    window->DelMarks();
    return window->AccidentId;
}

template <class Window>
QString ShowShockWaveWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow(std::make_unique<Window>(), waitForm, methodCode, accidentId, copyFromId);
}

// Registers the entries by name.
void RegisterShockWaveEntries();

}   // namespace heldra
