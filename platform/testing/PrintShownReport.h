#pragma once
// A report window that the code under test shows modally: as soon as it is up, its print action
// prints it into a PDF file, and it closes. For window tests only.

#include <QAction>
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

inline void PrintShownReportInto(const QString& pdf)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, pdf] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->property("PrintOutputFile").isValid())
                continue;
            window->setProperty("PrintOutputFile", pdf);
            if (auto* print = window->findChild<QAction*>(QStringLiteral("PrintAct")))
                print->trigger();
            window->close();
            poll->deleteLater();
            return;
        }
    });
    poll->start(20);
}
