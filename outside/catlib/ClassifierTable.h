#pragma once
// A classifier of the suite's database: a table whose key column holds the codes. The classifier's
// name is the table's name; only a table that the database itself lists is read, so the name never
// reaches statement text unchecked.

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

// Reads the rows of the classifier (name in any letter case) in key order; false when the database
// has no such table.
bool ReadClassifier(TIBDatabase& database, const QString& name, const TClassifierConditions& conditions,
                    TClassifierRows& classifier);
