#include "deploy/schemasync/StructureTransfer.h"

#include "deploy/schemasync/SchemaCatalog.h"
#include "deploy/schemasync/SchemaSession.h"
#include "deploy/schemasync/StructureFile.h"

#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"

#include <QDate>
#include <QFile>

namespace schemasync {

namespace {

const QString NotSystem = QStringLiteral("GNV(RDB$SYSTEM_FLAG)<>1");

QString systemTableOf(const QString& section)
{
    return QStringLiteral("RDB$") + section.mid(4);
}

// Writes one section: name, columns, rows; the row bar follows the rows.
void writeSection(TSchemaSession& session, const TStructureSource& source, TStructureWriter& writer)
{
    const QString table = systemTableOf(source.Section);
    session.Action(table.mid(4));
    writer.Text(source.Section);
    writer.Number(source.Columns.size());
    for (const QString& column : source.Columns)
        writer.Text(column);
    QString query = QStringLiteral("Select ") + source.Columns.join(QLatin1Char(',')) + QStringLiteral(" from ") + table;
    if (!source.Condition.isEmpty())
        query += QStringLiteral(" where ") + source.Condition;
    const auto rows = session.Rows(query);
    writer.Number(static_cast<qsizetype>(rows.size()));
    int done = 0;
    for (const TRow& row : rows) {
        for (const QString& column : source.Columns)
            writer.Text(row.Text(column));
        session.RowProgress(++done, static_cast<int>(rows.size()));
    }
}

// Creates the UPD table of a section with the types of the system table's columns, and an index on
// each short column; or empties the table left by an earlier run.
void prepareTable(TSchemaSession& session, const TStructureSection& section)
{
    const QString table = Quoted(section.Name);
    if (TableExists(session, section.Name)) {
        session.ExecSql(QStringLiteral("delete from ") + table);
        return;
    }
    const QString systemTable = systemTableOf(section.Name);
    QStringList columns;
    for (const QString& column : section.Columns)
        columns << QStringLiteral("\r") + ColumnTypeText(session, systemTable, column);
    session.ExecSql(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(',')) + QStringLiteral(")"));
    for (int i = 0; i < section.Columns.size(); ++i) {
        const QString domain = session.QueryValue(
            QStringLiteral("Select RDB$FIELD_SOURCE from RDB$RELATION_FIELDS where RDB$RELATION_NAME=? and RDB$FIELD_NAME=?"),
            {systemTable, section.Columns.at(i)}).trimmed();
        const auto attributes = ReadDomain(session, false, domain);
        if (!attributes || attributes->FieldType == 261 || attributes->FieldLength >= 100)
            continue;
        session.ExecSql(QStringLiteral("CREATE INDEX ") + Quoted(section.Name + QStringLiteral("_IDX") + QString::number(i + 1))
                        + QStringLiteral(" ON ") + table + QStringLiteral(" (") + Quoted(section.Columns.at(i)) + QStringLiteral(")"));
    }
}

void loadSection(TSchemaSession& session, const TStructureSection& section)
{
    session.Action(QStringLiteral("Загрузка таблицы ") + section.Name);
    if (section.Name == QLatin1String("UPD_RELATION_FIELDS"))
        session.HasFieldPositions = section.Columns.size() > 5;
    prepareTable(session, section);
    QStringList columns;
    QStringList marks;
    for (const QString& column : section.Columns) {
        columns << Quoted(column);
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("Insert Into ") + Quoted(section.Name) + QLatin1Char('(') + columns.join(QLatin1Char(','))
        + QStringLiteral(") VALUES(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    const bool procedures = section.Name == QLatin1String("UPD_PROCEDURES");
    int done = 0;
    session.CommitEachStatement = false;
    for (const QStringList& row : section.Rows) {
        QVariantList values;
        for (int i = 0; i < row.size(); ++i)
            values << (row.at(i).isEmpty() || (procedures && i == 3) ? QVariant() : QVariant(row.at(i)));
        if (procedures && !row.isEmpty())
            session.ProcedureSources.insert(row.at(0), row.value(3));
        session.ExecSql(insert, 0, values);
        session.RowProgress(++done, static_cast<int>(section.Rows.size()));
    }
    session.CommitRows();
    session.CommitEachStatement = true;
}

}

const std::vector<TStructureSource>& StructureSources()
{
    static const std::vector<TStructureSource> sources{
        {QStringLiteral("UPD_CHECK_CONSTRAINTS"), {QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("RDB$TRIGGER_NAME")}, {}},
        {QStringLiteral("UPD_DEPENDENCIES"),
         {QStringLiteral("RDB$DEPENDENT_NAME"), QStringLiteral("RDB$DEPENDED_ON_NAME"), QStringLiteral("RDB$FIELD_NAME"),
          QStringLiteral("RDB$DEPENDENT_TYPE"), QStringLiteral("RDB$DEPENDED_ON_TYPE")},
         {}},
        {QStringLiteral("UPD_FIELDS"),
         {QStringLiteral("RDB$FIELD_NAME"), QStringLiteral("RDB$FIELD_TYPE"), QStringLiteral("RDB$FIELD_LENGTH"),
          QStringLiteral("RDB$FIELD_SCALE"), QStringLiteral("RDB$NULL_FLAG"), QStringLiteral("RDB$CHARACTER_SET_ID"),
          QStringLiteral("RDB$DEFAULT_SOURCE"), QStringLiteral("RDB$COMPUTED_SOURCE"), QStringLiteral("RDB$CHARACTER_LENGTH"),
          QStringLiteral("RDB$FIELD_PRECISION"), QStringLiteral("RDB$FIELD_SUB_TYPE"), QStringLiteral("RDB$SEGMENT_LENGTH")},
         NotSystem},
        {QStringLiteral("UPD_INDEX_SEGMENTS"),
         {QStringLiteral("RDB$INDEX_NAME"), QStringLiteral("RDB$FIELD_NAME"), QStringLiteral("RDB$FIELD_POSITION")}, {}},
        {QStringLiteral("UPD_INDICES"),
         {QStringLiteral("RDB$INDEX_NAME"), QStringLiteral("RDB$RELATION_NAME"), QStringLiteral("RDB$INDEX_ID"),
          QStringLiteral("RDB$UNIQUE_FLAG"), QStringLiteral("RDB$INDEX_TYPE"), QStringLiteral("RDB$FOREIGN_KEY")},
         NotSystem},
        {QStringLiteral("UPD_PROCEDURES"),
         {QStringLiteral("RDB$PROCEDURE_NAME"), QStringLiteral("RDB$PROCEDURE_INPUTS"), QStringLiteral("RDB$PROCEDURE_OUTPUTS"),
          QStringLiteral("RDB$PROCEDURE_SOURCE")},
         NotSystem},
        {QStringLiteral("UPD_PROCEDURE_PARAMETERS"),
         {QStringLiteral("RDB$PARAMETER_NAME"), QStringLiteral("RDB$PROCEDURE_NAME"), QStringLiteral("RDB$PARAMETER_NUMBER"),
          QStringLiteral("RDB$PARAMETER_TYPE"), QStringLiteral("RDB$FIELD_SOURCE")},
         NotSystem},
        {QStringLiteral("UPD_REF_CONSTRAINTS"),
         {QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("RDB$CONST_NAME_UQ"), QStringLiteral("RDB$MATCH_OPTION"),
          QStringLiteral("RDB$UPDATE_RULE"), QStringLiteral("RDB$DELETE_RULE")},
         {}},
        {QStringLiteral("UPD_TRIGGERS"),
         {QStringLiteral("RDB$TRIGGER_NAME"), QStringLiteral("RDB$RELATION_NAME"), QStringLiteral("RDB$TRIGGER_SEQUENCE"),
          QStringLiteral("RDB$TRIGGER_TYPE"), QStringLiteral("RDB$TRIGGER_SOURCE"), QStringLiteral("RDB$TRIGGER_INACTIVE")},
         NotSystem + QStringLiteral(" and not exists(select * from RDB$CHECK_CONSTRAINTS c where c.RDB$TRIGGER_NAME=RDB$TRIGGERS.RDB$TRIGGER_NAME)"
                                    " and not RDB$TRIGGER_NAME starting 'IBE$'")},
        {QStringLiteral("UPD_RELATION_FIELDS"),
         {QStringLiteral("RDB$FIELD_NAME"), QStringLiteral("RDB$RELATION_NAME"), QStringLiteral("RDB$FIELD_SOURCE"),
          QStringLiteral("RDB$DEFAULT_SOURCE"), QStringLiteral("RDB$NULL_FLAG"), QStringLiteral("RDB$FIELD_POSITION")},
         NotSystem},
        {QStringLiteral("UPD_RELATION_CONSTRAINTS"),
         {QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("RDB$CONSTRAINT_TYPE"), QStringLiteral("RDB$RELATION_NAME"),
          QStringLiteral("RDB$INDEX_NAME")},
         {}},
        {QStringLiteral("UPD_EXCEPTIONS"), {QStringLiteral("RDB$EXCEPTION_NAME"), QStringLiteral("RDB$MESSAGE")}, {}},
    };
    return sources;
}

bool UnloadStructure(TSchemaSession& session, const QString& fileName)
{
    try {
        session.Connect();
        session.Action(QStringLiteral("Идет подготовка к выгрузке данных"));
        session.ExecSql(QStringLiteral("execute procedure SYS$SET_CALC_FIELDS"));
        session.ExecSql(QStringLiteral("execute procedure SYS$DEL_CALC_FIELDS"));
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        TStructureWriter header;
        header.Text(QStringLiteral("DBMF1"));
        const QString version = session.QueryValue(QStringLiteral("Select VAL from CONST where ID=0")).trimmed();
        header.Text(version.isEmpty() ? QStringLiteral("???") : version);
        header.Text(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        header.Number(static_cast<qsizetype>(StructureSources().size()));
        file.write(header.Bytes());
        for (const TStructureSource& source : StructureSources()) {
            TStructureWriter section;
            writeSection(session, source, section);
            if (file.write(section.Bytes()) != section.Bytes().size())
                return false;
        }
        file.close();
        session.Disconnect();
        return true;
    } catch (const EIBError&) {
        return false;
    }
}

void LoadReference(TSchemaSession& session, const QString& fileName)
{
    const bool paused = session.LoggingPaused;
    session.LoggingPaused = true;
    session.Connect();
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        session.WriteLog(QStringLiteral("Нет файла со структурой. Обновление невозможно"));
        session.Failed = true;
        session.LoggingPaused = paused;
        return;
    }
    try {
        const TStructureFile structure = ReadStructureFile(file.readAll());
        if (!structure.Tag.isEmpty()) {
            session.ReferenceVersion = structure.Version;
            session.Action(QStringLiteral("Загрузка структуры базы"));
            QString line = QStringLiteral("Загрузка таблиц структуры базы версии ") + structure.Version;
            if (structure.Tag == QLatin1String("DBMF1"))
                line += QStringLiteral(" от ") + structure.Date;
            session.WriteLog(line);
            session.ProcedureSources.clear();
            for (const TStructureSection& section : structure.Sections) {
                if (section.Name.startsWith(QLatin1String("UPD_")))
                    loadSection(session, section);
                else
                    session.WriteReport(QStringLiteral("Неизвестный раздел файла со структурой: ") + section.Name);
            }
        }
    } catch (const EStructureFileError& error) {
        session.WriteLog(QString::fromUtf8(error.what()));
        session.Failed = true;
    }
    session.LoggingPaused = paused;
    session.Disconnect();
}

}
