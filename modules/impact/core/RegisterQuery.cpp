#include "modules/impact/core/RegisterQuery.h"

#include "modules/impact/core/DM.h"

namespace impactreg {

namespace {

const QString HasUnits = QStringLiteral("exists(select 1 from b0002 u where u.ownerid=b0002.kod)");

QString Between(const char* field)
{
    return QStringLiteral("b.%1 between :fromdate and :todate").arg(QString::fromLatin1(field));
}

}   // namespace

TBoundCondition RegisterFilterCondition(TRegisterMode mode, ERegisterFilter choice, const QDate& from, const QDate& to)
{
    if (choice == ERegisterFilter::All || mode == ModeAll)
        return {};
    const bool registered = choice == ERegisterFilter::Registered;
    QString test;
    switch (mode) {
    case Mode867:
        test = registered ? QStringLiteral("b.sregn is not null and ") + Between("dater") : QStringLiteral("b.sregn is null");
        break;
    case Mode545:
        test = registered ? QStringLiteral("b.sreginn is not null and ") + Between("datei")
                          : QStringLiteral("b.sreginn is null");
        break;
    case Mode863:
        test = registered ? QStringLiteral("b.iski is not null") : QStringLiteral("b.iski is null");
        break;
    default:
        test = registered ? QStringLiteral("b.regn is not null and b.prich is null and ") + Between("dater")
                          : QStringLiteral("b.prich is not null or b.regn is null");
    }
    TBoundCondition condition{QStringLiteral("((%1) or %2)").arg(test, HasUnits), {}};
    if (test.contains(QLatin1String(":fromdate")))
        condition.Values = {{QStringLiteral("fromdate"), from}, {QStringLiteral("todate"), to}};
    return condition;
}

TBoundCondition RegisterWhere(const QString& owner, const QString& region, const TBoundCondition& filter)
{
    TBoundCondition where;
    where.Text = owner.isEmpty() ? QStringLiteral(" where coalesce(trim(b0002.ownerid),'') in ('','0')")
                                 : QStringLiteral(" where b0002.ownerid=:owner");
    if (!owner.isEmpty())
        where.Values.emplace_back(QStringLiteral("owner"), owner);
    where.Text += QStringLiteral(" and exists(select 1 from spisokkr s where s.kodp=b0002.kod and s.ngdu starting with "
                                 ":region)");
    where.Values.emplace_back(QStringLiteral("region"), region);
    if (!filter.IsEmpty()) {
        where.Text += QStringLiteral(" and ") + filter.Text;
        where.Values.insert(where.Values.end(), filter.Values.begin(), filter.Values.end());
    }
    return where;
}

QString SelectedEnterprisesSelect()
{
    return QStringLiteral("select * from b0002 where kod in (select kodp from spisokallprname(:kodp)) and (exists(select 1 "
                          "from gos_factorylist g where g.kodp=b0002.kod) or kod=:kodp) order by kod");
}

TRegisterNumbers ReadRegisterNumbers(TDM& dm, const QString& kodp, const QString& region)
{
    TRegisterNumbers numbers;
    numbers.Reg867 = dm.GetSQL(QStringLiteral("select first 1 sregn from genreg867(:kodp,:reg)"), {kodp, region});
    numbers.Reg545 = dm.GetSQL(QStringLiteral("select first 1 sreginn from genreg545(:kodp,:reg)"), {kodp, region});
    numbers.Iski = dm.GetSQL(QStringLiteral("select first 1 iski from eren where kodp=:kodp and reg starting with "
                                            ":subject and iski is not null"),
                             {kodp, region.left(2)});
    numbers.Reg553 = dm.GetSQL(QStringLiteral("select first 1 regn from eren16 where kodp=:kodp"), {kodp}).trimmed();
    return numbers;
}

}   // namespace impactreg
