#pragma once
// Passes TCP connections from a loopback port of its own to a target port, on a thread of its own,
// so that a test can cut the network between a client and a server and mend it again.

#include <QHostAddress>
#include <QThread>
#include <memory>

class QObject;

class TcpRelay
{
public:
    explicit TcpRelay(quint16 targetPort);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    quint16 Port() const { return port_; }
    // Drops every relayed connection and refuses new ones.
    void Cut();
    // Accepts connections on the same port again.
    void Mend();

private:
    class Worker;
    QThread thread_;
    Worker* worker_ = nullptr;   // lives on thread_
    quint16 port_ = 0;
};
