/*
 * Supplies code filters, the subdivision tree, reporting years and layout choice for the form.
 * Subdivision codes are hierarchical: their first 2, 4, 7 and 12 characters name successive
 * levels, and the tree is built by splitting each stored code into these prefixes. Functions that
 * read the database go through the shared mdm::DM and return a fallback or an empty result while
 * it is null. The rest work on their arguments alone.
 */
#include "modules/form4/core/FormfourData.h"

#include "shared/data/MDM.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <vector>

#include <array>

namespace formfour {

// The kind is an index into the column array, so the order of its entries is part of the contract:
// 0 filters by reg, 4 by okcm. A kind outside 0 to 4 gives a default-constructed condition.
TBoundCondition BuildCodeFilter(const QString& list, int kind)
{
    static const std::array<QString, 5> columns = {QStringLiteral("reg"), QStringLiteral("kod"),
                                                   QStringLiteral("okato"), QStringLiteral("ngdu"),
                                                   QStringLiteral("okcm")};
    if (kind < 0 || kind >= int(columns.size()))
        return {};
    return CodeListCondition(columns[kind], list, QStringLiteral("F"));
}

// Drops the names and keeps the values in the order the condition holds them, so only position
// links a value to its parameter.
QVariantList ConditionValues(const TBoundCondition& condition)
{
    QVariantList values;
    for (const auto& [name, value] : condition.Values)
        values << value;
    return values;
}

QString StripTrailingZeros(const QString& code)
{
    return CutRightZeros(code);
}

// Restores a leading zero lost from a code. Full codes have 2, 4, 7 or 12 characters, so a length
// one short of these gets a zero: "5" becomes "05" and "105" becomes "0105". The codes "0" and
// "-1" give an empty string.
QString NormalRegion(const QString& code)
{
    if (code == QLatin1String("0") || code == QLatin1String("-1"))
        return QString();
    const qsizetype length = code.size();
    return length == 1 || length == 3 || length == 6 || length == 11 ? QLatin1Char('0') + code : code;
}

// Lists the code's ancestors from the top level down, ending with the code itself if its length is
// one of the levels. "0100123" gives "01" and "0100123": the second level is "00", meaning unused,
// and is skipped.
QStringList SubdivisionPrefixes(const QString& code)
{
    QStringList prefixes;
    for (int length : {2, 4, 7, 12}) {
        if (code.size() < length)
            break;
        if (length == 4 && code.mid(2, 2) == QLatin1String("00"))
            continue;
        if (length == 7 && code.mid(4, 3) == QLatin1String("000"))
            continue;
        const QString prefix = code.left(length);
        // A prefix of zeros alone names no region, so "0012" gives an empty list.
        if (prefix.toLongLong() == 0)
            break;
        prefixes << prefix;
    }
    return prefixes;
}

// Builds the tree in a flat vector whose nodes refer to their children by index, then writes it
// depth first as "name|code|" lines, with one tab per level. The country is the root only when no
// prefix is given; otherwise the first named parts become top-level lines.
QStringList SubdivisionTreeLines(const QString& kodp, const QString& prefix)
{
    struct TNode
    {
        QString Name, Code;
        std::vector<int> Children;
    };
    std::vector<TNode> nodes;
    std::vector<int> topLevel;
    if (prefix.isEmpty()) {
        nodes.push_back({QStringLiteral("Российская Федерация"), QString(), {}});
        topLevel.push_back(0);
    }
    QString codes;
    if (mdm::DM)
        mdm::DM->GetMSQL(QStringLiteral("select NGDU from SPISOKKR where KODP = ? and NGDU starting with ? order by NGDU"),
                         {QStringLiteral("\n")}, codes, {kodp, prefix});
    for (const QString& code : codes.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Each code starts again from the root, or from -1, which stands for the top-level list
        // when there is no root.
        int current = prefix.isEmpty() ? 0 : -1;
        for (const QString& part : SubdivisionPrefixes(code.trimmed())) {
            const std::vector<int>& siblings = current < 0 ? topLevel : nodes[current].Children;
            const auto found = std::find_if(siblings.begin(), siblings.end(), [&](int index) {
                return nodes[index].Code.toLongLong() == part.toLongLong();
            });
            if (found != siblings.end()) {
                current = *found;
                continue;
            }
            // DM needs no check here, since without it codes stays empty and the loop never runs.
            // A part without a name in KLREG gets no node, and its descendants attach to the
            // nearest named ancestor.
            const QString name = mdm::DM->GetSQL(QStringLiteral("select NAME from KLREG where KOD = ?"), {part});
            if (name.isEmpty())
                continue;
            nodes.push_back({name, part, {}});
            // The child list is looked up anew by index, because push_back may have moved the
            // nodes and left the siblings reference dangling.
            const int added = int(nodes.size()) - 1;
            (current < 0 ? topLevel : nodes[current].Children).push_back(added);
            current = added;
        }
    }
    QStringList lines;
    const std::function<void(int, int)> write = [&](int index, int level) {
        lines << QString(level, QLatin1Char('\t')) + nodes[index].Name + QLatin1Char('|') + nodes[index].Code
                     + QLatin1Char('|');
        for (int child : nodes[index].Children)
            write(child, level + 1);
    };
    for (int index : topLevel)
        write(index, 0);
    return lines;
}

// Returns 0 for an enterprise that owns no others, 1 for one that has both subordinates and an
// owner, and 2 for a head enterprise with subordinates and no owner.
int EnterpriseSubordination(const QString& kodp)
{
    if (!mdm::DM)
        return 0;
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from B0002 where OWNERID = ?"), 0, {kodp}) == 0)
        return 0;
    return mdm::DM->GetSQL(QStringLiteral("select OWNERID from B0002 where KOD = ?"), {kodp}).isEmpty() ? 2 : 1;
}

// Returns the years as text, one per line in ascending order, for all enterprises when kodp is
// empty. With no data it gives the current year, so the result is never empty.
QString FormYears(const QString& kodp)
{
    QString years;
    if (mdm::DM) {
        if (kodp.isEmpty())
            mdm::DM->GetMSQL(QStringLiteral("select distinct YEAR_ from F04OC order by 1"), {QStringLiteral("\n")}, years);
        else
            mdm::DM->GetMSQL(QStringLiteral("select distinct YEAR_ from F04OC where KODP = ? order by 1"),
                             {QStringLiteral("\n")}, years, {kodp});
    }
    return years.isEmpty() ? QString::number(QDate::currentDate().year()) : years;
}

// Unlike FormYears, has no current-year fallback: the list is empty when no year up to and
// including maxYear has data.
QStringList FormYearsUpTo(const QString& kodp, int maxYear)
{
    QString years;
    if (mdm::DM) {
        if (kodp.isEmpty())
            mdm::DM->GetMSQL(QStringLiteral("select distinct YEAR_ from F04OC where YEAR_ <= ? order by 1"),
                             {QStringLiteral("\n")}, years, {maxYear});
        else
            mdm::DM->GetMSQL(QStringLiteral("select distinct YEAR_ from F04OC where KODP = ? and YEAR_ <= ? order by 1"),
                             {QStringLiteral("\n")}, years, {kodp, maxYear});
    }
    return years.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// 2016 gives OldLayout, 2017 to 2019 Order412, and 2020 onwards Order399.
TLayoutMode LayoutOfYear(int year)
{
    if (year < 2017)
        return OldLayout;
    return year < 2020 ? Order412 : Order399;
}

// Only RowLayoutTask depends on the year, and it has no old layout: 2019 and every earlier year
// give Order412.
TLayoutMode ModeOfTask(int task, int year)
{
    if (task != RowLayoutTask)
        return OldLayout;
    return year > 2019 ? Order399 : Order412;
}

}   // namespace formfour
