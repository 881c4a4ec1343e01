#pragma once
// What the water-use windows do with the records of their data sets on the module's transaction:
// start an edit, post and commit, and delete after the user confirms.

class TDataSet;
class QString;

namespace hydrouse {

// An open data set not yet editing: aborts silently when its master is empty, inserts into an empty
// one, else edits the current record.
void StartEdit(TDataSet& dataSet);
// Posts a pending edit; with Commit the module's transaction is committed retaining.
void PostAndCommit(TDataSet& dataSet, bool commit = true);
// Cancels a record being inserted; otherwise, when there is a record, asks the question ("Вы
// уверены в удалении данной записи?" when empty) and on OK deletes it and commits retaining.
void ConfirmAndDelete(TDataSet& dataSet, const QString& question);
void ConfirmAndDelete(TDataSet& dataSet);

// The text of the current record's field; empty when the data set has no such field.
QString FieldText(TDataSet* dataSet, const char* name);
// Whether the data set is open on at least one record.
bool HasRecords(const TDataSet* dataSet);

}   // namespace hydrouse
