#pragma once
// The fee module's one wait window, which its windows show before their data opens and hide before
// they show themselves.

#include <Qt>

namespace feecalc {

// "Подождите, идет обработка данных..." with the hourglass; a wait window still shown goes first.
void ShowWaitWindow();
// The default cursor back and the wait window gone, when one is shown.
void HideWaitWindow();

// The wait window for the time the guard lives, when told to show it.
class TWaitWhile
{
public:
    explicit TWaitWhile(bool show) : shown_(show)
    {
        if (shown_)
            ShowWaitWindow();
    }
    ~TWaitWhile()
    {
        if (shown_)
            HideWaitWindow();
    }
    TWaitWhile(const TWaitWhile&) = delete;
    TWaitWhile& operator=(const TWaitWhile&) = delete;

private:
    bool shown_;
};

// A module window shown modally and maximised, the wait window up while it is built; 1 as the
// window openers answer.
template <class TWindow>
int ShowMaximisedModal()
{
    ShowWaitWindow();
    TWindow window;
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

}   // namespace feecalc
