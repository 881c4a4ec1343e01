#pragma once
// One row of a data set taken apart from it, as the documents for the authority read their rows:
// the value (invalid for null) and the text of every field by its upper-case name.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class TDataSet;
class TModuleData;

class TDocRow
{
public:
    TDocRow() = default;
    // The current row of the data set, every field (calculated ones too); empty for a closed or
    // empty data set.
    static TDocRow Of(const TDataSet& data);

    // The value with its text as a field shows it (numbers in the general form, dates dd.mm.yyyy).
    TDocRow& Set(const QString& name, const QVariant& value);
    TDocRow& Set(const QString& name, const QVariant& value, const QString& text);

    bool IsNull(const QString& name) const { return !values_.value(name.toUpper()).isValid(); }
    QVariant Value(const QString& name) const { return values_.value(name.toUpper()); }
    QString Text(const QString& name) const { return texts_.value(name.toUpper()); }
    double Float(const QString& name) const { return values_.value(name.toUpper()).toDouble(); }
    int Integer(const QString& name) const { return values_.value(name.toUpper()).toInt(); }
    QDate Date(const QString& name) const;
    bool Has(const QString& name) const { return values_.contains(name.toUpper()); }

private:
    QHash<QString, QVariant> values_;
    QHash<QString, QString> texts_;
};

// The first row of the statement, its columns under the names in order; none without a row.
std::optional<TDocRow> FirstDocRow(TModuleData& dm, const QString& sql, const QStringList& names, const QVariantList& params);
