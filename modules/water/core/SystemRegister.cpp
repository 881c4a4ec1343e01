#include "modules/water/core/SystemRegister.h"

#include "modules/water/core/SystemKinds.h"

#include "shared/data/MDM.h"

namespace hydrouse {

QString NextSystemNumber(const QString& kodp, int kind)
{
    // each number read by GNV, so that "10" counts above "9"
    const QString next = mdm::DM->GetSQL(
        QStringLiteral("select max(GNV(NUM)) + 1 from WP_SYS where KODP = :KODP and TIP = :TIP"), {kodp, kind});
    return next.isEmpty() ? QStringLiteral("1") : QString::number(next.toDouble(), 'f', 0);
}

QString SystemCheckMessage(const QString& id, const QString& kodp, int kind, const QString& number)
{
    if (kind == LossesSystem || kind == RunoffSystem)
        return QString();
    if (kind == OutletSystem &&
        mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WATER_OBJ where KODP = :KODP and KLASS = 1 "
                                          "and cast(NUM as varchar(20)) = :NUM"),
                           0, {kodp, number}) == 0)
        return QStringLiteral("Данный выпуск не описан!");
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_SYS where KODP = :KODP and TIP = :TIP "
                                          "and NUM = :NUM and ID <> :ID"),
                           0, {kodp, kind, number, id}) > 0)
        return QStringLiteral("Данная система уже описана!");
    return QString();
}

QString EnsureLossesSystem(const QString& kodp, const QString& region)
{
    const QString found =
        mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_SYS where KODP = :KODP and TIP = 5"), {kodp});
    if (!found.isEmpty())
        return found;
    const QString id = mdm::DM->NewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, KODP, REG, TIP) values (:ID, :KODP, :REG, 5)"),
                     {id, kodp, region});
    return id;
}

void LinkTreatmentPlant(const QString& systemId, const QString& plantId)
{
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS set LID = null where LID = :PLANT and ID <> :ID"), {plantId, systemId});
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS set LID = :PLANT where ID = :ID"), {plantId, systemId});
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS set OID = :ID where ID = :PLANT"), {systemId, plantId});
}

void UnlinkTreatmentPlant(const QString& systemId)
{
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS set OID = null where ID = (select LID from WP_SYS where ID = :ID)"),
                     {systemId});
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS set LID = null where ID = :ID"), {systemId});
}

}   // namespace hydrouse
