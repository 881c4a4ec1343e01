/*
 * Produces the SQL text of a data set that turns one FDEPO_LIST row into a vertical list: one
 * select per quantity, joined with union all. Nothing is executed here; the caller receives the
 * data set name and a statement in which :CALCID is still to be bound.
 */
#include "modules/brigades/core/StaffingPrint.h"

#include <utility>

namespace brigadeplan {

TPrintRows StaffingPrintRows()
{
    // Symbol, meaning and column of FDEPO_LIST, in the order of the equations.
    static const std::pair<const char*, const char*> quantities[] = {
        {"S_пом|Площадь помещений, обслуживаемых при пожарно-профилактической работе, м2 (1)", "S_POM"},
        {"S_тер|Площадь территории, обслуживаемая при пожарно-профилактической работе, м2 (2)", "S_TERR"},
        {"t_пом|Время обследования помещений, мин (3)", "T_POM"},
        {"t_тер|Время обследования территории, мин (4)", "T_TERR"},
        {"V_ПБ|Объем информации по зданиям, помещениям, складам и установкам (6)", "V_PB"},
        {"V_ОР|Объем информации по пожароопасным работам (7)", "V_OP"},
        {"V_А|Объем информации по помещениям с узлами СПЗ (8)", "V_A"},
        {"V_Т|Объем информации по территории (9)", "V_T"},
        {"K_пом|Коэффициент сложности работ по помещениям (16)", "K_POM"},
        {"K_тер|Коэффициент сложности работ по территории (17)", "K_TER"},
        {"t_ППР|Нормативное время пожарно-профилактической работы, мин (18)", "T_PPR"},
        {"N_ЛС|Численность личного состава для пожарно-профилактической работы, чел. (22)", "N_LC"},
        {"t_нач|Время начала эффективного тушения пожара, мин (24)", "T_NA"},
        {"S_пож|Площадь пожара к началу эффективного тушения, м2", "S_POJ"},
        {"N_ЛС|Численность оперативного личного состава, чел. (39)", "N_LCO"},
        {"N_од|Численность группы обеспечения, чел.", "N_OD"},
        {"N_ИЛС|Общая численность личного состава пожарной охраны предприятия, чел. (40)", "N_LCP"},
    };
    // Each select gives its columns the same names and casts, so the branches of the union agree
    // in type whatever the column of FDEPO_LIST holds. A symbol has to fit 20 characters and a
    // name 200.
    QStringList parts;
    int order = 0;
    for (const auto& [symbolAndName, column] : quantities) {
        // The text before the first bar becomes SYMBOL and the rest NAME. Neither may hold an
        // apostrophe, which would end the SQL literal, nor a percent sign followed by a digit,
        // which a later arg() would fill in.
        const QString text = QString::fromUtf8(symbolAndName);
        // The texts are this fixed list's own, so they may stand in the statement.
        parts << QStringLiteral("select %1 ORD, cast('%2' as varchar(20)) SYMBOL, cast('%3' as varchar(200)) NAME, "
                                "cast(%4 as numeric(15, 3)) VAL from FDEPO_LIST where ID = :CALCID")
                     .arg(++order)
                     .arg(text.section(QLatin1Char('|'), 0, 0), text.section(QLatin1Char('|'), 1), QLatin1String(column));
    }
    // A union has no order of its own, so the sort on its first column, ORD, is what keeps the
    // table's sequence in the print.
    return {QStringLiteral("QUANTITIES"), parts.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1")};
}

}   // namespace brigadeplan
