#include "modules/ecopassport/core/tables/AirTables.h"

#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

namespace naturecard {

QString PassportRowsSelect(const QString& table, const QString& order)
{
    return QStringLiteral("select * from %1 where KODP=:KODP and REG starting :REG and YEAR_=:YEAR_ order by %2").arg(table, order);
}

QString AirSourcesSelect(const QString& order)
{
    return PassportRowsSelect(QStringLiteral("TABLE642"), order);
}

QStringList SourceKinds()
{
    return {QStringLiteral("организованный"), QStringLiteral("неорганизованный"), QStringLiteral("орг. залповый"),
            QStringLiteral("неорг. залповый")};
}

QString SourceKindText(const QVariant& vid)
{
    bool number = false;
    const int kind = vid.toInt(&number);
    return SourceKinds().value(number && kind >= 1 && kind <= 3 ? kind : 0);
}

QString CopySourceStatement()
{
    return QStringLiteral("insert into TABLE642 (KODP,REG,YEAR_,KP,NZ,NIZ,OG,KOB,KZ,KOR,NAMP,TS,TG) "
                          "select KODP,REG,YEAR_,KP,NZ,NIZ,OG,KOB,KZ,KOR,NAMP,TS,TG from TABLE642 where ID=:pID");
}

QString ControlPollutantsSelect()
{
    return QStringLiteral("select * from TABLE645 where ID644 in (select S.ID from TABLE642 S where S.KODP=:KODP "
                          "and S.REG starting :pREG and S.YEAR_=:YEAR_ and S.NIZ=:NIZ) order by KDZV");
}

QString CleaningEfficiencySql()
{
    return QStringLiteral("select sum(KPDF) from TABLE644L3 where Exists(select * from TABLE644L2 where "
                          "TABLE644L2.ID644=:pID and TABLE644L3.ID644=TABLE644L2.ID and TABLE644L3.KDZV=:pKDZV)");
}

QVariant TakenEfficiency(double sum)
{
    if (sum <= 0)
        return QVariant();
    return sum > 100 ? 100.0 : sum;
}

QString VehicleFilter(const QString& kodp)
{
    return QStringLiteral("(kodp=") + SqlTextLiteral(kodp) +
           QStringLiteral(" or kodp='0') and ((kob=95) or (kob=179) or (kob=182) or (kob=185) or (kob=187) or (kob=188) or (kob=189))");
}

QString FuelFilter()
{
    return QStringLiteral("kod=2 or kod=3");
}

QStringList BusClasses()
{
    return {QStringLiteral("Особо малый"), QStringLiteral("Малый"), QStringLiteral("Средний"), QStringLiteral("Большой"),
            QStringLiteral("Особо большой")};
}

QStringList EngineTypes()
{
    return {QStringLiteral("Бензиновый"), QStringLiteral("Газовый"), QStringLiteral("Дизельный")};
}

int CodeListIndex(const QVariant& code, int count)
{
    bool number = false;
    const int value = code.toInt(&number);
    return number && value >= 1 && value <= count ? value - 1 : -1;
}

int FeeBaseYear(const QVariant& developmentYear, int year)
{
    bool number = false;
    const int base = static_cast<int>(developmentYear.toDouble(&number));
    return number && base >= year - 4 && base <= year ? base : year;
}

QString CoefficientColumn(int year, int baseYear)
{
    return QStringLiteral("YEAR%1").arg(year - baseYear + 1);
}

double CoefficientOrOne(const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return 1;
    bool number = false;
    const double coefficient = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    if (!number)
        throw EConvertError(QStringLiteral("\"%1\" не является числом").arg(text));
    return coefficient == 0 ? 1 : coefficient;
}

QString CoefficientSql(int year, int baseYear, int npp)
{
    return QStringLiteral("select %1 from TABLE24YEARM where KODP=:pKODP and REG=:pREG and YEAR_=:pYEAR and NPP=%2")
        .arg(CoefficientColumn(year, baseYear)).arg(npp);
}

QStringList MeasureAssessments()
{
    return {QStringLiteral("не выполнено"), QStringLiteral("выполнено")};
}

}   // namespace naturecard
