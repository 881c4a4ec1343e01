/*
 * Decides by grid column which pickers an accident header offers, builds the current-value texts
 * for them and writes their answers into HELDRA_FAILURE. The checks and text builders work on
 * their arguments alone, while the three Store functions go through DM. The sign "*" marks the
 * enterprise's own substance list throughout, and the text builders treat other signs alike.
 */
#include "modules/hazard/core/register/HeaderPicks.h"

#include "modules/hazard/core/DM.h"

#include <algorithm>
#include <initializer_list>

namespace heldra {

bool HeaderSelectEnabled(bool declarationFilter, bool gridFocused, int column)
{
    if (!gridFocused)
        return false;
    if (declarationFilter)
        return column == ColumnPlace;
    return column >= ColumnSignA && column <= ColumnPlace;
}

bool HeaderAddInfoEnabled(int column, const THeaderRow& row)
{
    // Both code columns depend on the declaration link, since StoreDeclaration fills SIGNA and
    // SIGNS from the linked record.
    switch (column) {
    case ColumnSignA:
    case ColumnSignS: return !row.IdDeclNull;
    case ColumnSubstance: return !row.KodNull;
    case ColumnPlace: return !row.AddIdNull;
    default: return false;
    }
}

QString PickedItem(const QString& answer)
{
    return answer.section(QLatin1Char(';'), 0, 0);
}

bool SubstanceMenuApplies(const TKindFilter& filter, bool ellipsis)
{
    const std::initializer_list<int> kinds = ellipsis ? std::initializer_list<int>{1, 5, 1001, 1005}
                                                      : std::initializer_list<int>{1, 5, 72, 1001, 1005, 1072};
    for (const TKindCondition& condition : filter.Conditions())
        if (condition.Column.compare(QLatin1String("KIND"), Qt::CaseInsensitive) == 0
            && std::any_of(kinds.begin(), kinds.end(), [&](int kind) { return condition.Contains(kind); }))
            return true;
    return false;
}

QString SubstancePickerPosition(const QString& sign, const QString& kod)
{
    if (kod.isEmpty())
        return QString();
    // The sign takes one place in front of the code: "*" with 12 gives "*12", an empty or blank
    // sign gives " 12".
    return (sign == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ")) + kod;
}

QString SubstanceCardPosition(const QString& sign, const QString& kod, const QString& enterprise)
{
    if (sign == QLatin1String("*"))
        return QStringLiteral("'*%1';'%2'").arg(kod, enterprise);
    return QStringLiteral("' %1'").arg(kod);
}

TSubstanceRef SubstanceOfSectionCode(const QString& code)
{
    if (code.startsWith(QLatin1Char('*')))
        return {QStringLiteral("*"), code.mid(1)};
    // The sign is empty here, whereas StoreDeclaration writes a blank; the position texts above
    // give the same result for both.
    return {QString(), code};
}

void StoreDeclaration(const QString& failureId, const QString& declarationId)
{
    const auto records = DM->GetRows(QStringLiteral("select SHIFRA, SHIFRS, PRIZ_OV, KOD_OV from LARNDAT where ID=?"),
                                     {declarationId});
    // Without a scenario record there is nothing to copy, so the header gets the new link and
    // keeps its earlier codes and substance.
    if (records.empty()) {
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL=? where ID=?"), {declarationId, failureId});
    } else {
        const QVariantList& record = records.front();
        // A null, empty or non-numeric PRIZ_OV converts to 0 and so counts as the enterprise's own
        // list, stored with "*".
        const bool commonList = record.value(2).toString().trimmed().toDouble() != 0;
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL=?, SIGNA=?, SIGNS=?, ZV_SIGN=?, KOD=? where ID=?"),
                    {declarationId, record.value(0), record.value(1), commonList ? QStringLiteral(" ") : QStringLiteral("*"),
                     record.value(3), failureId});
    }
    // Stops a link without an accident from being inserted below.
    if (failureId.isEmpty())
        return;
    const auto links = DM->GetRows(QStringLiteral("select ID, ID1 from LARNDATR where IDRASC=?"), {failureId});
    // Links that already name the record are not written again, and the insert below needs an
    // empty list, so storing the same declaration twice adds no second link.
    for (const QVariantList& link : links)
        if (link.value(1).toString() != declarationId)
            DM->ExecSql(QStringLiteral("update LARNDATR set ID1=? where ID=?"), {declarationId, link.value(0)});
    if (links.empty())
        DM->ExecSql(QStringLiteral("insert into LARNDATR (ID,ID1,IDRASC) values (?,?,?)"),
                    {DM->NewId(), declarationId, failureId});
}

void StoreSubstance(const QString& failureId, const TSubstanceRef& substance)
{
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ZV_SIGN=?, KOD=? where ID=?"),
                {substance.Sign, substance.Kod, failureId});
}

void StorePipelineSection(const QString& failureId, const QString& sectionId)
{
    const QString place = DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where ID=?"), {sectionId});
    // The section's code carries sign and substance in one text, which has to be split for the two
    // columns: "*15" is stored as "*" and 15.
    const TSubstanceRef substance = SubstanceOfSectionCode(GetZVCode(sectionId));
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ADD_ID=?, PLACE=?, ZV_SIGN=?, KOD=? where ID=?"),
                {sectionId, place, substance.Sign, substance.Kod, failureId});
}

}   // namespace heldra
