// The last steps of the update: computed columns, the columns' order, the procedures' bodies,
// triggers, plain indices, nulls of not-null columns, the removal of the UPD tables and the version.
#include "deploy/schemasync/SchemaUpdate.h"

#include "deploy/schemasync/SchemaCatalog.h"
#include "deploy/schemasync/SchemaSession.h"

namespace schemasync {

namespace {

QString triggerClause(int type)
{
    switch (type) {
    case 1: return QStringLiteral("ACTIVE BEFORE INSERT POSITION ");
    case 2: return QStringLiteral("ACTIVE AFTER INSERT POSITION ");
    case 3: return QStringLiteral("ACTIVE BEFORE UPDATE POSITION ");
    case 4: return QStringLiteral("ACTIVE AFTER UPDATE POSITION ");
    case 5: return QStringLiteral("ACTIVE BEFORE DELETE POSITION ");
    case 6: return QStringLiteral("ACTIVE AFTER DELETE POSITION ");
    case 17: return QStringLiteral("ACTIVE BEFORE INSERT OR UPDATE POSITION ");
    case 18: return QStringLiteral("ACTIVE AFTER INSERT OR UPDATE POSITION ");
    case 25: return QStringLiteral("ACTIVE BEFORE INSERT OR DELETE POSITION ");
    case 26: return QStringLiteral("ACTIVE AFTER INSERT OR DELETE POSITION ");
    case 27: return QStringLiteral("ACTIVE BEFORE UPDATE OR DELETE POSITION ");
    case 28: return QStringLiteral("ACTIVE AFTER UPDATE OR DELETE POSITION ");
    case 113: return QStringLiteral("ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION ");
    case 114: return QStringLiteral("ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION ");
    default: return QString();
    }
}

const QString MissingComputed = QStringLiteral(
    "Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, a.RDB$FIELD_SOURCE, b.RDB$COMPUTED_SOURCE from UPD_RELATION_FIELDS a,UPD_FIELDS b  "
    "where b.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE and not(b.RDB$COMPUTED_SOURCE is null)  and not exists(Select * from RDB$RELATION_FIELDS "
    "where RDB$RELATION_NAME=a.RDB$RELATION_NAME and RDB$FIELD_NAME=a.RDB$FIELD_NAME)");

}

void TSchemaUpdate::restoreComputedColumns()
{
    beginStep(QStringLiteral(".Восстановление вычисляемых полей"));
    const QString plainButComputed = QStringLiteral(
        "Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, (Select Count(*) from RDB$DEPENDENCIES d where d.RDB$DEPENDED_ON_NAME=a.RDB$RELATION_NAME "
        "and d.RDB$FIELD_NAME=a.RDB$FIELD_NAME) USERS from RDB$RELATION_FIELDS a,UPD_RELATION_FIELDS b where a.RDB$RELATION_NAME=b.RDB$RELATION_NAME "
        "and a.RDB$FIELD_NAME=b.RDB$FIELD_NAME and not (Select RDB$COMPUTED_SOURCE from UPD_FIELDS where RDB$FIELD_NAME=b.RDB$FIELD_SOURCE) is null");
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const TRow& row : session_.Rows(plainButComputed))
            if (row.Integer(QStringLiteral("USERS")) == 0)
                dropped |= session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))) + QStringLiteral(" DROP ")
                                            + Quoted(row.Text(QStringLiteral("RDB$FIELD_NAME"))));
    }
    session_.Action(QStringLiteral("Создание вычисляемых полей"));
    for (;;) {
        const auto missing = session_.Rows(MissingComputed);
        if (missing.empty())
            break;
        int created = 0;
        for (const TRow& row : missing) {
            const QString domain = row.Text(QStringLiteral("RDB$FIELD_SOURCE"));
            const int absent = session_.QueryCount(
                QStringLiteral("Select Count(*) from UPD_DEPENDENCIES d where d.RDB$DEPENDENT_NAME=? and not d.RDB$FIELD_NAME is null and "
                               "d.RDB$DEPENDED_ON_TYPE=0 and not exists(Select * from RDB$RELATION_FIELDS f where "
                               "f.RDB$RELATION_NAME=d.RDB$DEPENDED_ON_NAME and f.RDB$FIELD_NAME=d.RDB$FIELD_NAME)"),
                {domain});
            if (absent != 0)
                continue;
            const QString statement = QStringLiteral("ALTER TABLE ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))) + QStringLiteral(" ADD ")
                + Quoted(row.Text(QStringLiteral("RDB$FIELD_NAME"))) + QLatin1Char(' ') + WithoutNotNull(ReferenceDomainTypeText(session_, domain))
                + QStringLiteral(" COMPUTED BY ") + row.Values.value(QStringLiteral("RDB$COMPUTED_SOURCE")).toString();
            if (session_.ExecSql(statement, 335544569) && !session_.LastAccepted)
                ++created;
        }
        if (created == 0) {
            session_.WriteLog(QStringLiteral("Не созданных вычисляемых полей ") + QString::number(missing.size()));
            session_.WriteReport(QStringLiteral("Следующие вычисляемые поля не были созданы:"));
            for (const TRow& row : missing)
                session_.WriteReport(QStringLiteral(" Таблица ") + row.Text(QStringLiteral("RDB$RELATION_NAME")) + QStringLiteral(" Поле ")
                                     + row.Text(QStringLiteral("RDB$FIELD_NAME")) + QStringLiteral(" COMPUTED BY ")
                                     + row.Values.value(QStringLiteral("RDB$COMPUTED_SOURCE")).toString());
            session_.StepRemarks = static_cast<int>(missing.size());
            session_.Failed = true;
            break;
        }
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::sortFields()
{
    beginStep(QStringLiteral(".Сортировка полей"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_POSITION from UPD_RELATION_FIELDS "
                                                        "order by RDB$FIELD_POSITION")))
        session_.ExecSql(QStringLiteral("alter table ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))) + QStringLiteral(" alter ")
                         + Quoted(row.Text(QStringLiteral("RDB$FIELD_NAME"))) + QStringLiteral(" position ")
                         + QString::number(row.Integer(QStringLiteral("RDB$FIELD_POSITION")) + 1));
    summary();
}

void TSchemaUpdate::restoreProcedures()
{
    session_.Reconnect();
    beginStep(QStringLiteral(".Восстановление процедур"));
    session_.Action(QStringLiteral("Компиляция процедур"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$PROCEDURE_NAME from UPD_PROCEDURES"))) {
        const QString name = row.Text(QStringLiteral("RDB$PROCEDURE_NAME"));
        const QString statement = QStringLiteral("ALTER PROCEDURE ") + Quoted(name) + parameterList(name, true) + QStringLiteral("\rAS\r")
            + session_.ProcedureSources.value(name);
        if (!session_.ExecSql(statement))
            session_.WriteReport(QStringLiteral("\r === Ошибка при создании процедуры ") + name + QStringLiteral(" === \r")
                                 + (session_.Options.NoBody ? QString() : QLatin1Char('\r') + statement));
    }
    summary();
}

void TSchemaUpdate::createTriggers()
{
    session_.Reconnect();
    beginStep(QStringLiteral(".Создание триггеров"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_SEQUENCE, RDB$TRIGGER_TYPE, "
                                                        "RDB$TRIGGER_SOURCE, RDB$TRIGGER_INACTIVE from UPD_TRIGGERS where Not RDB$TRIGGER_NAME Starting 'CHECK_'"))) {
        const QString head = Quoted(row.Text(QStringLiteral("RDB$TRIGGER_NAME"))) + QStringLiteral(" FOR ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME")));
        const QString statement = QStringLiteral("CREATE TRIGGER ") + head + QLatin1Char('\r')
            + (row.Integer(QStringLiteral("RDB$TRIGGER_INACTIVE")) == 1 ? QStringLiteral("IN") : QString())
            + triggerClause(row.Integer(QStringLiteral("RDB$TRIGGER_TYPE"))) + QString::number(row.Integer(QStringLiteral("RDB$TRIGGER_SEQUENCE")))
            + QLatin1Char('\r') + row.Values.value(QStringLiteral("RDB$TRIGGER_SOURCE")).toString();
        if (!session_.ExecSql(statement))
            session_.WriteReport(QStringLiteral("\r === Ошибка при создании триггера ") + head + QStringLiteral(" === \r")
                                 + (session_.Options.NoBody ? QString() : QLatin1Char('\r') + statement));
    }
    summary();
}

void TSchemaUpdate::createIndices()
{
    session_.Reconnect();
    beginStep(QStringLiteral(".Создание индексов"));
    for (const TRow& row : session_.Rows(QStringLiteral(
             "select RDB$INDEX_NAME, RDB$RELATION_NAME from UPD_indices a where NOT (RDB$INDEX_NAME STARTING 'RDB$') and NOT (RDB$INDEX_NAME STARTING 'UPD_') "
             "and NOT (RDB$INDEX_NAME STARTING 'IBE$') and (not exists(select * from UPD_RELATION_CONSTRAINTS where RDB$Index_NAME=a.RDB$Index_NAME))"))) {
        const QString table = row.Text(QStringLiteral("RDB$RELATION_NAME"));
        QStringList columns;
        for (const TRow& segment : session_.Rows(QStringLiteral("Select RDB$FIELD_NAME from UPD_INDEX_SEGMENTS where RDB$INDEX_NAME=? ORDER BY RDB$FIELD_POSITION"),
                                                 {row.Text(QStringLiteral("RDB$INDEX_NAME"))}))
            columns << Quoted(segment.Text(QStringLiteral("RDB$FIELD_NAME")));
        const QString name = freeName(QStringLiteral("IDX_") + table, QStringLiteral("Select Count(*) from RDB$indices where RDB$INDEX_NAME=?"));
        session_.ExecSql(QStringLiteral("CREATE INDEX ") + Quoted(name) + QStringLiteral("\r ON ") + Quoted(table) + QLatin1Char('(')
                         + columns.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    summary();
}

void TSchemaUpdate::checkNulls()
{
    session_.Reconnect();
    beginStep(QStringLiteral(".Проверка данных на null"));
    session_.Action(QStringLiteral("Проверка данных"));
    // The nulls of every column the reference wants not null are filled first (with its default, or
    // by its type), then the column takes the reference's flag.
    const auto columns = session_.Rows(QStringLiteral(
        "Select a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, GNV(a.RDB$NULL_FLAG) NF, GNV(f.RDB$NULL_FLAG) DNF, f.RDB$FIELD_TYPE, a.RDB$DEFAULT_SOURCE, "
        "(Select GNV(RDB$NULL_FLAG) from UPD_RELATION_FIELDS b where a.RDB$FIELD_NAME=b.RDB$FIELD_NAME and a.RDB$RELATION_NAME=b.RDB$RELATION_NAME) RNF "
        "from RDB$RELATION_FIELDS a join RDB$FIELDS f on f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE join RDB$RELATIONS r on r.RDB$RELATION_NAME=a.RDB$RELATION_NAME "
        "where GNV(r.RDB$SYSTEM_FLAG)=0 and r.RDB$VIEW_BLR is null and f.RDB$COMPUTED_SOURCE is null and not a.RDB$RELATION_NAME starting 'UPD_'"));
    for (const TRow& column : columns) {
        const QString table = column.Text(QStringLiteral("RDB$RELATION_NAME"));
        const QString name = column.Text(QStringLiteral("RDB$FIELD_NAME"));
        const int wanted = column.Integer(QStringLiteral("RNF"));
        const int present = column.Integer(QStringLiteral("NF"));
        if (wanted == 1 || column.Integer(QStringLiteral("DNF")) == 1) {
            const QString fill = column.IsNull(QStringLiteral("RDB$DEFAULT_SOURCE")) ? NullFillValue(column.Integer(QStringLiteral("RDB$FIELD_TYPE")))
                                                                                      : DefaultValue(column.Text(QStringLiteral("RDB$DEFAULT_SOURCE")));
            if (session_.QueryCount(QStringLiteral("Select Count(*) from ") + Quoted(table) + QStringLiteral(" where ") + Quoted(name) + QStringLiteral(" is null")) > 0)
                fillNulls(table, name, fill);
        }
        if (wanted != present)
            session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral(" ALTER ") + Quoted(name)
                             + (wanted == 1 ? QStringLiteral(" SET NOT NULL") : QStringLiteral(" DROP NOT NULL")));
    }
    summary();
}

void TSchemaUpdate::dropStructureTables()
{
    beginStep(QStringLiteral("Удалям таблицы со структурой"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select DISTINCT(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME Starting 'UPD_'")))
        session_.ExecSql(QStringLiteral("DROP TABLE ") + Quoted(row.Text(QStringLiteral("RDB$RELATION_NAME"))));
    session_.WriteReport(QStringLiteral("  OK"));
}

void TSchemaUpdate::writeVersion()
{
    if (session_.QueryCount(QStringLiteral("Select Count(*) from CONST where ID=0")) != 0)
        session_.ExecSql(QStringLiteral("Update CONST set VAL=? where ID=0"), 0, {session_.ReferenceVersion});
    else
        session_.ExecSql(QStringLiteral("Insert into CONST (ID, TEXT, VAL, OUT) values (0, ?, ?, 1)"), 0,
                         {QStringLiteral("Версия структуры базы"), session_.ReferenceVersion});
}

}
