#include "modules/water/core/WaterUseSummary.h"

#include "platform/text/Format.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace hydrouse {

QString SummaryLossText(double pfact, std::optional<double> ofact)
{
    if (pfact == 0)
        return QStringLiteral("0");
    return FormatFloat(QStringLiteral("0.00"), (pfact - ofact.value_or(0)) / pfact * 100);
}

QString SummaryUseName(const QString& kwi, const QString& nkwi)
{
    return kwi.isEmpty() ? QStringLiteral("Не указан") : nkwi;
}

QString KindsOfSystemSelect(bool discharge)
{
    const char* sums = discharge ? "sum(a.OFACT) OFACT, sum(a.OGFACT) OGFACT, sum(a.ONORM) ONORM, sum(a.OGNORM) OGNORM"
                                 : "sum(a.PFACT) PFACT, sum(a.PGFACT) PGFACT, sum(a.PNORM) PNORM, sum(a.PGNORM) PGNORM";
    const QList<std::pair<int, const char*>> kinds =
        discharge ? QList<std::pair<int, const char*>>{{8, "Неорганизованный сток"}, {4, "Выпуски"},
                                                       {3, "Локальные очистные установки"},
                                                       {6, "Утилизация на других предприятиях"}, {1, "Оборотные системы"},
                                                       {2, "Повторные системы"}, {5, "Безвозвратные потери"}}
                  : QList<std::pair<int, const char*>>{{0, "Основные системы"}, {1, "Оборотные системы"},
                                                       {2, "Повторные системы"}};
    QStringList parts;
    for (int i = 0; i < kinds.size(); ++i)
        parts << QStringLiteral("select %1 N, cast('%2' as varchar(100)) NAME, %3 from RDB$DATABASE left join WP_POTR a "
                                "on a.KODP = :kodp and a.YEAR_ = :year_ and a.KWI = :kwi and a.TIP <> %4 and exists "
                                "(select 1 from WP_SYS s where s.ID = a.%5 and s.TIP = %6)")
                     .arg(discharge ? i : i + 1)
                     .arg(QString::fromUtf8(kinds[i].second), QLatin1String(sums))
                     .arg(discharge ? 6 : 7)
                     .arg(discharge ? QStringLiteral("OID") : QStringLiteral("PID"))
                     .arg(kinds[i].first);
    return parts.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1");
}

bool SummaryShowsTotalsBold(int mode)
{
    return mode == 11 || mode == 12 || mode == 21 || mode == 22;
}

}   // namespace hydrouse
