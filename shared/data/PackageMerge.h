#pragma once
// The import side of table packages: each packet of a package's index (TableList.inf) is merged
// into the database table of its name by the table's update rule, in one transaction that commits
// at the end of the run and rolls back when a table fails. The importers differ in the modes they
// know, given as a parameter.

#include "shared/archive/TableList.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBSQL.h"

#include <functional>

class TDataPacket;

// What the merge does with the rows of a packet.
enum class TMergeMode
{
    Insert,    // every row is inserted
    Update,    // the row with the same key values (without regard to case) is updated, else inserted
    Replace,   // the rows with the keys of the packet's first row (all, without keys) go first
    ReplaceStarting,   // as Replace, a key named REG matching every value that starts with the packet's
};

// The modes of the data import of the air module: 1 and 3 update, 2 replaces, others insert.
TMergeMode DataImportMode(int mode);
// The modes of the classifier import of the air module: as the data import, and 4 replaces with REG
// matched by its beginning.
TMergeMode ClassifierImportMode(int mode);
// The modes of the method data import: 1 updates, 2 replaces, every other mode inserts.
TMergeMode MethodImportMode(int mode);

// The answer to an error of a field or row: go on (the field takes "0", the row is dropped), go on
// without asking again in this run, or end the run.
enum class TMergeAnswer { Skip, SkipAll, Abort };

class TPackageMerge
{
public:
    TPackageMerge(TIBDatabase* database, TIBTransaction* transaction);

    std::function<TMergeMode(int mode)> ModeOf = MethodImportMode;
    // A value that the packet's row lacks empties the field; otherwise the field is left alone.
    bool ClearAbsentValues = false;
    // Asked about an error of a field or a row; without an answer the run ends.
    std::function<TMergeAnswer(const QString& message)> OnError;
    std::function<void(const QString& tableName)> OnTable;
    std::function<void(int tablesDone)> OnProgress;
    // Not empty: every KODP of the packets (values, keys of the replaced and located rows) is this
    // enterprise's code.
    QString FixedEnterprise;
    // Not empty: every REG value written is this region's code.
    QString FixedRegion;
    // The package index's value of a name: a key "@NAME" of a rule compares its column NAME with it,
    // and a key the packet's first row lacks takes it. None: such keys compare with empty text.
    std::function<QString(const QString& name)> IndexValue;
    // Updating rows are matched by the table's primary key (index PK_<TABLE>), not by the rule's keys,
    // which then only select the rows a replacing mode deletes; a table without one gets inserts.
    bool MatchPrimaryKey = false;
    // Told of a key of the rule that is no column of the table; the table is then written with plain
    // inserts. None: the table fails.
    std::function<void(const QString& column, const QString& table)> OnMissingKey;

    // Merges the tables in index order, from the packets in Folder. A failed table rolls the run
    // back (retaining) and raises its error as "Таблица <file> \n<message>", with ", строка <n>"
    // after the file when a row failed; the end commits retaining.
    void Run(const std::vector<TPackageTable>& tables, const QString& folder);
    // One packet into its table (the file name without extension, upper-cased); a table the
    // database lacks is skipped. A key of the rule that is no column of the table fails it.
    void ImportTable(const QString& folder, const TPackageTable& table);

    TkvIBDataSet Work;   // the table being merged, its statements generated from its name

private:
    // A key of a rule: its column, and whether its value is the index value of that name ("@NAME").
    struct TRuleKey
    {
        QString Column;
        bool FromIndex = false;
    };

    bool tableExists(const QString& name);
    QStringList primaryKey(const QString& table);
    QString keyValue(const TDataPacket& packet, const TRuleKey& key) const;
    void deleteKeyRows(const QString& table, const std::vector<TRuleKey>& keys, const TDataPacket& packet, bool regionStarting);
    // A rule whose key is a condition in parentheses: the rows it selects, its literals bound and its
    // ":NAME" placeholders taken as keys are.
    void deleteConditionRows(const QString& table, const QString& condition, const TDataPacket& packet);
    bool isEnterpriseField(const QString& field) const;
    QString packetValue(const TDataPacket& packet, const QString& field) const;
    void mergeRow(const TDataPacket& packet, TMergeMode mode, const QStringList& keys, const std::vector<TField*>& fields);
    // Whether the run goes on after the error.
    bool goOn(const QString& message);

    TIBTransaction* transaction_;
    TIBSQL sql_;
    bool quiet_ = false;
    int row_ = 0;   // the packet's row being merged, counted from 1
};

// The index of a zip package: its TableList.inf entry alone, read through a private temporary copy.
// Raises when the archive cannot be read or lacks the entry.
TTableList ReadZipIndex(const QString& zipFile);
// Every entry of the zip archive into Folder; an entry whose name would lead out of it is refused
// (raised) before anything is written.
void ExtractZipPackage(const QString& zipFile, const QString& folder);
