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

void RunScriptFolder(TIBDatabase& database, const QString& folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw EIBError(QStringLiteral("В папке %1 нет сценариев SQL").arg(QDir::toNativeSeparators(folder)));
    TSqlScript script(database);
    for (const QString& file : files)
        script.ExecuteFile(dir.filePath(file));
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

QString EnsureDemoDatabase(const QString& path, const QString& user, const QString& password,
                           const QString& dbFolder)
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
        TIBDatabase database;
        database.DatabaseName = unfinished;
        database.UserName = user;
        database.Password = password;
        CreateDatabaseWithSchema(database, dbFolder);
        try {
            const QString reference = QDir(dbFolder).filePath(QStringLiteral("reference"));
            if (QDir(reference).exists())
                RunScriptFolder(database, reference);
            RunScriptFolder(database, QDir(dbFolder).filePath(QStringLiteral("demo")));
        } catch (...) {
            dropUnfinished(database);
            throw;
        }
        database.Close();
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
