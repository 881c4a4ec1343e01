#include "modules/impact/core/ObjectRegistration.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/RegistrationNumbers.h"

namespace impactreg {

TObjectRegistrationRow ReadObjectRegistration(TDM& dm, const QString& kodp, const QString& reg, const QString& inn,
                                              const QString& modulePrefix)
{
    TObjectRegistrationRow row;
    const QString subject = reg.left(2);
    const QString digits = dm.GetSQL(QStringLiteral("select okato from klreg where kod=:kod"), {modulePrefix}).left(4);
    std::optional<TObjectRegistration> object;
    const QList<QVariantList> eren = dm.SelectRows(
        QStringLiteral("select first 1 regn,dater,typ,pipec,vozds,vozdp,voda,otx,vrotx from eren where kodp=:kodp and "
                       "reg starting with :subject"),
        {kodp, subject});
    if (!eren.isEmpty()) {
        const QVariantList& e = eren[0];
        row.Registered = true;
        row.Regn = e[0].toInt();
        row.Dater = e[1].toDate();
        row.Typ = e[2];
        row.Pipec = e[3];
        row.Vozds = e[4];
        row.Vozdp = e[5];
        row.Voda = e[6];
        row.Otx = e[7];
        row.Vrotx = e[8];
        object = TObjectRegistration{row.Regn, e[2].isNull() ? std::nullopt : std::optional(e[2].toInt()),
                                     e[3].toString()};
    }
    const bool mobileSources = !dm.GetSQL(QStringLiteral("select first 1 id from b0401 where kodp=:kodp and year_=0 and "
                                                         "coalesce(reg,'') starting with :subject"),
                                          {kodp, subject})
                                    .isEmpty();
    std::optional<TPayerRegistration> payer;
    const QList<QVariantList> ereinn = dm.SelectRows(
        QStringLiteral("select first 1 regn,dater,pipecs,pipecp from ereinn where inn=:inn and reg starting with "
                       ":subject order by reg"),
        {inn, subject});
    if (!ereinn.isEmpty()) {
        const QVariantList& p = ereinn[0];
        row.PayerRegistered = true;
        row.Regninn = p[0].toInt();
        row.Datei = p[1].toDate();
        row.Pipecs = p[2];
        row.Pipecp = p[3];
        payer = TPayerRegistration{row.Regninn, p[2].toString(), p[3].toString()};
    }
    const TRegistrationNumbers numbers = ComposeRegistrationNumbers(object, digits, mobileSources, payer);
    row.Sregn = numbers.Sregn;
    row.StationaryFlagged = numbers.StationaryFlagged;
    row.MobileFlagged = numbers.MobileFlagged;
    row.Sreginn = numbers.Sreginn;
    return row;
}

TSourceCounts CountObjectSources(TDM& dm, const QString& kodp, const QString& regionPrefix)
{
    const auto count = [&](const char* sql) {
        return dm.GetSQL(QString::fromLatin1(sql), {kodp, regionPrefix}).toInt();
    };
    const auto countAll = [&](const char* sql) { return dm.GetSQL(QString::fromLatin1(sql), {kodp}).toInt(); };
    TSourceCounts counts;
    counts.Air = count("select count(*) from b0302 where kodp=:kodp and year_=0 and coalesce(reg,'') starting with :r");
    counts.Mobile = count("select count(*) from b0401 where kodp=:kodp and year_=0 and coalesce(reg,'') starting with :r");
    counts.Outlets = countAll("select count(*) from water_obj where kodp=:kodp and klass=1");
    counts.Sites = count("select count(*) from poligons where kodp=:kodp and coalesce(reg,'') starting with :r");
    counts.Stores = countAll("select count(*) from waste_kltempstore where kodp=:kodp");
    counts.Others = count("select count(*) from drist where kodp=:kodp and coalesce(reg,'') starting with :r");
    return counts;
}

QString ObjectPermitsSelect()
{
    return QStringLiteral(
        "select 1,cast('Воздух' as varchar(10)) vid,cast(numreg as varchar(20)) numreg,datev,dateend from razrvbr where "
        "kodp=:kodp and reg starting :reg and extract(year from datev)<=:year and extract(year from dateend)>=:year\n"
        "union all\n"
        "select 2,cast('Вода' as varchar(10)),nras,dateb,datee from water_permit_list where kodp=:kodp and extract(year "
        "from dateb)<=:year and extract(year from datee)>=:year and nras not in ('Без разрешения','Прогноз')\n"
        "union all\n"
        "select 3,cast('Отходы' as varchar(10)),limn,limd1,limd2 from waste_pmain where kodp=:kodp and reg starting :reg "
        "and extract(year from limd1)<=:year and extract(year from limd2)>=:year\n"
        "union all\n"
        "select 4,cast('Прочие' as varchar(10)),numreg,datev,dateend from drrazr where kodp=:kodp and reg starting :reg "
        "and extract(year from datev)<=:year and extract(year from dateend)>=:year\n"
        "order by 1");
}

}   // namespace impactreg
