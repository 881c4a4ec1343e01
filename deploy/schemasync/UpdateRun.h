#pragma once
// One run of the program over the database of the settings: the checks before it (the database on
// this computer, the backup copy, no other users), the load and the update, the repack by a backup
// and restore through the server's services, the closing messages, and the backup copy put back
// after a critical error. Questions and messages go through the prompts, so the run has no widgets.

#include "deploy/schemasync/SchemaSession.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace schemasync {

struct TRunSettings
{
    QString DbName;          // [DBPARAMS] DBNAME: a local file or "host[/port]:file"
    QString UserName = QStringLiteral("SYSDBA");
    QString Password;
    QString LoginWarning;    // the ini file shows its password to other users (TDatabaseLogin)
    QString StructureFile = QStringLiteral("GDBData.dat");
    bool Auto = false;
    bool RepackOnly = false;
    bool NoCheck = false;
    QStringList Arguments;   // the command line, for the log
};

struct TRunPrompts
{
    std::function<void(const QString&)> Message;        // a box without caption
    std::function<bool(const QString&)> AskYesNo;       // caption "Сообщение"; true for Yes
    std::function<bool(const QString&)> AskOkCancel;    // true for OK
};

struct TDatabaseLocation
{
    QString Server;   // "localhost" for a local file
    QString File;
};

// Reads DBNAME, USER and PASSWORD (ReadDatabaseLogin) from the suite's ini file in the folder:
// "Tarvik.ini" when a tarvik.ini is there, else "Vestra.ini" when a vestra.ini is; false when there
// is neither.
bool ReadRunSettings(const QString& folder, TRunSettings& settings);

TDatabaseLocation SplitDatabaseName(const QString& dbName);
// The server's computer is this one.
bool IsLocalServer(const QString& server);
// The file less its extension, "_", the date and the file's extension.
QString BackupCopyName(const QString& file, const QDate& date);
// The file less its extension, the date and ".gbk".
QString RepackFileName(const QString& file, const QDate& date);
QString ProgramDate(const QDate& date);   // dd-MM-yyyy

class TUpdateRun
{
public:
    TUpdateRun(TSchemaSession& session, TRunSettings settings, TRunPrompts prompts);

    // The whole run; its outcome is the session's failure flag.
    void Run();
    // Backup into the repack file and restore in place of the database file; true on failure.
    bool Repack(const QString& file, const QString& server);

    int ExitCode() const { return session_.Failed ? 1 : 0; }

private:
    int otherUsers();
    void finalReport();
    void restoreBackupCopy(const QString& file, const QString& copy, bool copied);
    QStringList restore(const QString& backupFile, const QString& databaseFile, const QString& server, bool& failed);

    TSchemaSession& session_;
    TRunSettings settings_;
    TRunPrompts prompts_;
};

}
