#pragma once
// Closes every message box that opens while it lives and keeps "caption|text" of each.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class MessageBoxWatch
{
public:
    MessageBoxWatch()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    Boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                    box->done(QMessageBox::Ok);
                }
        });
        timer_.start();
    }

    QStringList Boxes;

private:
    QTimer timer_;
};
