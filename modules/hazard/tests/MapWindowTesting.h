#pragma once
// What the tests of the map windows do alike: open a window through its register entry, answer the
// next message box, and write a picture of the window when VESTRA_SCREENSHOTS names a folder.

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

inline QString Entry(const QString& name, int code, const QString& accident, const QString& fourth = QString())
{
    heldra::TWindowCall call;
    call.MethodCode = code;
    call.AccidentId = accident;
    call.ExtraFilter = fourth;
    return heldra::OpenWindowEntry(name, call);
}

// Answers the next message box with the button and keeps its text.
inline void AnswerNextBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    WhenModal([button, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

inline void TakePicture(QWidget& window, const QString& name)
{
    if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(1280, 900);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        window.grab().save(pictures + QLatin1Char('/') + name);
    }
}

// Handles the next map window of the class shown modally at 96 pixels per inch, then closes it
// through its close action unless told not to.
template <class TWindow>
void WhenMapWindow(std::function<void(TWindow&)> handle, bool close = true)
{
    WhenModal([handle, close](QWidget* window) {
        auto* shown = qobject_cast<TWindow*>(window);
        ASSERT_NE(shown, nullptr) << window->metaObject()->className();
        shown->PixelsPerInch = 96;
        handle(*shown);
        if (close)
            shown->CloseAct->trigger();
    });
}
