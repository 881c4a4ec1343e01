#include "modules/hazard/core/EnterpriseTree.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "shared/data/ModuleSettings.h"

namespace heldra {

namespace {

bool IsAbsent(const QString& code)
{
    return code.isEmpty() || code == QLatin1String("0");
}

}   // namespace

QStringList EnterpriseTreeLines(const std::vector<QVariantList>& rows)
{
    QStringList lines;
    if (IsAbsent(Heldra.GroupCode))
        lines << QStringLiteral("Все предприятия региона");
    const int extraLevel = IsAbsent(CurKODP) ? 1 : 0;
    for (const QVariantList& row : rows) {
        const QString name = row.value(1).toString();
        if (name.isEmpty())
            continue;
        lines << QString(row.value(2).toInt() + extraLevel, QLatin1Char('\t')) + row.value(0).toString()
                + QLatin1Char('_') + name.trimmed();
    }
    return lines;
}

std::vector<QVariantList> EnterpriseTreeRows()
{
    const QVariant group = IsAbsent(Heldra.GroupCode) ? QVariant() : QVariant(Heldra.GroupCode);
    const QString region = IsAbsent(CurRegion) ? QString() : CurRegion;
    return DM->GetRows(QStringLiteral("select kodp, NAIP, curlevel from SPISOKLEVREG_NEW(?, ?) order by line_number desc"),
                       {group, region});
}

}   // namespace heldra
