#include "modules/waste/core/standards/StandardsData.h"

#include "modules/waste/core/DM.h"

#include <functional>

namespace waste {

namespace {

// Runs the select with its named values through the data module's query, row by row.
void ForEachRow(const QString& sql, const QList<QPair<QString, QVariant>>& params,
                const std::function<void(TIBSQL&)>& row)
{
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    for (const auto& [name, value] : params)
        if (value.typeId() == QMetaType::Int)
            query.ParamByName(name).SetAsInteger(value.toInt());
        else
            query.ParamByName(name).SetAsString(value.toString());
    for (query.ExecQuery(); !query.Eof(); query.Next())
        row(query);
    query.Close();
}

}   // namespace

QList<TMethodUnits> GroupCheckRows(const QString& wasteRowId)
{
    QList<TMethodUnits> rows;
    ForEachRow(QStringLiteral("select CALCMETOD, KEI1, KEI2 from WASTE_CHECKGROUP(:pID)"), {{QStringLiteral("pID"), wasteRowId}},
               [&rows](TIBSQL& query) {
                   rows.append({query.Fields(0).AsInteger(), query.Fields(1).AsInteger(), query.Fields(2).AsInteger()});
               });
    return rows;
}

QList<TGroupSource> GroupSources(const QString& wasteRowId, const QString& limitId, int year)
{
    QList<TGroupSource> sources;
    ForEachRow(QStringLiteral("select C.N1, C.N2, C.N4, C.N5, C.KEI2 from WASTE_TECHNO T "
                              "join WASTE_ATTRIBUTE A on A.IDM = T.ID "
                              "join WASTE_CALCRESULT C on C.ID = A.ID and C.ID_LIMIT = :pLIMIT and C.YEAR_ = :pYEAR "
                              "where T.IDM = :pID order by T.NZ, A.ID"),
               {{QStringLiteral("pLIMIT"), limitId}, {QStringLiteral("pYEAR"), year}, {QStringLiteral("pID"), wasteRowId}},
               [&sources](TIBSQL& query) {
                   sources.append({query.Fields(0).AsDouble(), query.Fields(1).AsDouble(), query.Fields(2).AsDouble(),
                                   query.Fields(3).AsDouble(), query.Fields(4).AsInteger()});
               });
    return sources;
}

TOutsideMethodRow OutsideMethodRow(const QString& answer, QString& name)
{
    TOutsideMethodRow row;
    name.clear();
    ForEachRow(QStringLiteral("select KOLOT, KOD, VESOT, NAME from MOLISTM where ID = :pID"), {{QStringLiteral("pID"), answer}},
               [&row, &name](TIBSQL& query) {
                   row.KOLOT = query.Fields(0).AsDouble();
                   row.KOD = query.Fields(1).AsInteger();
                   row.VESOT = query.Fields(2).AsDouble();
                   name = query.Fields(3).AsString();
               });
    DM->MainTR.CommitRetaining();
    return row;
}

TReferenceStandard ReferenceStandard(const QString& answer)
{
    TReferenceStandard standard;
    const QList<QPair<QString, QVariant>> key{{QStringLiteral("pID"), answer}};
    ForEachRow(QStringLiteral("select RASX, NORM, KEI from CALCUDEL where IDS = :pID"), key, [&standard](TIBSQL& query) {
        standard.RawMaterial = query.Fields(0).AsVariant();
        standard.Standard = query.Fields(1).AsVariant();
        standard.StandardUnit = query.Fields(2).AsVariant();
    });
    ForEachRow(QStringLiteral("select KEI, VESOT from MOLISTM where ID = :pID"), key, [&standard](TIBSQL& query) {
        standard.Unit = query.Fields(0).AsVariant();
        standard.Mass = query.Fields(1).AsVariant();
    });
    return standard;
}

}   // namespace waste
