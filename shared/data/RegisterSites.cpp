#include "shared/data/RegisterSites.h"

#include "platform/files/IniFile.h"

#include <QUrl>

namespace {

QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}   // namespace

QString ReadRegisterSiteHost(const QString& iniPath, const QString& key)
{
    QString host;
    try {
        host = TIniFile(iniPath).ReadString(QStringLiteral("REGISTERS"), key, QString()).trimmed();
    } catch (...) {
        return QString();
    }
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString CadastralMapPath(const QString& kadnum, const QString& latitude, const QString& longitude)
{
    const QString number = Encoded(kadnum);
    const QString centre = !latitude.isEmpty() && !longitude.isEmpty()
                               ? Encoded(latitude) + QLatin1Char(',') + Encoded(longitude)
                               : QString();
    return QStringLiteral("/#/search/") + centre + QStringLiteral("/16/@5w3tqw5ca?text=") + number +
           QStringLiteral("&type=1&opened=") + number;
}

QString CadastralCentrePath(double latitude, double longitude)
{
    return QStringLiteral("/#/search/") + QString::number(latitude, 'f', 14) + QLatin1Char(',') +
           QString::number(longitude, 'f', 14) + QStringLiteral("/14");
}
