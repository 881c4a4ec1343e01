#pragma once
// The criteria of the navigator's list of nature users that the passport windows' filter dialog
// gathers, as a condition text (the navigator reads it with its values bound).

#include <QString>

namespace tables {

struct TPassportCriteria
{
    QString Kod, Inn, Ogrn, Okpo, Okved, ShortName;
};

// The non-empty criteria, trimmed, joined with " and ": the codes start with their texts, the short
// name contains its text in any letter case; each text a quoted literal. Empty without criteria.
QString PassportFilterCondition(const TPassportCriteria& criteria);

}   // namespace tables
