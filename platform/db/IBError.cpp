#include "platform/db/IBApi.h"
#include "platform/db/IBHandle.h"

#include <QStringList>
#include <algorithm>
#include <type_traits>

static_assert(std::is_same_v<TIBHandle, FB_API_HANDLE>, "IBHandle.h disagrees with <ibase.h>");

EIBError::EIBError(QString message, int sqlCode, std::vector<long> errorCodes)
    : EDatabaseError(std::move(message)), SQLCode(sqlCode),
      IBErrorCode(errorCodes.empty() ? 0 : errorCodes.front()), ErrorCodes(std::move(errorCodes))
{
}

bool EIBError::HasErrorCode(long code) const
{
    return std::find(ErrorCodes.begin(), ErrorCodes.end(), code) != ErrorCodes.end();
}

bool EIBError::IsPermissionError() const
{
    return HasErrorCode(IBCodes::NoPriv);
}

bool EIBError::IsConnectionLost() const
{
    for (long code : {IBCodes::NetworkError, IBCodes::NetReadError, IBCodes::NetWriteError,
                      IBCodes::LostDbConnection, IBCodes::AttShutdown})
        if (HasErrorCode(code))
            return true;
    return false;
}

bool EIBError::IsLockConflict() const
{
    return HasErrorCode(IBCodes::LockConflict) || HasErrorCode(IBCodes::Deadlock)
        || HasErrorCode(IBCodes::UpdateConflict);
}

bool EIBError::IsDuplicateKey() const
{
    return HasErrorCode(IBCodes::UniqueKeyViolation) || HasErrorCode(IBCodes::NoDuplicate);
}

void RaiseIBError(const ISC_STATUS* status)
{
    std::vector<long> codes;
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds)
            codes.push_back(static_cast<long>(*p));
        p += kind == isc_arg_cstring ? 2 : 1;
    }
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    throw EIBError(lines.join(QLatin1Char('\n')), static_cast<int>(isc_sqlcode(status)),
                   std::move(codes));
}

long ReadInfoInteger(const char* data, int length)
{
    return static_cast<long>(isc_vax_integer(data, static_cast<short>(length)));
}
