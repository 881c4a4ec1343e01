#pragma once
// Answers every message box that opens while it lives (Ok unless told otherwise) and keeps
// "caption|text" of each; told so, it also closes the other modal windows, keeping "window|caption".

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class MessageBoxWatch
{
public:
    explicit MessageBoxWatch(QMessageBox::StandardButton answer = QMessageBox::Ok, bool closeWindows = false)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer, closeWindows] {
            // Answering one window may delete another (closed on its own close), so each is guarded.
            QList<QPointer<QWidget>> windows;
            for (QWidget* window : QApplication::topLevelWidgets())
                windows.append(window);
            for (const QPointer<QWidget>& window : windows) {
                if (!window || !window->isVisible())
                    continue;
                if (auto* box = qobject_cast<QMessageBox*>(window)) {
                    Boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                    if (QAbstractButton* button = box->button(answer))
                        button->click();
                    else
                        box->done(answer);
                } else if (closeWindows && window->isModal() && window->objectName() != QLatin1String("MessageForm")) {
                    Boxes.append(QStringLiteral("window|") + window->windowTitle());
                    window->close();
                }
            }
        });
        timer_.start();
    }

    QStringList Boxes;

private:
    QTimer timer_;
};
