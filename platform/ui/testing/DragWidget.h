#pragma once
// Drags with the left button from the middle of a widget to a point on the screen, in two steps, and
// lets go there; answers the rubber band outline shown before letting go (empty when none was).

#include <QApplication>
#include <QRubberBand>
#include <QTest>
#include <QWidget>

inline QRect DragWidgetTo(QWidget* widget, const QPoint& screenTarget)
{
    const QPoint start = widget->rect().center();
    const QPoint target = start + (screenTarget - widget->mapToGlobal(start));
    QTest::mousePress(widget, Qt::LeftButton, {}, start);
    QTest::mouseMove(widget, (start + target) / 2);
    QTest::mouseMove(widget, target);
    QRect outline;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QRubberBand*>(window) && window->isVisible())
            outline = window->geometry();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, target);
    return outline;
}
