#pragma once
// The permit loader's exports behind their guards: Show runs a task (1001 opens the loader), the
// task list and the years with data.

#include <QString>

namespace permitload {

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
QString RunGetTaskYear(const QString& region);

}   // namespace permitload
