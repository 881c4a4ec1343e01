#include "deploy/schemasync/SchemaUpdate.h"

#include "deploy/schemasync/SchemaCatalog.h"
#include "deploy/schemasync/SchemaSession.h"

#include "platform/db/IBError.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QMap>

namespace schemasync {

namespace {

// The database's own tables, as the update compares and changes them: the UPD tables are skipped.
const QString UserRelation = QStringLiteral("not %1 starting 'UPD_'");

}

QString NullFillValue(int fieldType)
{
    switch (fieldType) {
    case 7: case 8: case 9: case 10: case 16: case 27: return QStringLiteral("0");
    case 14: case 37: return QStringLiteral("''");
    case 12: return QStringLiteral("'30.12.1899'");
    case 13: return QStringLiteral("'00:00:00'");
    case 35: return QStringLiteral("'30.12.1899 00:00:00'");
    default: return QString();
    }
}

QString WithoutNotNull(QString typeText)
{
    if (typeText.endsWith(QLatin1String(" NOT NULL")))
        typeText.chop(9);
    return typeText;
}

QString DefaultValue(const QString& defaultSource)
{
    const QString text = defaultSource.trimmed();
    if (text.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
        return text.mid(7).trimmed();
    return text;
}

QString NumberedName(const QString& base, const std::function<bool(const QString&)>& taken)
{
    QString name = base.left(31);
    for (int n = 1; taken(name); ++n)
        name = (name + QString::number(n)).left(31);
    return name;
}

void TSchemaUpdate::beginStep(const QString& name, bool advance)
{
    header_ = QString::number(step_) + name;
    session_.WriteReport(header_);
    session_.StepRemarks = 0;
    session_.Action(name.startsWith(QLatin1Char('.')) ? name.mid(1) : name);
    if (advance) {
        ++step_;
        if (session_.OnStepProgress)
            session_.OnStepProgress(++progress_, stepCount());
    }
}

void TSchemaUpdate::summary()
{
    session_.WriteReport(session_.StepRemarks == 0 ? QStringLiteral("      OK")
                                                   : QStringLiteral("      замечаний:") + QString::number(session_.StepRemarks));
}

int TSchemaUpdate::stepCount() const
{
    return session_.HasFieldPositions ? 14 : 13;
}

void TSchemaUpdate::Run()
{
    session_.Connect();
    session_.WriteLog(QStringLiteral("Обновление базы: ") + session_.Database.DatabaseName);
    session_.WriteReport(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  Обновление базы: ")
                         + session_.Database.DatabaseName);
    session_.Remarks = 0;
    session_.StepRemarks = 0;
    session_.DeletedRows = 0;
    session_.WriteReport(QStringLiteral("Загрузка структуры базы"));
    summary();
    try {
        removeProcedureBodies();
        removeTriggers();
        removeKeys();
        removeComputedColumns();
        alignDomains();
        alignColumns();
        alignProcedureSignatures();
        alignExceptions();
        createPrimaryKeys();
        createUniqueKeys();
        createForeignKeys();
        restoreComputedColumns();
        if (session_.HasFieldPositions)
            sortFields();
        restoreProcedures();
        createTriggers();
        createIndices();
        checkNulls();
        dropStructureTables();
        writeVersion();
    } catch (const EIBError& error) {
        if (!error.FromServer())
            throw;
        ++session_.Remarks;
        session_.WriteReport(error.Message);
        session_.Failed = true;
    }
}

QString TSchemaUpdate::parameterList(const QString& procedure, bool reference)
{
    const QString source = reference ? QStringLiteral("UPD_PROCEDURE_PARAMETERS") : QStringLiteral("RDB$PROCEDURE_PARAMETERS");
    QString text;
    for (int type : {0, 1}) {
        const auto rows = session_.Rows(QStringLiteral("Select RDB$PARAMETER_NAME, RDB$FIELD_SOURCE from ") + source
                                            + QStringLiteral(" WHERE RDB$PROCEDURE_NAME=? and RDB$PARAMETER_TYPE=? ORDER BY RDB$PARAMETER_NUMBER"),
                                        {procedure, type});
        if (rows.empty())
            continue;
        QStringList parameters;
        for (const TRow& row : rows) {
            const QString domain = row.Text(QStringLiteral("RDB$FIELD_SOURCE"));
            parameters << QStringLiteral("\r   ") + Quoted(row.Text(QStringLiteral("RDB$PARAMETER_NAME"))) + QStringLiteral("  ")
                    + (reference ? ReferenceDomainTypeText(session_, domain) : DomainTypeText(session_, domain));
        }
        text += (type == 0 ? QStringLiteral(" (") : QStringLiteral("\r RETURNS (")) + parameters.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return text;
}

QString TSchemaUpdate::emptyBody(bool withOutputs)
{
    return withOutputs ? QStringLiteral("\ras\rBegin\rsuspend;\r  Exit;\rEnd") : QStringLiteral("\ras\rBegin\r  Exit;\rEnd");
}

QString TSchemaUpdate::freeName(const QString& base, const QString& catalogQuery)
{
    return NumberedName(base, [&](const QString& name) { return session_.QueryCount(catalogQuery, {name}) != 0; });
}

void TSchemaUpdate::removeProcedureBodies()
{
    beginStep(QStringLiteral(".Снятие тел процедур"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$PROCEDURE_NAME from RDB$PROCEDURES where GNV(RDB$SYSTEM_FLAG)=0"))) {
        const QString name = row.Text(QStringLiteral("RDB$PROCEDURE_NAME"));
        const QString parameters = parameterList(name, false);
        session_.ExecSql(QStringLiteral("ALTER PROCEDURE ") + Quoted(name) + parameters + emptyBody(parameters.contains(QLatin1String("RETURNS ("))));
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::removeTriggers()
{
    beginStep(QStringLiteral(".Снятие триггеров"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$TRIGGER_NAME from RDB$TRIGGERS where GNV(RDB$SYSTEM_FLAG)=0")))
        session_.ExecSql(QStringLiteral("DROP TRIGGER ") + Quoted(row.Text(QStringLiteral("RDB$TRIGGER_NAME"))));
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::removeKeys()
{
    beginStep(QStringLiteral(".Удаление первичных и вторичных ключей"));
    for (const TRow& row : session_.Rows(QStringLiteral(
             "Select RDB$RELATION_NAME, RDB$CONSTRAINT_NAME from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_TYPE in "
             "('FOREIGN KEY','PRIMARY KEY','UNIQUE') and not RDB$RELATION_NAME starting 'RDB$' and ") + UserRelation.arg(QStringLiteral("RDB$RELATION_NAME"))
             + QStringLiteral(" ORDER BY RDB$CONSTRAINT_TYPE")))
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))) + QStringLiteral(" Drop CONSTRAINT ")
                         + Quoted(row.Text(QStringLiteral("RDB$CONSTRAINT_NAME"))));
    for (const TRow& row : session_.Rows(QStringLiteral(
             "select RDB$INDEX_NAME from rdb$indices a where NOT (RDB$INDEX_NAME STARTING 'RDB$') and NOT (RDB$INDEX_NAME STARTING 'UPD_') "
             "and not (RDB$RELATION_NAME STARTING 'UPD_') and (not exists(select * from RDB$RELATION_CONSTRAINTS where RDB$Index_NAME=a.RDB$Index_NAME))")))
        session_.ExecSql(QStringLiteral("DROP INDEX ") + Quoted(row.Text(QStringLiteral("RDB$INDEX_NAME"))));
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::removeComputedColumns()
{
    beginStep(QStringLiteral(".Удаление вычисляемых полей"));
    // Views read the computed columns and would block dropping them: they go first, in passes, as
    // one view may read another.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const TRow& row : session_.Rows(QStringLiteral(
                 "Select RDB$RELATION_NAME from rdb$relations a where GNV(rdb$system_flag) = 0 and rdb$view_source is not null "
                 "and not exists(select * from RDB$DEPENDENCIES d where d.RDB$DEPENDED_ON_NAME=a.RDB$RELATION_NAME and d.RDB$DEPENDENT_TYPE=1)")))
            dropped |= session_.ExecSql(QStringLiteral("DROP VIEW ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))));
    }
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$RELATION_NAME from rdb$relations where GNV(rdb$system_flag) = 0 and rdb$view_source is not null")))
        session_.ExecSql(QStringLiteral("DROP VIEW ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))));
    session_.Reconnect();
    // Computed columns: a table's go in one statement, so that those reading each other go together;
    // a table whose columns others still read waits for a later pass. A column's own domain goes
    // with it.
    const QString computed = QStringLiteral(
        "Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME from RDB$RELATION_FIELDS a join RDB$FIELDS f on f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE "
        "where f.RDB$COMPUTED_SOURCE is not null and GNV(a.RDB$SYSTEM_FLAG)=0 and not a.RDB$RELATION_NAME starting 'UPD_' "
        "order by a.RDB$RELATION_NAME");
    for (bool dropped = true; dropped;) {
        dropped = false;
        QMap<QString, QStringList> columns;
        for (const TRow& row : session_.Rows(computed))
            columns[row.Text(QStringLiteral("RDB$RELATION_NAME"))] << QStringLiteral("DROP ") + Quoted(row.Text(QStringLiteral("RDB$FIELD_NAME")));
        for (auto table = columns.cbegin(); table != columns.cend(); ++table)
            dropped |= session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table.key()) + QLatin1Char(' ') + table.value().join(QStringLiteral(", ")));
        session_.Reconnect();
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::alignDomains()
{
    beginStep(QStringLiteral(".Проверка и изменение доменов"));
    session_.Action(QStringLiteral("Проверка, изменение и добавление доменов"));
    const auto rows = session_.Rows(QStringLiteral(
        "Select RDB$FIELD_NAME from UPD_Fields a where not RDB$FIELD_NAME Starting 'RDB$' and not exists(select * from RDB$FIELDS where "
        "RDB$FIELD_NAME=a.RDB$FIELD_NAME and  RDB$FIELD_TYPE=a.RDB$FIELD_TYPE and RDB$FIELD_LENGTH=a.RDB$FIELD_LENGTH and "
        "RDB$FIELD_SCALE=a.RDB$FIELD_SCALE  and GNV(RDB$NULL_FLAG)=GNV(a.RDB$NULL_FLAG) and GNV(RDB$CHARACTER_LENGTH)=GNV(a.RDB$CHARACTER_LENGTH) "
        "and  GNV(RDB$FIELD_PRECISION)=GNV(a.RDB$FIELD_PRECISION) and GNV(RDB$FIELD_SUB_TYPE)=GNV(a.RDB$FIELD_SUB_TYPE)  and "
        "GNV(RDB$CHARACTER_SET_ID)=GNV(a.RDB$CHARACTER_SET_ID) )"));
    int done = 0;
    for (const TRow& row : rows) {
        const QString name = row.Text(QStringLiteral("RDB$FIELD_NAME"));
        const QString create = QStringLiteral("CREATE DOMAIN ") + Quoted(name) + QStringLiteral(" AS ") + ReferenceDomainTypeText(session_, name);
        if (session_.QueryCount(QStringLiteral("Select Count(*) from RDB$FIELDS where RDB$FIELD_NAME=?"), {name}) == 0) {
            session_.ExecSql(create);
        } else {
            // The old domain stays under "_o"; renaming takes its columns along, which then move
            // to the new domain.
            const QString old = name + QStringLiteral("_o");
            if (session_.ExecSql(QStringLiteral("ALTER DOMAIN ") + Quoted(name) + QStringLiteral(" to ") + Quoted(old)) && session_.ExecSql(create)) {
                session_.Reconnect();
                for (const TRow& column : session_.Rows(QStringLiteral("Select RDB$RELATION_NAME, RDB$FIELD_NAME from RDB$RELATION_FIELDS where "
                                                                       "TRIM(RDB$FIELD_SOURCE)=?"), {old}))
                    changeColumn(column.Text(QStringLiteral("RDB$RELATION_NAME")), column.Text(QStringLiteral("RDB$FIELD_NAME")), name);
            }
        }
        session_.RowProgress(++done, static_cast<int>(rows.size()));
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::alignProcedureSignatures()
{
    beginStep(QStringLiteral(".Изменение входных и выходных параметров процедур"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$PROCEDURE_NAME from RDB$PROCEDURES a where GNV(RDB$SYSTEM_FLAG)=0 and "
                                                        "not exists(Select * from UPD_PROCEDURES where RDB$PROCEDURE_NAME=a.RDB$PROCEDURE_NAME)")))
        session_.ExecSql(QStringLiteral("DROP PROCEDURE ") + Quoted(row.Text(QStringLiteral("RDB$PROCEDURE_NAME"))));
    session_.Action(QStringLiteral("Проверка, изменение и добавление параметров процедур"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$PROCEDURE_NAME from UPD_PROCEDURES"))) {
        const QString name = row.Text(QStringLiteral("RDB$PROCEDURE_NAME"));
        const bool exists = session_.QueryCount(QStringLiteral("Select Count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME=?"), {name}) != 0;
        const QString parameters = parameterList(name, true);
        session_.ExecSql((exists ? QStringLiteral("ALTER PROCEDURE ") : QStringLiteral("CREATE PROCEDURE ")) + Quoted(name) + parameters
                         + emptyBody(parameters.contains(QLatin1String("RETURNS ("))));
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::alignExceptions()
{
    beginStep(QStringLiteral("Обновление исключений"), false);
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$EXCEPTION_NAME from RDB$EXCEPTIONS where GNV(rdb$system_flag) = 0")))
        session_.ExecSql(QStringLiteral("DROP EXCEPTION ") + Quoted(row.Text(QStringLiteral("RDB$EXCEPTION_NAME"))));
    session_.Reconnect();
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$EXCEPTION_NAME, RDB$MESSAGE from UPD_EXCEPTIONS")))
        session_.ExecSql(QStringLiteral("CREATE EXCEPTION ") + Quoted(row.Text(QStringLiteral("RDB$EXCEPTION_NAME"))) + QLatin1Char(' ')
                         + SqlTextLiteral(row.Values.value(QStringLiteral("RDB$MESSAGE")).toString()));
    summary();
}

}
