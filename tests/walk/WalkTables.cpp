#include "tests/walk/WalkTables.h"

namespace {

struct TWindowless
{
    const char* Library;
    const char* Task;
    const char* Reason;
};

const TWindowless WindowlessTasks[] = {
    {"", "", ""},
};

// A known fault: the problems of the task (every task of the library when Task is empty) that
// contain Problem.
struct TKnownFault
{
    const char* Library;
    const char* Task;
    const char* Problem;
    const char* Reason;
};

const TKnownFault KnownFaults[] = {
    {"", "", "", ""},
};

}   // namespace

QString WindowlessReason(const QString& library, const QString& task)
{
    for (const TWindowless& entry : WindowlessTasks)
        if (*entry.Library && library == QLatin1String(entry.Library) && task == QLatin1String(entry.Task))
            return QString::fromUtf8(entry.Reason);
    return {};
}

QString KnownFaultReason(const QString& library, const QString& task, const QString& problem)
{
    for (const TKnownFault& entry : KnownFaults)
        if (*entry.Library && library == QLatin1String(entry.Library)
            && (!*entry.Task || task == QLatin1String(entry.Task)) && problem.contains(QString::fromUtf8(entry.Problem)))
            return QString::fromUtf8(entry.Reason);
    return {};
}
