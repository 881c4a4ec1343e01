#pragma once
// What the journals window asks of the database about its accounting points and journals beyond
// their rows: whether an enterprise keeps readings in a year (the navigator's mark), the criteria
// filters the navigator offers, the system whose devices a journal may name and those devices, and
// the names the status lines show. Every value is bound.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace hydrouse {

// True when one of the enterprise's journals (any region) has a reading dated in the year.
bool EnterpriseHasReadings(const QString& kodp, int year);

// The navigator's criteria filters: "name = counting statement" over the enterprise's systems.
QStringList JournalCriteriaFilters();

// The owner of the devices a journal of the point may name, by the point's TIP: its source row
// (water use, when the row belongs to a system of the enterprise), the outlet system whose number
// followed by 1 is IDO (discharge), the system IDO (circulating, reuse); "00" when there is none.
QString PointDeviceOwner(int tip, const QString& kodp, const QString& ido);

struct TJournalDevice
{
    QString Id, Vid, Marka, Period, LastCheck;
    int PeriodKind = 0, PeriodCount = 0;   // DPOV, NPOV
    QVariant LastCheckDate;                // DATEP
};
// The owner's devices of the type (1 measuring, 2 technological), by ID.
QList<TJournalDevice> OwnerDevices(const QString& ownerId, int type);
// The device type a journal of the kind names: 1 below 40, 2 for 41 and 42, 0 (none) otherwise.
int JournalDeviceType(int kind);

// The workshop's name of the enterprise (B0100 by NZ); empty without one.
QString WorkshopName(const QString& kodp, const QString& nz);

}   // namespace hydrouse
