#pragma once
// Types a text into a widget key by key; any letter, not only Latin ones (QTest types ASCII only).

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void TypeText(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        const int code = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}
