#include "platform/db/DatabaseSetup.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/db/SqlScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Removes a database that could not be completed, so the next attempt starts afresh.
void dropUnfinished(TIBDatabase& database)
{
    try {
        database.DropDatabase();
    } catch (const EIBError&) {
        try {
            database.Close();
        } catch (const EIBError&) {
        }
    }
}

}

QString ProgramDatabaseFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("db"));
}

namespace {

// The scripts of a folder in name order; raises when it has none.
QStringList folderScripts(const QString& folder)
{
    const QDir dir(folder);
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw EIBError(QStringLiteral("В папке %1 нет сценариев SQL").arg(QDir::toNativeSeparators(folder)));
    for (QString& file : files)
        file = dir.filePath(file);
    return files;
}

void runScripts(TIBDatabase& database, const QStringList& files, const TScriptProgress& progress, int done, int total)
{
    TSqlScript script(database);
    for (const QString& file : files) {
        if (progress)
            progress(done, total, QFileInfo(file).fileName());
        script.ExecuteFile(file);
        ++done;
    }
}

}

void RunScriptFolder(TIBDatabase& database, const QString& folder)
{
    const QStringList files = folderScripts(folder);
    runScripts(database, files, {}, 0, static_cast<int>(files.size()));
}

void ApplySchema(TIBDatabase& database, const QString& schemaFolder)
{
    RunScriptFolder(database, schemaFolder);
}

void CreateDatabaseWithSchema(TIBDatabase& database, const QString& dbFolder)
{
    database.CreateDatabase();
    try {
        ApplySchema(database, QDir(dbFolder).filePath(QStringLiteral("schema")));
    } catch (...) {
        dropUnfinished(database);
        throw;
    }
}

void SetForcedWrites(const QString& path, const QString& user, const QString& password, bool on)
{
    TIBDatabase database;
    database.DatabaseName = path;
    database.UserName = user;
    database.Password = password;
    database.ForcedWrites = on;
    database.Open();
    database.Close();
}

QString EnsureDemoDatabase(const QString& path, const QString& user, const QString& password,
                           const QString& dbFolder, const TScriptProgress& progress)
{
    if (QFileInfo::exists(path))
        return {};
    try {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            throw EIBError(QStringLiteral("Не удалось создать папку %1").arg(QDir::toNativeSeparators(folder)));
        // Built under another name and renamed when whole, so a start stopped halfway (the program
        // killed, the machine off) never leaves a half-filled file that later starts would take.
        const QString unfinished = path + QStringLiteral(".unfinished");
        QFile::remove(unfinished);
        const QDir db(dbFolder);
        const QStringList schema = folderScripts(db.filePath(QStringLiteral("schema")));
        QStringList data;
        if (db.exists(QStringLiteral("reference")))
            data = folderScripts(db.filePath(QStringLiteral("reference")));
        data += folderScripts(db.filePath(QStringLiteral("demo")));
        const int total = static_cast<int>(schema.size() + data.size());
        TIBDatabase database;
        database.DatabaseName = unfinished;
        database.UserName = user;
        database.Password = password;
        database.ForcedWrites = false;
        database.CreateDatabase();
        try {
            runScripts(database, schema, progress, 0, total);
            runScripts(database, data, progress, static_cast<int>(schema.size()), total);
        } catch (...) {
            dropUnfinished(database);
            throw;
        }
        database.Close();
        SetForcedWrites(unfinished, user, password, true);
        if (progress)
            progress(total, total, QString());
        if (!QFile::rename(unfinished, path)) {
            QFile::remove(unfinished);
            throw EIBError(QStringLiteral("Не удалось переименовать %1").arg(QDir::toNativeSeparators(unfinished)));
        }
        return {};
    } catch (const EIBError& error) {
        return QStringLiteral("Не удалось создать демонстрационную базу данных %1: %2")
            .arg(QDir::toNativeSeparators(path), error.Message);
    }
}
