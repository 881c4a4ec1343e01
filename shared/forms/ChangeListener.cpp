/*
 * Two UDP sockets divide the work: one bound to the notice port reads what arrives, and a second,
 * created by the first send on a port the system picks, writes. The second socket's port is how
 * the read loop recognises this object's own datagrams and drops them. Start and Stop touch just
 * the receiving socket, so sending also works while the listener is stopped.
 */
#include "shared/forms/ChangeListener.h"

#include "shared/data/debugUnit.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

TChangeListener::TChangeListener(QObject* parent)
    : QObject(parent)
{
}

TChangeListener::~TChangeListener() = default;

void TChangeListener::Start()
{
    if (Running() || Port == 0)
        return;
    auto* socket = new QUdpSocket(this);
    // Any address: a socket bound to one address of the computer hears no broadcast.
    if (!socket->bind(QHostAddress::AnyIPv4, Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        delete socket;
        return;
    }
    // Stored after the bind has succeeded, so Running answers true for a bound socket and not for
    // a failed attempt.
    socket_ = socket;
    connect(socket_, &QUdpSocket::readyRead, this, &TChangeListener::readDatagrams);
    TraceLog(QStringLiteral("/ Сервер приема сообщений запущен"));
}

void TChangeListener::Stop()
{
    if (!Running())
        return;
    delete socket_;
    socket_ = nullptr;
    TraceLog(QStringLiteral("/ Сервер приема сообщений остановлен"));
}

bool TChangeListener::Running() const
{
    return socket_ != nullptr;
}

bool TChangeListener::Send(const QStringList& items, const QHostAddress& address)
{
    const std::optional<QByteArray> datagram = FormatChangeNotice(items);
    return datagram && SendDatagram(*datagram, address);
}

bool TChangeListener::SendDatagram(const QByteArray& datagram, const QHostAddress& address)
{
    if (Port == 0)
        return false;
    if (!sender_) {
        sender_ = new QUdpSocket(this);
        if (!sender_->bind(QHostAddress::AnyIPv4, 0)) {
            delete sender_;
            sender_ = nullptr;
            return false;
        }
    }
    return sender_->writeDatagram(datagram, address, Port) == datagram.size();
}

void TChangeListener::readDatagrams()
{
    // The pointer is tested on each round because a callback may call Stop, which sets it to null.
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram(NoticeDatagramSize);
        if (sentHere(datagram.senderAddress(), static_cast<quint16>(datagram.senderPort())))
            continue;
        if (OnDatagram) {
            OnDatagram(datagram.data());
            continue;
        }
        const std::optional<TChangeNotice> notice = ParseChangeNotice(datagram.data());
        if (notice && OnNotice)
            OnNotice(*notice);
    }
}

bool TChangeListener::sentHere(const QHostAddress& sender, quint16 senderPort) const
{
    // Another copy on this computer sends from a different port, so its notices pass. With sender_
    // on port 50123, a datagram from a local address and port 50123 is dropped, one from port
    // 50124 is read.
    if (!sender_ || senderPort != sender_->localPort())
        return false;
    const QHostAddress ipv4(sender.toIPv4Address());
    return ipv4.isLoopback() || QNetworkInterface::allAddresses().contains(ipv4);
}
