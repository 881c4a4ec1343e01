#include "modules/water/core/WaterUseSummary.h"

#include "modules/water/core/NullableNumbers.h"

#include "shared/data/MDM.h"

#include "platform/text/Format.h"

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

QList<TDischargeKindRow> DischargeByKindOfSystem(const QString& kodp, int year, const QString& kwi)
{
    // the kind of discharge system of each row, in the rows' order
    constexpr std::pair<int, const char*> Kinds[] = {
        {8, "Неорганизованный сток"},          {4, "Выпуски"},           {3, "Локальные очистные установки"},
        {6, "Утилизация на других предприятиях"}, {1, "Оборотные системы"}, {2, "Повторные системы"},
        {5, "Безвозвратные потери"},
    };
    QList<TDischargeKindRow> rows;
    for (const auto& [kind, name] : Kinds) {
        const std::vector<QVariantList> sums = mdm::DM->QueryRows(
            QStringLiteral("select sum(a.OFACT), sum(a.OGFACT), sum(a.ONORM), sum(a.OGNORM) from WP_POTR a join WP_SYS s "
                           "on s.ID = a.OID where a.KODP = :KODP and a.YEAR_ = :Y and a.KWI = :KWI and s.TIP = :TIP and "
                           "a.TIP <> 6"),
            {kodp, year, kwi, kind});
        const QVariantList row = sums.empty() ? QVariantList{{}, {}, {}, {}} : sums.front();
        rows << TDischargeKindRow{int(rows.size()), QString::fromUtf8(name), OptionalNumber(row.value(0)),
                                  OptionalNumber(row.value(1)), OptionalNumber(row.value(2)), OptionalNumber(row.value(3))};
    }
    return rows;
}

bool SummaryShowsTotalsBold(int mode)
{
    return mode == 11 || mode == 12 || mode == 21 || mode == 22;
}

}   // namespace hydrouse
