#include "modules/impact/core/PermitRows.h"

#include "modules/impact/core/DM.h"

#include "shared/data/RawMaterialBalance.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace impactreg {

namespace {

int LargestNumber(TDM& dm, const TPermitScope& scope, int nt, int year, const QString& extra = QString())
{
    return dm.GetSQL(QStringLiteral("select max(cast(num as integer)) from pek where kodp=:kodp and reg=:reg and "
                                    "nt=:nt and year_=:year_") +
                         extra,
                     {scope.Kodp, scope.Reg, nt, year})
        .toInt();
}

}   // namespace

int EnsureApplicationYear(TDM& dm, const QString& kodp, int workYear)
{
    const QString stored = dm.GetSQL(QStringLiteral("select year_ from ker where kodp=:kodp"), {kodp});
    if (!stored.isEmpty())
        return stored.toInt();
    if (dm.GetSQL(QStringLiteral("select kodp from ker where kodp=:kodp"), {kodp}).isEmpty()) {
        dm.ExecQuerySQL(QStringLiteral("insert into ker (kodp,year_) values (:kodp,:year_)"), {kodp, workYear});
    } else {
        dm.ExecQuerySQL(QStringLiteral("update ker set year_=:year_ where kodp=:kodp"), {workYear, kodp});
    }
    dm.MainTR.CommitRetaining();
    return workYear;
}

std::optional<QString> AddYearRow(TDM& dm, const TPermitScope& scope, int nt, const std::optional<QString>& name,
                                  const QString& p2, const QString& p3)
{
    QString sql = QStringLiteral("select max(year_) from pek where nt=:nt and kodp=:kodp and reg=:reg and year_>:y1 and "
                                 "year_<:y2");
    QVariantList params{nt, scope.Kodp, scope.Reg, scope.Year, scope.Year + 9};
    if (name) {
        sql += QStringLiteral(" and p4=:p4");
        params << *name;
    }
    const int latest = dm.GetSQL(sql, params).toInt();
    const int year = latest == 0 ? scope.Year + 1 : latest + 1;
    if (year >= scope.Year + 9)
        return std::nullopt;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p2,p3,p4) values "
                                   "(:id,:kodp,:reg,:nt,:year_,'1',:p2,:p3,:p4)"),
                    {id, scope.Kodp, scope.Reg, nt, year, p2.isEmpty() ? QVariant() : QVariant(p2),
                     p3.isEmpty() ? QVariant() : QVariant(p3), name ? QVariant(*name) : QVariant()});
    dm.MainTR.CommitRetaining();
    return id;
}

QString AppendNumberedRow(TDM& dm, const TPermitScope& scope, int nt, std::optional<int> number)
{
    const int num = number ? *number : LargestNumber(dm, scope, nt, scope.Year) + 1;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p2) values "
                                   "(:id,:kodp,:reg,:nt,:year_,:num,:p2)"),
                    {id, scope.Kodp, scope.Reg, nt, scope.Year, QString::number(num), QString::number(num)});
    dm.MainTR.CommitRetaining();
    return id;
}

QString AddWaterSource(TDM& dm, const TPermitScope& scope)
{
    const int num = LargestNumber(dm, scope, 61, scope.Year) + 1;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num) values (:id,:kodp,:reg,61,:year_,:num)"),
                    {id, scope.Kodp, scope.Reg, scope.Year, QString::number(num)});
    dm.MainTR.CommitRetaining();
    return id;
}

int WaterSourcesNamed(TDM& dm, const TPermitScope& scope, const QString& name)
{
    return dm.GetSQL(QStringLiteral("select count(*) from pek where kodp=:kodp and reg=:reg and nt=61 and "
                                    "year_=:year_ and p4=:p4"),
                     {scope.Kodp, scope.Reg, scope.Year, name})
        .toInt();
}

void EnsureEnergyRows(TDM& dm, const TPermitScope& scope)
{
    const auto has = [&](int nt) {
        return !dm.GetSQL(QStringLiteral("select first 1 id from pek where kodp=:kodp and reg=:reg and nt=:nt and "
                                         "year_=:year_"),
                          {scope.Kodp, scope.Reg, nt, scope.Year})
                    .isEmpty();
    };
    const auto add = [&](int nt, int num, const QVariant& kind) {
        dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p4) values "
                                       "(:id,:kodp,:reg,:nt,:year_,:num,:p4)"),
                        {dm.NewId(), scope.Kodp, scope.Reg, nt, scope.Year, QString::number(num), kind});
    };
    if (!has(62))
        add(62, 1, QVariant());
    if (!has(63)) {
        add(63, 1, QStringLiteral("пар"));
        add(63, 2, QStringLiteral("гор.вода"));
    }
    dm.MainTR.CommitRetaining();
}

QString PointDecimals(const QString& text)
{
    QString stored = text;
    return stored.replace(QLatin1Char(','), QLatin1Char('.'));
}

bool YearTaken(TDM& dm, const QString& table, const QString& id1, int year, const QString& ownId)
{
    const QString checked = table.compare(QStringLiteral("sprpsry"), Qt::CaseInsensitive) == 0 ? QStringLiteral("sprpsry")
                                                                                                  : QStringLiteral("sprppry");
    return !dm.GetSQL(QStringLiteral("select first 1 id from %1 where id1=:id1 and year_=:year_ and id<>:id").arg(checked),
                      {id1, year, ownId.isEmpty() ? QStringLiteral("0") : ownId})
                .isEmpty();
}

QString AddAttachment(TDM& dm, const QString& kodp, const QString& reg)
{
    const int num = dm.GetSQL(QStringLiteral("select max(cast(num as integer)) from pek where kodp=:kodp and reg=:reg "
                                             "and nt=75 and year_=0 and idpol is null"),
                              {kodp, reg})
                        .toInt() +
                    1;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p1) values (:id,:kodp,:reg,75,0,:num,:p1)"),
                    {id, kodp, reg, QString::number(num), QString::number(num)});
    dm.MainTR.CommitRetaining();
    return id;
}

void CopyStaffContact(TDM& dm, TDataSet& row, const QString& staffId)
{
    const QList<QVariantList> staff =
        dm.SelectRows(QStringLiteral("select fio,ndolj,phone,fax,email from sprdolj where id=:id"), {staffId});
    const char* const columns[] = {"P6", "P7", "P8", "P9", "P10"};
    for (int i = 0; i < 5; ++i) {
        TField* field = row.FieldByName(QString::fromLatin1(columns[i]));
        const QVariant value = staff.isEmpty() ? QVariant() : staff.first().value(i);
        if (value.isNull() || value.toString().isEmpty())
            field->Clear();
        else
            field->SetAsString(value.toString());
    }
    row.FieldByName(QStringLiteral("P15"))->SetAsString(staffId);
}

QString EnsureOtherInformationRow(TDM& dm, const QString& kodp, const QString& reg)
{
    const QString found = dm.GetSQL(QStringLiteral("select first 1 id from pek where kodp=:kodp and reg=:reg and "
                                                   "nt=76 and year_=0"),
                                    {kodp, reg});
    if (!found.isEmpty())
        return found;
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_) values (:id,:kodp,:reg,76,0)"),
                    {id, kodp, reg});
    dm.MainTR.CommitRetaining();
    return id;
}

double RawMaterialBalance(TDM& dm, const QString& rawId, int year)
{
    const QList<QVariantList> anchor =
        dm.SelectRows(QStringLiteral("select ost,year_ from sprpsr where id=:id"), {rawId});
    if (anchor.isEmpty())
        return 0;
    QList<TYearMovement> movements;
    for (const QVariantList& row : dm.SelectRows(QStringLiteral("select year_,post,rasx from sprpsry where id1=:id1 "
                                                                "order by year_"),
                                                 {rawId}))
        movements << TYearMovement{row[0].toInt(), row[1].toDouble(), row[2].toDouble()};
    return BalanceAtStartOf(anchor.first()[0].toDouble(), anchor.first()[1].toInt(), movements, year);
}

}   // namespace impactreg
