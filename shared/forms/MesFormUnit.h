#pragma once
// Small modeless wait windows that say what a long operation is doing, with up to two progress
// bars. Up to ten are open at a time; callers address them by slot number 1 to 10 (0: no window).
// Opening and every progress change paint the window at once and let pending paint events
// through, so a long loop on the window thread that never returns to the event loop still shows
// its progress.

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class TFindFileAnimation;

class TMesForm : public QWidget
{
    Q_OBJECT

public:
    // Owner: the window that owns this one (none: a window of its own).
    explicit TMesForm(QWidget* owner = nullptr);

    int BarCount() const { return barCount_; }
    // Bars below 0 count as 0 and above 2 as 2; shows that many bar panels and sets the height.
    void SetBarCount(int bars);
    // Paints the window now and lets pending paint events through.
    void PaintNow();

    // Gets the foreground back when the window closes (none: nothing changes).
    QPointer<QWidget> ReturnTo;

    QFrame* Panel6;
    QWidget* Panel1;
    QWidget* Panel3;
    TFindFileAnimation* Animate1;
    QWidget* Panel4;
    QLabel* Label1;
    QWidget* Panel2;
    QProgressBar* Progress1;
    QWidget* Panel5;
    QProgressBar* Progress2;

private:
    int barCount_ = 0;
};

inline constexpr int ProgressWindowSlots = 10;

// Opens a wait window with Text and Bars progress bars in the lowest free slot, over the module's
// application window, and brings it to the foreground; answers the slot, or 0 when all are taken
// (no window then).
int ShowProgressWindow(QWidget* returnTo, const QString& text, int bars);
// Brings the window's ReturnTo to the foreground, closes and frees the window and empties the slot.
// Slot 0 and an empty slot are ignored.
void CloseProgressWindow(int slot);
// Sets the maximum of bar 0 (Progress1) or 1 (Progress2) and puts that bar back to 0.
void SetProgressRange(int slot, int bar, int max);
// Advances bar 0 or 1 by one, up to its maximum.
void StepProgress(int slot, int bar);
// The window of a slot; none for slot 0, an empty slot or a number out of range.
TMesForm* ProgressWindow(int slot);
