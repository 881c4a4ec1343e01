#include "modules/impact/core/ImpactState.h"

#include "platform/text/Convert.h"

namespace impactreg {

TImpactState IR;

QString TaskNumberList(const QString& region, const QString& factory, int variant)
{
    static const QStringList windows = {QStringLiteral("5"),  QStringLiteral("6"),   QStringLiteral("7"),
                                        QStringLiteral("8"),  QStringLiteral("9"),   QStringLiteral("10"),
                                        QStringLiteral("11"), QStringLiteral("111"), QStringLiteral("12"),
                                        QStringLiteral("100")};
    QStringList tasks;
    if (region.isEmpty() || region == QLatin1String("0"))
        tasks = {QStringLiteral("100")};
    else if (variant != 2)
        tasks = QStringList{QStringLiteral("2")} + windows;
    else if (!factory.isEmpty())
        tasks = {QStringLiteral("100")};
    else
        tasks = QStringList{QStringLiteral("1")} + windows;
    return tasks.join(QStringLiteral("\r\n"));
}

QString TaskYearText(const QDate& today)
{
    return QString::number(today.year() - 1) + QStringLiteral("\r\n") + QString::number(today.year())
           + QStringLiteral("\r\n");
}

void SetTaskContext(const QString& factory, const QString& region, const QString& year)
{
    IR.Factory = factory;
    IR.StartFactory = factory;
    IR.Region = region;
    IR.RegionPrefix = region.left(2);
    IR.Year = StrToIntDef(year, 0);
}

}   // namespace impactreg
