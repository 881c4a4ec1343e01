#include "modules/fees/core/payments/NoticeClarification.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

const std::vector<TClarifiedRequisite>& ClarifiedRequisites()
{
    static const std::vector<TClarifiedRequisite> requisites{
        {QStringLiteral("КБК"), QStringLiteral("KBK"), QStringLiteral("KBK_NEW")},
        {QStringLiteral("ИНН получателя"), QStringLiteral("INNP"), QStringLiteral("INNP_NEW")},
        {QStringLiteral("КПП получателя"), QStringLiteral("KPPP"), QStringLiteral("KPPP_NEW")},
        {QStringLiteral("Лицевой счет получателя"), QStringLiteral("ACOUNTP"), QStringLiteral("ACOUNTP_NEW")},
        {QStringLiteral("ОКАТО (ОКТМО)"), QStringLiteral("OKATO"), QStringLiteral("OKATO_NEW")},
        {QStringLiteral("Наименование получателя"), QStringLiteral("NAMEP"), QStringLiteral("NAMEP_NEW")},
    };
    return requisites;
}

QStringList DistinctValues(const std::vector<TListedRequest>& requests)
{
    QStringList values;
    for (const TListedRequest& request : requests)
        if (!values.contains(request.Value))
            values << request.Value;
    return values;
}

QStringList ClarifyRequisite(const TClarifiedRequisite& requisite, const std::vector<TListedRequest>& requests,
                             const std::vector<std::pair<QString, QString>>& currentToNew, bool written)
{
    QStringList changed;
    for (const TListedRequest& request : requests) {
        for (const auto& [current, clarified] : currentToNew) {
            if (current != request.Value)
                continue;
            if (!clarified.isEmpty() && (request.DownloadedTo.isEmpty() || written)) {
                // the column is one of the fixed list above
                DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set ") + requisite.Clarified +
                                    QStringLiteral(" = ?, DOWNLOADED_TO = null where ID = ?"),
                                {clarified, request.Id});
                changed << request.Id;
            }
            break;
        }
    }
    return changed;
}

TTerritorialBody TerritorialBody(const QString& region)
{
    const auto rows = DM->QueryRows(
        QStringLiteral("select first 1 NKOM, INN, KPP from KOMDATA where ? starting with REG order by ID"), {region});
    if (rows.empty())
        return {};
    return {rows.front()[0].toString(), rows.front()[1].toString(), rows.front()[2].toString()};
}

}   // namespace feecalc
