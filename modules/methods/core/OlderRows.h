#pragma once
// The statements of the older methods' calculations over the library's connection: rows read by
// column name, one-off statements, and the result rows of one input row in a method's result
// table, keyed by the input row's IDS and the pollutant code.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

class TIBDatabase;
class TIBTransaction;

namespace methodbook {

struct TSqlRow
{
    QVariantMap Values;
    QVariant operator[](const char* name) const { return Values.value(QLatin1String(name)); }
    int Int(const char* name) const { return (*this)[name].toInt(); }
    double Num(const char* name) const { return (*this)[name].toDouble(); }
};

class TOlderRows
{
public:
    TOlderRows(TIBDatabase* database, TIBTransaction* transaction);

    // Values bind in the order their parameters first appear in the statement.
    std::vector<TSqlRow> Select(const QString& sql, const QVariantList& params = {});
    std::optional<TSqlRow> First(const QString& sql, const QVariantList& params = {});
    void Exec(const QString& sql, const QVariantList& params = {});

private:
    TIBDatabase* database_;
    TIBTransaction* transaction_;
};

// The result rows of one input row; table is the method's fixed result table name.
class TOlderResults
{
public:
    TOlderResults(TOlderRows& rows, const QString& table, const QString& ids);

    void DeleteAll();
    void Delete(int pollutant);
    bool Has(int pollutant);
    QVariant Value(int pollutant, const char* column);
    // Writes the columns of the pollutant's row, inserting the row first when it is missing.
    void Write(int pollutant, const QVariantMap& columns);

private:
    TOlderRows& rows_;
    QString table_;
    QString ids_;
};

}   // namespace methodbook
