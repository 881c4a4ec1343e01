#pragma once
// Reading the database's own domains and the reference's (UPD_FIELDS) as declaration texts.

#include "deploy/schemasync/TypeText.h"

namespace schemasync {

class TSchemaSession;

// The type text of a domain of the database (with collation) or of the reference (without); empty
// when there is no such domain.
QString DomainTypeText(TSchemaSession& session, const QString& domain);
QString ReferenceDomainTypeText(TSchemaSession& session, const QString& domain);
// Two blanks, the column and its domain's type text; the column's domain read from the database.
QString ColumnTypeText(TSchemaSession& session, const QString& table, const QString& column);
bool TableExists(TSchemaSession& session, const QString& table);

std::optional<TDomainAttributes> ReadDomain(TSchemaSession& session, bool reference, const QString& domain);

}
