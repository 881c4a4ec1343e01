/*
 * Holds the passport's table of contents as a flat list built in code, which a caller turns into a
 * tree by reading the depths from top to bottom. A row belongs to the nearest row above it with a
 * smaller depth, so the order of rows carries the structure as much as the numbers do. Rows with
 * an empty template are headings, and the deeper rows right after them are their content.
 */
#include "modules/water/core/PassportSections.h"

namespace hydrouse {

// Returns a reference to one shared list that lives until the program ends, so callers may keep
// pointers to its rows.
const std::vector<TPassportSection>& PassportSections()
{
    // Built on the first call. Moving a row can change its parent: "Повторное водоснабжение" at
    // depth 1 closes the depth 2 rows above it and returns to "Водопотребление". The two text
    // sections share Pvx_Text.dbr and differ by their TITUL value alone.
    static const std::vector<TPassportSection> sections{
        {QStringLiteral("Титульный лист"), 0, QStringLiteral("Pvx_Titl.dbr"), {}},
        {QStringLiteral("Содержание"), 0, QStringLiteral("Pvx_Text.dbr"), QStringLiteral("TITUL=Содержание")},
        {QStringLiteral("Сведения об исполнителе"), 0, QStringLiteral("pvx_isp.dbr"), {}},
        {QStringLiteral("Сведения о водопользователе"), 0, QStringLiteral("pvx_sved.dbr"), {}},
        {QStringLiteral("Сведения об источниках водоснабжения"), 0, QStringLiteral("Pvx_Ist.dbr"), {}},
        {QStringLiteral("Водопотребление"), 0, {}, {}},
        {QStringLiteral("Расход воды"), 1, QStringLiteral("Pvx_31.dbr"), {}},
        {QStringLiteral("Оборотное водоснабжение"), 1, {}, {}},
        {QStringLiteral("Характеристика системы оборотного водоснабжения"), 2, QStringLiteral("Pvx_321.dbr"), {}},
        {QStringLiteral("Характеристика оборудования в системе ОВ"), 2, QStringLiteral("Pvx_322.dbr"), {}},
        {QStringLiteral("Повторное водоснабжение"), 1, QStringLiteral("Pvx_33.dbr"), {}},
        {QStringLiteral("Использование воды в продукции"), 1, QStringLiteral("Pvx_34.dbr"), {}},
        {QStringLiteral("Водоотведение"), 0, {}, {}},
        {QStringLiteral("Система канализации предприятия"), 1, QStringLiteral("Pvx_42.dbr"), {}},
        {QStringLiteral("Расход сточных вод по выпускам"), 1, QStringLiteral("Pvx_43.dbr"), {}},
        {QStringLiteral("Анализы сточных вод"), 1, QStringLiteral("Pvx_44.dbr"), {}},
        {QStringLiteral("Расшифровка промышленно-загрязненных сточных вод"), 1, QStringLiteral("Pvx_45.dbr"), {}},
        {QStringLiteral("Расшифровка условно-чистых сточных вод"), 1, QStringLiteral("Pvx_46.dbr"), {}},
        {QStringLiteral("Характеристика технологических и промывочных ванн"), 1, {}, {}},
        {QStringLiteral("Характеристика технологических ванн"), 2, QStringLiteral("Pvx_471.dbr"), {}},
        {QStringLiteral("Характеристика промывочных ванн"), 2, QStringLiteral("Pvx_472.dbr"), {}},
        {QStringLiteral("Очистные сооружения"), 0, {}, {}},
        {QStringLiteral("Характеристика очистных сооружений и ЛОУ"), 1, QStringLiteral("Pvx_51.dbr"), {}},
        {QStringLiteral("Состав очистных сооружений и ЛОУ"), 1, QStringLiteral("Pvx_521.dbr"), {}},
        {QStringLiteral("Эффективность очистки очистных сооружений и ЛОУ"), 1, QStringLiteral("Pvx_522.dbr"), {}},
        {QStringLiteral("Список использованной литературы"), 0, QStringLiteral("Pvx_Text.dbr"),
         QStringLiteral("TITUL=Литература")},
    };
    return sections;
}

}   // namespace hydrouse
