/*
 * Loads XML packets into database tables, and reads or unpacks the zip archives they may come in.
 * Run starts the transaction and calls ImportTable for each index entry; that method parses the
 * update rule, deletes rows when the mode replaces, and passes the packet's rows to mergeRow one
 * at a time. Work holds the target table, while sql_ serves the lookups and deletions. Two members
 * carry state between the methods: row_ lets Run name the failing row, and quiet_ silences further
 * questions for the rest of the run.
 */
#include "shared/data/PackageMerge.h"

#include "shared/data/DSToXML.h"

#include "platform/data/Field.h"
#include "platform/db/FilterCondition.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

TMergeMode DataImportMode(int mode)
{
    if (mode == 1 || mode == 3)
        return TMergeMode::Update;
    return mode == 2 ? TMergeMode::Replace : TMergeMode::Insert;
}

TMergeMode ClassifierImportMode(int mode)
{
    return mode == 4 ? TMergeMode::ReplaceStarting : DataImportMode(mode);
}

// Mode 3 inserts here, whereas DataImportMode updates for it, so the two cannot stand in for each
// other.
TMergeMode MethodImportMode(int mode)
{
    if (mode == 1)
        return TMergeMode::Update;
    return mode == 2 ? TMergeMode::Replace : TMergeMode::Insert;
}

TPackageMerge::TPackageMerge(TIBDatabase* database, TIBTransaction* transaction)
    : Work(database, transaction), transaction_(transaction), sql_(database, transaction)
{
}

void TPackageMerge::Run(const std::vector<TPackageTable>& tables, const QString& folder)
{
    transaction_->EnsureStarted();
    // A "skip all" answer given in an earlier run must not silence this one.
    quiet_ = false;
    int done = 0;
    for (const TPackageTable& table : tables) {
        try {
            ImportTable(folder, table);
        } catch (Exception& error) {
            Work.Close();
            // Tables merged before the failing one are undone as well, since the commit comes only
            // after the last table.
            transaction_->RollbackRetaining();
            error.Message = QStringLiteral("Таблица ") + table.FileName
                            + (row_ > 0 ? QStringLiteral(", строка %1").arg(row_) : QString()) + QStringLiteral(" \n")
                            + error.Message;
            throw;
        }
        if (OnProgress)
            OnProgress(++done);
    }
    transaction_->CommitRetaining();
}

void TPackageMerge::ImportTable(const QString& folder, const TPackageTable& table)
{
    const QString name = table.TableName();
    // The return comes before OnTable, so a missing table is not announced, yet Run still counts
    // it in OnProgress.
    if (!tableExists(name))
        return;
    if (OnTable)
        OnTable(name);
    Work.Close();
    // Drops the statements of the previous table, so that those for the new name are generated
    // afresh.
    Work.CloseAndClearSql();
    Work.SetTablename(name);
    Work.AutoGen = true;
    Work.OnlyDataField = true;
    Work.Open();

    row_ = 0;
    const TUpdateRule rule = TUpdateRule::Parse(table.UpdateRule);
    TMergeMode mode = ModeOf(rule.Mode);
    // A first key that opens with a parenthesis is taken as the whole condition and any further
    // keys are ignored. No rule keys are collected then, so an updating mode finds nothing to
    // match by and appends, unless MatchPrimaryKey supplies columns.
    const QString condition = !rule.Keys.isEmpty() && rule.Keys.constFirst().startsWith(QLatin1Char('('))
                                  ? rule.Keys.constFirst()
                                  : QString();
    std::vector<TRuleKey> ruleKeys;
    for (const QString& item : condition.isEmpty() ? rule.Keys : QStringList()) {
        // "@KODP" stands for the column KODP compared with the index's value, "KODP" for the same
        // column compared with the packet's.
        const bool fromIndex = item.trimmed().startsWith(QLatin1Char('@'));
        const QString column = fromIndex ? item.trimmed().mid(1) : item.trimmed();
        TField* field = Work.Fields().FindField(column);
        if (!field && OnMissingKey) {
            OnMissingKey(UpperCase(column), name);
            // Falling back to inserts also prevents the deletion below, which with a key missing
            // would take more rows than the rule meant.
            mode = TMergeMode::Insert;
            ruleKeys.clear();
            break;
        }
        if (!field)
            throw Exception(QStringLiteral("Поле ") + column + QStringLiteral(" не найдено в таблице ") + name);
        // The table's own spelling of the column is kept, not the rule's text, because it is later
        // joined into SQL.
        ruleKeys.push_back({field->FieldName, fromIndex});
    }
    QStringList keys;
    if (MatchPrimaryKey)
        keys = primaryKey(name);
    else
        for (const TRuleKey& key : ruleKeys)
            keys << key.Column;

    TDataPacket packet(folder + table.FileName);
    packet.Open();
    // The first row is read ahead because the deletion takes its key values from it. The merge
    // loop then starts from this same row; calling NextRow there first would lose it.
    const bool hasRow = packet.NextRow();
    if (mode == TMergeMode::Replace || mode == TMergeMode::ReplaceStarting) {
        // Work is closed during the deletion and opened again, so that it does not go on holding
        // rows that are gone.
        Work.Close();
        if (condition.isEmpty())
            deleteKeyRows(name, ruleKeys, packet, mode == TMergeMode::ReplaceStarting);
        else
            deleteConditionRows(name, condition, packet);
        Work.Open();
    }
    // Columns of the packet that the table lacks drop out here and are never written.
    std::vector<TField*> fields;
    for (int i = 0; i < packet.FieldCount(); ++i)
        if (TField* field = Work.Fields().FindField(packet.FieldName(i)))
            fields.push_back(field);
    for (bool row = hasRow; row; row = packet.NextRow()) {
        ++row_;
        mergeRow(packet, mode, keys, fields);
    }
    // Back to zero, so that an error at the start of the next table is not reported with a row
    // number of this one.
    row_ = 0;
    packet.Close();
    Work.Close();
}

bool TPackageMerge::tableExists(const QString& name)
{
    sql_.Close();
    // The text is set on every call because sql_ is shared with the key lookup and the deletions.
    sql_.SetSQL(QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
    sql_.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    sql_.ExecQuery();
    const bool exists = !sql_.Eof() && sql_.Fields(0).AsString().trimmed() == name;
    sql_.Close();
    return exists;
}

// Relies on the key's index being named after the table, PK_AIR for AIR. Without such an index the
// list is empty and mergeRow appends every row.
QStringList TPackageMerge::primaryKey(const QString& table)
{
    sql_.Close();
    sql_.SetSQL(QStringLiteral("select S.RDB$FIELD_NAME from RDB$INDEX_SEGMENTS S where S.RDB$INDEX_NAME = :NAME "
                               "order by S.RDB$FIELD_POSITION"));
    sql_.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("PK_") + table);
    QStringList columns;
    for (sql_.ExecQuery(); !sql_.Eof(); sql_.Next())
        columns << sql_.Fields(0).AsString().trimmed();
    sql_.Close();
    return columns;
}

QString TPackageMerge::keyValue(const TDataPacket& packet, const TRuleKey& key) const
{
    // A plain key falls back to the index only when IndexValue is set and the packet has no such
    // column. An "@" key never looks at the packet.
    if (!key.FromIndex && (!IndexValue || packet.FindField(key.Column)))
        return packetValue(packet, key.Column);
    return IndexValue ? IndexValue(key.Column) : QString();
}

// The key values of the packet's first row travel as text parameters; the names are the table's own
// columns (checked against it).
void TPackageMerge::deleteKeyRows(const QString& table, const std::vector<TRuleKey>& keys, const TDataPacket& packet,
                                  bool regionStarting)
{
    QStringList condition;
    // With the keys KODP and REG and regionStarting set, the condition is "KODP=:KODP and REG
    // starting :REG", so a REG of 63 also removes the rows of 6301. An empty key list leaves out
    // the where clause and empties the table.
    for (const TRuleKey& key : keys)
        condition << key.Column
                         + (regionStarting && key.Column.compare(QLatin1String("REG"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral(" starting :")
                                : QStringLiteral("=:"))
                         + key.Column;
    sql_.Close();
    sql_.SetSQL(QStringLiteral("delete from ") + table
                + (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition.join(QStringLiteral(" and "))));
    for (const TRuleKey& key : keys)
        sql_.ParamByName(key.Column).SetAsString(keyValue(packet, key));
    sql_.ExecQuery();
    sql_.Close();
}

void TPackageMerge::deleteConditionRows(const QString& table, const QString& condition, const TDataPacket& packet)
{
    TFilterNames names = TableFilterNames(*Work.Database(), table);
    static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
    // The names are collected before parsing, since the parser is given them as the placeholders
    // to accept; ":kodp" is listed as KODP.
    for (auto match = placeholder.globalMatch(condition); match.hasNext();)
        names.Placeholders << UpperCase(match.next().captured(1));
    const TFilterCondition filter = ParseFilterCondition(condition, names);
    sql_.Close();
    sql_.SetSQL(QStringLiteral("delete from ") + table
                + (filter.IsEmpty() ? QString() : QStringLiteral(" where ") + filter.Sql));
    filter.Bind(sql_);
    for (const QString& name : std::as_const(names.Placeholders))
        if (TIBSQLParam* param = sql_.FindParam(name))
            param->SetAsString(keyValue(packet, {name, false}));
    sql_.ExecQuery();
    sql_.Close();
}

void TPackageMerge::mergeRow(const TDataPacket& packet, TMergeMode mode, const QStringList& keys,
                             const std::vector<TField*>& fields)
{
    bool found = false;
    if (mode == TMergeMode::Update && !keys.isEmpty()) {
        QVariantList values;
        for (const QString& key : keys)
            values << packetValue(packet, key);
        // One key passes its bare value, several pass a list in the order of the joined names.
        found = Work.Locate(keys.join(QLatin1Char(';')), keys.size() == 1 ? values.constFirst() : QVariant(values),
                            loCaseInsensitive);
    }
    if (found)
        Work.Edit();
    else
        Work.Append();
    for (TField* field : fields) {
        const bool region = !FixedRegion.isEmpty() && field->FieldName.compare(QLatin1String("REG"), Qt::CaseInsensitive) == 0;
        const bool enterprise = isEnterpriseField(field->FieldName);
        // A null in the packet normally leaves the field as it is, which on an update keeps the
        // old value. A fixed enterprise or region is written even then, provided the packet has
        // the column.
        if (!enterprise && !region && !ClearAbsentValues && packet.IsFieldNull(field->FieldName))
            continue;
        try {
            field->SetAsString(region ? FixedRegion : packetValue(packet, field->FieldName));
        } catch (const Exception& error) {
            if (!goOn(error.Message)) {
                // The half-filled row is dropped before the error goes up to Run.
                Work.Cancel();
                throw;
            }
            // A failure of this second assignment is not asked about; it leaves the method and
            // ends the run.
            field->SetAsString(QStringLiteral("0"));
        }
    }
    try {
        Work.Post();
    } catch (const Exception& error) {
        const bool on = goOn(error.Message);   // asked while the refused row is still there to be seen
        Work.Cancel();
        if (!on)
            throw;
    }
}

bool TPackageMerge::isEnterpriseField(const QString& field) const
{
    return !FixedEnterprise.isEmpty() && field.compare(QLatin1String("KODP"), Qt::CaseInsensitive) == 0;
}

// Both the search for a row and the writing go through here, so a fixed enterprise is looked for
// under the same code it is stored with.
QString TPackageMerge::packetValue(const TDataPacket& packet, const QString& field) const
{
    return isEnterpriseField(field) ? FixedEnterprise : packet.GetFieldValue(field);
}

bool TPackageMerge::goOn(const QString& message)
{
    if (quiet_)
        return true;
    // With no handler the answer is Abort, so the first error ends the run.
    const TMergeAnswer answer = OnError ? OnError(message) : TMergeAnswer::Abort;
    if (answer == TMergeAnswer::SkipAll)
        quiet_ = true;
    return answer != TMergeAnswer::Abort;
}

TTableList ReadZipIndex(const QString& zipFile)
{
    TZipArchive archive;
    archive.Open(zipFile, TZipArchive::OpenMode::Read);
    const std::optional<QByteArray> entry = archive.ReadEntry(TableListFileName);
    if (!entry)
        throw Exception(QStringLiteral("В архиве нет файла ") + TableListFileName);
    // The index is loaded by path, hence the copy on disk; its folder is removed when the function
    // returns.
    QTemporaryDir copy;
    const QString path = copy.filePath(TableListFileName);
    QFile file(path);
    if (!copy.isValid() || !file.open(QIODevice::WriteOnly) || file.write(*entry) != entry->size())
        throw Exception(QStringLiteral("Не удается создать файл ") + path);
    // Closing flushes the buffered bytes, without which the load could see a shorter file.
    file.close();
    TTableList index;
    if (!index.LoadFromFile(path))
        throw Exception(QStringLiteral("Не удается прочитать файл ") + path);
    return index;
}

void ExtractZipPackage(const QString& zipFile, const QString& folder)
{
    TZipArchive archive;
    archive.Open(zipFile, TZipArchive::OpenMode::Read);
    const QDir root(folder);
    // The closing slash matters: without it a target in "/tmp/in2" would pass as lying in
    // "/tmp/in".
    const QString rootPath = QDir::cleanPath(root.absolutePath()) + QLatin1Char('/');
    QStringList targets;
    const QStringList names = archive.EntryNames();
    for (const QString& name : names) {
        // Backslashes become slashes first, so that ".." is resolved in either spelling. For the
        // folder "/tmp/in" the entry "..\x.xml" becomes "/tmp/x.xml" and is refused below.
        const QString target = QDir::cleanPath(root.absoluteFilePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        if (!target.startsWith(rootPath) || QDir::isAbsolutePath(name))
            throw Exception(QStringLiteral("Недопустимое имя файла в архиве: ") + name);
        targets << target;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Folder entries are passed over; folders arise from the paths of the files, so an empty
        // one is not created.
        if (names[i].endsWith(QLatin1Char('/')))
            continue;
        const std::optional<QByteArray> data = archive.ReadEntry(names[i]);
        QDir().mkpath(QFileInfo(targets[i]).path());
        QFile file(targets[i]);
        // Files written before the failing one stay in the folder.
        if (!data || !file.open(QIODevice::WriteOnly) || file.write(*data) != data->size())
            throw Exception(QStringLiteral("Не удается создать файл ") + targets[i]);
    }
}
