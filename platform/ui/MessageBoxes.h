#pragma once
// The suite's message boxes, with their Russian captions and an "ОК" button.

#include <QString>

class QWidget;

// "Информация": an information box.
void ShowInformation(const QString& text, QWidget* parent = nullptr);
// "Ошибка": an error box.
void ShowError(const QString& text, QWidget* parent = nullptr);
// For a catch block of an event handler, where nothing may pass on to the event loop: the silent
// abort shows nothing, any other error its message in the error box.
void ShowCurrentException(QWidget* parent = nullptr);

// A slot that runs body and shows what it raises, as ShowCurrentException does: for the actions
// and buttons of a window, where nothing may pass on to the event loop.
template <class Body>
auto ShowingErrors(QWidget* parent, Body body)
{
    return [parent, body] {
        try {
            body();
        } catch (...) {
            ShowCurrentException(parent);
        }
    };
}
