#pragma once
// The structure file written from a reference database (the unload) and read into the UPD tables
// of the database being updated (the load).

#include <QString>
#include <QStringList>

namespace schemasync {

class TSchemaSession;

struct TStructureSource
{
    QString Section;       // the system table's name with "RDB$" replaced by "UPD_"
    QStringList Columns;
    QString Condition;     // what limits the system table's rows; empty for all
};

// The twelve sections in the order the file carries them.
const std::vector<TStructureSource>& StructureSources();

// Writes the structure file of the session's database; false when an error stopped it (the file
// then stays incomplete).
bool UnloadStructure(TSchemaSession& session, const QString& fileName);

// Loads the structure file into the UPD tables and keeps the procedures' sources and the version
// in the session. A missing file sets the run's failure flag.
void LoadReference(TSchemaSession& session, const QString& fileName);

}
