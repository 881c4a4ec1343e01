#include "platform/net/testing/HttpStub.h"

#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace {

QByteArray headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}   // namespace

THttpStub::THttpStub()
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
}

QString THttpStub::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(Port());
}

void THttpStub::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        // shared with the socket's handlers: readyRead may still come after disconnected
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            received->append(socket->readAll());
            int end;
            while ((end = received->indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = received->left(end);
                received->remove(0, end + 4);
                answer(socket, head);
            }
        });
    }
}

void THttpStub::answer(QTcpSocket* socket, const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.target = requestLine.value(1);
    request.path = request.target.startsWith('/')
                       ? request.target
                       : QUrl::fromEncoded(request.target).toEncoded(QUrl::RemoveScheme |
                                                                     QUrl::RemoveAuthority);
    request.userAgent = headerValue(lines, "user-agent");
    request.proxyAuthorization = headerValue(lines, "proxy-authorization");
    Requests << request;

    Answer reply = answers_.value(request.path, fallback_);
    QByteArray extra;
    if (!proxyAuthorization_.isEmpty() && request.proxyAuthorization != proxyAuthorization_) {
        reply = Answer{407, "proxy", "text/plain"};
        extra = "Proxy-Authenticate: Basic realm=\"stub\"\r\n";
    }
    if (reply.silent)
        return;
    if (reply.drop) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) +
                      "\r\nContent-Type: " + reply.contentType +
                      "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n" + extra +
                      "\r\n" + reply.body;
    socket->write(text);
}
