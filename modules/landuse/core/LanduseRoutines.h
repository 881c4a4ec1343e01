#pragma once
// The plain routines every land-use window shares: number texts with either decimal mark, items
// of delimited texts and copying a record into an insert statement.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class TDataSet;

namespace landuse {

// '.' and ',' both read as the decimal mark under any locale; Default for a text that is no number.
double StrToFloatDefPointOrComma(const QString& text, double defaultValue);
// Every ',' becomes '.'; an empty text gives "0".
QString CommasToPoints(const QString& text);
// The Index-th item (from 1) of the text cut at Delimiter, the last one running to the end; empty
// when there are fewer.
QString GetDelimitedItem(const QString& text, const QString& delimiter, int index);
bool VariantInList(const QVariant& value, const QVariantList& list);

// One NAME=value line per writable data field of the current record, in field order: the name in
// upper case, "null" for an empty field, else its text (float and BCD fields with '.' for ',').
QStringList RecordToSqlValues(TDataSet& dataSet);

// An insert statement whose values are bound: the columns of the lines in their order, each value
// a parameter ("null" lines a null value).
struct TInsertStatement
{
    QString Sql;
    QVariantList Params;
};
// Raises EDatabaseError for a table or column name that is no plain identifier.
TInsertStatement BuildInsertSql(const QString& tableName, const QStringList& values);

}   // namespace landuse
