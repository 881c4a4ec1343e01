#pragma once
// What the host reads from the database itself.

#include <QString>

// The enterprise's short name (SNAZ, else the full name PNAZ, of B0002) for the status bar; empty when
// there is no such enterprise or the database cannot be read.
QString ReadEnterpriseName(const QString& database, const QString& user, const QString& password,
                           const QString& enterpriseCode);
