#include "modules/waste/core/limits/CapacityRows.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteUnits.h"

namespace waste {

namespace {

// "order by" for an order of the list's columns (with " desc" or not), else the default.
QString OrderClause(const QString& order, const QStringList& columns, const QString& fallback)
{
    QString column = order.trimmed();
    const bool descending = column.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive);
    if (descending)
        column.chop(5);
    column = column.trimmed().toUpper();
    if (!columns.contains(column))
        return QStringLiteral(" order by ") + fallback;
    return QStringLiteral(" order by ") + column + (descending ? QStringLiteral(" desc") : QString());
}

double Number(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}   // namespace

int CapacityRow(const QVariant& hazardClass, const QString& ktv)
{
    bool known = false;
    const int row = hazardClass.toString().trimmed().toInt(&known);
    if (!known || row < 1 || row > 5)
        return 0;
    return row >= 4 && ktv.trimmed().startsWith(QLatin1String("99")) ? row + 2 : row;
}

QStringList FreeRoomColumns(int row)
{
    if (row < 1 || row > 7)
        return {};
    return {QStringLiteral("FL%1_1").arg(row), QStringLiteral("FL%1_2").arg(row)};
}

int CapacityYear(int workYear, const QDate& today)
{
    return workYear == 0 ? today.year() : workYear;
}

const QStringList& CapacityOrderColumns()
{
    static const QStringList columns{QStringLiteral("NKOBR"), QStringLiteral("NAME"), QStringLiteral("NAIP"),
                                     QStringLiteral("NREG"), QStringLiteral("NREGREESTR")};
    return columns;
}

TNamedSql CapacitySelect(const QString& region, const QString& owner, const QString& objectId, int year,
                         const QString& objectType, const QString& order)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select * from WASTE_CALCLIMIT(:pREG, :pOWNER, :pOBJECT, :pSCALE, :pYEAR)");
    select.Params = {{QStringLiteral("pREG"), region.isEmpty() ? QVariant() : QVariant(region)},
                     {QStringLiteral("pOWNER"), owner.isEmpty() ? QVariant() : QVariant(owner)},
                     {QStringLiteral("pOBJECT"), objectId.isEmpty() ? QVariant() : QVariant(objectId)},
                     {QStringLiteral("pSCALE"), CapacityScale},
                     {QStringLiteral("pYEAR"), year}};
    if (!objectType.isEmpty()) {
        select.Sql += QStringLiteral(" where KOBR = :pKOBR");
        select.Params.append({QStringLiteral("pKOBR"), objectType});
    }
    select.Sql += OrderClause(order, CapacityOrderColumns(), QStringLiteral("NKOBR, NAME"));
    return select;
}

bool CapacityListShows(int item, const QVariant& totalFree, const QVariant& isLimit)
{
    const double free = totalFree.isNull() ? 0 : totalFree.toDouble();
    const int projects = isLimit.isNull() ? 0 : isLimit.toInt();
    switch (item) {
    case 1: return free > 0;
    case 2: return free < 0;
    case 3: return free == 0;
    case 4: return projects > 0;
    case 5: return projects == 0;
    default: return true;
    }
}

TFreeRoom ObjectFreeRoom(const QString& region, const QString& objectId, const QVariant& hazardClass, const QString& ktv,
                         int year)
{
    TFreeRoom room;
    const QStringList columns = FreeRoomColumns(CapacityRow(hazardClass, ktv));
    if (objectId.isEmpty() || columns.isEmpty())
        return room;
    const QVariantList params{region.isEmpty() ? QVariant() : QVariant(region), objectId, CapacityScale, year};
    const QString from = QStringLiteral(" from WASTE_CALCLIMIT(?, null, ?, ?, ?)");
    room.Known = true;
    room.Tonnes = Number(DM->GetSqlValue(QStringLiteral("select ") + columns[0] + from, params)) * CapacityScale;
    room.CubicMetres = Number(DM->GetSqlValue(QStringLiteral("select ") + columns[1] + from, params)) * CapacityScale;
    return room;
}

TDeclaredAmounts DeclaredAmounts(const QString& projectId, const QString& wasteId, const QVariant& kei)
{
    TDeclaredAmounts amounts;
    if (projectId.isEmpty())
        return amounts;
    const QVariantList params{wasteId, projectId};
    const auto sum = [&params](const QString& sql) { return Number(DM->GetSqlValue(sql, params)); };
    const QString transfers = QStringLiteral("select coalesce(sum(P.%1), 0) from WASTE_PURPOSES P where P.KCP in (3, 4) "
                                             "and exists(select 1 from WASTE_SUPPLIERS S where S.ID = P.IDM and S.IDM = ? "
                                             "and S.ID_LIMIT = ?)");
    const QString own = QStringLiteral("select coalesce(sum(%1), 0) from WASTE_ACCOMODATION where PLACE = 2 "
                                       "and YEAR_ is null and IDM = ? and ID_LIMIT = ?");
    amounts.Known = true;
    amounts.Tonnes = sum(transfers.arg(QLatin1String("FACT"))) + sum(own.arg(QLatin1String("FACT")));
    const QString unit = kei.toString().trimmed();
    if (unit == QString::number(CubicMetreUnit) || unit == QString::number(PieceUnit)) {
        const double quantity = sum(transfers.arg(QLatin1String("KOLOTX"))) + sum(own.arg(QLatin1String("KOLS")));
        (unit == QString::number(CubicMetreUnit) ? amounts.CubicMetres : amounts.Pieces) = quantity;
    }
    return amounts;
}

QStringList SplitWasteIds(const QString& wasteIds)
{
    if (!wasteIds.contains(QLatin1Char(';')))
        return wasteIds.isEmpty() ? QStringList() : QStringList{wasteIds};
    QStringList ids = wasteIds.split(QLatin1Char(';'));
    ids.removeLast();   // the text after the last ";"
    return ids;
}

const QStringList& LimitsOnObjectColumns()
{
    static const QStringList columns{QStringLiteral("NAIP"), QStringLiteral("LIMN"), QStringLiteral("LIMD3"),
                                     QStringLiteral("LIMD1"), QStringLiteral("LIMD2")};
    return columns;
}

TNamedSql LimitsOnObjectSelect(const QString& objectId, const QString& order)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select M.ID, M.KODP, M.NAIP, M.LIMN, M.LIMD3, M.LIMD1, M.LIMD2 from WASTE_PMAIN M "
                                "where exists(select 1 from WASTE_SUPPLIERS S where S.ID_LIMIT = M.ID and S.ID_POLIG = :pOBJECT) "
                                "or exists(select 1 from WASTE_ACCOMODATION A where A.ID_LIMIT = M.ID and A.ID_POLIG = :pOBJECT "
                                "and A.PLACE = 2)") +
                 OrderClause(order, LimitsOnObjectColumns(), QStringLiteral("NAIP"));
    select.Params = {{QStringLiteral("pOBJECT"), objectId}};
    return select;
}

QString ToggledOrder(const QString& current, const QString& field)
{
    return current == field ? field + QStringLiteral(" desc") : field;
}

}   // namespace waste
