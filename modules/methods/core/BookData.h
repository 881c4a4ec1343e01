#pragma once
// The data sets of the registry and the reference books: on the library's connection, writing
// their table's rows through generated statements, committing after every change, and the
// fillings of a row on its way to the table.

#include "shared/data/kvIBDataSet.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace methodbook {

// A data set over select on the data module's connection; with a table name it writes that table's
// stored columns (computed ones are only read). Every post commits retaining; every delete too
// unless commitOnDelete is false (the deletion then waits for the connection's next commit).
std::unique_ptr<TkvIBDataSet> NewBookDataSet(const QString& select, const QString& table = {},
                                             bool commitOnDelete = true);
// Commits the data set's transaction retaining its context.
void CommitRetaining(TDataSet* dataSet);
// Sets the field when it is empty.
void SetIfNull(TDataSet* dataSet, const char* field, const QVariant& value);
bool IsEditing(const TDataSet* dataSet);
// Closes the data set, sets those of the values whose parameter its select has, and opens it in a
// started transaction.
void OpenWithParams(TkvIBDataSet* dataSet, const QVariantMap& values);
// Posts a pending row; a failure cancels it. False when the post failed.
bool PostOrCancel(TDataSet* dataSet);
// A row posted without NUM (part of its key) takes the next number of its group: the rows of the
// table with the row's values in groupFields.
void NumberWhenEmpty(TDataSet* dataSet, const QString& table, const QStringList& groupFields);
// The same for the key column: the group's largest key plus 1 (1 for an empty group); table and
// columns are the caller's fixed names.
void NumberKeyWhenEmpty(TDataSet* dataSet, const QString& table, const QString& key, const QStringList& groupFields);

}   // namespace methodbook
