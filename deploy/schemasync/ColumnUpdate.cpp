// Aligning the tables' columns with the reference: columns the reference lacks are dropped (the
// last one takes its table), missing ones added, changed ones given the reference's domain, type
// and default. A type the engine will not change in place (a smaller size) is rebuilt through a
// new column that takes what fits.
#include "deploy/schemasync/SchemaUpdate.h"

#include "deploy/schemasync/SchemaCatalog.h"
#include "deploy/schemasync/SchemaSession.h"

#include <QHash>
#include <QSet>

namespace schemasync {

namespace {

constexpr long UnsuccessfulMetadataUpdate = 335544351;

bool named(const QString& domain)
{
    return !domain.isEmpty() && !domain.startsWith(QLatin1String("RDB$"));
}

struct TColumn
{
    QString Table;
    QString Name;
    QString Domain;
    QString Default;
    int NullFlag = 0;
    bool Computed = false;
    QString Signature;   // the domain's type, length, null flag, set, precision, scale, lengths
};

std::vector<TColumn> readColumns(TSchemaSession& session, bool reference)
{
    const QString query = reference
        ? QStringLiteral("Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, a.RDB$FIELD_SOURCE, a.RDB$DEFAULT_SOURCE, a.RDB$NULL_FLAG, "
                         "f.RDB$COMPUTED_SOURCE, f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, f.RDB$NULL_FLAG DNULL, f.RDB$CHARACTER_SET_ID, "
                         "f.RDB$FIELD_PRECISION, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, f.RDB$SEGMENT_LENGTH from UPD_RELATION_FIELDS a "
                         "left join UPD_FIELDS f on f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE order by a.RDB$RELATION_NAME, a.RDB$FIELD_POSITION")
        : QStringLiteral("Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, a.RDB$FIELD_SOURCE, a.RDB$DEFAULT_SOURCE, a.RDB$NULL_FLAG, "
                         "f.RDB$COMPUTED_SOURCE, f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, f.RDB$NULL_FLAG DNULL, f.RDB$CHARACTER_SET_ID, "
                         "f.RDB$FIELD_PRECISION, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, f.RDB$SEGMENT_LENGTH from RDB$RELATION_FIELDS a "
                         "join RDB$FIELDS f on f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE join RDB$RELATIONS r on r.RDB$RELATION_NAME=a.RDB$RELATION_NAME "
                         "where GNV(r.RDB$SYSTEM_FLAG)=0 and r.RDB$VIEW_BLR is null and not a.RDB$RELATION_NAME starting 'UPD_' "
                         "order by a.RDB$RELATION_NAME, a.RDB$FIELD_POSITION");
    std::vector<TColumn> columns;
    for (const TRow& row : session.Rows(query)) {
        TColumn c;
        c.Table = row.Text(QStringLiteral("RDB$RELATION_NAME"));
        c.Name = row.Text(QStringLiteral("RDB$FIELD_NAME"));
        c.Domain = row.Text(QStringLiteral("RDB$FIELD_SOURCE"));
        c.Default = row.Text(QStringLiteral("RDB$DEFAULT_SOURCE"));
        c.NullFlag = row.Integer(QStringLiteral("RDB$NULL_FLAG"));
        c.Computed = !row.IsNull(QStringLiteral("RDB$COMPUTED_SOURCE"));
        for (const char* name : {"RDB$FIELD_TYPE", "RDB$FIELD_LENGTH", "DNULL", "RDB$CHARACTER_SET_ID", "RDB$FIELD_PRECISION",
                                 "RDB$FIELD_SCALE", "RDB$CHARACTER_LENGTH", "RDB$SEGMENT_LENGTH"})
            c.Signature += QString::number(row.Integer(QLatin1String(name))) + QLatin1Char('/');
        columns.push_back(c);
    }
    return columns;
}

QString key(const TColumn& column)
{
    return column.Table + QLatin1Char('.') + column.Name;
}

}

void TSchemaUpdate::alignColumns()
{
    beginStep(QStringLiteral(".Обновление структуры таблицы, изменение и добавление основных полей"));
    session_.Action(QStringLiteral("Проверка, изменение и добавление основных полей таблиц"));
    const auto reference = readColumns(session_, true);
    const auto database = readColumns(session_, false);
    QHash<QString, const TColumn*> referenceByKey;
    QHash<QString, const TColumn*> databaseByKey;
    for (const TColumn& c : reference)
        referenceByKey.insert(key(c), &c);
    for (const TColumn& c : database)
        databaseByKey.insert(key(c), &c);

    for (const TColumn& c : database) {
        if (referenceByKey.contains(key(c)))
            continue;
        const int columns = session_.QueryCount(QStringLiteral("Select Count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME=?"), {c.Table});
        session_.ExecSql(columns > 1 ? QStringLiteral("Alter table ") + Quoted(c.Table) + QStringLiteral(" DROP ") + Quoted(c.Name)
                                     : QStringLiteral("DROP TABLE ") + Quoted(c.Table));
    }
    int done = 0;
    for (const TColumn& n : reference) {
        session_.RowProgress(++done, static_cast<int>(reference.size()));
        const TColumn* o = databaseByKey.value(key(n));
        if (!o) {
            if (!n.Computed)
                addColumn(n.Table, n.Name, n.Domain);
            continue;
        }
        const bool moved = (named(n.Domain) || named(o->Domain)) && n.Domain != o->Domain;
        const bool columnDiffers = n.Default != o->Default || n.NullFlag != o->NullFlag;
        const bool domainDiffers = !n.Computed && n.Signature != o->Signature;
        if (moved || domainDiffers)
            changeColumn(n.Table, n.Name, n.Domain);
        else if (columnDiffers)
            applyDefault(n.Table, n.Name, n.Domain);
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::addColumn(const QString& table, const QString& column, const QString& domain)
{
    const auto attributes = ReadDomain(session_, true, domain);
    const QString type = WithoutNotNull(ReferenceDomainTypeText(session_, domain));
    // A not-null domain on a table with rows takes its column only once the nulls are filled.
    const bool direct = named(domain) && !(attributes && attributes->NotNull);
    const QString declaration = Quoted(column) + QLatin1Char(' ') + (direct ? Quoted(domain) : type);
    const bool hasColumns = session_.QueryCount(QStringLiteral("Select Count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME=?"), {table}) != 0;
    const QString statement = hasColumns ? QStringLiteral("Alter table ") + Quoted(table) + QStringLiteral(" ADD ") + declaration
                                         : QStringLiteral("Create table ") + Quoted(table) + QStringLiteral(" (") + declaration + QLatin1Char(')');
    if (!session_.ExecSql(statement)) {
        session_.WriteReport(QLatin1Char('\r') + statement);
        return;
    }
    applyDefault(table, column, domain);
    if (named(domain) && !direct)
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral(" ALTER ") + Quoted(column) + QStringLiteral(" TYPE ") + Quoted(domain));
}

void TSchemaUpdate::changeColumn(const QString& table, const QString& column, const QString& domain)
{
    const auto attributes = ReadDomain(session_, true, domain);
    if (named(domain) && attributes && attributes->NotNull) {
        const QString fill = referenceDefault(table, column, domain);
        fillNulls(table, column, fill.isEmpty() ? NullFillValue(attributes->FieldType) : fill);
    }
    const QString type = named(domain) ? Quoted(domain) : WithoutNotNull(ReferenceDomainTypeText(session_, domain));
    if (alterColumnType(table, column, type, domain))
        applyDefault(table, column, domain);
}

bool TSchemaUpdate::alterColumnType(const QString& table, const QString& column, const QString& typeText, const QString& domain)
{
    const QString statement = QStringLiteral("Alter table ") + Quoted(table) + QStringLiteral(" Alter ") + Quoted(column) + QStringLiteral(" Type ") + typeText;
    if (!session_.ExecSql(statement, UnsuccessfulMetadataUpdate)) {
        session_.WriteReport(QLatin1Char('\r') + statement);
        return false;
    }
    if (session_.LastAccepted) {
        session_.WriteReport(QStringLiteral("  Идет уменьшение размера поля\r") + statement);
        reduceColumn(table, column, WithoutNotNull(ReferenceDomainTypeText(session_, domain)), domain);
    }
    return true;
}

void TSchemaUpdate::reduceColumn(const QString& table, const QString& column, const QString& typeText, const QString& domain)
{
    const QString t = Quoted(table);
    const QString f = Quoted(column);
    const QString mod = Quoted((column + QStringLiteral("_MOD")).left(31));
    if (!session_.ExecSql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD ") + mod + QLatin1Char(' ') + typeText))
        return;
    const auto attributes = ReadDomain(session_, true, domain);
    const bool text = attributes && (attributes->FieldType == 14 || attributes->FieldType == 37);
    int lost = 0;
    if (text) {
        const int length = attributes->CharacterLength != 0 ? attributes->CharacterLength : attributes->FieldLength;
        lost = session_.QueryCount(QStringLiteral("Select Count(*) from ") + t + QStringLiteral(" where CHAR_LENGTH(") + f + QStringLiteral(")>?"), {length});
        session_.ExecSql(QStringLiteral("Update ") + t + QStringLiteral(" Set ") + mod + QStringLiteral("=SUBSTRING(") + f
                         + QStringLiteral(" FROM 1 FOR ") + QString::number(length) + QLatin1Char(')'));
        if (lost > 0)
            session_.WriteReport(QStringLiteral("В таблице '") + table + QStringLiteral("' при преобразовании базы было были обрезан текст в поле '")
                                 + column + QStringLiteral("' в ") + QString::number(lost) + QStringLiteral(" строках"));
    } else {
        // Each value is copied on its own: one that the new type cannot hold stays null.
        lost = session_.QueryCount(QStringLiteral("EXECUTE BLOCK RETURNS (BAD INTEGER) AS DECLARE K CHAR(8) CHARACTER SET OCTETS; BEGIN BAD = 0; "
                                                  "FOR SELECT RDB$DB_KEY FROM ") + t + QStringLiteral(" WHERE ") + f
                                   + QStringLiteral(" IS NOT NULL INTO :K DO BEGIN UPDATE ") + t + QStringLiteral(" SET ") + mod + QStringLiteral("=")
                                   + f + QStringLiteral(" WHERE RDB$DB_KEY=:K; WHEN ANY DO BAD = BAD + 1; END SUSPEND; END"));
        if (lost > 0)
            session_.WriteReport(QStringLiteral("В таблице '") + table + QStringLiteral("' при преобразовании базы \r было очищено поле '") + column
                                 + QStringLiteral("' в ") + QString::number(lost) + QStringLiteral(" строках из-за несоответсвия новому формату поля"));
    }
    if (session_.ExecSql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" DROP ") + f)
        && session_.ExecSql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + mod + QStringLiteral(" TO ") + f)
        && named(domain))
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + f + QStringLiteral(" TYPE ") + Quoted(domain));
}

QString TSchemaUpdate::referenceDefault(const QString& table, const QString& column, const QString& domain)
{
    QString source = session_.QueryValue(QStringLiteral("Select RDB$DEFAULT_SOURCE from UPD_FIELDS where RDB$FIELD_NAME=?"), {domain});
    if (source.trimmed().isEmpty())
        source = session_.QueryValue(QStringLiteral("Select RDB$DEFAULT_SOURCE from UPD_RELATION_FIELDS where RDB$RELATION_NAME=? and RDB$FIELD_NAME=?"),
                                     {table, column});
    return DefaultValue(source);
}

void TSchemaUpdate::fillNulls(const QString& table, const QString& column, const QString& value)
{
    if (value.isEmpty())
        return;
    session_.ExecSql(QStringLiteral("Update ") + Quoted(table) + QStringLiteral(" Set ") + Quoted(column) + QLatin1Char('=') + value + QStringLiteral(" where ")
                     + Quoted(column) + QStringLiteral(" is null"));
}

void TSchemaUpdate::applyDefault(const QString& table, const QString& column, const QString& domain)
{
    const QString value = referenceDefault(table, column, domain);
    if (!value.isEmpty()) {
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral(" ALTER ") + Quoted(column) + QStringLiteral(" SET DEFAULT ") + value);
        fillNulls(table, column, value);
        return;
    }
    const bool notNull = session_.QueryCount(QStringLiteral("Select GNV(RDB$NULL_FLAG) from UPD_FIELDS where RDB$FIELD_NAME=?"), {domain}) != 0
        || session_.QueryCount(QStringLiteral("Select GNV(RDB$NULL_FLAG) from UPD_RELATION_FIELDS where RDB$RELATION_NAME=? and RDB$FIELD_NAME=?"),
                               {table, column}) != 0;
    // Nulls of a key column are no value to invent: the key's check deletes those rows.
    const bool keyColumn = session_.QueryCount(
        QStringLiteral("Select Count(*) from UPD_RELATION_CONSTRAINTS c join UPD_INDEX_SEGMENTS s on s.RDB$INDEX_NAME=c.RDB$INDEX_NAME "
                       "where c.RDB$CONSTRAINT_TYPE in ('PRIMARY KEY','UNIQUE') and c.RDB$RELATION_NAME=? and s.RDB$FIELD_NAME=?"),
        {table, column}) != 0;
    if (notNull && !keyColumn)
        fillNulls(table, column, NullFillValue(session_.QueryCount(QStringLiteral("Select RDB$FIELD_TYPE from UPD_FIELDS where RDB$FIELD_NAME=?"), {domain})));
}

}
