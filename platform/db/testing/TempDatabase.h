#pragma once
// Test fixture: a fresh database with the suite's schema in a temporary folder, opened through the
// embedded engine, or on the test server when the environment names one (TestServer.h): the same
// tests then run once more over the network. Module tests use it to run their code against real
// tables and to prepare every fixed SQL text they run.

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TestServer.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A connection with its default transaction (not started).
class TempConnection
{
public:
    TIBDatabase Database;
    TIBTransaction Transaction{&Database};

    TempConnection() { Database.SetDefaultTransaction(&Transaction); }
};

class TempDatabase
{
public:
    // Creates the database and applies db/schema of the source tree; raises EIBError on failure.
    TempDatabase();

    // What a connection opens: the file path, or "host/port:path" on the test server.
    QString Path() const { return path_; }
    TIBDatabase& Database() { return main_.Database; }
    TIBTransaction& Transaction() { return main_.Transaction; }

    // A second, independent attachment to the same file (as SYSDBA unless a user is given: the
    // embedded engine takes any user name and applies that user's SQL rights). On the test server
    // SYSDBA stands for the account that owns the database, and another user needs a test account.
    std::unique_ptr<TempConnection> Connect(const QString& user = QStringLiteral("SYSDBA")) const;

    // Prepares each text on the main connection; returns one line per text that fails (the text
    // and the engine's message), empty when all prepare.
    QStringList PrepareErrors(const QStringList& sqlTexts);

    // Runs one statement on the main connection (or on the one given) with parameter checking off,
    // so that colons inside literals are taken as written.
    void Exec(const QString& text, TIBDatabase* database = nullptr);
    // The first column of the select's first row as text; "<none>" when there is no row.
    QString FirstValue(const QString& select);

private:
    void login(TIBDatabase& database, const QString& user) const;

    std::optional<TTestServer> server_;
    QTemporaryDir folder_;
    QString path_;
    TempConnection main_;
};
