#pragma once
// The work behind the expertise module's exports: each takes the host's arguments as text and keeps
// the module context, the data module and the bound libraries for its duration.

#include <QString>

namespace expert {

// Runs task 9200 (the register) or 9201 (the period report); always 1. An error shows "Ошибка: "
// and its message under "ГЭЭ ".
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// "9200"; stores the connection, context and variant.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The current year followed by CR LF.
QString RunGetTaskYear();

}   // namespace expert
