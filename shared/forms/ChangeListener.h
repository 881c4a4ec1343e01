#pragma once
// The change-notice listener of a module's data module. It receives the notices other copies of the
// suite send to the notice port and hands each one to OnNotice on the thread that made it (the window
// thread); nothing blocks on the network. Every copy on a computer listens at once: the port is bound
// with a shared address, and a broadcast datagram reaches every socket bound to it. A copy does not
// hear the notices it sends itself.

#include "shared/forms/ChangeNotice.h"

#include <QObject>

#include <functional>

class QUdpSocket;

class TChangeListener : public QObject
{
    Q_OBJECT

public:
    explicit TChangeListener(QObject* parent = nullptr);
    ~TChangeListener() override;

    // The notice port; 0 switches notices off: the listener never starts and sends nothing.
    quint16 Port = DefaultNoticePort;
    std::function<void(const TChangeNotice&)> OnNotice;
    // When set, each datagram another copy sends goes here as it came instead of being read as a
    // notice (the datagrams of a window's change events).
    std::function<void(const QByteArray&)> OnDatagram;

    // Nothing when running or the port is 0. A port that cannot be bound leaves the listener stopped
    // without a message; a later start tries again.
    void Start();
    void Stop();
    bool Running() const;

    // Sends "Vestra" and the items as one datagram to the notice port of Address (the local network
    // segment by default); false when the items do not make a notice or nothing was sent.
    bool Send(const QStringList& items, const QHostAddress& address = QHostAddress(QHostAddress::Broadcast));
    // Sends the bytes as one datagram to the notice port of Address; false when nothing was sent.
    bool SendDatagram(const QByteArray& datagram, const QHostAddress& address = QHostAddress(QHostAddress::Broadcast));

private:
    void readDatagrams();
    bool sentHere(const QHostAddress& sender, quint16 senderPort) const;

    QUdpSocket* socket_ = nullptr;
    QUdpSocket* sender_ = nullptr;
};
