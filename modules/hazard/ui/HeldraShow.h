#pragma once
// The work behind the hazard module's exports: each takes the host's arguments as text and keeps
// the module state, the data module and the bound libraries for its duration.

#include <QString>
#include <cstdint>

namespace heldra {

// Runs one task; always 1.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The picker's choice, at most 255 characters.
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& mode,
                  std::uint8_t flagA, std::uint8_t flagB, const QString& source, const QString& initial);
// The tasks the module serves, CR LF between them; empty for the second product variant.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The years with accidents in the region, each followed by CR LF; the current year when none.
QString RunGetTaskYear(const QString& region);
void RunExportData(const QString& kodp, const QString& year, const QString& region, const QString& parameters);
// False (a null answer) after the code 809; true (an empty text) for any other code.
bool RunImportData(const QString& parameters);

// The type of a site object: TYP of its OBJSTR row; -1 without a data module, for an empty id, a
// missing row or a TYP that is no number; 0 for an id longer than 30 characters.
int ObjectTypeOf(const QString& objectId);

}   // namespace heldra
