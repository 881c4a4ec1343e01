#include "modules/fees/ui/FeeWait.h"

#include "shared/forms/WaitWindow.h"

#include <QApplication>

namespace feecalc {

namespace {

bool Shown = false;
int Slot = 0;   // 0: no window (all slots may be taken while the cursor still waits)

}   // namespace

void ShowWaitWindow()
{
    HideWaitWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Shown = true;
    Slot = ::ShowWaitWindow(QStringLiteral("Подождите, идет обработка данных..."));
}

void HideWaitWindow()
{
    if (!Shown)
        return;
    QApplication::restoreOverrideCursor();
    FreeWaitWindow(Slot);
    Shown = false;
    Slot = 0;
}

}   // namespace feecalc
