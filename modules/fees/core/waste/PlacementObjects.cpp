/*
 * Fills WASTE_ORO_LIST, the placement objects of a year, from what the permits refer to.
 * UpdateTable does it only while the list is empty, using the numbers stored in the permits' own
 * tables; FillFromPermits can add to an existing list and goes through POLIGONS. Both look the
 * number up in KLGRORO and end in insertRow. Kodp, Region and Year must be set before any call,
 * since they select the rows and are written into new ones.
 */
#include "modules/fees/core/waste/PlacementObjects.h"

#include "modules/fees/core/DM.h"

#include "shared/data/debugUnit.h"
#include "platform/data/DatabaseError.h"

#include <QVariantList>

namespace feecalc {

namespace {

// Shared by the count and the duplicate check so that both look at the same rows. Values bind in
// the order Kodp, Year, and those of an appended condition follow. Region takes no part.
const QString GroupRows = QStringLiteral(
    "from WASTE_ORO_LIST where KODP in (select KODP from SPISOKALLPRNAME((select KODP from GETMAINPR(:pKODP)))) and "
    "YEAR_ = :pYEAR");

}   // namespace

int TPlacementObjects::Count() const
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) ") + GroupRows, {Kodp, Year}).toInt();
}

// Existing rows are never touched; if nothing could be inserted, the next call tries again.
void TPlacementObjects::UpdateTable()
{
    if (Count() == 0)
        GetListFromLimit();
}

// Does not look for duplicates, so the callers must. An empty name or OKTMO is stored as null.
void TPlacementObjects::insertRow(const QString& registerId, const QString& groro, const QString& name,
                                  const QString& oktmo)
{
    DM->ExecSqlText(QStringLiteral("insert into WASTE_ORO_LIST (ID, KODP, REG, YEAR_, KL_ID, GRORO, NAME, OKTMO) "
                                   "values (:pID, :pKODP, :pREG, :pYEAR, :pKL_ID, :pGRORO, :pNAME, :pOKTMO)"),
                    {DM->NewId(), Kodp, Region, Year, registerId, groro, name.isEmpty() ? QVariant() : QVariant(name),
                     oktmo.isEmpty() ? QVariant() : QVariant(oktmo)});
}

void TPlacementObjects::GetListFromLimit()
{
    const QString head = DM->QueryFirstValue(QStringLiteral("select KODP from GETMAINPR(:pKODP)"), {Kodp});
    if (head.isEmpty())
        return;
    // The same condition goes into all three selects, yet :pHEAD is bound once. The unions drop
    // repeats, so a number used in several tables is inserted once.
    const QString groupPermits = QStringLiteral(
        "ID_LIMIT in (select P.ID from WASTE_PMAIN P where P.KODP in (select KODP from SPISOKPRNAME(:pHEAD)))");
    const auto numbers = DM->QueryRows(
        QStringLiteral("select GRORO2 from WASTE_SUPPLIERS where GRORO2 is not null and %1 union "
                       "select GRORO2 from WASTE_ACCOMODATION where GRORO2 is not null and %1 union "
                       "select GRORO2 from WASTE_TEMPSTORE where GRORO2 is not null and %1")
            .arg(groupPermits),
        {head});
    for (const QVariantList& number : numbers) {
        const QString groro = number[0].toString();
        const auto entries = DM->QueryRows(QStringLiteral("select first 1 ID, OKTMO, NAME from KLGRORO where GRORO = "
                                                          ":pGRORO and ENDDATE is null order by ID"),
                                           {groro});
        // A number without a KLGRORO row whose ENDDATE is null is left out of the list.
        if (entries.empty())
            continue;
        insertRow(entries.front()[0].toString(), groro, entries.front()[2].toString(), entries.front()[1].toString());
    }
}

void TPlacementObjects::FillFromPermits()
{
    const QString permits = QStringLiteral(
        "X.ID_LIMIT in (select P.ID from WASTE_PMAIN P where P.KODP = :pKODP and P.REG starting with :pREG and "
        "coalesce(P.NOLIMIT, 0) <> 1)");
    try {
        // Each piece ends in "and " or "where " so that the permit condition can follow directly,
        // and each must name its table X, the alias that condition uses.
        for (const QString& links : {QStringLiteral("WASTE_ACCOMODATION X where X.PLACE = 2 and "),
                                     QStringLiteral("WASTE_SUPPLIERS X where ")}) {
            const auto places = DM->QueryRows(
                QStringLiteral("select G.GRORO, G.NAME from POLIGONS G where G.ID in (select X.ID_POLIG from %1%2) "
                               "order by G.ID")
                    .arg(links, permits),
                {Kodp, Region});
            for (const QVariantList& place : places) {
                const QString groro = place[0].toString().trimmed();
                // Asked anew for each place because the loop itself adds rows: a number reached
                // through both tables must also be checked against what the first pass inserted.
                if (groro.isEmpty()
                    || DM->QueryFirstValue(QStringLiteral("select count(*) ") + GroupRows
                                               + QStringLiteral(" and GRORO = :pGRORO"),
                                           {Kodp, Year, groro})
                               .toInt()
                           > 0)
                    continue;
                const auto entries = DM->QueryRows(
                    QStringLiteral("select first 1 G.ID, (select first 1 K.OKTMO from KLOKATO K where K.KOD = G.OKATO) "
                                   "from KLGRORO G where G.GRORO = :pGRORO order by G.ID"),
                    {groro});
                // Unlike GetListFromLimit, a number with no register row is still inserted, with
                // an empty register ID, a null OKTMO and the name from POLIGONS.
                insertRow(entries.empty() ? QString() : entries.front()[0].toString(), groro, place[1].toString(),
                          entries.empty() ? QString() : entries.front()[1].toString());
            }
        }
    } catch (const EDatabaseError& error) {
        // A database error ends the whole fill, including the table not yet read, and the caller
        // gets no sign of it beyond the trace.
        TraceLog(QStringLiteral("Заполнение перечня объектов размещения отходов: ") + error.Message);
    }
}

}   // namespace feecalc
