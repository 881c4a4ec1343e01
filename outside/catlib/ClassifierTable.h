#pragma once
// A classifier of the suite's database: a table whose key column holds the codes. The classifier's
// name is the table's name, or the table's name followed by "_" and a picker variant ("KLSV_",
// "KLSV_-1"); only a table that the database itself lists is read, so the name never reaches
// statement text unchecked. The caller's filter text is read as a condition with bound values
// (platform/db FilterCondition); a bare list of values ("2;201") selects by the key column.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

class TIBDatabase;

struct TClassifierRows
{
    QString TableName;
    QStringList Columns;    // every column but blobs, in table order
    int KeyColumn = 0;      // the primary key's first column, else the first column
    std::vector<QStringList> Rows;

    QString Code(int row) const { return Rows[row][KeyColumn]; }
    int IndexOfCode(const QString& code) const;   // -1 when no row has it
};

// Column = value conditions; each one applies only when the table has that column.
using TClassifierConditions = QList<QPair<QString, QString>>;

// The table a classifier name reads: the name itself when the database has such a table, else the
// part before its last "_" when that is one; empty when neither is.
QString ClassifierTableName(TIBDatabase& database, const QString& name);

// Reads the rows of the classifier (name in any letter case) that meet the filter, in key order;
// false when the database has no such table. A filter that does not read raises
// EFilterConditionError.
bool ReadClassifier(TIBDatabase& database, const QString& name, const TClassifierConditions& conditions,
                    const QString& filter, TClassifierRows& classifier);
