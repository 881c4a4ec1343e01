// Build step: a database made from the schema scripts of a db folder, for the structure file the
// build writes from it. Arguments: the database file, the db folder.

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "MakeSchemaDatabase <database file> <db folder>\n");
        return 2;
    }
    QFile::remove(arguments.at(1));
    try {
        TIBDatabase database;
        database.DatabaseName = arguments.at(1);
        database.UserName = QStringLiteral("SYSDBA");
        database.ForcedWrites = false;   // thrown away once the structure file is written
        CreateDatabaseWithSchema(database, arguments.at(2));
        database.Close();
    } catch (const EIBError& error) {
        std::fprintf(stderr, "%s\n", error.Message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
