#pragma once
// From a register row to the window of its method: the table of this module's method windows by
// task number, and the rules for switching a calculated row to another method.

#include <QString>
#include <optional>

namespace heldra {

// The arguments a method window takes.
enum class TLaunchShape : char {
    E = 'E',          // (wait window, code, row ID, row ID_DECL, out result)
    ENoDecl = 'e',    // as E with an empty ID_DECL
    O = 'O',          // (wait window, row ID, code)
    R = 'R',          // (row ID, code, 1)
    S = 'S',          // (data source, code)
    T = 'T',          // (row ID, row ID, code)
    ESubstance = 's', // E, only for a row with a substance
    Own = '*',        // an argument list of its own, given beside the entry
};

struct TLaunchEntry
{
    int Task;
    const char* Entry;     // the window entry's name
    int Code;              // the accident code k; -1 for none
    bool Both;             // the same code in both modes
    TLaunchShape Shape;
};

// The entry of a task of this module's library; none for an unknown task.
const TLaunchEntry* FindLaunchEntry(int task);
// The code the entry passes: k, k + 1000 in the project mode unless Both.
int LaunchCode(const TLaunchEntry& entry, bool project);

// What choosing the method with ID Tag does to a row of KIND.
enum class TMethodSwitch {
    Keep,       // no method yet or the same method: open at once
    Relabel,    // a paired method: the detail rows move to the new code without a question
    Replace,    // another method: ask, and delete the old detail rows on Yes
};
TMethodSwitch MethodSwitchOf(std::optional<int> kind, int tag);
// True for the pairs of accident codes 20/21, 22/23, 24/25, in either order.
bool ArePairedMethods(int oldCode, int newCode);

// Moves the row's detail rows of the old KIND to the code of method Tag, dropping those already
// under it.
void RelabelDetailRows(const QString& accidentId, int oldKind, int tag, bool project);
// Deletes the row's detail rows of the old KIND.
void DeleteDetailRows(const QString& accidentId, int oldKind);

}   // namespace heldra
