#include "platform/files/DatabaseLogin.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DatabaseLogin, TheEnvironmentOverridesTheFileAndAReadableFileWithAPasswordIsWarnedOf)
{
    struct Case
    {
        const char* name;
        QString fileUser, filePassword, envUser, envPassword;
        QFile::Permissions permissions;
        QString user, password;
        bool warned;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const std::vector<Case> cases{
        {"the file's, owner only", QStringLiteral("ivanov"), QStringLiteral("тайна"), {}, {}, owner,
         QStringLiteral("ivanov"), QStringLiteral("тайна"), false},
        {"the file's, readable by all", QStringLiteral("ivanov"), QStringLiteral("тайна"), {}, {}, owner | QFile::ReadOther,
         QStringLiteral("ivanov"), QStringLiteral("тайна"), true},
        {"the file's, readable by the group", QStringLiteral("ivanov"), QStringLiteral("тайна"), {}, {}, owner | QFile::ReadGroup,
         QStringLiteral("ivanov"), QStringLiteral("тайна"), true},
        {"the environment's over a readable file", QStringLiteral("ivanov"), QStringLiteral("тайна"), QStringLiteral("petrov"),
         QStringLiteral("секрет"), owner | QFile::ReadOther, QStringLiteral("petrov"), QStringLiteral("секрет"), true},
        {"the environment's, no password in a readable file", {}, {}, QStringLiteral("petrov"), QStringLiteral("секрет"),
         owner | QFile::ReadOther, QStringLiteral("petrov"), QStringLiteral("секрет"), false},
        {"none at all", {}, {}, {}, {}, owner | QFile::ReadOther, QStringLiteral("SYSDBA"), QString(), false},
    };
    const QByteArray savedUser = qgetenv("ISC_USER"), savedPassword = qgetenv("ISC_PASSWORD");
    const auto restore = qScopeGuard([&] {
        qputenv("ISC_USER", savedUser);
        qputenv("ISC_PASSWORD", savedPassword);
    });
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vestra.ini"));
    for (const Case& c : cases) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToWin1251(QStringLiteral("[DBPARAMS]\r\nDBNAME=base.fdb\r\nUSER=") + c.fileUser + QStringLiteral("\r\nPASSWORD=")
                             + c.filePassword + QStringLiteral("\r\n")));
        file.close();
        file.setPermissions(c.permissions);
        qputenv("ISC_USER", c.envUser.toUtf8());
        qputenv("ISC_PASSWORD", c.envPassword.toUtf8());

        const TDatabaseLogin login = ReadDatabaseLogin(ini, QStringLiteral("SYSDBA"));
        EXPECT_EQ(login.DbName, QStringLiteral("base.fdb")) << c.name;
        EXPECT_EQ(login.User, c.user) << c.name;
        EXPECT_EQ(login.Password, c.password) << c.name;
        EXPECT_EQ(login.Warning.startsWith(QStringLiteral("Файл настроек ") + ini + QStringLiteral(" хранит пароль базы данных")),
                  c.warned) << c.name << ": " << login.Warning.toStdString();
        EXPECT_FALSE(login.Warning.contains(QStringLiteral("тайна"))) << c.name;
    }
}

}   // namespace
