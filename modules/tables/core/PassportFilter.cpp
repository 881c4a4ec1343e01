#include "modules/tables/core/PassportFilter.h"

#include "platform/text/TextRoutines.h"

#include <QStringList>

namespace tables {

QString PassportFilterCondition(const TPassportCriteria& criteria)
{
    QStringList parts;
    const std::pair<const char*, QString> prefixes[] = {{"kod", criteria.Kod},
                                                        {"inn", criteria.Inn},
                                                        {"regr", criteria.Ogrn},
                                                        {"okpo", criteria.Okpo},
                                                        {"okoh1", criteria.Okved}};
    for (const auto& [column, text] : prefixes)
        if (!text.trimmed().isEmpty())
            parts << QLatin1String(column) + QStringLiteral(" starting with ") + SqlTextLiteral(text.trimmed());
    if (!criteria.ShortName.trimmed().isEmpty())
        parts << QStringLiteral("ansiupper(snaz) like ") +
                     SqlTextLiteral(QLatin1Char('%') + criteria.ShortName.trimmed().toUpper() + QLatin1Char('%'));
    return parts.join(QStringLiteral(" and "));
}

}   // namespace tables
