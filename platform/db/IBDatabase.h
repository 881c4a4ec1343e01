#pragma once
// A connection to a Firebird database through the client library: a database file path opens the
// embedded engine in-process, "host[/port]:path" goes to a server. SQL dialect 3 only.

#include "platform/db/IBError.h"
#include "platform/db/IBHandle.h"
#include "platform/db/IBLink.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class TIBTransaction;

class TIBDatabase
{
public:
    TIBDatabase() = default;
    ~TIBDatabase();   // closes the connection as Close does
    TIBDatabase(const TIBDatabase&) = delete;
    TIBDatabase& operator=(const TIBDatabase&) = delete;

    QString DatabaseName;            // file path, or host[/port]:path
    QString UserName;
    QString Password;
    QString RoleName;
    QString LcCtype = QStringLiteral("UTF8");   // the connection's character set: UTF8 or WIN1251
    int SQLDialect = 3;
    // When set, the creation or the attachment switches the file's forced writes (kept in the file
    // until switched again; needs the owner's rights). Off, a commit no longer waits for the disk:
    // for files that are made and thrown away, never for a user's database.
    std::optional<bool> ForcedWrites;

    bool Connected() const { return handle_ != 0; }
    void SetConnected(bool value);
    void Open();
    // Ends every active transaction on the connection by its default action (a retaining one
    // commits or rolls back for good), closes every linked object, then detaches. A connection that
    // is already lost is released without an error.
    void Close();
    // True when the attachment answers a probe; false when it is closed or lost.
    bool TestConnected();
    // Creates the database file DatabaseName (page size 8192, default character set WIN1251)
    // and leaves the connection open.
    void CreateDatabase();
    // Deletes the connected database (no other attachment may be open) and closes the connection.
    void DropDatabase();

    TIBTransaction* DefaultTransaction() const { return defaultTransaction_; }
    void SetDefaultTransaction(TIBTransaction* transaction);

    void AddLink(TIBLink* link);
    void RemoveLink(TIBLink* link);
    void AddTransaction(TIBTransaction* transaction);
    void RemoveTransaction(TIBTransaction* transaction);
    // The transactions on the connection, in the order they were added.
    int TransactionCount() const { return static_cast<int>(transactions_.size()); }
    TIBTransaction* Transactions(int index) const { return transactions_.at(index); }

    // Text in the connection's character set.
    QByteArray EncodeText(QStringView text) const;
    QString DecodeText(const char* data, int size) const;
    int CharsetId() const { return utf8_ ? 4 : 52; }   // the engine's ids of UTF8 and WIN1251

    TIBHandle* Handle() { return &handle_; }
    // Raises EIBError when the connection is closed.
    void CheckConnected() const;

private:
    QByteArray buildDpb(bool forCreate) const;
    void checkCharset();

    TIBHandle handle_ = 0;
    bool utf8_ = true;
    TIBTransaction* defaultTransaction_ = nullptr;
    TIBLinkList links_;
    std::vector<TIBTransaction*> transactions_;
};
