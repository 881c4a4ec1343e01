#include "modules/landuse/core/LandRows.h"

#include "modules/landuse/core/LanduseDM.h"

namespace landuse {

qlonglong TLandRows::Copy(const QString& table, qlonglong source, const TChangedValues& changed)
{
    const QStringList& names = columns(table);
    const std::vector<QVariantList> rows = dm_.QueryRows(
        QStringLiteral("select ") + names.join(QLatin1Char(',')) + QStringLiteral(" from ") + table +
            QStringLiteral(" where ID = ?"),
        {source});
    QVariantList values;
    for (int i = 0; i < names.size(); ++i)
        values << changed.value(names[i], rows.empty() ? QVariant() : rows.front().value(i));
    return insert(table, names, values);
}

qlonglong TLandRows::InsertNew(const QString& table, const TChangedValues& values)
{
    QStringList names{QStringLiteral("ID")};
    QVariantList given{QVariant()};
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        names << value.key();
        given << value.value();
    }
    return insert(table, names, given);
}

void TLandRows::CopyChildren(const QString& table, qlonglong parent, qlonglong newParent)
{
    for (const qlonglong row :
         Ids(QStringLiteral("select ID from ") + table + QStringLiteral(" where ID1 = ? order by ID"), {parent}))
        Copy(table, row, {{QStringLiteral("ID1"), newParent}});
}

qlonglong TLandRows::insert(const QString& table, const QStringList& names, const QVariantList& values)
{
    const qlonglong id = dm_.NewId().toLongLong();
    QVariantList bound = values;
    bound[names.indexOf(QStringLiteral("ID"))] = id;
    Exec(QStringLiteral("insert into ") + table + QLatin1Char('(') + names.join(QLatin1Char(',')) +
             QStringLiteral(") values (") + QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
             QLatin1Char(')'),
         bound);
    return id;
}

const QStringList& TLandRows::columns(const QString& table)
{
    auto found = columns_.find(table);
    if (found == columns_.end()) {
        QStringList names;
        for (const QVariantList& row : dm_.QueryRows(
                 QStringLiteral("select trim(r.RDB$FIELD_NAME) from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = ? and "
                                "f.RDB$COMPUTED_BLR is null order by r.RDB$FIELD_POSITION"),
                 {table}))
            names << row.value(0).toString();
        found = columns_.insert(table, names);
    }
    return *found;
}

QVariant TLandRows::Value(const QString& sql, const QVariantList& params)
{
    const std::vector<QVariantList> rows = dm_.QueryRows(sql, params);
    return rows.empty() ? QVariant() : rows.front().value(0);
}

QList<qlonglong> TLandRows::Ids(const QString& sql, const QVariantList& params)
{
    QList<qlonglong> found;
    for (const QVariantList& row : dm_.QueryRows(sql, params))
        found << row.value(0).toLongLong();
    return found;
}

void TLandRows::Exec(const QString& sql, const QVariantList& params)
{
    dm_.ExecQuerySQL(sql, params);
}

void RunInTransaction(TDM& dm, const std::function<void()>& work)
{
    dm.MainTR.EnsureStarted();
    try {
        work();
        dm.MainTR.CommitRetaining();
    } catch (...) {
        dm.MainTR.RollbackRetaining();
        throw;
    }
}

}   // namespace landuse
