#pragma once
// The picker exports that catlib and the other outside stand-ins (wastecat, dumpsites, zadez) share:
// a pick over the caller's database account whose failure is shown and chooses nothing, and the
// multiple choice written into the caller's buffer.

#include "outside/catlib/ClassifierPicker.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>

// Shows the error's message (a general one when it has none).
void ShowPickerFailure(std::exception_ptr error);

// Runs the work; a failure is shown and gives the fallback.
template <typename Result, typename Work>
Result GuardedPickerCall(Work work, Result fallback)
{
    try {
        return work();
    } catch (...) {
        ShowPickerFailure(std::current_exception());
    }
    return fallback;
}
// The picker's choice over the account; a failure is shown and gives no codes.
QStringList GuardedPick(TClassifierPicker& picker, const char* user, const char* password, const char* database,
                        const QString& name, const QString& filter, const unsigned char* position, bool many);
// The codes one a line (CR LF between them), whole lines only, into a buffer of ShowKlMBufferSize
// bytes; their number.
std::int32_t WriteChosenLines(const QStringList& codes, char* buffer);
