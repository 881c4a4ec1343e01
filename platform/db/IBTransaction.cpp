/*
 * Drives one engine transaction through the client library, with a non-zero handle_ as the sole
 * record that it is active. StartTransaction turns Params into a parameter block and opens the
 * handle; the commit and rollback methods and the destructor all end it through EndTransaction.
 * The object is registered with one database at a time, and linked objects are told before a full
 * commit or rollback, while the handle is still valid.
 */
#include "platform/db/IBTransaction.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBDatabase.h"

#include <algorithm>
#include <utility>

TIBTransaction::TIBTransaction(TIBDatabase* database)
{
    SetDefaultDatabase(database);
}

TIBTransaction::~TIBTransaction()
{
    // A destructor must not throw, so a failed ending is dropped and the handle forgotten. The
    // links hear of the destruction only after the transaction has ended, and the database is left
    // last.
    try {
        EndTransaction(finalAction());
    } catch (...) {
        handle_ = 0;
    }
    links_.ForEach([this](TIBLink& link) { link.TransactionDestroyed(*this); });
    if (database_)
        database_->RemoveTransaction(this);
}

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database)
{
    if (database_ == database)
        return;
    // The handle belongs to the old connection, so the transaction must end before it can move to
    // another one.
    if (InTransaction())
        throw EIBError(QStringLiteral("Нельзя сменить базу данных активной транзакции"));
    if (database_)
        database_->RemoveTransaction(this);
    database_ = database;
    if (database_)
        database_->AddTransaction(this);
}

TTransactionAction TIBTransaction::finalAction() const
{
    switch (DefaultAction) {
    case TTransactionAction::TACommit:
    case TTransactionAction::TACommitRetaining: return TTransactionAction::TACommit;
    default: return TTransactionAction::TARollback;
    }
}

// Clearing both fields makes the later destructor skip the engine call and the deregistration,
// which would otherwise reach a database that is gone.
void TIBTransaction::databaseDestroyed()
{
    handle_ = 0;
    database_ = nullptr;
}

QByteArray TIBTransaction::buildTpb() const
{
    static const std::pair<const char*, char> known[] = {
        {"read_committed", isc_tpb_read_committed}, {"rec_version", isc_tpb_rec_version},
        {"no_rec_version", isc_tpb_no_rec_version}, {"concurrency", isc_tpb_concurrency},
        {"consistency", isc_tpb_consistency},       {"nowait", isc_tpb_nowait},
        {"wait", isc_tpb_wait},                     {"read", isc_tpb_read},
        {"write", isc_tpb_write},
    };
    // The block is a version byte followed by one byte per parameter, in list order; the three
    // default names give four bytes. Blank entries are skipped, while an unknown name raises
    // before the engine is called.
    QByteArray tpb(1, static_cast<char>(isc_tpb_version3));
    for (const QString& param : Params) {
        const QString name = param.trimmed().toLower();
        if (name.isEmpty())
            continue;
        const auto found = std::find_if(std::begin(known), std::end(known),
                                        [&](const auto& item) { return name == QLatin1String(item.first); });
        if (found == std::end(known))
            throw EIBError(QStringLiteral("Неизвестный параметр транзакции \"%1\"").arg(param));
        tpb.append(found->second);
    }
    return tpb;
}

void TIBTransaction::StartTransaction()
{
    if (!database_)
        throw EIBError(QStringLiteral("У транзакции не задана база данных"));
    database_->CheckConnected();
    if (InTransaction())
        throw EIBError(QStringLiteral("Транзакция уже активна"));
    const QByteArray tpb = buildTpb();
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &handle_, 1, database_->Handle(),
                          static_cast<unsigned short>(tpb.size()), tpb.constData());
    // The status vector reports an error as 1 followed by a non-zero code. The handle is reset so
    // that InTransaction stays false after a failed start.
    if (status[0] == 1 && status[1] != 0) {
        handle_ = 0;
        RaiseIBError(status);
    }
}

void TIBTransaction::EnsureStarted()
{
    if (!InTransaction())
        StartTransaction();
}

void TIBTransaction::notifyEnding()
{
    links_.ForEach([this](TIBLink& link) { link.TransactionEnding(*this); });
}

void TIBTransaction::EndTransaction(TTransactionAction action)
{
    if (!InTransaction())
        return;
    ISC_STATUS_ARRAY status;
    // The retaining forms keep the handle and its context alive, so the links are not notified.
    // The full forms notify first, and the library zeroes the handle when they succeed, which
    // turns InTransaction false.
    switch (action) {
    case TTransactionAction::TACommitRetaining:
        isc_commit_retaining(status, &handle_);
        break;
    case TTransactionAction::TARollbackRetaining:
        isc_rollback_retaining(status, &handle_);
        break;
    case TTransactionAction::TACommit:
        notifyEnding();
        isc_commit_transaction(status, &handle_);
        break;
    case TTransactionAction::TARollback:
        notifyEnding();
        isc_rollback_transaction(status, &handle_);
        break;
    }
    IBCheck(status);
}

// Makes the four public endings strict: they raise without an active transaction, where
// EndTransaction itself quietly returns.
void TIBTransaction::checkActive() const
{
    if (!InTransaction())
        throw EIBError(QStringLiteral("Транзакция не активна"));
}

void TIBTransaction::Commit()
{
    checkActive();
    EndTransaction(TTransactionAction::TACommit);
}

void TIBTransaction::CommitRetaining()
{
    checkActive();
    EndTransaction(TTransactionAction::TACommitRetaining);
}

void TIBTransaction::Rollback()
{
    checkActive();
    EndTransaction(TTransactionAction::TARollback);
}

void TIBTransaction::RollbackRetaining()
{
    checkActive();
    EndTransaction(TTransactionAction::TARollbackRetaining);
}

void TIBTransaction::AddLink(TIBLink* link)
{
    links_.Add(link);
}

void TIBTransaction::RemoveLink(TIBLink* link)
{
    links_.Remove(link);
}
