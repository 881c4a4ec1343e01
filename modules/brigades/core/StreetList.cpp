/*
 * Loads a plan's streets from the database and passes them to CutStreets in one go, because
 * cutting a street needs the points of the others as well.
 */
#include "modules/brigades/core/StreetList.h"

#include "modules/brigades/core/DepotCalcContext.h"
#include "modules/brigades/core/PlanObjects.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

std::vector<TStreetLine> ReadStreets(mdm::TDM& dm, const QString& plan)
{
    std::vector<TStreetLine> streets;
    // CutStreets numbers the sections in street order, so sorting by ID keeps those numbers the
    // same from one run to the next.
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("Select ID, Name from OBJStr where ID1=? and Typ=38 and "
                                                               "Exists(select * from ObjKOOR where ID=ObjStr.ID) order by ID"),
                                                {plan})) {
        TStreetLine street;
        street.ID = row[0].toString();
        street.Name = row[1].toString();
        street.Points = ReadOutline(dm, street.ID);
        streets.push_back(street);
    }
    return streets;
}

std::vector<TStreetSection> FillStreetList(mdm::TDM& dm, const QString& plan, const TSchemeScale& scale,
                                           const TCalcProgress& progress)
{
    const std::vector<TStreetLine> streets = ReadStreets(dm, plan);
    // The range counts streets, not sections, to match the callback, which runs once per street
    // even if the street yields no section.
    progress.Range(1, static_cast<int>(streets.size()));
    return CutStreets(streets, scale, [&] { progress.Advance(1); });
}

}   // namespace brigadeplan
