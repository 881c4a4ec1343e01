#pragma once
// A small HTTP client for GET requests. A request waits in a local event loop, so the window
// thread keeps painting while it waits; user input is held back until the answer is in, so no
// window can be closed under a request. Only http and https addresses are requested.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QNetworkAccessManager;

// A request that brought no answer: no connection, an HTTP error status, no data in time, or an
// address that is not http or https. The message says which.
class ENetError : public Exception
{
public:
    using Exception::Exception;
};

class THttpClient
{
public:
    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    QString UserAgent;
    // An HTTP proxy when ProxyServer is not empty; otherwise requests go direct (the system's proxy
    // settings are not consulted).
    QString ProxyServer;
    int ProxyPort = 0;
    QString ProxyUserName;
    QString ProxyPassword;
    // Milliseconds a request may go without receiving anything before it fails; 0 waits forever.
    int ReadTimeout = 30000;

    // The body of a successful answer (status below 400, redirects followed); raises ENetError.
    QByteArray Get(const QString& url);
    // The body as text, decoded by the charset of the answer's content type: windows-1251 and
    // ISO-8859-1 are read as such, anything else as UTF-8.
    QString GetText(const QString& url);

private:
    QByteArray get(const QString& url, QByteArray* contentType);

    std::unique_ptr<QNetworkAccessManager> manager_;
};
