#pragma once
// One run of an update folder ("updates" or "beforeupd" beside the programs) over the database: the
// numbered SQL scripts that the table UPDATEDS does not record yet, in the order of their numbers,
// each recorded once it has run; then the data packages of the folder. The scripts keep their own
// statement rules (the terminator "^" at first, SET TERM, COMMIT WORK, RECONNECT, constraint drops
// described by a comment), which are not those of the schema scripts of db/. A folder that holds
// anything runs only as an update set signed with the library's key (its manifest inside it).

#include "deploy/patchkit/ImportData.h"
#include "deploy/signing/SignedSet.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/DatabaseLogin.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace patchkit {

// A script whose number the database has not recorded, or a package of the folder.
struct TPendingUpdate
{
    QString Name;   // the file name without extension, as it is (a script's may hold blanks)
    int Number = 0;
    bool Script = false;
};

class TUpdateFolder
{
public:
    // Connects (the connection's error goes on to the caller), opens UPDATEDS (created, or given its
    // UDATE column, when missing) and lists what is pending. An empty base folder is the program's.
    // The login's warning goes to the log of the run.
    TUpdateFolder(const TDatabaseLogin& login, const QString& folderName, const QString& baseFolder);

    QString BaseFolder() const { return baseFolder_; }
    QString FolderPath() const;   // base folder, folder name, separator
    const std::vector<TPendingUpdate>& Pending() const { return pending_; }
    QStringList PendingNames() const;

    // The scripts, then the packages; the result is the package import's. A folder that is no signed
    // set runs nothing: the reason is logged and raised. A failing statement rolls back, is logged
    // with " Error: " and its message, and goes on to the caller. Without a log path the log is
    // "update.log" in the base folder.
    bool RunUpdates(const QString& logPath, bool deleteAfter, const TImportPrompts& prompts);
    void ExecuteScript(const QString& text);
    void RecordScript(int number);
    // CONST row 2, "Версия библиотек".
    void WriteLibraryVersion(const QString& version);
    // A line of the log with the number of the script last started.
    void WriteLog(const QString& text);

    // The key the folder must be signed with.
    QByteArray UpdateKey = BuiltInUpdateKey();

    TIBDatabase Database;
    TIBTransaction Transaction{&Database};
    TIBSQL Sql{&Database, &Transaction};

private:
    void checkSignature();
    void runScripts(bool deleteAfter);
    void openUpdateTable();
    void listPendingUpdates();
    QString queryValue(const QString& select, const QStringList& values);
    // A refused ALTER TABLE ... DROP CONSTRAINT that a comment describes: the constraint the database
    // really has is dropped. False when the comment describes none.
    bool dropDescribedConstraint(const QString& statement, const QString& comment);
    void reconnect();

    QString loginWarning_;
    QString folderName_;
    QString baseFolder_;
    QString logPath_;
    int currentNumber_ = 0;
    std::vector<TPendingUpdate> pending_;
};

}
