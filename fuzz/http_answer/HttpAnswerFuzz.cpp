// Arbitrary bytes as the whole answer of an HTTP server (status line, headers, body) to a download of
// text. A server on the loopback address stands in for the proxy of every request, so redirects to
// any address come back to it. Any answer must end in a text or ENetError, never in a crash or a
// hang.

#include "platform/net/HttpClient.h"

#include "fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QTcpServer* server = nullptr;
QByteArray answer;

// Answers each request, once its head is in, with the input and closes the connection.
void serve()
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                return;
            socket->readAll();
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    server = new QTcpServer;
    if (!server->listen(QHostAddress::LocalHost))
        std::abort();
    QObject::connect(server, &QTcpServer::newConnection, serve);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    answer = InputBytes(data, size);
    THttpClient client;
    client.ProxyServer = QStringLiteral("127.0.0.1");
    client.ProxyPort = server->serverPort();
    client.ReadTimeout = 1000;
    try {
        (void)client.GetText(QStringLiteral("http://tiles.example/0/0/0.png"));
    } catch (const ENetError&) {
    }
    return 0;
}
