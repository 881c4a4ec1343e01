#pragma once
// Errors of the database engine: the engine's message with its SQLCODE and error codes.

#include "platform/data/DatabaseError.h"

#include <vector>

// Engine error codes the suite reacts to (the isc_* values of the client library).
namespace IBCodes {
inline constexpr long Deadlock = 335544336;
inline constexpr long IoError = 335544344;
inline constexpr long LockConflict = 335544345;
inline constexpr long NoPriv = 335544352;
inline constexpr long NoDuplicate = 335544349;
inline constexpr long UniqueKeyViolation = 335544665;
inline constexpr long UpdateConflict = 335544451;
inline constexpr long TransliterationFailed = 335544565;
inline constexpr long NetworkError = 335544721;
inline constexpr long NetConnectError = 335544722;
inline constexpr long NetReadError = 335544726;
inline constexpr long NetWriteError = 335544727;
inline constexpr long LostDbConnection = 335544741;
inline constexpr long AttShutdown = 335544856;
}

// A data-set error, so that the error handlers of data sets (OnPostError, ...) see it.
class EIBError : public EDatabaseError
{
public:
    // Codes empty: an error found by this library itself (no engine code, SQLCode 0).
    EIBError(QString message, int sqlCode = 0, std::vector<long> errorCodes = {});

    int SQLCode = 0;
    long IBErrorCode = 0;              // the first engine code of the status, 0 when none
    std::vector<long> ErrorCodes;      // every engine code of the status, in order

    bool HasErrorCode(long code) const;
    // Reported by the server (it carries engine codes), not found by this library itself.
    bool FromServer() const { return !ErrorCodes.empty(); }
    // No right for the operation on a table, view or procedure (SQLCODE -551).
    bool IsPermissionError() const;
    // The attachment is gone (network failure, server or attachment shut down).
    bool IsConnectionLost() const;
    // Another transaction holds the row (lock conflict, deadlock or update conflict).
    bool IsLockConflict() const;
    // Another row holds the value of a primary or unique key, or of a unique index.
    bool IsDuplicateKey() const;
};
