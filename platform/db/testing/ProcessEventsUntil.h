#pragma once
// Runs the event loop until done() is true or the time is up (events of the client library arrive
// through it); answers done().

#include <QCoreApplication>
#include <QDeadlineTimer>

template <typename Done>
bool ProcessEventsUntil(Done done, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
