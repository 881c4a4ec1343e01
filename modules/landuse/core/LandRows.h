#pragma once
// Copying rows of the land tables inside the data module's transaction: a row's stored (not
// computed) columns go into a new row with a new identifier and the values the caller changes, and
// the small queries the copies are driven by (identifiers, one value, a statement).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace landuse {

class TDM;

using TChangedValues = QHash<QString, QVariant>;   // column (upper case) -> value of the copy

class TLandRows
{
public:
    explicit TLandRows(TDM& dm) : dm_(dm) {}

    // A new row of the table with the stored columns of row Source, a new identifier and the
    // changed values; its identifier.
    qlonglong Copy(const QString& table, qlonglong source, const TChangedValues& changed);
    // A new row holding only a new identifier and the given values; its identifier.
    qlonglong InsertNew(const QString& table, const TChangedValues& values);
    // Every row with ID1 = Parent copied with ID1 = NewParent.
    void CopyChildren(const QString& table, qlonglong parent, qlonglong newParent);

    QList<qlonglong> Ids(const QString& sql, const QVariantList& params);
    QVariant Value(const QString& sql, const QVariantList& params);
    void Exec(const QString& sql, const QVariantList& params);

private:
    const QStringList& columns(const QString& table);
    qlonglong insert(const QString& table, const QStringList& names, const QVariantList& values);

    TDM& dm_;
    QHash<QString, QStringList> columns_;
};

// The work in the data module's transaction, committed retaining; a failure rolls it all back and
// is raised again.
void RunInTransaction(TDM& dm, const std::function<void()>& work);

}   // namespace landuse
