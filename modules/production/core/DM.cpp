/*
 * Carries the record work that the module's windows share over one connection and transaction,
 * MainDB and MainTR. Deletions run through DeleteRecordLogged, which builds a note, journals it
 * and then removes the row. Because the journal and the data share MainTR, each retaining commit
 * here also commits whatever else is pending in it. FillEquipmentEmissions rebuilds one unit's
 * emission rows from the year's sources.
 */
#include "modules/production/core/DM.h"

#include "modules/production/core/ProdrefState.h"

#include "shared/data/Journal.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QHash>

namespace prodref {

TDM* DM = nullptr;

TDM::TDM()
{
    // The character set is fixed when a connection opens, so it is set before AcquireDataModule
    // runs its connect step.
    MainDB.LcCtype = QStringLiteral("WIN1251");
    for (TkvIBDataSet* work : {&DS1, &DS2, &DS3, &DS4})
        work->ForcedRefresh = true;
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName, const QString& rowId,
                             int actionType)
{
    try {
        TJournalRow row;
        row.User = MS.WindowsUser;
        row.Computer = MS.ComputerName;
        row.AppType = MS.AppType;
        row.Kodp = MS.Factory;
        row.Note = note;
        row.Task = task;
        row.TableName = tableName.toUpper();
        row.RowId = rowId;
        row.ActionType = actionType;
        TIBSQL statement(&MainDB, &MainTR);
        MainTR.EnsureStarted();
        Run(statement, JournalInsertSql, JournalRowValues(row));
        MainTR.CommitRetaining();
    } catch (...) {
        // the journal never stops the work it records
    }
}

QString TDM::DeletionNote(const QString& tableName, TDataSet& dataSet)
{
    // Table name to the note's opening words and the field that identifies the record: a KLOBOB
    // row with kob 15 gives "Удалена запись поз.№ 15". Other tables get an empty note.
    static const QHash<QString, std::pair<QString, QString>> notes = {
        {QStringLiteral("KLOBOB"), {QStringLiteral("Удалена запись поз.№ "), QStringLiteral("kob")}},
        {QStringLiteral("SPRINV"), {QStringLiteral("Удалена запись инв.№ "), QStringLiteral("in_")}},
        {QStringLiteral("PRODREF"), {QStringLiteral("Удалена запись с кодом "), QStringLiteral("kp")}},
    };
    const auto note = notes.constFind(tableName.toUpper());
    if (note == notes.constEnd())
        return QString();
    const TField* field = dataSet.FindField(note->second);
    return note->first + (field ? field->AsString() : QString());
}

void TDM::DeleteRecordLogged(TkvIBDataSet& dataSet)
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return;
    const QString table = dataSet.Tablename().toUpper();
    const TField* id = dataSet.FindField(QStringLiteral("ID"));
    // Journalled before the delete, because the note and the ID are read from the record that is
    // still current.
    WriteJournalRecord(DeletionNote(table, dataSet), QStringLiteral("50"), table, id ? id->AsString() : QString(), 1);
    dataSet.Delete();
    if (MainTR.InTransaction())
        MainTR.CommitRetaining();
}

bool TDM::CurrentEnterpriseIsLeaf()
{
    if (MS.Factory.isEmpty())
        return false;
    return GetSQL(QStringLiteral("select count(*) from b0002 where ownerid=:kodp"), {MS.Factory}).toInt() == 0;
}

void TDM::FillEquipmentEmissions(TkvIBDataSet& dataSet, const QString& inventoryNumber, int year)
{
    ExecSQL(QStringLiteral("delete from sprvibin where kodp=:kodp and in_=:in_"), {MS.Factory, inventoryNumber});
    if (MainTR.InTransaction())
        MainTR.CommitRetaining();
    // Shows the emptied list before the new rows are appended to it.
    if (dataSet.Active())
        dataSet.ReQuery();
    // Column 0 is the pollutant, column 1 its sum: sources with mog 0.2 and cnt 3, and mog 0.5 and
    // cnt 1, give 0.6 + 0.5 = 1.1.
    const std::vector<QVariantList> sums = QueryRows(
        QStringLiteral("select a.kdzv,sum(a.mog*b.cnt) mog from b03011 a join b0101 b on a.id=b.id where b.kodp=:kodp "
                       "and b.year_=:year_ and b.in_=:in_ and a.kv=-1 group by a.kdzv"),
        {MS.Factory, year, inventoryNumber});
    // Inserting is allowed only while these rows are written.
    dataSet.CanInsert = true;
    for (const QVariantList& sum : sums) {
        dataSet.Append();
        dataSet.FieldByName(QStringLiteral("id"))->SetAsString(NewId());
        dataSet.FieldByName(QStringLiteral("kodp"))->SetAsString(MS.Factory);
        dataSet.FieldByName(QStringLiteral("kdzv"))->SetAsInteger(sum.value(0).toInt());
        dataSet.FieldByName(QStringLiteral("kolt"))->SetAsFloat(sum.value(1).toDouble());
        dataSet.FieldByName(QStringLiteral("in_"))->SetAsString(inventoryNumber);
        PostAndCommit(dataSet, true);
    }
    dataSet.CanInsert = false;
}

}   // namespace prodref
