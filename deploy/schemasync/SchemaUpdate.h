#pragma once
// The update of the database's structure to the reference loaded into the UPD tables: first what
// depends on the tables is taken down (procedure bodies, triggers, keys, indices, views, computed
// columns), then domains and columns are aligned, then the rest is rebuilt from the reference. Each
// step writes its header and summary to UpdateRep.log; refused statements are remarks and the update
// goes on; a query that cannot run ends it as a critical error.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace schemasync {

class TSchemaSession;
struct TDomainAttributes;

class TSchemaUpdate
{
public:
    explicit TSchemaUpdate(TSchemaSession& session) : session_(session) {}

    void Run();

private:
    // Frame
    void beginStep(const QString& name, bool advance = true);
    void summary();
    int stepCount() const;

    // Teardown, domains, columns, procedure signatures, exceptions
    void removeProcedureBodies();
    void removeTriggers();
    void removeKeys();
    void removeComputedColumns();
    void alignDomains();
    void alignColumns();
    void alignProcedureSignatures();
    void alignExceptions();

    // Keys
    void createPrimaryKeys();
    void createUniqueKeys();
    void createForeignKeys();
    bool prepareKeyColumns(const QString& table, const QStringList& columns);
    void deleteDuplicates(const QString& table, const QStringList& columns, const QString& temporaryIndex);
    void deleteRows(const QString& table, const QString& condition, int count, const QString& message);

    // Rebuild
    void restoreComputedColumns();
    void sortFields();
    void restoreProcedures();
    void createTriggers();
    void createIndices();
    void checkNulls();
    void dropStructureTables();
    void writeVersion();

    // Columns
    void addColumn(const QString& table, const QString& column, const QString& domain);
    void changeColumn(const QString& table, const QString& column, const QString& domain);
    bool alterColumnType(const QString& table, const QString& column, const QString& typeText, const QString& domain);
    void reduceColumn(const QString& table, const QString& column, const QString& typeText, const QString& domain);
    void applyDefault(const QString& table, const QString& column, const QString& domain);
    void fillNulls(const QString& table, const QString& column, const QString& value);
    QString referenceDefault(const QString& table, const QString& column, const QString& domain);

    // Shared texts
    QString parameterList(const QString& procedure, bool reference);
    static QString emptyBody(bool withOutputs);
    QString freeName(const QString& base, const QString& catalogQuery);

    TSchemaSession& session_;
    int step_ = 1;
    int progress_ = 0;
    QString header_;   // the current step's header, for Update.log when rows are deleted
};

// The value that fills nulls of a column of the type: numbers 0, texts '', dates and times
// 30.12.1899; empty for a type without one (blobs).
QString NullFillValue(int fieldType);
// The declaration without its " NOT NULL".
QString WithoutNotNull(QString typeText);
// A default's value: the source without its leading "DEFAULT".
QString DefaultValue(const QString& defaultSource);
// A name cut to the engine's 31 characters, or numbered on when taken: base, base1, base12, ...
QString NumberedName(const QString& base, const std::function<bool(const QString&)>& taken);

}
