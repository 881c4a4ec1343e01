/*
 * Builds the selects that show the KLOKTMO classifier as a tree, by search text, by filter
 * condition or by one code. They share one column list and order, and pass their values as named
 * parameters. Listing the children of a node first queries the database to find which level comes
 * next. Small helpers convert between node numbers and eleven-digit codes.
 */
#include "modules/waste/core/form2tp/OktmoClassifier.h"

#include "modules/waste/core/DM.h"

#include "platform/db/FilterCondition.h"
#include "platform/text/TextRoutines.h"

namespace waste {

namespace {

// Ends in "where ", so each user must add a condition before Order.
const QString Columns = QStringLiteral("select KOD, NAME, CENTRUM, OKATO, LEVEL_NMB, RAZDEL from KLOKTMO where ");
const QString Order = QStringLiteral(" order by KOD, LEVEL_NMB");

// A count as a number; Otherwise when the answer is none.
int Count(const QString& sql, const QVariantList& params, int otherwise)
{
    bool number = false;
    const int count = DM->GetSqlValue(sql, params).toInt(&number);
    return number ? count : otherwise;
}

}   // namespace

QString OktmoNodeCode(int number)
{
    QString code = QString::number(number);
    // A number loses the leading zero of its region: 1000000 becomes "01000000000", 45000000
    // becomes "45000000000".
    if (code.size() == 7)
        code.prepend(QLatin1Char('0'));
    return code + QStringLiteral("000");
}

int OktmoRegionNumber(const QString& code)
{
    // The reverse of OktmoNodeCode for a region: "45000000000" gives 45000000.
    return code.left(2).toInt() * 1000000;
}

QString OktmoRegionCode(const QString& code)
{
    return code.left(2) + QStringLiteral("000000000");
}

TNamedSql OktmoChildrenSelect(const QString& nodeCode)
{
    const QString level = DM->GetSqlValue(QStringLiteral("select LEVEL_NMB from KLOKTMO where RAZDEL = 1 and KOD = ?"),
                                          {nodeCode});
    // A node that is not found counts as level 0, so level 1 is looked for below.
    const int nodeLevel = level.toInt();
    QString prefix = DropTrailingZeros(nodeCode);
    // Cutting zeros can take one that belongs to the code: "10000000000" cut to "1" would also fit
    // codes starting with 11. Several RAZDEL 2 rows of the node's own level under the prefix
    // reveal this, and one zero is put back.
    if (Count(QStringLiteral("select count(*) from KLOKTMO where KOD starting with ? and RAZDEL = 2 and LEVEL_NMB = ?"),
              {prefix, nodeLevel}, 1) > 1)
        prefix += QLatin1Char('0');
    const int lower = Count(
        QStringLiteral("select count(*) from KLOKTMO where RAZDEL = 1 and KOD starting with ? and LEVEL_NMB > ?"),
        {prefix, nodeLevel}, 0);
    // With no deeper RAZDEL 1 level the node is a last branch, and its RAZDEL 2 rows are listed
    // instead.
    if (lower <= 0)
        return {Columns + QStringLiteral("TER <> '0' and RAZDEL = 2 and KOD starting with :PREFIX") + Order,
                {{QStringLiteral("PREFIX"), prefix}}};
    return {Columns + QStringLiteral("TER <> '0' and RAZDEL = 1 and KOD starting with :PREFIX and LEVEL_NMB = :LEVEL") +
                Order,
            {{QStringLiteral("PREFIX"), prefix}, {QStringLiteral("LEVEL"), nodeLevel + 1}}};
}

TNamedSql OktmoSearchSelect(const QString& text, int kind)
{
    // The "#" asks for an exact code: "#45" finds only KOD 45, "45" every code starting so. In a
    // name search it is just dropped.
    const bool exact = text.startsWith(QLatin1Char('#'));
    const QString value = exact ? text.mid(1) : text;
    if (kind == 0)
        return {Columns + QStringLiteral("TER <> '0' and NAME like '%' || :TEXT || '%'") + Order, {{QStringLiteral("TEXT"), value}}};
    return {Columns + (exact ? QStringLiteral("TER <> '0' and KOD = :TEXT") : QStringLiteral("TER <> '0' and KOD starting with :TEXT")) +
                Order,
            {{QStringLiteral("TEXT"), value}}};
}

TNamedSql OktmoConditionSelect(const QString& condition)
{
    const TFilterCondition parsed = ParseFilterCondition(condition, TableFilterNames(DM->MainDB, QStringLiteral("KLOKTMO")));
    // The brackets keep an "or" inside the condition from bypassing the TER test.
    return {Columns + QStringLiteral("TER <> '0' and (") + parsed.Sql + QLatin1Char(')') + Order, parsed.Values};
}

TNamedSql OktmoCodeSelect(const QString& code)
{
    // Unlike the other selects this one has no TER test, so a row with TER "0" is found by its
    // code.
    return {Columns + QStringLiteral("KOD = :KOD") + Order, {{QStringLiteral("KOD"), code}}};
}

}   // namespace waste
