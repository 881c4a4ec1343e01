#include "modules/ecopassport/core/tables/EnergyTables.h"

namespace naturecard {

QString ConsumerSelect(const QString& table)
{
    const QString order = table == QLatin1String("TABLE56") ? QStringLiteral("NPOTR") : QStringLiteral("NZ,NPOTR");
    return QStringLiteral("select * from %1 WHERE KODP=:KODP AND REG starting :REG and Year_=:pYear order by %2").arg(table, order);
}

QString SeedDeleteStatement(const QString& table)
{
    return QStringLiteral("delete from %1 where KODP=:pKODP AND REG starting :pREG and YEAR_=:pYEAR").arg(table);
}

QString SeedInsertStatement(const QString& table)
{
    return QStringLiteral("insert into %1 (KODP,REG,YEAR_,NZ,NPOTR) select :pKODP,:pREG,:pYEAR,NZ,NAME from B0100 where KODP=:pKODP")
        .arg(table);
}

QString FuelSelect()
{
    return QStringLiteral("select * from TABLE53L1 WHERE ID53=:ID order by KOKP,NOKP");
}

QString FuelCodeFilter()
{
    return QStringLiteral("KOD>=20000 and KOD<40000");
}

QStringList MotorFuelUnits()
{
    return {QStringLiteral("л."), QStringLiteral("т.")};
}

}   // namespace naturecard
