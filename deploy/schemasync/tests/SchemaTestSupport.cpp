#include "SchemaTestSupport.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/SqlScript.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QFile>

namespace schemasync::testing {

QString CreateScriptDatabase(const QTemporaryDir& folder, const QString& file, const QString& script)
{
    const QString path = folder.filePath(file);
    TIBDatabase database;
    database.DatabaseName = path;
    database.UserName = QStringLiteral("SYSDBA");
    database.LcCtype = QStringLiteral("WIN1251");
    database.ForcedWrites = false;
    database.CreateDatabase();
    TSqlScript(database).ExecuteFile(SourcePath(QStringLiteral("db/schema/001-functions.sql")));
    TSqlScript(database).Execute(script);
    database.Close();
    return path;
}

void OpenSession(TSchemaSession& session, const QString& database, const QString& logFolder)
{
    session.Database.DatabaseName = database;
    session.Database.UserName = QStringLiteral("SYSDBA");
    session.LogFolder = logFolder;
    session.CreateLogs();
}

QStringList Catalogue(TSchemaSession& session)
{
    const QStringList queries{
        QStringLiteral("select 'column', a.RDB$RELATION_NAME, a.RDB$FIELD_NAME, a.RDB$FIELD_POSITION, GNV(a.RDB$NULL_FLAG), a.RDB$DEFAULT_SOURCE, "
                       "iif(a.RDB$FIELD_SOURCE starting 'RDB$', '', a.RDB$FIELD_SOURCE), f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, "
                       "GNV(f.RDB$NULL_FLAG), f.RDB$COMPUTED_SOURCE, f.RDB$DEFAULT_SOURCE from RDB$RELATION_FIELDS a join RDB$FIELDS f on "
                       "f.RDB$FIELD_NAME=a.RDB$FIELD_SOURCE where GNV(a.RDB$SYSTEM_FLAG)=0"),
        QStringLiteral("select 'domain', RDB$FIELD_NAME, RDB$FIELD_TYPE, RDB$FIELD_LENGTH, GNV(RDB$NULL_FLAG) from RDB$FIELDS where "
                       "not RDB$FIELD_NAME starting 'RDB$' and GNV(RDB$SYSTEM_FLAG)=0 and not TRIM(RDB$FIELD_NAME) like '%\\_o' escape '\\'"),
        QStringLiteral("select 'key', RDB$CONSTRAINT_NAME, RDB$CONSTRAINT_TYPE, RDB$RELATION_NAME from RDB$RELATION_CONSTRAINTS where "
                       "RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE')"),
        QStringLiteral("select 'index', i.RDB$RELATION_NAME, s.RDB$FIELD_NAME, s.RDB$FIELD_POSITION from RDB$INDICES i join RDB$INDEX_SEGMENTS s on "
                       "s.RDB$INDEX_NAME=i.RDB$INDEX_NAME where GNV(i.RDB$SYSTEM_FLAG)=0"),
        QStringLiteral("select 'procedure', RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE from RDB$PROCEDURES where GNV(RDB$SYSTEM_FLAG)=0"),
        QStringLiteral("select 'parameter', RDB$PROCEDURE_NAME, RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER from "
                       "RDB$PROCEDURE_PARAMETERS where GNV(RDB$SYSTEM_FLAG)=0"),
        QStringLiteral("select 'trigger', RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, GNV(RDB$TRIGGER_INACTIVE), "
                       "RDB$TRIGGER_SOURCE from RDB$TRIGGERS where GNV(RDB$SYSTEM_FLAG)=0"),
        QStringLiteral("select 'exception', RDB$EXCEPTION_NAME, RDB$MESSAGE from RDB$EXCEPTIONS"),
        QStringLiteral("select 'view', RDB$RELATION_NAME from RDB$RELATIONS where RDB$VIEW_BLR is not null and GNV(RDB$SYSTEM_FLAG)=0"),
    };
    QStringList lines;
    for (const QString& query : queries)
        for (const TRow& row : session.Rows(query)) {
            QStringList values;
            for (const QVariant& value : row.List)
                values << (value.isValid() ? value.toString().trimmed() : QStringLiteral("<null>"));
            lines << values.join(QLatin1Char('|'));
        }
    lines.sort();
    return lines;
}

QString ReadLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? FromWin1251(file.readAll()) : QString();
}

}
