#include "tests/walk/WalkTables.h"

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

// Each names the fault it stands for; take it out with the fix.
const TKnownFault KnownFaults[] = {
    // being fixed apart, with the newcomers' faults
    {"permitload", "", "no window opened", "tasks 1000, 1002 and 1003 only say that permits are loaded by task 1001"},
    {"prodref", "408", "Field 'IDP' not found", "prodref's prints (being fixed apart)"},
    // left open
    {"airguard", "3051", "CRASHED", "a form docked in the navigator uses its navigator bar, gone with the navigator window"},
    {"airguard", "3131", "CRASHED", "a print frees the report window's interface the closed window already freed"},
    {"airguard", "30200", "CRASHED", "the five-year emissions window frees an object it does not own"},
    {"airguard", "30201", "CRASHED", "the five-year emissions window frees an object it does not own"},
    {"airguard", "30211", "CRASHED", "the five-year emissions window frees an object it does not own"},
    {"impactreg", "", "CRASHED", "the register window's destructor gives the coordinates panel back to a layout already gone"},
    {"limit", "5445", "CRASHED", "opens the impact register's window, which crashes as it closes (see impactreg)"},
    {"landuse", "", "CRASHED", "closing the main window posts a page whose data set is gone"},
    {"methodbook", "", "CRASHED", "a print frees the report window's interface the closed window already freed"},
    {"methodbook", "", "Field 'IDTP' not found", "a window reads a field its data lacks"},
    {"feecalc", "", "Cannot perform this operation on a closed dataset", "a print of a closed data set"},
    {"feecalc", "", "Field 'KODP' not found", "«Выбор подразделений» reads a field its list lacks"},
    {"limit", "", "Field 'KODP' not found", "«Выбор подразделений» reads a field its list lacks"},
    {"brigadeplan", "", "conversion error from string", "an empty object number reaches the query"},
    {"brigadeplan", "", "Room: Field 'ID' not found", "the room print reads a field its data lacks"},
    {"limit", "", "conversion error from string", "an empty number reaches the query"},
    {"hydrouse", "", "Cannot perform this operation on a closed dataset", "an action on a closed data set"},
    {"landuse", "", "Cannot perform this operation on a closed dataset", "an action on a closed data set"},
    {"methodbook", "", "Cannot perform this operation on a closed dataset", "an action on a closed data set"},
    {"sludge", "", "Cannot perform this operation on a closed dataset", "an action on a closed data set"},
};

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
