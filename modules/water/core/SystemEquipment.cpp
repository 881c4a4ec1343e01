#include "modules/water/core/SystemEquipment.h"

#include "shared/data/MDM.h"

#include <QDate>
#include <QSet>

namespace hydrouse {

namespace {

TDateTime DateOrNone(const QVariant& value)
{
    return value.isNull() ? 0 : DateFromQt(value.toDate());
}

QVariant DateValue(TDateTime date)
{
    return date == 0 ? QVariant() : QVariant(DateToQt(date));
}

}   // namespace

TEquipment ReadEquipment(const QString& id)
{
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select ID, ID1, KODP, TYP, VID, MARKA, KLASST, STRPOV, NPOV, DPOV, DATEP, NEXTPOV, "
                       "CHECKKLASS, EFFECT from WP_SYS_EQUIP where ID = :ID"),
        {id});
    TEquipment equipment;
    if (rows.empty())
        return equipment;
    const QVariantList& row = rows.front();
    equipment.Id = row.value(0).toString();
    equipment.Owner = row.value(1).toString();
    equipment.Kodp = row.value(2).toString();
    if (!row.value(3).isNull())
        equipment.Typ = row.value(3).toInt();
    equipment.Vid = row.value(4).toString();
    equipment.Marka = row.value(5).toString();
    equipment.Klasst = row.value(6).toString();
    equipment.PeriodText = row.value(7).toString();
    equipment.CalibrationCount = row.value(8).toInt();
    equipment.CalibrationKind = row.value(9).toInt();
    equipment.LastDate = DateOrNone(row.value(10));
    equipment.NextDate = DateOrNone(row.value(11));
    equipment.MeetsAccuracyClass = row.value(12).toInt() == 1;
    if (!row.value(13).isNull())
        equipment.Effect = row.value(13).toDouble();
    return equipment;
}

void StoreEquipmentValue(const QString& id, const QString& column, const QVariant& value)
{
    static const QSet<QString> columns{QStringLiteral("TYP"),    QStringLiteral("VID"),    QStringLiteral("MARKA"),
                                       QStringLiteral("KLASST"), QStringLiteral("NPOV"),   QStringLiteral("DPOV"),
                                       QStringLiteral("DATEP"),  QStringLiteral("CHECKKLASS"),
                                       QStringLiteral("EFFECT")};
    if (!columns.contains(column))   // a column name reaches the statement only from this list
        return;
    const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS_EQUIP set %1 = :VAL where ID = :ID").arg(column),
                     {empty ? QVariant() : value, id});
}

std::vector<TCalibration> ReadCalibrations(const QString& equipmentId)
{
    std::vector<TCalibration> calibrations;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, POVDATE, TESTDATE from WP_SYS_EQUIP_POVDATE where ID1 = :ID1 "
                            "order by TESTDATE desc, ID"),
             {equipmentId}))
        calibrations.push_back({row.value(0).toString(), DateOrNone(row.value(1)), DateOrNone(row.value(2))});
    return calibrations;
}

void AddCalibration(const QString& equipmentId, TDateTime tested, TDateTime planned)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP_POVDATE (ID, ID1, TESTDATE, POVDATE) "
                                    "values (:ID, :ID1, :TESTDATE, :POVDATE)"),
                     {mdm::DM->NewId(), equipmentId, DateValue(tested), DateValue(planned)});
}

void DeleteCalibration(const QString& calibrationId)
{
    mdm::DM->ExecSQL(QStringLiteral("delete from WP_SYS_EQUIP_POVDATE where ID = :ID"), {calibrationId});
}

QStringList EquipmentValues(const QString& kodp, const QString& column, std::optional<int> typ)
{
    if (column != QLatin1String("VID") && column != QLatin1String("MARKA"))
        return {};
    QString sql = QStringLiteral("select distinct %1 from WP_SYS_EQUIP where KODP = :KODP and %1 <> ''").arg(column);
    QVariantList params{kodp};
    if (typ) {
        sql += QStringLiteral(" and TYP = :TYP");
        params << *typ;
    }
    QStringList values;
    for (const QVariantList& row : mdm::DM->QueryRows(sql + QStringLiteral(" order by 1"), params))
        values << row.value(0).toString();
    return values;
}

QString InsertEquipment(const QString& owner, const QString& kodp)
{
    const QString id = mdm::DM->NewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, KODP) values (:ID, :ID1, :KODP)"),
                     {id, owner.isEmpty() ? QVariant() : QVariant(owner), kodp});
    return id;
}

}   // namespace hydrouse
