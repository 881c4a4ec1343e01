#pragma once
// Test fixture: a minimal HTTP/1.1 server on 127.0.0.1 that answers GET requests from a table of
// request paths, so code that downloads can be tested without a network. A request whose target
// is a whole address (as clients send them to a proxy) is answered by its path as well, which
// lets the same server stand in for a proxy. It runs on the thread's event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class THttpStub : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        bool silent = false;   // accept the request and never answer
        bool drop = false;     // close the connection without an answer

        static Answer Silent() { Answer a; a.silent = true; return a; }
        static Answer Dropped() { Answer a; a.drop = true; return a; }
    };
    struct Request
    {
        QByteArray target;    // as sent: a path, or a whole address through a proxy
        QByteArray path;      // the path with its query
        QByteArray userAgent;
        QByteArray proxyAuthorization;
    };

    THttpStub();

    quint16 Port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;

    // Answers requests for the path (with its query) this way; other paths get 404.
    void Serve(const QByteArray& path, const Answer& answer) { answers_[path] = answer; }
    void Serve(const QByteArray& path, const QByteArray& body) { answers_[path] = Answer{200, body}; }
    // Answers every request of a path not in the table this way instead of 404.
    void ServeAll(const Answer& answer) { fallback_ = answer; }
    // Asks for proxy credentials (407) until a request carries this "Basic ..." value.
    void RequireProxyAuthorization(const QByteArray& value) { proxyAuthorization_ = value; }

    QList<Request> Requests;

private:
    void accept();
    void answer(QTcpSocket* socket, const QByteArray& head);

    QTcpServer server_;
    QHash<QByteArray, Answer> answers_;
    Answer fallback_{404, "not found", "text/plain"};
    QByteArray proxyAuthorization_;
};
