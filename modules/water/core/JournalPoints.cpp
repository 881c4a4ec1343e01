#include "modules/water/core/JournalPoints.h"

#include "shared/data/MDM.h"

#include <QDate>
#include <QVariant>

namespace hydrouse {

bool EnterpriseHasReadings(const QString& kodp, int year)
{
    const QString first = mdm::DM->GetSQL(
        QStringLiteral("select first 1 j.ID from POD11 j where j.KODP = :KODP and exists (select 1 from POD11POK r "
                       "where r.ID1 = j.ID and r.DATIZM between :D1 and :D2)"),
        {kodp, QDate(year, 1, 1), QDate(year, 12, 31)});
    return !first.isEmpty() && first != QLatin1String("0");
}

QStringList JournalCriteriaFilters()
{
    return {QStringLiteral("Водозаборы = select count(*) from wp_sys where kodp=:kodp and tip=0"),
            QStringLiteral("Выборы = select count(*) from wp_sys where kodp=:kodp and tip=4"),
            QStringLiteral("Водооборотные = select count(*) from wp_sys where kodp=:kodp and tip=1"),
            QStringLiteral("Повторные = select count(*) from wp_sys where kodp=:kodp and tip=2")};
}

QString PointDeviceOwner(int tip, const QString& kodp, const QString& ido)
{
    QString owner;
    switch (tip) {
    case 10:
        owner = mdm::DM->GetSQL(QStringLiteral("select w.ID from WP_SYS11 w join WP_SYS s on s.ID = w.ID1 "
                                               "where w.ID = :ID and s.KODP = :KODP"),
                                {ido, kodp});
        break;
    case 20:
        owner = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_SYS where KODP = :KODP and NUM || '1' = :IDO"),
                                {kodp, ido});
        break;
    case 30:
    case 40:
        owner = mdm::DM->GetSQL(QStringLiteral("select ID from WP_SYS where ID = :ID and KODP = :KODP"), {ido, kodp});
        break;
    default: break;
    }
    return owner.isEmpty() ? QStringLiteral("00") : owner;
}

QList<TJournalDevice> OwnerDevices(const QString& ownerId, int type)
{
    QList<TJournalDevice> devices;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, VID, MARKA, STRPOV, DATEP, DPOV, NPOV from WP_SYS_EQUIP where ID1 = :ID1 and "
                            "TYP = :TYP order by ID"),
             {ownerId, type}))
        devices << TJournalDevice{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                                  row.value(3).toString(),
                                  row.value(4).isNull() ? QString() : row.value(4).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                  row.value(5).toInt(), row.value(6).toInt(), row.value(4)};
    return devices;
}

int JournalDeviceType(int kind)
{
    if (kind > 0 && kind < 40)
        return 1;
    return kind == 41 || kind == 42 ? 2 : 0;
}

QString WorkshopName(const QString& kodp, const QString& nz)
{
    if (nz.trimmed().isEmpty())
        return {};
    return mdm::DM->GetSQL(QStringLiteral("select first 1 NAME from B0100 where KODP = :KODP and NZ = :NZ"), {kodp, nz});
}

}   // namespace hydrouse
