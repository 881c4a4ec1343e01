// The module's connection settings naming a database on a server ("host/port:path"), with the
// account of the settings file, and what a wrong password or an unreachable server gives.

#include "shared/data/ModuleSettings.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/ServerTest.h"
#include "platform/files/IniFile.h"

#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// The module's settings file in a folder of its own, found as the module finds it.
class ServerSettingsTest : public ServerTest
{
protected:
    void SetUpOnServer() override
    {
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        AppType = 1;
    }
    void TearDown() override { qunsetenv("VESTRA_MODULE_FOLDER"); }

    void writeSettings(const QString& database, const QString& user, const QString& password)
    {
        TIniFile ini(folder.filePath("vestra.ini"));
        ini.WriteString("DBPARAMS", "DBNAME", database);
        ini.WriteString("DBPARAMS", "USER", user);
        ini.WriteString("DBPARAMS", "PASSWORD", password);
        ReadModuleSettings();
    }

    // Connects as a module does: database, user and password from the settings.
    static void connect(TIBDatabase& database)
    {
        database.DatabaseName = GetDatabasePath();
        database.UserName = DBUser;
        database.Password = DBPassword;
        database.Open();
    }

    QTemporaryDir folder;
};

// A port on the loopback address that nothing listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

TEST_F(ServerSettingsTest, HostPortPathWithTheSettingsAccountConnectsOverTheNetwork)
{
    writeSettings(db->Path(), server->UserName, server->Password);
    EXPECT_EQ(GetDatabasePath(), db->Path());
    TIBDatabase database;
    connect(database);
    TIBTransaction transaction(&database);
    TIBSQL sql(&database, &transaction);
    sql.SetSQL("select current_user, mon$remote_protocol, mon$remote_address from mon$attachments "
               "where mon$attachment_id = current_connection");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsString().trimmed(), server->UserName);
    EXPECT_EQ(sql.Fields(1).AsString().trimmed(), "TCPv4");
    EXPECT_TRUE(sql.Fields(2).AsString().startsWith("127.0.0.1/")) << sql.Fields(2).AsString().toStdString();
}

TEST_F(ServerSettingsTest, WrongPasswordAndUnreachableServerAreRefusedWithTheirCodes)
{
    const QString file = db->Path().mid(server->Address.size());
    struct Case
    {
        const char* what;
        QString database;
        QString password;
        long code;
        QString text;   // the suite's text for the code
    } cases[] = {
        {"wrong password", db->Path(), server->Password + "x", 335544472, QString()},
        {"nothing listens on the port",
         QStringLiteral("127.0.0.1/%1:%2").arg(closedPort()).arg(file), server->Password,
         IBCodes::NetworkError, QStringLiteral("Сетевая ошибка")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.database, server->UserName, c.password);
        TIBDatabase database;
        try {
            connect(database);
            ADD_FAILURE() << "connected";
        } catch (const EIBError& e) {
            EXPECT_EQ(e.IBErrorCode, c.code) << e.what();
            EXPECT_EQ(GetIBErrorText(e.IBErrorCode), c.text);
            EXPECT_FALSE(e.Message.isEmpty());
        }
        EXPECT_FALSE(database.Connected());
    }
}

}
