#include "deploy/schemasync/SchemaCatalog.h"

#include "deploy/schemasync/SchemaSession.h"

namespace schemasync {

std::optional<TDomainAttributes> ReadDomain(TSchemaSession& session, bool reference, const QString& domain)
{
    const QString source = reference ? QStringLiteral("UPD_FIELDS") : QStringLiteral("RDB$FIELDS");
    const auto rows = session.Rows(
        QStringLiteral("Select RDB$FIELD_TYPE, RDB$FIELD_LENGTH, RDB$CHARACTER_LENGTH, RDB$FIELD_PRECISION, "
                       "RDB$FIELD_SCALE, RDB$NULL_FLAG, RDB$CHARACTER_SET_ID, RDB$FIELD_SUB_TYPE, "
                       "RDB$SEGMENT_LENGTH, (Select RDB$CHARACTER_SET_NAME from RDB$CHARACTER_SETS c "
                       "where c.RDB$CHARACTER_SET_ID=f.RDB$CHARACTER_SET_ID) CSNAME from ")
            + source + QStringLiteral(" f where RDB$FIELD_NAME=?"),
        {domain});
    if (rows.empty())
        return std::nullopt;
    const TRow& row = rows.front();
    TDomainAttributes d;
    d.FieldType = row.Integer(QStringLiteral("RDB$FIELD_TYPE"));
    d.FieldLength = row.Integer(QStringLiteral("RDB$FIELD_LENGTH"));
    d.CharacterLength = row.Integer(QStringLiteral("RDB$CHARACTER_LENGTH"));
    d.Precision = row.Integer(QStringLiteral("RDB$FIELD_PRECISION"));
    d.Scale = row.Integer(QStringLiteral("RDB$FIELD_SCALE"));
    d.NotNull = row.Integer(QStringLiteral("RDB$NULL_FLAG")) == 1;
    d.SubType = row.Integer(QStringLiteral("RDB$FIELD_SUB_TYPE"));
    d.SegmentLength = row.Integer(QStringLiteral("RDB$SEGMENT_LENGTH"));
    if (!row.IsNull(QStringLiteral("RDB$CHARACTER_SET_ID")))
        d.CharacterSet = row.Text(QStringLiteral("CSNAME"));
    return d;
}

QString DomainTypeText(TSchemaSession& session, const QString& domain)
{
    const auto d = ReadDomain(session, false, domain);
    return d ? TypeText(*d, true) : QString();
}

QString ReferenceDomainTypeText(TSchemaSession& session, const QString& domain)
{
    const auto d = ReadDomain(session, true, domain);
    return d ? TypeText(*d, false) : QString();
}

QString ColumnTypeText(TSchemaSession& session, const QString& table, const QString& column)
{
    const QString domain = session.QueryValue(
        QStringLiteral("Select RDB$FIELD_SOURCE from RDB$RELATION_FIELDS where UPPER(TRIM(RDB$RELATION_NAME))=? "
                       "and UPPER(TRIM(RDB$FIELD_NAME))=?"),
        {table.trimmed().toUpper(), column.trimmed().toUpper()}).trimmed();
    return QStringLiteral("  ") + Quoted(column) + QLatin1Char(' ') + DomainTypeText(session, domain);
}

bool TableExists(TSchemaSession& session, const QString& table)
{
    return session.QueryCount(QStringLiteral("Select Count(*) from RDB$RELATIONS where RDB$RELATION_NAME=?"), {table}) != 0;
}

}
