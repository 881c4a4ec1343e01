#include "modules/production/core/ProductRows.h"

#include "modules/production/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <algorithm>

namespace prodref {

namespace {

const QString ProductsOfFactory = QStringLiteral("select id from sprppr where kodp=:kodp");

QString NumberText(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'g', 15);
}

// The planned and actual sums of output, in roubles as the reports print money.
QString AmountText(const QVariant& value)
{
    return value.isNull() ? QString() : FormatFloat(QStringLiteral("### ### ###.00"), value.toDouble()).trimmed();
}

}   // namespace

QString ProductKey(TDataSet& products, bool leaf)
{
    if (leaf)
        return products.FieldByName(QStringLiteral("id"))->AsString();
    QStringList parts;
    for (const QString& name : ProductKeyFields)
        parts << products.FieldByName(name)->AsString();
    return parts.join(QLatin1Char(';'));
}

QStringList ResolveProductKeys(TDM& dm, const QStringList& keys)
{
    QStringList ids;
    for (const QString& key : keys) {
        const QStringList parts = key.split(QLatin1Char(';'));
        QStringList conditions;
        QVariantList values;
        for (int i = 0; i < ProductKeyFields.size(); ++i) {
            const QString part = parts.value(i).trimmed();
            const QString& column = ProductKeyFields.at(i);
            if (part.isEmpty()) {
                conditions << column + QStringLiteral(" is null");
                continue;
            }
            const bool number = column == QLatin1String("okp") || column == QLatin1String("prmosh") ||
                                column == QLatin1String("ves");
            if (number) {
                bool ok = false;
                const double value = QString(part).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                if (!ok) {
                    conditions << QStringLiteral("1=0");
                    continue;
                }
                conditions << (column == QLatin1String("okp") ? QStringLiteral("gnv(okp)=?") : column + QStringLiteral("=?"));
                values << value;
            } else {
                conditions << column + QStringLiteral("=?");
                values << part;
            }
        }
        for (const QVariantList& row :
             dm.QueryRows(QStringLiteral("select id from sprppr where ") + conditions.join(QStringLiteral(" and ")) +
                              QStringLiteral(" order by id"),
                          values))
            ids << row.value(0).toString();
    }
    return ids;
}

QList<int> ProductReportYears(TDM& dm, const QString& factory, int year)
{
    QList<int> years;
    QVariantList values = {factory};
    QString upTo;
    if (year != 0) {
        upTo = QStringLiteral(" and year_<=?");
        values << year;
    }
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select distinct year_ from sprppry where id1 in (") + ProductsOfFactory +
                          QStringLiteral(")") + upTo + QStringLiteral(" order by year_ desc"),
                      values)) {
        if (years.size() == 5)
            break;
        years << row.value(0).toInt();
    }
    std::reverse(years.begin(), years.end());
    return years;
}

QString ProductReportParameters(const QList<int>& years)
{
    QStringList pairs;
    for (int k = 0; k < years.size(); ++k)
        pairs << QStringLiteral("G%1=%2").arg(k + 1).arg(years.at(k));
    return pairs.join(QLatin1Char('~'));
}

QList<QStringList> ProductReportRows(TDM& dm, const QString& factory, const QList<int>& years)
{
    QList<QStringList> rows;
    for (const QVariantList& product :
         dm.QueryRows(QStringLiteral("select id,namegost,gost,nkei,prmosh from sprppr where kodp=:kodp"), {factory})) {
        QStringList row(25);
        row[0] = product.value(1).toString() + QLatin1Char(' ') + product.value(2).toString();
        row[1] = product.value(3).toString();
        row[2] = QStringLiteral("руб.");
        row[3] = NumberText(product.value(4));
        row[4] = QStringLiteral("-");
        for (int k = 0; k < years.size(); ++k) {
            const std::vector<QVariantList> output = dm.QueryRows(
                QStringLiteral("select plan_,psumm,vip,summ from sprppry where id1=:id1 and year_=:year_"),
                {product.value(0), years.at(k)});
            if (output.empty())
                continue;
            for (int j = 0; j < 4; ++j)
                row[5 + 4 * k + j] = j % 2 == 1 ? AmountText(output.front().value(j)) : NumberText(output.front().value(j));
        }
        rows << row;
    }
    return rows;
}

QList<QStringList> Table61Rows(TDM& dm, const QString& factory, const QList<TProductionRow>& productions)
{
    QList<QStringList> rows;
    for (const TProductionRow& production : productions) {
        const std::vector<QVariantList> products = dm.QueryRows(
            QStringLiteral("select distinct okpp,nkobp from getallstrucdatp(:kodp) where okpp is not null and kpp=:kpp"),
            {factory, production.Kpp});
        QStringList first = {production.Kpp, production.Name, production.God, QString(), QString()};
        if (!products.empty()) {
            first[3] = products.front().value(1).toString();
            first[4] = products.front().value(0).toString();
        }
        rows << first;
        for (std::size_t i = 1; i < products.size(); ++i)
            rows << QStringList{QString(), QString(), QString(), products[i].value(1).toString(), products[i].value(0).toString()};
    }
    return rows;
}

}   // namespace prodref
