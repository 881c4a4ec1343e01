#include "platform/files/DatabaseLogin.h"

#include "platform/files/IniFile.h"

#include <QDir>
#include <QFile>

namespace {

// Windows reports every file as readable by all unless the file system's permissions are looked up
// at some cost; there the check is left to the folder's access rights.
bool othersMayRead(const QString& file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return false;
#else
    return (QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther)) != 0;
#endif
}

}   // namespace

TDatabaseLogin ReadDatabaseLogin(const QString& iniFile, const QString& defaultUser)
{
    const TIniFile ini(iniFile);
    const QString section = QStringLiteral("DBPARAMS");
    TDatabaseLogin login;
    login.DbName = ini.ReadString(section, QStringLiteral("DBNAME"), QString());
    const QString fileUser = ini.ReadString(section, QStringLiteral("USER"), QString());
    const QString filePassword = ini.ReadString(section, QStringLiteral("PASSWORD"), QString());
    const QString envUser = qEnvironmentVariable("ISC_USER");
    const QString envPassword = qEnvironmentVariable("ISC_PASSWORD");
    login.User = !envUser.isEmpty() ? envUser : !fileUser.isEmpty() ? fileUser : defaultUser;
    login.Password = !envPassword.isEmpty() ? envPassword : filePassword;
    if (!filePassword.isEmpty() && othersMayRead(iniFile))
        login.Warning = QStringLiteral("Файл настроек %1 хранит пароль базы данных и доступен для чтения другим "
                                       "пользователям компьютера. Закройте доступ к файлу (chmod 600) или задайте "
                                       "пароль в переменной окружения ISC_PASSWORD.")
                            .arg(QDir::toNativeSeparators(iniFile));
    return login;
}
