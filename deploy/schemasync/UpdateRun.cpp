#include "deploy/schemasync/UpdateRun.h"

#include "deploy/schemasync/SchemaUpdate.h"
#include "deploy/schemasync/StructureTransfer.h"

#include "platform/db/IBError.h"
#include "platform/db/IBServices.h"
#include "platform/files/DatabaseLogin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace schemasync {

namespace {

// The file of that name in the folder, whatever the case of its letters; empty when none.
QString findIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString withoutExtension(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix();
    return suffix.isEmpty() ? file : file.chopped(suffix.size() + 1);
}

QString hostOf(const QString& server)
{
    return server.section(QLatin1Char('/'), 0, 0);
}

// The server's address for its services: "host/port" as given in DBNAME, none for a local file.
QString serviceAddress(const QString& dbName)
{
    const int colon = dbName.indexOf(QLatin1Char(':'));
    return colon <= 1 ? QString() : dbName.left(colon);
}

}

bool ReadRunSettings(const QString& folder, TRunSettings& settings)
{
    QString ini = findIgnoringCase(folder, QStringLiteral("tarvik.ini"));
    if (ini.isEmpty())
        ini = findIgnoringCase(folder, QStringLiteral("vestra.ini"));
    if (ini.isEmpty())
        return false;
    const TDatabaseLogin login = ReadDatabaseLogin(ini, QStringLiteral("SYSDBA"));
    settings.DbName = login.DbName;
    settings.UserName = login.User;
    settings.Password = login.Password;
    settings.LoginWarning = login.Warning;
    return true;
}

TDatabaseLocation SplitDatabaseName(const QString& dbName)
{
    // No colon, or a drive letter before it ("C:\..."): a local file. Otherwise the host (with its
    // port) before the first colon, the server's own path after it.
    const int colon = dbName.indexOf(QLatin1Char(':'));
    if (colon <= 1)
        return {QStringLiteral("localhost"), dbName};
    return {dbName.left(colon), dbName.mid(colon + 1)};
}

bool IsLocalServer(const QString& server)
{
    const QString host = hostOf(server);
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0)
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    QHostAddress address(host);
    const QList<QHostAddress> addresses = address.isNull() ? QHostInfo::fromName(host).addresses() : QList<QHostAddress>{address};
    for (const QHostAddress& a : addresses)
        if (a.isLoopback() || own.contains(a))
            return true;
    return false;
}

QString ProgramDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QString BackupCopyName(const QString& file, const QDate& date)
{
    const QString suffix = QFileInfo(file).suffix();
    return withoutExtension(file) + QLatin1Char('_') + ProgramDate(date) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString RepackFileName(const QString& file, const QDate& date)
{
    return withoutExtension(file) + ProgramDate(date) + QStringLiteral(".gbk");
}

TUpdateRun::TUpdateRun(TSchemaSession& session, TRunSettings settings, TRunPrompts prompts)
    : session_(session), settings_(std::move(settings)), prompts_(std::move(prompts))
{
    session_.Database.DatabaseName = settings_.DbName;
    session_.Database.UserName = settings_.UserName;
    session_.Database.Password = settings_.Password;
}

int TUpdateRun::otherUsers()
{
    return session_.QueryCount(QStringLiteral("Select Count(*) from MON$ATTACHMENTS where GNV(MON$SYSTEM_FLAG)=0"));
}

void TUpdateRun::Run()
{
    const QString localHost = QHostInfo::localHostName().toUpper();
    session_.Failed = false;
    const TDatabaseLocation location = SplitDatabaseName(settings_.DbName);
    session_.CreateLogs();
    if (!IsLocalServer(location.Server)) {
        prompts_.Message(QStringLiteral("Обновление должно производится на локальном компьютере\r(либо на том компьютере, на котором физически расположен файл базы (")
                         + location.Server + QStringLiteral(") ,\r") + QStringLiteral(" либо скопировать файл базы ") + location.File
                         + QStringLiteral(" на локальный компьютер и исправить путь к файлу в vestra.ini (tarvik.ini)"));
        session_.Failed = true;
        return;
    }
    session_.WriteLog(QStringLiteral(" "));
    QString arguments;
    for (const QString& argument : settings_.Arguments)
        arguments += QLatin1Char(' ') + argument;
    session_.WriteLog(QStringLiteral(" Запущен процесс обновления структуры базы данных на компьютере ") + localHost + QStringLiteral(" с ключами") + arguments);
    if (!settings_.LoginWarning.isEmpty()) {
        session_.WriteLog(QLatin1Char(' ') + settings_.LoginWarning);
        session_.StepLine(settings_.LoginWarning);
    }

    session_.StepLine(QStringLiteral("Резервируем исходный файл базы"));
    session_.Action(QStringLiteral("Резервное копирование файла базы"));
    const QString copy = BackupCopyName(location.File, QDate::currentDate());
    const bool copied = QFile::copy(location.File, copy);
    if (!copied) {
        session_.StepLine(QStringLiteral("Скопировать не удалось"));
        if (!prompts_.AskYesNo(QStringLiteral("Нет возможности автоматически сделать резервную копию исходной базы\rЕсли Вы не сделали ее, закройте "
                                              "программу, сделайте копию базы и запустите программу снова\rПродолжить обновление"))) {
            session_.Failed = true;
            return;
        }
    }
    try {
        session_.Connect();
    } catch (const EIBError&) {
        session_.Failed = true;
        return;
    }
    session_.StepLine(QStringLiteral("База открыта"));

    if (otherUsers() > 1 && !settings_.NoCheck) {
        prompts_.Message(QStringLiteral("Обновление базы возможно только в монопольном режиме\rПроверьте отсутвие других подключений к обновляемой базе"));
        session_.WriteReport(QStringLiteral("Попытка обновления базы к которой подключены несколько пользователей"));
        session_.Failed = true;
    } else {
        session_.WriteLog(QStringLiteral(" "));
        while (otherUsers() > 1) {
            if (!prompts_.AskOkCancel(QStringLiteral("Есть подключения к базе данных. Закройте все программы и продолжите обновление"))) {
                session_.Failed = true;
                return;
            }
        }
        session_.WriteLog(QStringLiteral("Имя файла со структурой базы '") + settings_.StructureFile + QLatin1Char('\''));
        if (!settings_.RepackOnly) {
            if (session_.QueryCount(QStringLiteral("Select Count(*) from RDB$FORMATS where RDB$FORMAT>100")) != 0) {
                prompts_.Message(QStringLiteral("Внимание! В Вашей базе было произведено много незафиксированных измененией структуры.\r"
                                                "Будет произведена перепаковка базы."));
                if (Repack(location.File, location.Server))
                    session_.Failed = true;
            }
            if (!session_.Failed)
                LoadReference(session_, settings_.StructureFile);
            if (!session_.Failed)
                TSchemaUpdate(session_).Run();
        }
        if (!session_.Failed && Repack(location.File, location.Server))
            session_.Failed = true;
        finalReport();
    }
    if (session_.Failed)
        restoreBackupCopy(location.File, copy, copied);
}

void TUpdateRun::finalReport()
{
    if (session_.Remarks != 0 || session_.DeletedRows != 0 || session_.Failed) {
        session_.WriteLog(QStringLiteral("Обновление завершено, при выполнении были замечания: ") + QString::number(session_.Remarks));
        session_.WriteLog(QStringLiteral("При проверках целостности данных в базе было удалено ") + QString::number(session_.DeletedRows) + QStringLiteral(" строк."));
        if (!settings_.Auto) {
            QString text = QStringLiteral("Обновление завершено,\r");
            if (session_.Remarks != 0)
                text += QStringLiteral(" при выполнении было замечания: ") + QString::number(session_.Remarks) + QLatin1Char('\r');
            if (session_.DeletedRows != 0)
                text += QStringLiteral(" при проверке целостности данных в базе было удалено ") + QString::number(session_.DeletedRows) + QStringLiteral(" строк\r");
            prompts_.Message(text + QStringLiteral("Отчет об замечаниях смотрите в файле \"") + session_.ReportPath() + QLatin1Char('"'));
        }
        return;
    }
    session_.WriteLog(QStringLiteral("Обновление успешно завершено"));
    if (!settings_.Auto)
        prompts_.Message(QStringLiteral("Обновление успешно завершено"));
}

void TUpdateRun::restoreBackupCopy(const QString& file, const QString& copy, bool copied)
{
    session_.WriteLog(QStringLiteral("При обновлении были критические ошибки. Дальнейшая работа невозможна."));
    bool restored = false;
    if (copied && QFile::exists(copy)) {
        session_.Disconnect();
        restored = QFile::remove(file) && QFile::copy(copy, file);
    }
    const QString logs = QStringLiteral("\rОтчет смотрите в файлах \"") + session_.LogPath() + QStringLiteral("\" и \"") + session_.ReportPath()
        + QStringLiteral("\"\rОбратитись к разработчикам программы.");
    prompts_.Message(QStringLiteral("При обновлении структуры таблицы были произошли критические ошибки,")
                     + (restored ? QStringLiteral("\rДальнейшая работа с обновленной базой невозможна. Файл базы восстановлен из резервной копии.")
                                 : QStringLiteral("\rДальнейшая работа с базой невозможна. Восстановите файл из резервной копии."))
                     + logs);
}

QStringList TUpdateRun::restore(const QString& backupFile, const QString& databaseFile, const QString& server, bool& failed)
{
    TIBServices services;
    services.ServerName = server;
    services.UserName = settings_.UserName;
    services.Password = settings_.Password;
    QStringList lines;
    try {
        lines = services.Restore(backupFile, databaseFile, 4096, 3000);
    } catch (const EIBError& error) {
        ++session_.Remarks;
        session_.WriteReport(error.Message);
        failed = true;
    }
    // The engine's note that the page size is made smaller is no remark.
    lines.removeIf([](const QString& line) { return line.contains(QLatin1String("Reducing the database")); });
    return lines;
}

bool TUpdateRun::Repack(const QString& file, const QString& server)
{
    try {
        session_.StepLine(QStringLiteral("Подготавливаем процесс упаковки"));
        session_.Disconnect();
        const QString services = server == QLatin1String("localhost") ? QString() : serviceAddress(settings_.DbName);
        const QString repackFile = RepackFileName(file, QDate::currentDate());
        session_.Action(QStringLiteral("Идет упаковка базы"));
        session_.StepLine(QStringLiteral("Файл для упаковки ") + repackFile);
        session_.StepLine(QStringLiteral("User_Name = ") + settings_.UserName);
        session_.StepLine(QStringLiteral(" Запускаем процесс "));
        TIBServices backup;
        backup.ServerName = services;
        backup.UserName = settings_.UserName;
        backup.Password = settings_.Password;
        QStringList lines;
        bool failed = false;
        try {
            lines = backup.Backup(file, repackFile);
        } catch (const EIBError& error) {
            ++session_.Remarks;
            session_.WriteReport(error.Message);
            failed = true;
        }
        session_.StepLine(QStringLiteral("Подготавливаем процесс распаковки"));
        if (failed || !lines.isEmpty()) {
            for (const QString& line : lines)
                session_.WriteReport(line);
            return false;
        }
        session_.WriteLog(QStringLiteral("Упаковка базы в файл ") + repackFile + QStringLiteral(" прошла успешно"));
        const QString testFile = file + QLatin1Char('1');
        session_.Action(QStringLiteral("Идет проверка распаковки базы"));
        QFile::remove(testFile);
        lines = restore(repackFile, testFile, services, failed);
        session_.WriteReport(QStringLiteral("Отчет о распаковке"));
        for (const QString& line : lines)
            session_.WriteReport(line);
        if (!failed && lines.isEmpty()) {
            session_.WriteLog(QStringLiteral("Распаковка базы в файл ") + testFile + QStringLiteral(" прошла успешно"));
            if (QFile::exists(testFile)) {
                session_.WriteReport(QStringLiteral("Переименовываем распакованный файл"));
                QFile original(file);
                if (!original.remove()) {
                    session_.WriteLog(QStringLiteral("Не удалось заменить исходный файл."));
                    session_.WriteReport(QStringLiteral("Не удалось удалить исходный файл. :") + original.errorString());
                } else if (QFile renamed(testFile); !renamed.rename(file)) {
                    session_.WriteLog(QStringLiteral("Не удалось переименовать распакованный файл."));
                    session_.WriteReport(QStringLiteral("Не удалось переименовать исходный файл. :") + renamed.errorString());
                } else {
                    session_.WriteLog(QStringLiteral("Файл базы успешно заменен обновленным"));
                }
            } else {
                session_.WriteLog(QStringLiteral("Попытка распаковать файл базы вместо существующего"));
                session_.Action(QStringLiteral("Идет распаковки базы"));
                lines = restore(repackFile, file, services, failed);
            }
        }
        if (!failed && lines.isEmpty()) {
            session_.WriteLog(QStringLiteral("Файл базы успешно распакован"));
            QFile::remove(repackFile);
        } else if (!lines.isEmpty()) {
            for (const QString& line : lines)
                session_.WriteReport(line);
            ++session_.Remarks;
        }
        return false;
    } catch (const EIBError&) {
        return true;
    }
}

}
