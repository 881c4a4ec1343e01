/*
 * Looks up, by queries on the main database, what the fee for mobile-source fuel needs, using the
 * enterprise, region, year and period given to the constructor. No result is kept between calls,
 * so the methods need no particular order. The norm lookups first turn the year and period into a
 * document number with FuelNormDocument and then read b0402 up to that number. FuelList and
 * RegistrationList return the text and values of a list query for the caller to run.
 */
#include "modules/airfee/core/MobileFee.h"

#include "modules/airfee/core/DM.h"

namespace emissionfee {

TFuelNorm TMobileFee::FuelNorm(int fuel, int ownDocument)
{
    TFuelNorm norm;
    TIBSQL row(&dm_.MainDB, &dm_.MainTR);
    // The highest id within the limit wins: with norms in documents 3, 5 and 9 and a limit of 7,
    // the row of document 5 is read.
    row.SetSQL(QStringLiteral("select first 1 name, edizm, nplt from b0402 where kd=:KD and id<=:ID order by id desc"));
    row.ParamByName(QStringLiteral("KD")).SetAsInteger(fuel);
    row.ParamByName(QStringLiteral("ID")).SetAsInteger(FuelNormDocument(year_, period_, ownDocument));
    row.ExecQuery();
    // Without a row the defaults stay, and Found tells a missing norm from a stored Nplt of 0.
    if (!row.Eof()) {
        norm.Found = true;
        norm.Name = row.Fields(0).AsString();
        norm.Unit = row.Fields(1).AsString();
        norm.Nplt = row.Fields(2).AsDouble();
    }
    return norm;
}

double TMobileFee::Kind(int document)
{
    return IndexationCoefficient(
        dm_.GetFloatSQL(QStringLiteral("select kind from kind where docid=:DOCID and year_=:YEAR_"), {document, year_}));
}

double TMobileFee::IncreasingFactor()
{
    return IncreasingCoefficient(dm_.GetFloatSQL(
        QStringLiteral("select first 1 kecp from bkf where year_=:YEAR_ and kodp=:KODP and reg=:REG"), {year_, kodp_, region_}));
}

int TMobileFee::NormDocumentOf(int fuel)
{
    // An empty result converts to 0, which callers get when no document up to the limit holds the
    // fuel.
    return dm_
        .GetSQL(QStringLiteral("select first 1 id from b0402 where kd=:KD and id<=:ID order by id desc"),
                {fuel, FuelNormDocument(year_, period_)})
        .toInt();
}

QString TMobileFee::RegistrationNumber(const QString& kodp, const QString& region)
{
    return dm_.GetSQL(QStringLiteral("select reg867p from getreginfo(:KODP, :REG)"), {kodp, region});
}

QString TMobileFee::EnterpriseOfRegistration(const QString& number)
{
    const QString key = RegisterNumberKey(number);
    if (key.isEmpty())
        return QString();
    return dm_.GetSQL(QStringLiteral("select first 1 kodp from EREN where regn=:REGN and reg starting :REG "
                                     "and extract(YEAR from DATER)<=:YEAR_"),
                      {key, region_, year_});
}

TBoundSelect TMobileFee::FuelList() const
{
    return {QStringLiteral("select distinct kd,name from b0402 where id<=:ID order by kd"),
            {FuelNormDocument(year_, period_)}};
}

TBoundSelect TMobileFee::RegistrationList()
{
    const QString okato =
        dm_.GetSQL(QStringLiteral("select OKATO from KLREG where KOD=:KOD"), {region_.left(2)}).trimmed();
    // Both forms are five characters long, the length EnterpriseOfRegistration drops from a
    // number: an OKATO beginning with 71 gives 71000 in front of REGN.
    const QString prefix = okato.isEmpty() ? QStringLiteral("????0") : okato.left(2) + QStringLiteral("000");
    return {QStringLiteral("select b.kodp, p.pnaz name, cast(:PREFIX || a.REGN as varchar(40)) REGN from EREN a "
                           "right join spisokallprname(:KODP) b on a.kodp=b.kodp left join b0002 p on p.kod=b.kodp "
                           "where a.reg starting :REG and extract(YEAR from a.DATER)<=:YEAR_ and a.typ in (2,3) "
                           "order by a.reg"),
            {prefix, kodp_, region_, year_}};
}

}   // namespace emissionfee
