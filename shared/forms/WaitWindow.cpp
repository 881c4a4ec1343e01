/*
 * All the functions work on one function-local table of guarded window pointers, so a window
 * deleted by any route empties its slot by itself and no separate release step is needed.
 */
#include "shared/forms/WaitWindow.h"

#include "shared/forms/MessageForm.h"
#include "shared/forms/WindowSlots.h"

namespace {

TWindowSlots<TMessageForm, WaitWindowSlots>& WaitSlots()
{
    static TWindowSlots<TMessageForm, WaitWindowSlots> table;
    return table;
}

}   // namespace

int ShowWaitWindow(const QString& text)
{
    const int slot = WaitSlots().FreeSlot();
    if (slot == 0)
        return 0;
    auto* form = new TMessageForm;
    WaitSlots().Put(slot, form);
    form->SetText(text);
    form->show();
    form->raise();
    // Painted directly, because the work that follows may hold the thread and keep a queued paint
    // event waiting.
    form->repaint();
    return slot;
}

void FreeWaitWindow(int slot)
{
    delete WaitWindow(slot);
}

TMessageForm* WaitWindow(int slot)
{
    return WaitSlots().At(slot);
}

TMessageForm* BuildWaitWindow(const QString& text)
{
    return WaitWindow(ShowWaitWindow(text));
}

void FreeWaitForm(QPointer<QWidget>& form)
{
    delete form.data();
    form.clear();
}
