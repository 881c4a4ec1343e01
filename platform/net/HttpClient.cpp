#include "platform/net/HttpClient.h"

#include "platform/text/Encoding.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

QUrl checkedUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw ENetError(QStringLiteral("Недопустимый адрес: %1").arg(url));
    return parsed;
}

QString charsetOf(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        if (item.toLower().startsWith("charset="))
            return QString::fromLatin1(item.mid(8).trimmed()).remove(QLatin1Char('"'));
    }
    return QString();
}

}   // namespace

THttpClient::THttpClient() = default;
THttpClient::~THttpClient() = default;

QByteArray THttpClient::Get(const QString& url)
{
    return get(url, nullptr);
}

QString THttpClient::GetText(const QString& url)
{
    QByteArray contentType;
    const QByteArray body = get(url, &contentType);
    const QString charset = charsetOf(contentType).toLower();
    if (charset == QLatin1String("windows-1251") || charset == QLatin1String("cp1251"))
        return FromWin1251(body);
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1"))
        return QString::fromLatin1(body);
    return QString::fromUtf8(body);
}

QByteArray THttpClient::get(const QString& url, QByteArray* contentType)
{
    QNetworkRequest request(checkedUrl(url));
    if (!UserAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setProxy(ProxyServer.trimmed().isEmpty()
                           ? QNetworkProxy(QNetworkProxy::NoProxy)
                           : QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer.trimmed(),
                                           static_cast<quint16>(ProxyPort), ProxyUserName,
                                           ProxyPassword));

    std::unique_ptr<QNetworkReply> reply(manager_->get(request));
    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (ReadTimeout > 0) {
        QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &silence,
                         [&] { silence.start(ReadTimeout); });
        silence.start(ReadTimeout);
    }
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    silence.stop();

    if (timedOut)
        throw ENetError(QStringLiteral("Нет ответа от %1").arg(url));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        throw ENetError(QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed());
    }
    if (reply->error() != QNetworkReply::NoError)
        throw ENetError(reply->errorString());
    if (contentType)
        *contentType = reply->rawHeader("Content-Type");
    return reply->readAll();
}
