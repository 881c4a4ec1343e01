#pragma once
// The change notices of a window: it tells the other running copies of the suite that it saved rows
// of some shared data (SendEvent with the event name, usually the table's), and hears the names
// they send, so that it can re-read its data. A notice is one datagram of the name's Windows-1251
// bytes alone, as every copy sends it. Over the modules' change-notice listener: every copy listens
// on the shared port itself, so no copy relays notices to the others and none has to take the port
// over when another stops. A copy does not hear the notices it sends itself.

#include "shared/forms/ChangeListener.h"

#include <QObject>
#include <QStringList>
#include <functional>

class TKVInformer : public QObject
{
    Q_OBJECT

public:
    explicit TKVInformer(QObject* parent = nullptr);

    // The notice port; 0 switches sending and listening off.
    int Port = DefaultNoticePort;
    // Where notices go: every copy of the local network segment by default.
    QHostAddress NoticeAddress = QHostAddress(QHostAddress::Broadcast);
    // The event names the window cares about, in any letter case; empty: every name.
    QStringList Events;
    // Called with the name of each notice another copy sends (and Events lets through).
    std::function<void(const QString& eventName)> OnEventAlert;

    // True while this copy listens on the port.
    bool EventServerState() const { return listener_.Running(); }

    // The windows start listening when they show and stop when they close. Mode is kept for the
    // callers' sake: every copy shares the port whatever it asks.
    void StartListener(int mode = 0);
    void StopListener();
    // One notice carrying the name; nothing when the port is 0 or the name cannot be a notice.
    void SendEvent(const QString& eventName);

private:
    TChangeListener listener_;
};
