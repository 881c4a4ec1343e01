#pragma once
// A transaction on one connection. Parameters default to read_committed, rec_version, nowait;
// a transaction that is still active when it is destroyed or its connection closes ends by
// DefaultAction (rollback unless set otherwise; a retaining action ends without retaining there).

#include "platform/db/IBHandle.h"
#include "platform/db/IBLink.h"

#include <QStringList>

class TIBDatabase;

enum class TTransactionAction { TARollback, TACommit, TARollbackRetaining, TACommitRetaining };

class TIBTransaction
{
public:
    explicit TIBTransaction(TIBDatabase* database = nullptr);
    ~TIBTransaction();
    TIBTransaction(const TIBTransaction&) = delete;
    TIBTransaction& operator=(const TIBTransaction&) = delete;

    // Names of the transaction parameters: read_committed, rec_version, no_rec_version,
    // concurrency, consistency, nowait, wait, read, write. Read at StartTransaction.
    QStringList Params{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                       QStringLiteral("nowait")};
    TTransactionAction DefaultAction = TTransactionAction::TARollback;

    TIBDatabase* DefaultDatabase() const { return database_; }
    void SetDefaultDatabase(TIBDatabase* database);

    bool InTransaction() const { return handle_ != 0; }
    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    // Ends an active transaction by the given action; nothing when none is active.
    void EndTransaction(TTransactionAction action);
    // Starts the transaction when it is not active.
    void EnsureStarted();

    void AddLink(TIBLink* link);
    void RemoveLink(TIBLink* link);

    TIBHandle* Handle() { return &handle_; }

private:
    friend class TIBDatabase;
    QByteArray buildTpb() const;
    // DefaultAction without retaining: what ends the transaction when it or its connection goes.
    TTransactionAction finalAction() const;
    void checkActive() const;
    void notifyEnding();
    void databaseDestroyed();

    TIBDatabase* database_ = nullptr;
    TIBHandle handle_ = 0;
    TIBLinkList links_;
};
