#pragma once
// The module's wait windows (TMessageForm): up to ten open at a time, each in a slot numbered 1 to
// 10, where 0 stands for no window. The table belongs to the library and is used from the window
// thread only.

#include "shared/forms/MessageForm.h"

#include <QPointer>
#include <QScopeGuard>
#include <QString>

inline constexpr int WaitWindowSlots = 10;

inline const QString SearchingDataText = QStringLiteral("Подождите, идет поиск данных...");

// Opens a wait window with Text in the lowest free slot, centred on the screen, in front, painted
// at once; answers the slot, or 0 when all ten are taken (no window is shown then).
int ShowWaitWindow(const QString& text);
// Closes and frees the window of the slot and frees the slot; 0 or a free slot does nothing.
void FreeWaitWindow(int slot);
// The window of the slot; none for 0, a free slot or a number out of range.
TMessageForm* WaitWindow(int slot);

// A wait window handed on as a window to the one it waits for, which frees it when it shows itself
// (freeing the window frees its slot); none when all slots are taken.
TMessageForm* BuildWaitWindow(const QString& text);
// Frees the handed-on window when it still exists.
void FreeWaitForm(QPointer<QWidget>& form);

// Runs the work behind a wait window with Text (an empty text: without one); the window goes also
// when the work fails.
template <class Work>
decltype(auto) WithWaitWindow(const QString& text, Work&& work)
{
    const int slot = text.isEmpty() ? 0 : ShowWaitWindow(text);
    const auto free = qScopeGuard([slot] { FreeWaitWindow(slot); });
    return work();
}
