#include "outside/host/HostDocumentStore.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/files/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

void CreateStore(const QString& path, const QString& user, const QString& password, const QString& dbFolder)
{
    // Built under another name and renamed when whole, as the demo database is.
    const QString unfinished = path + QStringLiteral(".unfinished");
    QFile::remove(unfinished);
    TIBDatabase store;
    store.DatabaseName = unfinished;
    store.UserName = user;
    store.Password = password;
    store.ForcedWrites = false;   // filled without waiting on the disk, made durable before the rename
    store.CreateDatabase();
    try {
        RunScriptFolder(store, QDir(dbFolder).filePath(QStringLiteral("docstore")));
    } catch (...) {
        try {
            store.DropDatabase();
        } catch (...) {
            // the error that stopped the scripts is the one reported
        }
        throw;
    }
    store.Close();
    SetForcedWrites(unfinished, user, password, true);
    if (!QFile::rename(unfinished, path)) {
        QFile::remove(unfinished);
        throw EIBError(QStringLiteral("Не удалось переименовать %1").arg(QDir::toNativeSeparators(unfinished)));
    }
}

}   // namespace

QString EnsureDemoDocumentStore(const QString& demoDatabase, const QString& user, const QString& password,
                                const QString& dbFolder, const QString& moduleFolder)
{
    const QString path = QFileInfo(demoDatabase).absoluteDir().filePath(DemoDocumentStoreName);
    try {
        if (!QFileInfo::exists(path))
            CreateStore(path, user, password, dbFolder);
        TIniFile ini(QDir(moduleFolder).filePath(QStringLiteral("paperflow.ini")));
        if (ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString()).isEmpty())
            ini.WriteString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), path);
        return {};
    } catch (const EIBError& error) {
        return QStringLiteral("Не удалось создать хранилище документов %1: %2")
            .arg(QDir::toNativeSeparators(path), error.Message);
    } catch (...) {
        return QStringLiteral("Не удалось записать paperflow.ini в %1").arg(QDir::toNativeSeparators(moduleFolder));
    }
}
