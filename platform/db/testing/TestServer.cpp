#include "platform/db/testing/TestServer.h"

#include "platform/db/IBError.h"
#include "platform/files/IniFile.h"
#include "platform/text/StringList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<TTestServer> TTestServer::FromEnvironment()
{
    const QString state = qEnvironmentVariable("VESTRA_TEST_FBSERVER");
    if (state.isEmpty())
        return std::nullopt;
    const QFileInfo info(state);
    if (info.isDir())
        return FromSettingsFile(QDir(state).filePath(QStringLiteral("vestra.ini")));
    QString reason = QStringLiteral("it was not started");
    QFile file(state);
    if (info.isFile() && file.open(QIODevice::ReadOnly))
        reason = QString::fromUtf8(file.readAll()).trimmed();
    throw EIBError(TestServerUnavailableText + QStringLiteral(": ") + reason);
}

TTestServer TTestServer::FromSettingsFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        throw EIBError(QStringLiteral("Нет файла настроек тестового сервера %1").arg(fileName));
    const TIniFile ini(fileName);
    const QString section = QStringLiteral("DBPARAMS");
    const QString name = ini.ReadString(section, QStringLiteral("DBNAME"), QString());
    // "host/port:/folder/file.fdb": the address ends at the colon before the absolute path.
    const qsizetype colon = name.indexOf(QStringLiteral(":/"));
    if (colon <= 0)
        throw EIBError(QStringLiteral("В файле %1 DBNAME не указывает на сервер: \"%2\"").arg(fileName, name));

    TTestServer server;
    server.SettingsFile = fileName;
    server.Address = name.left(colon + 1);
    const QString hostAndPort = name.left(colon);
    server.Host = hostAndPort.section(QLatin1Char('/'), 0, 0);
    server.Port = hostAndPort.section(QLatin1Char('/'), 1).toInt();
    server.DataFolder = QFileInfo(name.mid(colon + 1)).path();
    server.UserName = ini.ReadString(section, QStringLiteral("USER"), QString());
    server.Password = ini.ReadString(section, QStringLiteral("PASSWORD"), QString());
    TStringList accounts;
    ini.ReadSection(QStringLiteral("TESTACCOUNTS"), accounts);
    for (int i = 0; i < accounts.Count(); ++i)
        server.Accounts.insert(accounts[i].toUpper(),
                               ini.ReadString(QStringLiteral("TESTACCOUNTS"), accounts[i], QString()));
    return server;
}

QString TTestServer::PasswordOf(const QString& user) const
{
    if (user.compare(UserName, Qt::CaseInsensitive) == 0)
        return Password;
    const auto account = Accounts.find(user.toUpper());
    if (account == Accounts.end())
        throw EIBError(QStringLiteral("На тестовом сервере нет учётной записи %1").arg(user));
    return *account;
}
