#include "modules/production/core/SubstanceReports.h"

#include "modules/production/core/DM.h"

#include "platform/text/Format.h"

#include <QRegularExpression>

namespace prodref {

namespace {

QString Text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The substance's properties 161 to 167 answered "ДА" and 168 with its value: catalogue ones from
// klsvpar, the enterprise's own from klsvparp.
QHash<int, QString> SubstanceProperties(TDM& dm, const QString& enterprise, const QString& code, bool catalogue)
{
    const auto rows = catalogue
                          ? dm.QueryRows(QStringLiteral("select parid, coalesce(txt, cast(val as varchar(30))) from klsvpar "
                                                        "where kod=? and parid between 161 and 168"),
                                         {code})
                          : dm.QueryRows(QStringLiteral("select parid, coalesce(txt, cast(val as varchar(30))) from klsvparp "
                                                        "where kodp=? and kod=? and parid between 161 and 168"),
                                         {enterprise, code});
    QHash<int, QString> properties;
    for (const QVariantList& row : rows) {
        const int number = row.value(0).toInt();
        const QString value = Text(row.value(1)).trimmed();
        if (number == 168 ? !value.isEmpty() : value.toUpper() == QStringLiteral("ДА"))
            properties.insert(number, value);
    }
    return properties;
}

}   // namespace

QString QuantityText(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 3);
}

QList<QStringList> ApplicabilityRows(TDM& dm, const QString& enterprise, const QString& rawMaterialId,
                                     const QStringList& own)
{
    // a group's summary row stands for no one raw material: it has neither places nor composition
    const bool single = !rawMaterialId.isEmpty();
    const auto places = single ? dm.QueryRows(QStringLiteral("select distinct i.nz, i.kpp, i.nkpp from sprinv i where "
                                                             "i.kodp=? and i.in_ in (select p.in_ from sprinvps p "
                                                             "where p.ids=?) order by i.nz, i.kpp"),
                                              {enterprise, rawMaterialId})
                               : std::vector<QVariantList>{};
    const auto parts = single ? dm.QueryRows(QStringLiteral("select name, proc from sprpsrs where id1=? order by id"),
                                             {rawMaterialId})
                              : std::vector<QVariantList>{};
    QList<QStringList> rows;
    const size_t count = std::max<size_t>({places.size(), parts.size(), 1});
    for (size_t i = 0; i < count; ++i) {
        QStringList row(15);
        if (i < places.size())
            for (int k = 0; k < 3; ++k)
                row[k] = Text(places[i].value(k));
        if (i == 0)
            for (int k = 0; k < 10 && k < own.size(); ++k)
                row[3 + k] = own[k];
        if (i < parts.size()) {
            row[13] = Text(parts[i].value(0));
            row[14] = Text(parts[i].value(1));
        }
        rows << row;
    }
    return rows;
}

QList<QStringList> DistributionRows(TDM& dm, const QString& enterprise, int year)
{
    const auto substances = dm.QueryRows(
        QStringLiteral("select cast(kod_ov as varchar(100)), cast(name_ov as varchar(200)) from sprinvps "
                       "where kodp=? and kod_ov is not null union "
                       "select cast(substring(klsv_code from 2 for 20) as varchar(100)), cast(fwm as varchar(200)) "
                       "from b3009 where kodp=? and klsv_code is not null"),
        {enterprise, enterprise});
    QList<QStringList> rows;
    for (const QVariantList& substance : substances) {
        const QString code = Text(substance.value(0));
        double sum = 0, largest = 0;
        QStringList holders;
        for (const QVariantList& unit : dm.QueryRows(
                 QStringLiteral("select p.in_, coalesce(r.kolt, 0) from sprinvps p left join sprrsy r on r.id=p.id and "
                                "r.year_=? where p.kodp=? and p.kod_ov=? order by p.id"),
                 {year, enterprise, code})) {
            const double kolt = unit.value(1).toDouble();
            sum += kolt;
            if (kolt > largest) {
                largest = kolt;
                holders.clear();
            }
            if (QuantityText(kolt) == QuantityText(largest))
                holders << Text(unit.value(0));
        }
        double mass = 0;
        for (const QVariantList& object : dm.QueryRows(
                 QStringLiteral("select gl_weight, klsv_code from b3009 where kodp=? and klsv_code is not null"), {enterprise}))
            if (Text(object.value(1)).remove(QRegularExpression(QStringLiteral("^ +"))) == code)
                mass += object.value(0).toDouble();
        rows << QStringList{Text(substance.value(1)).trimmed(), code.trimmed(), sum != 0 ? QuantityText(sum) : QString(),
                            mass != 0 ? QuantityText(mass) : QString(),
                            largest != 0 ? QuantityText(largest) + QStringLiteral(" (Инв.№:") +
                                               holders.join(QStringLiteral("; ")) + QLatin1Char(')')
                                         : QString()};
    }
    return rows;
}

QString THandledMaterials::Parameters() const
{
    QStringList items;
    for (size_t i = 0; i < Totals.size(); ++i)
        items << QStringLiteral("x%1=").arg(i + 1) + QuantityText(Totals[i]);
    return items.join(QLatin1Char('~'));
}

THandledMaterials HandledMaterials(TDM& dm, const QString& enterprise, int year, bool byProduction)
{
    const QString production = byProduction ? QStringLiteral("i.kpp, i.nkpp, ") : QString();
    const QString sql =
        QStringLiteral("select ") + production +
        QStringLiteral("p.kod_ov, p.name_ov, p.okps, p.nkobs, p.priz_ov, p.kod34, p.name34, sum(r.kolt), sum(r.kols) "
                       "from sprinvps p left join sprrsy r on r.id=p.id and r.year_=? ") +
        (byProduction ? QStringLiteral("join sprinv i on i.kodp=p.kodp and i.in_=p.in_ ") : QString()) +
        QStringLiteral("where p.kodp=? and p.kod_ov is not null group by ") + production +
        QStringLiteral("p.kod_ov, p.name_ov, p.okps, p.nkobs, p.priz_ov, p.kod34, p.name34");
    // The properties and where each puts the group's quantity (kols beside 163) and which total it raises.
    const struct
    {
        int Number;
        int Total;
    } properties[] = {{161, 0}, {163, 1}, {165, 3}, {166, 4}, {162, 5}, {164, 6}, {167, 7}};
    THandledMaterials handled;
    const bool okp = year < 2015;
    for (const QVariantList& group : dm.QueryRows(sql, {year, enterprise})) {
        const int at = byProduction ? 2 : 0;
        const QString code = Text(group.value(at)), name = Text(group.value(at + 1));
        const double kolt = group.value(at + 7).toDouble(), kols = group.value(at + 8).toDouble();
        const QHash<int, QString> found = SubstanceProperties(dm, enterprise, code, group.value(at + 4).toInt() == 1);
        QStringList row;
        if (byProduction)
            row << Text(group.value(0)) << Text(group.value(1));
        row << Text(group.value(okp ? at + 2 : at + 5)) << Text(group.value(okp ? at + 3 : at + 6));
        row << QuantityText(kolt);
        if (found.contains(168)) {
            row << code << name << QuantityText(kolt);
            if (!byProduction)
                row << found.value(168);
        } else {
            row << QString() << QString() << QString();
            if (!byProduction)
                row << QString();
        }
        for (const auto& property : properties) {
            const bool present = found.contains(property.Number);
            row << (present ? QuantityText(kolt) : QString());
            if (property.Number == 163)
                row << (present ? QuantityText(kols) : QString());
            if (!present)
                continue;
            handled.Totals[property.Total] += kolt;
            if (property.Number == 163)
                handled.Totals[2] += kols;
        }
        handled.Rows << row;
    }
    return handled;
}

QList<QStringList> EquipmentSubstanceRows(TDM& dm, const QString& enterprise)
{
    const auto materials = dm.QueryRows(
        QStringLiteral("select i.kpp, i.nkpp, i.nkobj, p.name_ov, i.kob, i.nkob, p.agr, p.templ, p.press, p.kolt, i.in_ "
                       "from sprinv i join sprinvps p on p.kodp=i.kodp and p.in_=i.in_ where i.kodp=? and "
                       "p.kod_ov is not null order by i.kpp, i.kobj, i.kob, p.kod_ov"),
        {enterprise});
    QList<QStringList> rows;
    struct TGroup
    {
        QStringList Key;
        QStringList Head;   // P1 to P6
        QStringList Units;
        double Largest = 0, Sum = 0;
        QString State;
        std::optional<double> Pressure, Temperature;
    };
    std::optional<TGroup> group;
    const auto write = [&rows, &group] {
        if (!group || group->Head.value(5).isEmpty())
            return;
        rows << group->Head + QStringList{group->Units.join(QLatin1Char(';')),
                                          group->Largest > 0 ? QuantityText(group->Largest) : QString(),
                                          group->Sum > 0 ? QuantityText(group->Sum) : QString(), group->State,
                                          group->Pressure ? FloatToStrF(*group->Pressure, TFloatFormat::ffFixed, 10, 4) : QString(),
                                          group->Temperature ? FloatToStrF(*group->Temperature, TFloatFormat::ffFixed, 6, 1)
                                                             : QString()};
    };
    for (const QVariantList& material : materials) {
        const QString name = Text(material.value(3)).trimmed();
        const QStringList key{Text(material.value(0)), Text(material.value(2)), Text(material.value(4)), name};
        if (!group || group->Key != key) {
            write();
            group = TGroup{key, {Text(material.value(0)), Text(material.value(1)), Text(material.value(2)),
                                 Text(material.value(5)), Text(material.value(4)), name}};
        }
        if (const QString unit = Text(material.value(10)); !group->Units.contains(unit))
            group->Units << unit;
        const double kolt = material.value(9).toDouble();
        group->Largest = std::max(group->Largest, kolt);
        group->Sum += kolt;
        if (group->State.isEmpty())
            group->State = Text(material.value(6));
        if (!material.value(8).isNull())
            group->Pressure = std::max(group->Pressure.value_or(material.value(8).toDouble()), material.value(8).toDouble());
        if (!material.value(7).isNull())
            group->Temperature =
                std::max(group->Temperature.value_or(material.value(7).toDouble()), material.value(7).toDouble());
    }
    write();
    return rows;
}

}   // namespace prodref
