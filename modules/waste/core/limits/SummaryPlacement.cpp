/*
 * Supplies the rows, calculated figures and texts for the places where a waste is put. The
 * placement kind steers nearly everything: it picks the table, the row filter and the wording.
 * PlacementFigures is the centre: it takes a row's keys, has the private helpers read declared
 * amounts and free capacity, and returns a fresh structure in which unread amounts stay null. The
 * helpers query through the shared DM connection and transaction. The remaining functions only
 * build SQL or text and touch no data.
 */
#include "modules/waste/core/limits/SummaryPlacement.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/LimitYears.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"

namespace waste {

namespace {

// The first row of the statement, empty without one.
QVariantList firstRow(const QString& sql, const QVariantList& params)
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    // The transaction has to be running before the query executes.
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    BindStatementParams(query, params);
    query.ExecQuery();
    // The list stays empty when there is no row, so callers check its size before they index it. A
    // row whose columns are all null still has its full size.
    QVariantList row;
    if (!query.Eof())
        for (int column = 0; column < query.FieldCount(); ++column)
            row.append(query.Fields(column).AsVariant());
    query.Close();
    return row;
}

bool isBurial(TPlacementKind kind)
{
    return kind == TPlacementKind::OthersBurial || kind == TPlacementKind::OwnBurial;
}

void readDeclared(const TPlacementRowKeys& row, TPlacementFigures& figures)
{
    QVariantList sums;
    // Declared rows of own burial are those with YEAR_ null under the project's ID, whereas
    // PlacementRowsSelect lists the limit's own rows with YEAR_ 0. Mixing up the two filters would
    // show the limit's amounts as the declared ones.
    if (row.Kind == TPlacementKind::OwnBurial && !row.ObjectId.isEmpty())
        sums = firstRow(QStringLiteral("select sum(FACT), sum(KOLS) from WASTE_ACCOMODATION where PLACE = 2 and YEAR_ is null "
                                       "and IDM = ? and ID_LIMIT = ? and ID_POLIG = ?"),
                        {row.WasteId, row.ProjectId, row.ObjectId});
    else if (row.Kind == TPlacementKind::OthersBurial && !row.ContractId.isEmpty())
        sums = firstRow(QStringLiteral("select sum(P.FACT), sum(P.KOLOTX) from WASTE_PURPOSES P where P.KCP in (3, 4) "
                                       "and P.IDM in (select S.ID from WASTE_SUPPLIERS S where S.IDM = ? and S.IDDOG = ? "
                                       "and S.ID_LIMIT = ?)"),
                        {row.WasteId, row.ContractId, row.ProjectId});
    // A sum without matching rows still returns one row of nulls, so size 2 means that a query
    // ran, not that something was declared; the amounts then stay null instead of turning into 0.
    // Without an object or a contract no query runs and the figures are untouched.
    if (sums.size() == 2) {
        figures.DeclaredTonnes = sums[0];
        figures.DeclaredQuantity = sums[1];
    }
}

// The free capacity of the row's object for the waste's class; false when it was not read.
bool readFreeCapacity(const TPlacementRowKeys& row, TPlacementFigures& figures)
{
    // Without an object or a hazard class there is nothing to ask the procedure for. A class of
    // blanks is treated like a null one.
    if (row.ObjectId.isEmpty() || row.HazardClass.isNull() || row.HazardClass.toString().trimmed().isEmpty())
        return false;
    // The index becomes part of a column name below, so it must lie in 1 to 7; other values end
    // here instead of producing a column outside that range.
    const int index = CapacityClassIndex(row.HazardClass.toInt(), row.RkkoCode);
    if (index < 1 || index > 7)
        return false;
    // The kind chooses the column family and the index its number: index 4 reads FL4_1 and FL4_2
    // for burial, V4_1 and V4_2 for storage.
    const QString family = isBurial(row.Kind) ? QStringLiteral("FL") : QStringLiteral("V");
    const QVariantList capacity =
        firstRow(QStringLiteral("select %1%2_1, %1%2_2 from WASTE_CALCLIMIT(?, null, ?, 1000, ?)").arg(family).arg(index),
                 {row.Region.isEmpty() ? QVariant() : QVariant(row.Region), row.ObjectId,
                  row.LimitYear > 0 ? QVariant(row.LimitYear) : QVariant()});
    if (capacity.size() != 2)
        return false;
    const auto scaled = [](const QVariant& value) { return value.isNull() ? QVariant() : QVariant(value.toDouble() * 1000); };
    figures.FreeTonnes = scaled(capacity[0]);
    figures.FreeCubicMetres = scaled(capacity[1]);
    // True means that a row was returned, even if both amounts in it are null. PlacementFigures
    // chooses the code and name by this answer.
    return true;
}

}   // namespace

TNamedSql PlacementRowsSelect(TPlacementKind kind)
{
    // The two names are left unbound, with an empty parameter list, because their values come from
    // the master waste row.
    const QString waste = QStringLiteral(" where IDM = :ID_WASTE and ID_LIMIT = :ID_LIMIT");
    switch (kind) {
    case TPlacementKind::OthersBurial:
        return {QStringLiteral("select * from WASTE_SUPPLIERS") + waste + QStringLiteral(" and GETNUMVALUE(PLACE) <> 3 order by ID"), {}};
    case TPlacementKind::OthersStorage:
        return {QStringLiteral("select * from WASTE_SUPPLIERS") + waste + QStringLiteral(" and GETNUMVALUE(PLACE) = 3 order by ID"), {}};
    case TPlacementKind::OwnBurial:
        return {QStringLiteral("select * from WASTE_ACCOMODATION") + waste + QStringLiteral(" and PLACE = 2 and YEAR_ = 0 order by ID"),
                {}};
    // Own storage leaves the switch and takes the final return, so the function has a result on
    // every path. PlacementTable is built the same way, and the tables named in the two must stay
    // in step.
    case TPlacementKind::OwnStorage:
        break;
    }
    return {QStringLiteral("select * from WASTE_TEMPSTORE") + waste + QStringLiteral(" and \"MODE\" = 1 order by ID"), {}};
}

QString PlacementTable(TPlacementKind kind)
{
    switch (kind) {
    case TPlacementKind::OthersBurial:
    case TPlacementKind::OthersStorage:
        return QStringLiteral("WASTE_SUPPLIERS");
    case TPlacementKind::OwnBurial:
        return QStringLiteral("WASTE_ACCOMODATION");
    case TPlacementKind::OwnStorage:
        break;
    }
    return QStringLiteral("WASTE_TEMPSTORE");
}

QString PlacementRegisterField(TPlacementKind kind)
{
    return kind == TPlacementKind::OthersBurial ? QStringLiteral("GRORO") : QStringLiteral("GRORO2");
}

TPlacementFigures PlacementFigures(const TPlacementRowKeys& row)
{
    TPlacementFigures figures;
    if (row.Kind == TPlacementKind::OwnStorage)
        return figures;
    if (row.Kind == TPlacementKind::OwnBurial) {
        const QString conformity = row.ObjectId.isEmpty()
                                       ? QString()
                                       : DM->GetSqlValue(QStringLiteral("select SPT from POLIGONS where ID = ?"), {row.ObjectId}).trimmed();
        // A missing object or a blank SPT is passed as null rather than as empty text.
        figures.Eco = EcoConformityText(conformity.isEmpty() ? QVariant() : QVariant(conformity));
        // A value for which EcoConformityText gives no text falls back to the text for null.
        if (figures.Eco.isEmpty())
            figures.Eco = EcoConformityText(QVariant());
    }
    // Declared amounts are looked up by project, so a limit without one skips the query. Storage
    // is left out as well, since readDeclared has no branch for it.
    if (isBurial(row.Kind) && !row.ProjectId.isEmpty())
        readDeclared(row, figures);
    const bool freeRead = readFreeCapacity(row, figures);
    if (row.Kind == TPlacementKind::OwnBurial) {
        // The object's own code and name are shown only when its capacity was read; otherwise the
        // row falls back to KindCode and KindName, for instance when the waste has no hazard
        // class.
        figures.Code = freeRead ? row.ObjectKindCode : row.KindCode;
        figures.Name = freeRead ? row.ObjectName : row.KindName;
    }
    return figures;
}

QString LandfillAnalysisTask(int applicationType, const QString& taskValue, const QString& objectId)
{
    // The parts are positional: type 2, value "5" and object "17" give "51112;2;5;17". An empty
    // part keeps its semicolon, so the later ones don't move.
    return QStringLiteral("51112;") + QString::number(applicationType) + QLatin1Char(';') + taskValue + QLatin1Char(';') + objectId;
}

QString PlacementAddedNote(const QString& objectName, const QString& wasteCode, const QString& wasteName, const QString& limitNumber)
{
    return QStringLiteral("Добавлен полигон ") + objectName + QStringLiteral(" для отхода ") + wasteCode + QLatin1Char(' ') + wasteName +
           QStringLiteral(" для лимита ") + limitNumber;
}

QString PlacementDeletedNote(TPlacementKind kind, const QString& objectName, const QString& wasteCode, const QString& wasteName,
                             const QString& wasteId, const QString& limitNumber)
{
    // Only burial at objects of others gets the first wording; the other three kinds share the
    // second.
    const QString what = kind == TPlacementKind::OthersBurial ? QStringLiteral("Удален полигон ")
                                                              : QStringLiteral("Удален объект размещения отходов ");
    return what + objectName + QStringLiteral(" отхода ") + wasteCode + QLatin1Char(' ') + wasteName + QStringLiteral(" ID_WASTE=") +
           wasteId + QStringLiteral(" из лимита ") + limitNumber;
}

QString PlacementDeleteQuestion(TPlacementKind kind, const QString& kindName, const QString& kindCode)
{
    const bool storage = kind == TPlacementKind::OthersStorage || kind == TPlacementKind::OwnStorage;
    return QStringLiteral("Удалить ") + (storage ? kindCode : kindName) + QStringLiteral("?");
}

}   // namespace waste
