// The tool bar's menu buttons: a click on the button itself opens its menu.

#include "shared/forms/FormControls.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(FormControls, AMenuOnAToolBarOpensAtAClick)
{
    QWidget window;
    auto* bar = new QToolBar(&window);
    auto* menu = new QMenu(QStringLiteral("Печать"), &window);
    menu->addAction(QStringLiteral("Лицевой счет"));
    AddMenuToBar(bar, menu);
    window.show();
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(menu->menuAction()));
    ASSERT_NE(button, nullptr);
    bool shown = false;
    QTimer::singleShot(50, [&] {
        shown = menu->isVisible();
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QTest::qWait(100);
    EXPECT_TRUE(shown);
}
