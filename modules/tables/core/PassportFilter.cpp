#include "modules/tables/core/PassportFilter.h"

#include <QStringList>

namespace tables {

namespace {

QString Quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}   // namespace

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
            parts << QLatin1String(column) + QStringLiteral(" starting with ") + Quoted(text.trimmed());
    if (!criteria.ShortName.trimmed().isEmpty())
        parts << QStringLiteral("ansiupper(snaz) like ") +
                     Quoted(QLatin1Char('%') + criteria.ShortName.trimmed().toUpper() + QLatin1Char('%'));
    return parts.join(QStringLiteral(" and "));
}

}   // namespace tables
