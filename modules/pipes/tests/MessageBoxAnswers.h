#pragma once
// Window tests of the pipelines module: every message box that shows while a TBoxAnswers lives is
// answered (Ok unless told) and its text kept.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class TBoxAnswers
{
public:
    explicit TBoxAnswers(int answer = QMessageBox::Ok) : answer_(answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    Texts << box->text();
                    box->done(answer_);
                }
        });
        timer_.start(5);
    }
    QStringList Texts;

private:
    QTimer timer_;
    int answer_;
};
