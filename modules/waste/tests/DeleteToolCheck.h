#pragma once
// The tool bar's "Удалить" of an inventory-like window that has no period: hidden standalone, shown
// while docked in a host's panel, hidden again once floated.

#include "modules/waste/ui/inventory/InventoryWnd.h"

#include <QAction>
#include <QVBoxLayout>
#include <gtest/gtest.h>

inline void ExpectDeleteToolOnlyWhileDocked(waste::TInventoryWnd& window, QAction* tool)
{
    window.show();
    EXPECT_FALSE(tool->isVisible());   // "Файл" and Ctrl+Del delete standalone
    QWidget host;
    new QVBoxLayout(&host);
    window.ManualDock(&host);
    EXPECT_TRUE(tool->isVisible());
    window.Float();
    EXPECT_FALSE(tool->isVisible());
    window.close();
}
