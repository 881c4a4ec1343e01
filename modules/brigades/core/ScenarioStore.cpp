/*
 * Builds and edits the object tree of a scenario in OBJSTR. A scenario's ID is both the parent of
 * its plan and the CALCID carried by the objects inserted here, while a variant is a number under
 * which OBJ_PAR keeps another set of values for the same objects. New IDs are fetched before the
 * insert, so that child rows and later updates can refer to the row at once.
 */
#include "modules/brigades/core/ScenarioStore.h"

#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanTreeRules.h"

#include "shared/data/MDM.h"

#include <QBuffer>
#include <QImage>

namespace brigadeplan {

namespace {

const QString InsertObjectSql = QStringLiteral(
    "insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP, CALCID, LINKTYPE) values (?, ?, ?, ?, ?, ?, ?, 1)");

// The picture a new floor starts with: one white pixel.
QByteArray OnePixelPicture()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}   // namespace

QString InsertScenario(mdm::TDM& dm, const QString& kodp, const QString& task)
{
    const QString id = dm.GetNewId();
    dm.ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK) values (?, ?, ?)"), {id, kodp, task});
    InsertPlanAndDepot(dm, id, kodp);
    return id;
}

QString InsertPlanAndDepot(mdm::TDM& dm, const QString& scenario, const QString& kodp)
{
    const QString plan = dm.GetNewId();
    const QString sql = QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP, CALCID) values (?, ?, ?, ?, ?, ?)");
    dm.ExecSQL(sql, {plan, scenario, PlanKind, QStringLiteral("План местности"), kodp, scenario});
    // The depot hangs under the plan, not under the scenario; both carry the scenario as CALCID.
    dm.ExecSQL(sql, {dm.GetNewId(), plan, DepotKind, QStringLiteral("Пожарное депо"), kodp, scenario});
    return plan;
}

int InsertVariant(mdm::TDM& dm, const QString& scenario)
{
    // The fallback 0 gives the first variant the number 1. Gaps are not filled: with variants 1, 2
    // and 5 the new one is 6.
    const int variant =
        dm.GetIntSQL(QStringLiteral("select max(VARIANT) from FIRE_DEPO_CALC_VAR where CALCID = ?"), 0, {scenario}) + 1;
    dm.ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALC_VAR (CALCID, VARIANT) values (?, ?)"), {scenario, variant});
    return variant;
}

int CopyVariant(mdm::TDM& dm, const QString& scenario, int variant)
{
    const int copy = InsertVariant(dm, scenario);
    // The new number is bound first because its placeholder stands in the select list, ahead of
    // the two in the conditions. The objects themselves are not copied, so both variants share
    // them and differ only in their values.
    dm.ExecSQL(QStringLiteral("insert into OBJ_PAR (PARID, TYP, VAL, ID, EI, VARIANT, BLKNUM) "
                              "select PARID, TYP, VAL, ID, EI, ?, BLKNUM from OBJ_PAR a "
                              "where exists (select * from OBJSTR b where b.CALCID = ? and a.ID = b.ID) and VARIANT = ?"),
               {copy, scenario, variant});
    return copy;
}

int NextObjectNumber(mdm::TDM& dm, const QString& parent, int kind)
{
    // The numbers are texts: their largest is taken as numbers, so that 10 follows 9.
    const int number = dm.GetIntSQL(
        QStringLiteral("select cast(max(GNV(NUM)) as integer) + 1 from OBJSTR where ID1 = ? and TYP = ?"), 1, {parent, kind});
    return number > 0 ? number : 1;
}

int FireSourcesOfBuilding(mdm::TDM& dm, const QString& building)
{
    // The innermost select gives the floors, the next one their rooms, and the count takes the
    // sources whose parent is such a room.
    return dm.GetIntSQL(QStringLiteral("select count(*) from OBJSTR where TYP = ? and ID1 in "
                                       "(select ID from OBJSTR where ID1 in (select ID from OBJSTR where ID1 = ?))"),
                        0, {FireSourceKind, building});
}

QString InsertPlanObject(mdm::TDM& dm, const TNewPlanObject& object)
{
    const int number = NextObjectNumber(dm, object.Parent, object.Kind);
    const QString id = dm.GetNewId();
    dm.ExecSQL(InsertObjectSql, {id, object.Parent, object.Kind, QString::number(number), NewObjectName(object.Kind, number),
                                 object.KODP, object.Scenario});
    // Parameter 2 is the one IsExistingDepot asks for and CalcDepots tests; it is stored for the
    // given variant only.
    if (object.Kind == DepotKind)
        dm.ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VAL, VARIANT, BLKNUM) values (?, 2, ?, ?, ?, 0)"),
                   {id, DepotKind, object.ExistingDepot ? QStringLiteral("1") : QStringLiteral("0"), object.Variant});
    if (object.Kind == FloorKind)
        dm.ExecSQL(QStringLiteral("update OBJSTR set MAP = ? where ID = ?"), {OnePixelPicture(), id});
    return id;
}

// Unlike InsertPlanObject, this writes no kind parameter for a depot, and whether a picture is
// stored depends on typeObj, not on the kind.
QString InsertTypedObject(mdm::TDM& dm, const QString& scenario, const QString& parent, int typ, const QString& typeName,
                          int typeObj, const QString& kodp)
{
    const int number = dm.GetIntSQL(QStringLiteral("select cast(GNV(max(NUM)) as integer) + 1 from OBJSTR where ID1 = ?"), 1, {parent});
    const QString num = QString::number(number > 0 ? number : 1);
    const QString id = dm.GetNewId();
    dm.ExecSQL(InsertObjectSql, {id, parent, typ, num, typeName + QLatin1Char(' ') + num, kodp, scenario});
    if (typeObj == 0)
        dm.ExecSQL(QStringLiteral("update OBJSTR set MAP = ? where ID = ?"), {OnePixelPicture(), id});
    return id;
}

void DeleteScaledObjects(mdm::TDM& dm, const QString& scenario)
{
    dm.ExecSQL(QStringLiteral("delete from OBJSTR where CALCID = ? and (TYP = ? or TYP = ?)"),
               {scenario, BuildingZoneKind, DepotZoneKind});
}

void DeletePlanObjectRow(mdm::TDM& dm, const QString& id, int kind)
{
    // The building zones are bound to the depot through IDSC, which the delete by ID below does
    // not look at, so they need a statement of their own.
    if (kind == DepotKind)
        dm.ExecSQL(QStringLiteral("delete from OBJSTR where IDSC = ? and TYP = ?"), {id, BuildingZoneKind});
    dm.ExecSQL(QStringLiteral("delete from OBJSTR where ID = ?"), {id});
}

bool RenamePlanObject(mdm::TDM& dm, const QString& id, const QString& name)
{
    // The trimming serves the test only; an accepted name is stored as typed, with any blanks at
    // its ends.
    if (name.trimmed().isEmpty())
        return false;
    dm.ExecSQL(QStringLiteral("update OBJSTR set NAME = ? where ID = ?"), {name, id});
    return true;
}

QString CopyScenario(mdm::TDM& dm, const QString& scenario, int variant)
{
    // The select is what runs the copying procedure, so each call makes another copy.
    return dm.GetSQL(QStringLiteral("select NEWCALC from FIRE_DEPO_COPY_CALC(?, ?)"), {scenario, variant});
}

QString CopyPlanObject(mdm::TDM& dm, const QString& scenario, const QString& id, int variant)
{
    return dm.GetSQL(QStringLiteral("select NID from FIRE_DEPO_COPYOBJ(?, ?, ?, null)"), {scenario, id, variant});
}

bool IsExistingDepot(mdm::TDM& dm, const QString& depot, int variant)
{
    // With the fallback 0, a depot for which no value is found does not count as existing.
    return dm.GetIntSQL(QStringLiteral("select VAL from GET_OBJ_PAR(?, 2, ?, 1, ?)"), 0, {depot, DepotKind, variant}) == 1;
}

}   // namespace brigadeplan
