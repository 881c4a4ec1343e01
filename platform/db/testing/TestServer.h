#pragma once
// The Firebird server the tests may run against. scripts/firebird-test-server.sh starts one; the
// tests find it through VESTRA_TEST_FBSERVER, a link to the server's folder, or a file with the reason
// when the server could not start. The folder's vestra.ini holds, as the suite's own settings file
// does, the connection ([DBPARAMS] DBNAME "host/port:path", USER, PASSWORD) and, in [TESTACCOUNTS],
// the passwords of the further accounts the tests log in with.

#include <QMap>
#include <QString>
#include <optional>

inline const QString TestServerUnavailableText = QStringLiteral("Firebird test server unavailable");

struct TTestServer
{
    QString SettingsFile;   // the folder's vestra.ini
    QString Address;        // "host/port:", what goes before a file path on this server
    QString Host;
    int Port = 0;
    QString DataFolder;     // the folder the server lets databases live in
    QString UserName;       // owns the databases the tests create
    QString Password;
    QMap<QString, QString> Accounts;   // further user name (upper case) -> password

    // The server named by the environment; none when VESTRA_TEST_FBSERVER is unset. Raises EIBError
    // when it is set but no server runs (the text starts with UnavailableText) or its settings are
    // unusable, so that a server run never falls back to the embedded engine.
    static std::optional<TTestServer> FromEnvironment();
    static TTestServer FromSettingsFile(const QString& fileName);

    QString DatabaseName(const QString& filePath) const { return Address + filePath; }
    // The password of the main account or of one of the further accounts; raises for any other user.
    QString PasswordOf(const QString& user) const;
};
