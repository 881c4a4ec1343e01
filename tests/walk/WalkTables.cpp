#include "tests/walk/WalkTables.h"

#include <array>

namespace {

struct TWindowless
{
    const char* Library;
    const char* Task;
    const char* Reason;
};

const TWindowless WindowlessTasks[] = {
    {"airguard", "2800", "opens the hazard module's task of the same number, which needs an object of the host's tree"},
    {"airguard", "2801", "opens the hazard module's task of the same number, which needs an object of the host's tree"},
    {"airguard", "3020", "a form of the Java bridge, shown by the bridge"},
    {"airguard", "3021", "a form of the Java bridge, shown by the bridge"},
    {"airguard", "33401", "listed for the region; the dispatcher has no window for its group"},
    {"airguard", "3571", "listed for the region; the dispatcher has no window for its group"},
    {"airguard", "3590", "a report task the dispatcher has no window for"},
    {"airguard", "5841", "a report task the dispatcher has no window for"},
    {"climate", "2003", "a batch processing with no screen"},
    {"climate", "2004", "listed without an enterprise and opens nothing"},
    {"feecalc", "5011", "opens the water module's task 4014, walked with that library"},
    {"feecalc", "5502", "«Отчетные формы» of the tree, a heading over the report tasks walked each on its own"},
    {"feecalc", "50094", "the demo enterprise has subdivisions: it asks for one of them"},
    {"feecalc", "50096", "the demo enterprise has subdivisions: it asks for one of them"},
    {"permitload", "1000", "listed; the loader shows nothing and answers 1 (the permits are loaded by task 1001)"},
    {"permitload", "1002", "listed; the loader shows nothing and answers 1 (the permits are loaded by task 1001)"},
    {"permitload", "1003", "listed; the loader shows nothing and answers 1 (the permits are loaded by task 1001)"},
    {"heldra", "1000", "opens the register for the objects of the host's tree, which the walk does not choose"},
    {"heldra", "2011", "needs an object of the host's tree"},
    {"heldra", "2012", "needs an object of the host's tree"},
    {"heldra", "2900", "needs an object of the host's tree"},
    {"heldra", "2901", "needs an object of the host's tree"},
    {"heldra", "2903", "needs an object of the host's tree"},
    {"sludge", "2", "listed; the module opens no window for it"},
    {"sludge", "3", "listed; the module opens no window for it"},
    {"sludge", "21", "listed; the module opens no window for it"},
    {"sludge", "31", "listed; the module opens no window for it"},
};

// A known fault: the problems of the task (every task of the library when Task is empty, of every
// library when Library is) that contain Problem.
struct TKnownFault
{
    const char* Library;
    const char* Task;
    const char* Problem;
    const char* Reason;
};

// Each names the fault it stands for; take it out with the fix. None is known today.
const std::array<TKnownFault, 0> KnownFaults{};

}   // namespace

QString WindowlessReason(const QString& library, const QString& task)
{
    for (const TWindowless& entry : WindowlessTasks)
        if (library == QLatin1String(entry.Library) && task == QLatin1String(entry.Task))
            return QString::fromUtf8(entry.Reason);
    return {};
}

QString KnownFaultReason(const QString& library, const QString& task, const QString& problem)
{
    for (const TKnownFault& entry : KnownFaults)
        if (*entry.Problem && (!*entry.Library || library == QLatin1String(entry.Library))
            && (!*entry.Task || task == QLatin1String(entry.Task)) && problem.contains(QString::fromUtf8(entry.Problem)))
            return QString::fromUtf8(entry.Reason);
    return {};
}
