/*
 * Maps a method kind and its options to a print template, its sheet switches and the parameter
 * lines, by fixed tables alone. In reduces a kind with BaseKind before comparing, so the tables
 * list base kinds only. LocalRiskTemplate and LocalRiskSheets are separate tables over the same
 * kinds: a template changed in one needs its sheets checked in the other.
 */
#include "modules/hazard/core/riskfield/RiskPrints.h"

#include <algorithm>
#include <initializer_list>

namespace heldra {

namespace {

int BaseKind(int kind)
{
    // 1023 becomes 23, while 999 and below stay as they are.
    return kind >= 1000 ? kind - 1000 : kind;
}

bool In(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), BaseKind(kind)) != kinds.end();
}

QString Calc(int number)
{
    // The number is padded to two digits: 3 gives lrisk_calc03.jdbr.
    return QStringLiteral("lrisk_calc%1.jdbr").arg(number, 2, 10, QLatin1Char('0'));
}

// The heat-flux calculation's template by its options; 0 for none.
int HeatFluxTemplate(const TLocalRiskOptions& o)
{
    // CL01 picks the group and one further option the template within it: CL01 = 4 with CL03 = 2
    // gives 16 + 2 = 18. An option outside its range gives 0, which the caller turns into an empty
    // name.
    switch (o.CL01) {
    case 1:
        return 13;
    case 2:
        return 14;
    case 3:
        return o.CL02 == 1 ? 15 : o.CL02 == 2 ? 16 : 0;
    case 4:
        return o.CL03 >= 1 && o.CL03 <= 3 ? 16 + o.CL03 : 0;
    case 5:
        return o.CL04 == 1 ? 20 : o.CL04 == 2 ? 21 : 0;
    default:
        return 0;
    }
}

}   // namespace

QString RiskFieldTemplate(int tag)
{
    switch (tag) {
    case 0:
        return QStringLiteral("heldra_fields.jdbr");
    case 2:
        return QStringLiteral("heldra_cpoints.jdbr");
    default:
        return QStringLiteral("heldra_legend01.jdbr");
    }
}

bool LocalRiskPrintable(int kind)
{
    return In(kind, {7, 9, 10, 12, 20, 21, 23, 24, 25, 28, 30, 72, 76, 98, 103, 104, 108, 150, 154, 210, 211, 216, 218, 219, 220,
                     222, 223});
}

QString LocalRiskTemplate(int kind, int pipeFlag, const TLocalRiskOptions& options)
{
    struct TEntry
    {
        std::initializer_list<int> Kinds;
        int Template;
    };
    static const TEntry entries[] = {{{23}, 1},  {{9, 28}, 2},   {{72, 220}, 3},     {{12, 222}, 4}, {{21}, 5},
                                     {{30}, 6},  {{7, 20, 219}, 7}, {{25}, 8},       {{76, 216}, 9}, {{10, 24}, 10},
                                     {{98}, 11}, {{103}, 12}};
    // The first entry that holds the kind wins, so a kind belongs in one entry only.
    for (const TEntry& entry : entries)
        if (In(kind, entry.Kinds))
            return Calc(entry.Template);
    if (In(kind, {104})) {
        const int number = HeatFluxTemplate(options);
        return number == 0 ? QString() : Calc(number);
    }
    // Any flag other than 1 counts as 0. Kind 108 thus prints with template 22 or, for flag 1,
    // with 23.
    const int second = pipeFlag == 1 ? 1 : 0;
    if (In(kind, {108, 150, 154}))
        return Calc(22 + second);
    if (In(kind, {218}))
        return Calc(24 + second);
    return QString();
}

QStringList LocalRiskSheets(int kind)
{
    // Kinds 9 and 28 share template 2; the switches turn on the first sheet for 9 and the second
    // for 28.
    if (In(kind, {9}))
        return {QStringLiteral("_Лист01=1"), QStringLiteral("_Лист02=0")};
    if (In(kind, {24, 25}))
        return {QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=0"), QStringLiteral("_Лист03=1")};
    if (In(kind, {28}))
        return {QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=1")};
    if (In(kind, {76, 216}))
        return {QStringLiteral("_Лист01=1"), QStringLiteral("_Лист02=0"), QStringLiteral("_Лист03=0")};
    // An empty list adds no switch lines to the print.
    return {};
}

QStringList RiskFieldPrintLines(const QString& siteId, bool positiveOnly)
{
    return {QStringLiteral("PID=") + siteId, QStringLiteral("PIDM=") + siteId,
            QStringLiteral("TTYPE=") + QString::number(positiveOnly ? 1 : 0)};
}

QStringList LocalRiskPrintLines(const QString& calculationId, int kind, const QString& objectId)
{
    // The sheet switches follow the four parameters, and TTYPE carries the kind as given, without
    // taking off 1000.
    return QStringList{QStringLiteral("PID=") + calculationId, QStringLiteral("PIDM=") + calculationId,
                       QStringLiteral("TTYPE=") + QString::number(kind), QStringLiteral("POS_ID=") + objectId}
           + LocalRiskSheets(kind);
}

QStringList RiskCheckPrintLines(const QString& enterpriseTitle, const QStringList& errors)
{
    return {QStringLiteral("Наименование=") + enterpriseTitle, QStringLiteral("Результат=") + errors.join(QLatin1Char('\n'))};
}

}   // namespace heldra
