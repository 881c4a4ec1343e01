#include "platform/db/testing/TestDatabases.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/testing/TestPaths.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <functional>

namespace {

const QString User = QStringLiteral("SYSDBA");

// A digest of every script under the folder, names and texts, so that any change makes a new file.
QString scriptsDigest(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& file : files) {
        hash.addData(QDir(folder).relativeFilePath(file).toUtf8());
        QFile text(file);
        if (text.open(QIODevice::ReadOnly))
            hash.addData(text.readAll());
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The file <build>/test-databases/<kind>-<key>.fdb, made by make (which writes the path it is given)
// when it is not there yet. The older files of that kind go when a new one is made.
QString cachedDatabase(const QString& kind, const QString& key, const std::function<void(const QString&)>& make)
{
    const QDir folder(BuildPath(QStringLiteral("test-databases")));
    if (!QDir().mkpath(folder.path()))
        throw EIBError(QStringLiteral("Не удалось создать папку %1").arg(folder.path()));
    const QString path = folder.filePath(QStringLiteral("%1-%2.fdb").arg(kind, key));
    QLockFile lock(folder.filePath(kind + QStringLiteral(".lock")));
    lock.setStaleLockTime(15 * 60 * 1000);
    if (!lock.lock())
        throw EIBError(QStringLiteral("Папка %1 занята").arg(folder.path()));
    if (QFileInfo::exists(path))
        return path;
    for (const QString& old : folder.entryList({kind + QStringLiteral("-*")}, QDir::Files))
        QFile::remove(folder.filePath(old));
    const QString unfinished = path + QStringLiteral(".unfinished");
    make(unfinished);
    if (!QFile::rename(unfinished, path))
        throw EIBError(QStringLiteral("Не удалось переименовать %1").arg(unfinished));
    return path;
}

}

QString SchemaTemplateDatabase()
{
    const QString db = SourcePath(QStringLiteral("db"));
    return cachedDatabase(QStringLiteral("schema"), scriptsDigest(QDir(db).filePath(QStringLiteral("schema"))),
                          [&db](const QString& file) {
                              TIBDatabase database;
                              database.DatabaseName = file;
                              database.UserName = User;
                              database.ForcedWrites = false;
                              CreateDatabaseWithSchema(database, db);
                              database.Close();
                          });
}

QString CopyDemoDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        return {};
    try {
        const QString db = SourcePath(QStringLiteral("db"));
        const QString key = scriptsDigest(db) + QDate::currentDate().toString(QStringLiteral("-yyyyMMdd"));
        const QString demo = cachedDatabase(QStringLiteral("demo"), key, [&db](const QString& file) {
            QFile::remove(file);
            const QString error = EnsureDemoDatabase(file, User, QString(), db);
            if (!error.isEmpty())
                throw EIBError(error);
            SetForcedWrites(file, User, QString(), false);
        });
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::copy(demo, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            return QStringLiteral("Не удалось скопировать %1 в %2").arg(demo, path);
        return {};
    } catch (const EIBError& error) {
        return error.Message;
    }
}

QString CopyDemoAsHostDatabase(const QString& folder)
{
    qputenv("XDG_DATA_HOME", QDir(folder).filePath(QStringLiteral("data")).toLocal8Bit());
    const QString hostData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(hostData))
        return QStringLiteral("Не удалось создать папку %1").arg(hostData);
    return CopyDemoDatabase(QDir(hostData).filePath(QStringLiteral("vestra-demo.fdb")));
}
