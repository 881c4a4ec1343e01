#pragma once
// Which window serves a method number, and the course of a method call once the data module is
// open: the list of given calculations, or the calculation list of one method.

#include <QDialog>
#include <cstdint>
#include <functional>

namespace methodbook {

class TListRastForm;


// Creates the window of a method for one calculation (not shown).
using TMethodWindowFactory =
    std::function<QDialog*(TListRastForm* list, std::int64_t calculationId, int sourceNumber, int calculationNumber)>;

// Method windows register here as they come; a later registration of a number replaces the former.
void RegisterMethodWindow(int method, TMethodWindowFactory factory);
// Runs the methods without a window of their own that another library computes; false for a
// method it does not know.
using TOtherMethodRun = std::function<bool(TListRastForm* list, int method, int sourceNumber, std::int64_t calculationId,
                                           int calculationNumber)>;
void SetOtherMethodWindows(TOtherMethodRun run);
// Runs the method's window modally for the calculation and frees it; a method without a window of
// its own runs through another library when one computes it, else the user is told.
void OpenMethodWindow(TListRastForm* list, int method, int sourceNumber, std::int64_t calculationId,
                      int calculationNumber);

// The window of a call: the given calculations of "-R", else the calculation list of the method
// (with "-T" above it); nothing for a method number below 1.
void RunMethodCall(int method);

}   // namespace methodbook
