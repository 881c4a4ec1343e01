// Primary, unique and foreign keys built from the reference; rows that would violate a key are
// deleted first and recorded in UpdateRep.log.
#include "deploy/schemasync/SchemaUpdate.h"

#include "deploy/schemasync/SchemaSession.h"

namespace schemasync {

namespace {

QStringList quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << Quoted(name);
    return quoted;
}

QStringList indexColumns(TSchemaSession& session, const QString& index)
{
    QStringList columns;
    for (const TRow& row : session.Rows(QStringLiteral("Select RDB$FIELD_NAME from UPD_INDEX_SEGMENTS where RDB$INDEX_NAME=? Order By RDB$FIELD_POSITION"),
                                       {index}))
        columns << row.Text(QStringLiteral("RDB$FIELD_NAME"));
    return columns;
}

// A rule of the reference as the key clause takes it; anything unknown is no action.
QString ruleText(const QString& rule)
{
    static const QStringList known{QStringLiteral("CASCADE"), QStringLiteral("SET NULL"), QStringLiteral("SET DEFAULT"), QStringLiteral("NO ACTION")};
    const QString upper = rule.trimmed().toUpper();
    return known.contains(upper) ? upper : QStringLiteral("NO ACTION");
}

const QString ConstraintByName = QStringLiteral("Select Count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME=?");

// A table without rows has nothing that could break a key: its checks are skipped.
bool hasRows(TSchemaSession& session, const QString& table)
{
    return session.QueryCount(QStringLiteral("Select Count(*) from (Select First 1 1 X from ") + Quoted(table) + QLatin1Char(')')) != 0;
}

bool notNull(TSchemaSession& session, const QString& table, const QString& column)
{
    return session.QueryCount(QStringLiteral("Select GNV(a.RDB$NULL_FLAG)+GNV(f.RDB$NULL_FLAG) from RDB$RELATION_FIELDS a join RDB$FIELDS f on "
                                             "f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE where a.RDB$RELATION_NAME=? and a.RDB$FIELD_NAME=?"),
                              {table, column}) != 0;
}

}

void TSchemaUpdate::deleteRows(const QString& table, const QString& condition, int count, const QString& message)
{
    const QString selection = QStringLiteral(" from ") + Quoted(table) + QStringLiteral(" a where ") + condition;
    const int total = session_.QueryCount(QStringLiteral("Select Count(*) From ") + Quoted(table));
    session_.WriteReport(message + QStringLiteral("Будет удалено записей - ") + QString::number(count) + QStringLiteral(" из ") + QString::number(total));
    session_.WriteLog(header_);
    session_.WriteLog(QStringLiteral("   Удалено ") + QString::number(count) + QStringLiteral(" из ") + QString::number(total)
                      + QStringLiteral(" записей из таблицы ") + table);
    if (count > 50 && !session_.Options.AllDeletedRows) {
        session_.WriteReport(QStringLiteral("Число удаленных записей больше 50, поэтому в отчет они записаны не будут."));
    } else {
        session_.WriteReport(QStringLiteral("Удаленные записи:"));
        for (const TRow& row : session_.Rows(QStringLiteral("Select a.*") + selection)) {
            QString line;
            for (const QString& name : row.Names)
                line += QStringLiteral("\t\t") + name + QStringLiteral(" = ")
                    + (row.IsNull(name) ? QStringLiteral("null") : row.Values.value(name).toString());
            session_.WriteReport(line);
        }
    }
    session_.DeletedRows += count;
    session_.ExecSql(QStringLiteral("Delete") + selection);
    // The key's check of the rows left must not see the deleted ones.
    session_.Reconnect();
}

bool TSchemaUpdate::prepareKeyColumns(const QString& table, const QStringList& columns)
{
    const bool rows = hasRows(session_, table);
    for (const QString& column : columns) {
        const QString condition = Quoted(column) + QStringLiteral(" is null");
        const int nulls = rows ? session_.QueryCount(QStringLiteral("Select Count(*) From ") + Quoted(table) + QStringLiteral(" where ") + condition) : 0;
        if (nulls > 0)
            deleteRows(table, QStringLiteral("a.") + condition, nulls,
                       QStringLiteral("В таблице ") + table + QStringLiteral(" есть строки с пустым ключевым полем ") + column + QLatin1Char('\r'));
        if (!notNull(session_, table, column))
            session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral(" ALTER ") + Quoted(column) + QStringLiteral(" SET NOT NULL"));
    }
    return !columns.isEmpty();
}

void TSchemaUpdate::deleteDuplicates(const QString& table, const QStringList& columns, const QString& temporaryIndex)
{
    if (!hasRows(session_, table))
        return;
    session_.ExecSql(QStringLiteral("CREATE INDEX ") + Quoted(temporaryIndex) + QStringLiteral(" ON ") + Quoted(table) + QStringLiteral(" (")
                     + quotedList(columns).join(QLatin1Char(',')) + QLatin1Char(')'));
    QStringList pairs;
    for (const QString& column : columns)
        pairs << QStringLiteral("a.") + Quoted(column) + QStringLiteral("=b.") + Quoted(column);
    const QString condition = QStringLiteral("(Select Count(*) from ") + Quoted(table) + QStringLiteral(" b where ") + pairs.join(QStringLiteral(" and ")) + QStringLiteral(")>1");
    const int duplicates = session_.QueryCount(QStringLiteral("Select Count(*) from ") + Quoted(table) + QStringLiteral(" a where ") + condition);
    if (duplicates > 1)
        deleteRows(table, condition, duplicates, QStringLiteral("Данные в таблице ") + table + QStringLiteral(" не соответствуют первичному ключу\r"));
    session_.ExecSql(QStringLiteral("DROP INDEX ") + Quoted(temporaryIndex));
}

void TSchemaUpdate::createPrimaryKeys()
{
    beginStep(QStringLiteral("а.Создание первичных ключей"), false);
    session_.Action(QStringLiteral("Проверка первичных ключей"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$RELATION_NAME, RDB$INDEX_NAME from UPD_RELATION_CONSTRAINTS "
                                                        "where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY')"))) {
        const QString table = row.Text(QStringLiteral("RDB$RELATION_NAME"));
        const QString name = (QStringLiteral("PK_") + table).left(31);
        if (session_.QueryCount(ConstraintByName, {name}) != 0)
            continue;
        const QStringList columns = indexColumns(session_, row.Text(QStringLiteral("RDB$INDEX_NAME")));
        if (!prepareKeyColumns(table, columns))
            continue;
        deleteDuplicates(table, columns, QStringLiteral("PKI_") + table.left(25));
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral("\r   ADD CONSTRAINT ") + Quoted(name)
                         + QStringLiteral("\r   PRIMARY KEY(") + quotedList(columns).join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::createUniqueKeys()
{
    beginStep(QStringLiteral("б.Создание уникальных ключей"), false);
    session_.Action(QStringLiteral("Проверка уникальных ключей"));
    for (const TRow& row : session_.Rows(QStringLiteral("Select RDB$CONSTRAINT_NAME, RDB$RELATION_NAME, RDB$INDEX_NAME from UPD_RELATION_CONSTRAINTS "
                                                        "where RDB$CONSTRAINT_TYPE in ('UNIQUE')"))) {
        const QString table = row.Text(QStringLiteral("RDB$RELATION_NAME"));
        const QString name = row.Text(QStringLiteral("RDB$CONSTRAINT_NAME"));
        if (session_.QueryCount(ConstraintByName, {name}) != 0)
            continue;
        const QStringList columns = indexColumns(session_, row.Text(QStringLiteral("RDB$INDEX_NAME")));
        if (!prepareKeyColumns(table, columns))
            continue;
        deleteDuplicates(table, columns, QStringLiteral("PKI_") + table.left(25));
        session_.ExecSql(QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral("\r   ADD CONSTRAINT ") + Quoted(name)
                         + QStringLiteral("\r   UNIQUE(") + quotedList(columns).join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    summary();
    session_.Reconnect();
}

void TSchemaUpdate::createForeignKeys()
{
    beginStep(QStringLiteral("в.Создание вторичных ключей"));
    session_.Action(QStringLiteral("Проверка вторичных ключей"));
    const auto keys = session_.Rows(QStringLiteral("Select RDB$CONSTRAINT_NAME, RDB$RELATION_NAME, RDB$INDEX_NAME from UPD_RELATION_CONSTRAINTS "
                                                   "where RDB$CONSTRAINT_TYPE in ('FOREIGN KEY')"));
    for (const TRow& key : keys) {
        const QString table = key.Text(QStringLiteral("RDB$RELATION_NAME"));
        const QString name = freeName(QStringLiteral("FK_") + table, ConstraintByName);
        const auto referenced = session_.Rows(
            QStringLiteral("Select a.RDB$CONST_NAME_UQ REFNAME,b.RDB$RELATION_NAME TName,b.RDB$INDEX_NAME IName, a.RDB$UPDATE_RULE URULE,"
                           "a.RDB$DELETE_RULE DRULE  from UPD_REF_CONSTRAINTS a Left Join UPD_RELATION_CONSTRAINTS b  on "
                           "b.RDB$CONSTRAINT_NAME=a.RDB$CONST_NAME_UQ where a.RDB$CONSTRAINT_NAME=?"),
            {key.Text(QStringLiteral("RDB$CONSTRAINT_NAME"))});
        const QString refTable = referenced.empty() ? QString() : referenced.front().Text(QStringLiteral("TNAME"));
        const QStringList columns = indexColumns(session_, key.Text(QStringLiteral("RDB$INDEX_NAME")));
        const QStringList refColumns = referenced.empty() ? QStringList() : indexColumns(session_, referenced.front().Text(QStringLiteral("INAME")));
        if (columns.isEmpty() || columns.size() != refColumns.size()) {
            session_.WriteReport(QStringLiteral("Ошибка описания вторичного ключа для таблицы ") + table + QStringLiteral(" на таблицу ") + refTable);
            continue;
        }
        const TRow& rules = referenced.front();
        const QString statement = QStringLiteral("ALTER TABLE ") + Quoted(table) + QStringLiteral("\r   ADD CONSTRAINT ") + Quoted(name)
            + QStringLiteral("\r   FOREIGN KEY(") + quotedList(columns).join(QLatin1Char(',')) + QStringLiteral(")\r   REFERENCES ")
            + Quoted(refTable) + QLatin1Char('(') + quotedList(refColumns).join(QLatin1Char(',')) + QStringLiteral(")\r")
            + QStringLiteral("    ON UPDATE ") + ruleText(rules.Text(QStringLiteral("URULE")))
            + QStringLiteral("    ON DELETE ") + ruleText(rules.Text(QStringLiteral("DRULE")));
        if (!hasRows(session_, table)) {
            session_.ExecSql(statement);
            continue;
        }
        const QString temporaryIndex = Quoted(QStringLiteral("FKI_") + table.left(25));
        session_.ExecSql(QStringLiteral("CREATE INDEX ") + temporaryIndex + QStringLiteral(" ON ") + Quoted(table) + QStringLiteral(" (")
                         + quotedList(columns).join(QLatin1Char(',')) + QLatin1Char(')'));
        QStringList pairs;
        for (int i = 0; i < columns.size(); ++i)
            pairs << QStringLiteral("a.") + Quoted(columns.at(i)) + QStringLiteral("=b.") + Quoted(refColumns.at(i));
        const QString condition = QStringLiteral("not exists(Select * from ") + Quoted(refTable) + QStringLiteral(" b \rwhere ")
            + pairs.join(QStringLiteral(" and ")) + QLatin1Char(')');
        const int orphans = session_.QueryCount(QStringLiteral("Select Count(*) from ") + Quoted(table) + QStringLiteral(" a \r   where ") + condition);
        if (orphans > 0)
            deleteRows(table, condition, orphans,
                       QStringLiteral("Данные в таблице ") + table + QStringLiteral(" не соответствуют данным таблицы ") + refTable + QLatin1Char('\r'));
        session_.ExecSql(QStringLiteral("DROP INDEX ") + temporaryIndex);
        session_.ExecSql(statement);
    }
    summary();
    session_.Reconnect();
}

}
