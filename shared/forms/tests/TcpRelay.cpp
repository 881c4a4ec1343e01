/*
 * Relays loopback connections through a worker object that lives on its own thread. The public
 * methods hand their work to that thread with blocking calls, so a cut or a mend has taken effect
 * when they return. They must therefore be called from another thread, or the blocking call would
 * deadlock.
 */
#include "shared/forms/tests/TcpRelay.h"

#include <QTcpServer>
#include <QTcpSocket>

class TcpRelay::Worker : public QObject
{
public:
    explicit Worker(quint16 targetPort) : targetPort_(targetPort)
    {
        QObject::connect(listener_, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    // Port 0 lets the system choose a free port; the number returned is the one in use.
    quint16 Listen(quint16 port)
    {
        listener_->listen(QHostAddress::LocalHost, port);
        return listener_->serverPort();
    }

    void Cut()
    {
        listener_->close();
        for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
            // Signals are detached first, so that abort does not run the handlers that close the
            // other side.
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        }
    }

private:
    void accept()
    {
        while (QTcpSocket* client = listener_->nextPendingConnection()) {
            // The worker owns both ends of a relayed pair, which is how Cut finds them.
            client->setParent(this);
            auto* server = new QTcpSocket(this);
            pass(client, server);
            pass(server, client);
            server->connectToHost(QHostAddress::LocalHost, targetPort_);
        }
    }

    // What arrives on one side goes out on the other; either side closing closes both.
    static void pass(QTcpSocket* from, QTcpSocket* to)
    {
        QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        });
        // Bytes the client sends before the onward connection is up stay in its socket's buffer
        // and are flushed here.
        QObject::connect(from, &QTcpSocket::connected, to, [from, to] {
            if (to->bytesAvailable() > 0)
                from->write(to->readAll());
        });
        QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
    }

    quint16 targetPort_;
    // As a child of the worker, the listener moves to the thread along with it.
    QTcpServer* listener_ = new QTcpServer(this);
};

TcpRelay::TcpRelay(quint16 targetPort)
{
    worker_ = new Worker(targetPort);
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(worker_, [this] { port_ = worker_->Listen(0); }, Qt::BlockingQueuedConnection);
}

TcpRelay::~TcpRelay()
{
    // Cut needs the worker's event loop, so it has to come before quit.
    Cut();
    thread_.quit();
    thread_.wait();
}

void TcpRelay::Cut()
{
    QMetaObject::invokeMethod(worker_, [this] { worker_->Cut(); }, Qt::BlockingQueuedConnection);
}

void TcpRelay::Mend()
{
    QMetaObject::invokeMethod(worker_, [this] { worker_->Listen(port_); }, Qt::BlockingQueuedConnection);
}
