#include "modules/water/core/WaterObjects.h"

#include "shared/data/MDM.h"

#include "platform/text/TextItems.h"

namespace hydrouse {

TWaterObject ReadWaterObject(const QString& kodp, const QString& objectId)
{
    TWaterObject object;
    bool numeric = false;
    objectId.toLongLong(&numeric);
    if (!numeric)
        return object;
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select NAIM, SOB, KKW, NAKKW, KIW, NAKIW, TWG, TERRTYPE from WATER_OBJ "
                       "where KODP = :KODP and ID = :ID"),
        {kodp, objectId.toLongLong()});
    if (rows.empty())
        return object;
    const QVariantList& row = rows.front();
    object.Found = true;
    object.Name = row.value(0).toString();
    object.Code = row.value(1).toString();
    object.QualityCode = row.value(2).toString();
    object.QualityName = row.value(3).toString();
    object.KindCode = row.value(4).toString();
    object.KindName = row.value(5).toString();
    object.Kiw = row.value(4).toInt();
    object.Twg = row.value(6).isNull() ? 1 : row.value(6).toInt();
    object.TerrType = row.value(7).isNull() ? -1 : row.value(7).toInt();
    return object;
}

QString OutletKindText(int twg)
{
    return twg != 0 ? QStringLiteral("Организованный") : QStringLiteral("Норганизованный");
}

QString TerritoryText(int terrType)
{
    switch (terrType) {
    case 0: return QStringLiteral("Промышленно-урбанизированные");
    case 1: return QStringLiteral("Сельскохозяйственные территории производственного назначения");
    case 2: return QStringLiteral("Эродированные и эрозионно-опасные земли с/х назначения");
    case 3: return QStringLiteral("Территории рубок леса главного пользования");
    default: return {};
    }
}

bool ShowsOutletKind(const TWaterObject& object)
{
    return object.Kiw == 82;
}

bool ShowsTerritory(const TWaterObject& object)
{
    return object.Kiw == 82 && object.Twg == 0;
}

TChosenNumber CheckWaterObjectNumber(const QString& kodp, const QString& registerCode, int kind, const QString& ownId)
{
    const QString objectId = ExtractSeparatedItem(registerCode, QStringLiteral(";"), 1);
    if (objectId.isEmpty() || objectId == QLatin1String("0"))
        return {};
    const QString number =
        mdm::DM->GetSQL(QStringLiteral("select NUM from WATER_OBJ where ID = :ID and KODP = :KODP"), {objectId, kodp});
    if (number.isEmpty())
        return {};
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_SYS where KODP = :KODP and TIP = :TIP and "
                                          "NUM = :NUM and ID <> :ID"),
                           0, {kodp, kind, number, ownId}) > 0)
        return {QString(), QStringLiteral("Данная система уже описана!")};
    return {number, QString()};
}

}   // namespace hydrouse
