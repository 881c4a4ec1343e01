#pragma once
// The work behind the pipelines module's exports: each takes the host's arguments as text and keeps
// the module context, the data module and the bound libraries for its duration.

#include <QString>
#include <cstdint>

namespace pipes {

// Runs one task; always 1. An error shows "Ошибка: " and its message and leaves the data module.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The picker's choice, at most 255 characters; empty when nothing was chosen.
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& kind,
                  std::int32_t flag1, std::int32_t flag2, const QString& params, const QString& current);
// "1000", with "1025" after CR LF when an enterprise is given; empty for the second product variant.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The current year followed by CR LF, whatever the task.
QString RunGetTaskYear();

}   // namespace pipes
