/*
 * Decides the hazard category of premises, installations and whole buildings from ordered tables
 * of tests, in which the first test that holds sets the category and the note. Premises are tried
 * against the pressure tests and then the fire-load tests; installations are tested once their
 * summed risk exceeds the limit. For a building, the rooms are first summed per category by
 * SummarizeByCategory, and ClassifyBuilding applies its rules to those sums. The order of the rows
 * in each table is therefore part of the logic.
 */
#include "modules/hazard/core/categories/HazardCategories.h"

#include <algorithm>
#include <array>
#include <functional>

namespace heldra {

namespace {

// The pressure tests of a premises: a row with a pressure above the limit that meets the test makes
// the category.
struct TPressureTest
{
    int Category;
    // Index into NotePrefixes, which CategoryNoteText turns into the stored text.
    int Note;
    // A plain function pointer: it takes Interacts as well as lambdas, as long as they capture
    // nothing.
    bool (*Holds)(const TCategorySubstance& row);
};

bool Interacts(const TCategorySubstance& row)
{
    return row.Water == 1 || row.Air == 1 || row.Others == 1;
}

// Ordered by precedence. One gas row above the pressure limit gives category 1 with note 0, even
// if other rows would meet a later test. Flash point 28 belongs to category 1 and anything above
// it to category 2.
const TPressureTest PressureTests[] = {
    {1, 0, [](const TCategorySubstance& row) { return row.Condition == 1; }},
    {1, 1, [](const TCategorySubstance& row) { return row.Condition == 2 && row.FlashPoint <= 28; }},
    {1, 2, Interacts},
    {2, 3, [](const TCategorySubstance& row) { return row.Condition == 2 && row.FlashPoint > 28; }},
    {2, 4, [](const TCategorySubstance& row) { return row.Condition == 3 || row.Condition == 5 || row.Condition == 6; }},
};

// The fire-load tests of a premises over q (MJ/m2) and the area S (m2); a fire load is counted per
// section of at most 10 m2.
struct TLoadTest
{
    int Category;
    int Note;
    bool (*Holds)(double q, double area);
};

// The thresholds fall, so each test needs just its lower bound. A load of 18000 MJ on 12 m2 is q =
// 1500 and gives category 4. On the same area 1800 MJ is q = 150, which misses 181 but gives
// category 5 with note 12 because the area exceeds 10 m2; 1200 MJ on 8 m2 is also q = 150 and
// gives category 6.
const TLoadTest LoadTests[] = {
    {3, 5, [](double q, double) { return q > 2200; }},
    {4, 6, [](double q, double) { return q >= 1401; }},
    {5, 7, [](double q, double) { return q >= 181; }},
    {5, 12, [](double q, double area) { return q > 0 && area > 10; }},
    {6, 8, [](double q, double) { return q > 0; }},
    {8, 8, [](double q, double) { return q == 0; }},
};

// The installation tests: a row that meets one makes the category while the risk is above the
// limit.
struct TInstallationTest
{
    int Category;
    int Note;
    bool (*Holds)(const TCategorySubstance& row);
};

int FlagCount(const TCategorySubstance& row)
{
    // Counts how many of the three reactions apply, provided the flags hold 0 or 1.
    return row.Water + row.Air + row.Others;
}

// The flash point of at most 28 is tried first, so it outranks the flags. A lone row with flash
// point 40 gives category 2 without flags and category 3 with exactly one.
const TInstallationTest InstallationTests[] = {
    {1, 9, [](const TCategorySubstance& row) { return row.FlashPoint <= 28; }},
    {2, 10, [](const TCategorySubstance& row) { return row.FlashPoint > 28 && FlagCount(row) == 0; }},
    {3, 11, [](const TCategorySubstance& row) { return FlagCount(row) == 1; }},
};

// The position is the note number used in the test tables, so a new text goes at the end;
// inserting one earlier would shift the notes of existing tests. That is why the text of load note
// 12 stands after the installation texts.
const char* const NotePrefixes[] = {
    "Наличие горючих газов: ",
    "Наличие ЛВЖ с температурой вспышки не более 28°С: ",
    "Наличие веществ и материалов, способных взрываться и гореть при взаимодействии с водой, кислородом воздуха или "
    "друг с другом: ",
    "Наличие ЛВЖ с температурой вспышки более 28°С: ",
    "Наличие горючих пылей (волокон) или горючих жидкостей с температурой вспышки более 28°С: ",
    "Удельная пожарная нагрузка превышает 2200 МДж/м2",
    "Удельная пожарная нагрузка в пределах 1401-2200 МДж/м2",
    "Удельная пожарная нагрузка в пределах 181-1400 МДж/м2",
    "Удельная пожарная нагрузка не превышает 180 МДж/м2",
    "Наличие ЛВЖ с температурой вспышки не более 28°С (при условии, что величина пожарного риска при возможном "
    "сгорании указанных веществ с образованием  волн давления превышает одну миллионную  в  год  на расстоянии 30 м от "
    "наружной установки) : ",
    "Наличие веществ с температурой вспышки более 28°С (при условии, что величина пожарного риска при возможном "
    "сгорании указанных веществ с образованием  волн давления превышает одну миллионную  в  год  на расстоянии 30 м от "
    "наружной установки) : ",
    "Наличие веществ способных при взаимодействии с водой, кислородом воздуха и (или) друг с другом гореть, и если не "
    "реализуются критерии, позволяющие отнести установку к категории АН или БН (при условии, что величина пожарного "
    "риска при возможном сгорании указанных веществ с образованием  волн давления превышает одну миллионную  в  год  на "
    "расстоянии 30 м от наружной установки) : ",
    "Удельная пожарная нагрузка не превышает 180 МДж/м2 но площадь пожарной нагрузки превышает 10 м2",
};
// Notes 0 to 4 come from the pressure tests and are completed with substance names; this must
// match the number of leading entries that belong to them.
constexpr int PressureNotes = 5;

}   // namespace

TPremisesOutcome ClassifyPremises(const std::vector<TCategorySubstance>& rows, double area)
{
    TPremisesOutcome outcome;
    for (const TCategorySubstance& row : rows)
        outcome.FireLoad += row.FireLoad;
    // Without an area the specific load stays unset, which avoids the division and lets the caller
    // store null.
    if (area != 0)
        outcome.SpecificLoad = outcome.FireLoad / area;

    // Tests form the outer loop so that their order, not the order of the substances, decides. All
    // rows meeting the winning test are named.
    for (const TPressureTest& test : PressureTests) {
        for (const TCategorySubstance& row : rows)
            if (row.Pressure > CategoryPressureLimit && test.Holds(row))
                outcome.Names << row.Name;
        // A match is recognised by the list being non-empty; a substance with an empty name still
        // adds an entry and so still counts.
        if (!outcome.Names.isEmpty()) {
            outcome.Category = test.Category;
            outcome.Note = test.Note;
            return outcome;
        }
    }
    // An unset specific load is tested as 0, so premises without an area reach the last load test
    // and get category 8.
    const double q = outcome.SpecificLoad.value_or(0);
    for (const TLoadTest& test : LoadTests)
        if (test.Holds(q, area)) {
            outcome.Category = test.Category;
            outcome.Note = test.Note;
            break;
        }
    return outcome;
}

TInstallationOutcome ClassifyInstallation(const std::vector<TCategorySubstance>& rows)
{
    TInstallationOutcome outcome;
    // Every substance adds to one common risk: 0.5 · 0.000001 and 0.2 · 0.000005 together give
    // 0.0000015.
    for (const TCategorySubstance& row : rows)
        outcome.Risk += row.HitProbability * row.Frequency;
    // A risk equal to the limit is not enough. The outcome goes back with the risk filled in and
    // no category chosen.
    if (outcome.Risk <= InstallationRiskLimit)
        return outcome;
    // The row that meets the test need not be one with a share in the risk, as the limit applies
    // to the sum.
    for (const TInstallationTest& test : InstallationTests)
        if (std::any_of(rows.begin(), rows.end(), test.Holds)) {
            outcome.Category = test.Category;
            outcome.Note = test.Note;
            break;
        }
    return outcome;
}

QString CategoryNoteText(int note, const QStringList& names)
{
    // Numbers outside the table, including a negative "no note", give an empty text.
    if (note < 0 || note >= static_cast<int>(std::size(NotePrefixes)))
        return QString();
    // The literals are plain char strings, so the source has to be compiled as UTF-8 for the
    // Cyrillic to survive.
    QString text = QString::fromUtf8(NotePrefixes[note]);
    if (note < PressureNotes)
        text += names.join(QStringLiteral(", ")) +
                QStringLiteral(", при воспламенении которых развивается расчетное избыточное давление взрыва в помещении, "
                               "превышающее 5 кПа");
    return text;
}

std::vector<TCategoryArea> SummarizeByCategory(const std::vector<TBuildingPremises>& premises)
{
    std::vector<TCategoryArea> summary;
    for (const TBuildingPremises& room : premises) {
        // Rooms without a category form no line. Their area can still count in the total that
        // ClassifyBuilding receives separately.
        if (room.Category == 0)
            continue;
        const auto found = std::find_if(summary.begin(), summary.end(),
                                        [&](const TCategoryArea& line) { return line.Category == room.Category; });
        if (found == summary.end()) {
            summary.push_back({room.Category, room.Area, room.Extinguishing});
            continue;
        }
        found->Area += room.Area;
        // Keeps a positive flag only while each further room has one: flags 1, 0, 1 go from 1 to 0
        // and stay 0. One unprotected room thus clears the flag of its whole category.
        if (found->Extinguishing > 0)
            found->Extinguishing = room.Extinguishing;
    }
    // Lines arise in the order in which categories are first met, so they are sorted here; each
    // category occurs once and no ties arise.
    std::sort(summary.begin(), summary.end(),
              [](const TCategoryArea& a, const TCategoryArea& b) { return a.Category < b.Category; });
    return summary;
}

namespace {

// One test of a building rule's branch: over the summed area and its share of the total, in percent.
struct TAreaTest
{
    // Null in an unused slot of the arrays below; the caller must check it before calling.
    bool (*Holds)(double area, double percent);
    const char* Note;
};

// The area tests and the 25% test are strict, the 5% and 10% tests include their limit: 200 m2
// does not hold here, while exactly 5% holds in ShareFrom5.
bool AreaAbove200(double area, double) { return area > 200; }
bool AreaAbove1000(double area, double) { return area > 1000; }
bool AreaAbove3500(double area, double) { return area > 3500; }
bool AreaAbove5000(double area, double) { return area > 5000; }
bool ShareAbove25(double, double percent) { return percent > 25; }
bool ShareFrom5(double, double percent) { return percent >= 5; }
bool ShareFrom10(double, double percent) { return percent >= 10; }

// A building rule: it applies when some category up to Last has premises; the branch by the
// extinguishing flags chooses the tests.
struct TBuildingRule
{
    int Category;
    int Last;                  // the rule sums the categories 1..Last
    int FlaggedUpTo;           // the flagged branch needs every category 1..FlaggedUpTo flagged
    std::array<TAreaTest, 2> Flagged;
    // The other branch; rule 3 has one when there are А or Б premises and one when there are none.
    std::array<TAreaTest, 2> Unflagged;
    // Left empty in the rules that make no such distinction; its first entry being null is what
    // tells them apart.
    std::array<TAreaTest, 2> UnflaggedWithoutAB;
};

// Tried from the top, and a rule whose tests all fail passes the building on to the next. Within a
// branch, the first test that holds supplies the note, so the area text wins over the share text
// when both apply.
const TBuildingRule BuildingRules[] = {
    {1, 1, 1,
     {{{AreaAbove1000, "Суммарная площадь помещений категории А, оснащенных установками автоматического пожаротушения, "
                       "превышает 1000м2"},
       {ShareAbove25, "Суммарная площадь помещений категории А, оснащенных установками автоматического "
                      "пожаротушения,\r\n превышает 25% от общей площади всех помещений"}}},
     {{{AreaAbove200, "Суммарная площадь помещений категории А превышает 200м2"},
       {ShareFrom5, "Суммарная площадь помещений категории А превышает 5% от общей площади всех помещений"}}},
     {}},
    {2, 2, 2,
     {{{AreaAbove1000, "Суммарная площадь помещений категории А и Б, оснащенных установками автоматического "
                       "пожаротушения, превышает 1000м2"},
       {ShareAbove25, "Суммарная площадь помещений категории А и Б, оснащенных установками автоматического "
                      "пожаротушения,\r\n превышает 25% от общей площади всех помещений"}}},
     {{{AreaAbove200, "Суммарная площадь помещений категории А и Б превышает 200м2"},
       {ShareFrom5, "Суммарная площадь помещений категории А и Б превышает 5% от общей площади всех помещений"}}},
     {}},
    {3, 6, 6,
     {{{AreaAbove3500, "Суммарная площадь помещений категории А,Б,В1,В2,В3 и В4  оснащенных установками "
                       "автоматического пожаротушения, превышает 3500м2"},
       {ShareAbove25, "Суммарная площадь помещений категории А,Б,В1,В2,В3 и В4, оснащенных установками "
                      "автоматического пожаротушения,\r\n превышает 25% от общей площади всех помещений"}}},
     {{{ShareFrom5, "Суммарная площадь помещений категории А,Б,В1,В2,В3 и В4 превышает 5% от общей площади всех "
                    "помещений."}}},
     {{{ShareFrom10, "Суммарная площадь помещений категории В1,В2,В3 и В4 превышает 10% от общей площади всех "
                     "помещений.\r\nПомещения категорий А и Б отсутствуют."}}}},
    {4, 7, 6,
     {{{AreaAbove5000, "Суммарная площадь помещений категории А,Б,В1,В2,В3,В4 и Г, оснащенных установками "
                       "автоматического пожаротушения, превышает 5000м2"},
       {ShareAbove25, "Суммарная площадь помещений категории А,Б,В1,В2,В3,В4 и Г, оснащенных установками "
                      "автоматического пожаротушения,\r\n превышает 25% от общей площади всех помещений"}}},
     {{{ShareFrom5, "Суммарная площадь помещений категории А,Б,В1,В2,В3,В4 и Г превышает 5% от общей площади всех "
                    "помещений."}}},
     {}},
};

}   // namespace

std::optional<TBuildingOutcome> ClassifyBuilding(const std::vector<TCategoryArea>& summary, double totalArea)
{
    if (totalArea == 0)
        return std::nullopt;
    // Nine places let a category from 1 to 8 serve directly as the index; place 0 stays unused.
    // Categories missing from the summary keep area 0 and flag 0.
    std::array<double, 9> area{};
    std::array<int, 9> flag{};
    for (const TCategoryArea& line : summary)
        if (line.Category >= 1 && line.Category <= 8) {
            area[line.Category] = line.Area;
            flag[line.Category] = line.Extinguishing;
        }
    for (const TBuildingRule& rule : BuildingRules) {
        double sum = 0;
        bool present = false;
        for (int k = 1; k <= rule.Last; ++k) {
            sum += area[k];
            present = present || area[k] > 0;
        }
        // Skipping a rule without premises keeps it from being decided by an empty sum.
        if (!present)
            continue;
        bool flagged = true;
        for (int k = 1; k <= rule.FlaggedUpTo; ++k)
            flagged = flagged && flag[k] == 1;
        // Matters in rule 3. With 150 m2 of category 3 in 2000 m2, unflagged and without
        // categories 1 and 2, the share is 7.5% and fails the 10% test; rule 4 then takes the same
        // sum, and its 5% test gives category 4. With 250 m2 the share is 12.5% and rule 3 holds.
        const bool withoutAB = rule.UnflaggedWithoutAB[0].Holds && area[1] + area[2] == 0;
        const auto& tests = flagged ? rule.Flagged : withoutAB ? rule.UnflaggedWithoutAB : rule.Unflagged;
        // The total is known to be non-zero here because of the early return, and the factor 100
        // matches the percent limits of the tests.
        const double percent = 100 * sum / totalArea;
        for (const TAreaTest& test : tests)
            if (test.Holds && test.Holds(sum, percent))
                return TBuildingOutcome{rule.Category, QString::fromUtf8(test.Note)};
    }
    // Reached when no rule held, including for an empty summary with a non-zero total area.
    return TBuildingOutcome{5, QStringLiteral("Здание относится к категории Д, т.к. оно не относится к категории А, Б, В или Г")};
}

}   // namespace heldra
