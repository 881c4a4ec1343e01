#pragma once
// A table of numbered window slots, 1 to Count; the number 0 stands for no window. A window that is
// destroyed elsewhere (by its owner, or by whoever was handed it) leaves its slot free.

#include <QPointer>
#include <array>

template <class Window, int Count>
class TWindowSlots
{
public:
    // The lowest free slot; 0 when all are taken.
    int FreeSlot() const
    {
        for (int i = 0; i < Count; ++i)
            if (!windows_[i])
                return i + 1;
        return 0;
    }
    void Put(int slot, Window* window) { windows_[slot - 1] = window; }
    // The window of the slot; none for 0, a free slot or a number out of range.
    Window* At(int slot) const { return slot >= 1 && slot <= Count ? windows_[slot - 1].data() : nullptr; }

private:
    std::array<QPointer<Window>, Count> windows_;
};
