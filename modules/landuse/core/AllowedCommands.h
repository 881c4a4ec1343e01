#pragma once
// The outside programs of map records (ZEMKART.VKART) that the user of this desktop has allowed to
// start. A command line comes from the shared database, where anyone who edits a map row writes
// it, so each distinct one is asked about once; the allowed ones are kept in the user's
// configuration file, section "landuse/external-maps", under the SHA-256 of the command line with
// the command line itself as the text.

#include <QString>

namespace landuse {

// An empty command line is never allowed.
bool IsCommandAllowed(const QString& commandLine);
void AllowCommand(const QString& commandLine);

}   // namespace landuse
