#include "shared/data/ProductGroups.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QStringList>

QString SameProductCondition(TDataSet& record, QVariantMap& params, bool numbers)
{
    QStringList same;
    for (const char* name : {"okp", "kod34", "name34", "gost", "namegost", "nkei"}) {
        const QString column = QString::fromLatin1(name);
        same << QStringLiteral("gs(p.%1)=:%1").arg(column);
        params.insert(column, record.FieldByName(column)->AsString());
    }
    for (const char* name : {"prmosh", "ves"}) {
        if (!numbers)
            break;
        const QString column = QString::fromLatin1(name);
        same << QStringLiteral("gnv(p.%1)=:%1").arg(column);
        params.insert(column, record.FieldByName(column)->AsFloat());
    }
    return same.join(QStringLiteral(" and "));
}

QString ProductYearsSelect(const QString& condition)
{
    return QStringLiteral("select y.year_,avg(y.pvrg) pvrg,sum(y.plan_) plan_,sum(y.psumm) psumm,avg(y.vrg) vrg,"
                          "sum(y.vip) vip,sum(y.summ) summ from sprppry y join sprppr p on p.id=y.id1 where ") +
           condition + QStringLiteral(" group by y.year_ order by y.year_");
}
