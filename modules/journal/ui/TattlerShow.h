#pragma once
// The work behind the event-journal module's exports: each takes the host's arguments as text and
// keeps the module context, the data module and the bound libraries for its duration.

#include <QString>

namespace tattler {

// Runs one task; always 1. An error shows "Ошибка: " and its message under "Журнал событий ".
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The journal of RIZOZUR_UVURE under the caller's condition; nothing is chosen. Errors show under
// "Журнал регистрации ". The parameters SetParam stored are read and forgotten.
void RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
               const QString& condition);
// Raises EConvertError for a variant that is no whole number.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The years of the journal, each followed by CR LF; the current year when it has none.
QString RunGetTaskYear();

}   // namespace tattler
