#pragma once
// One-value queries of the navigator windows on their transaction: the statement runs with its
// parameters, the transaction is started when needed and committed keeping its context after each
// query. A database error is written to the trace and yields the empty text or the default.

#include "shared/nav/NavCodes.h"

#include <QString>

class TIBTransaction;
class TIBSQL;

class TNavQueries
{
public:
    explicit TNavQueries(TIBTransaction* transaction = nullptr) : transaction_(transaction) {}

    void SetTransaction(TIBTransaction* transaction) { transaction_ = transaction; }
    TIBTransaction* Transaction() const { return transaction_; }

    // The first column of the first row as text; empty without a row, for null and on an error.
    QString QueryText(const QString& sql, const TBoundCondition::Values_t& values = {}) const;
    // The first column as an integer, def without a row, for null, for a text that is no number and
    // on an error.
    int QueryInt(const QString& sql, int def, const TBoundCondition::Values_t& values = {}) const;
    // The number of enterprises whose owner is the code (0 for an empty code).
    int CountChildren(const QString& code) const;
    // Starts the transaction when it is not active.
    void EnsureStarted() const;

private:
    TIBTransaction* transaction_;
};

// Binds every value whose parameter the statement has.
void BindValues(TIBSQL& query, const TBoundCondition::Values_t& values);
