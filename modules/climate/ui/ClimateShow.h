#pragma once
// The work behind the climate module's exports: each takes the host's arguments as text and keeps
// the module context, the data module and the bound libraries for its duration.

#include <QString>

namespace climate {

// Runs one task; 1, or the result of the unattended processing (task 2003). An error shows
// "Ошибка: " and its message under "Блок Климат " and leaves the result as it was.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The chosen observation's ID of the journal picker (table CLIMATE_TMONITOR), at most 255
// characters; empty when nothing was chosen. Params: enterprise, region, year and day, each
// followed by ';'.
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
                  bool readOnly, bool keepSize, const QString& params, const QString& current);
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The years of the region's observations for task 2001, each followed by CR LF; the current year
// when there is none, for another task and when the database cannot be read.
QString RunGetTaskYear(const QString& region, int task);

}   // namespace climate
