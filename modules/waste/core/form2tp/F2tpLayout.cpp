/*
 * Turns a report year and section into a full description of the amount tabs: which edits show,
 * the column and caption of each, and the titles, headings and groups around them. F2tpLayoutFor
 * starts from HiddenEdits, which makes one invisible entry for each key of the three key lists,
 * then picks a caption table by year and hands its rows to Show, which fills in the entry with the
 * same key. Tables and lists are tied by that text alone, so a row whose key is in no list is
 * ignored without notice. The constant key lists are the only shared state; each call builds a
 * fresh layout.
 */
#include "modules/waste/core/form2tp/F2tpLayout.h"

#include <algorithm>

namespace waste {

namespace {

// Key and Field are separate because one edit can serve different columns: SOTX1TKO takes SOTX_1
// in the 2017 table and TKO in the one from 2020. Changing Field here changes where the entered
// amount is stored, not just what the user reads.
struct TEditRow
{
    // Has to equal an entry of the key lists letter for letter. Null marks a section that has no
    // such edit.
    const char* Key;
    const char* Field;
    // Holds Cyrillic, so Show converts it from UTF-8, while Key and Field go through Latin-1.
    const char* Caption;
};

// Years before 2017: columns 1 to 15.
const TEditRow Before2017[] = {
    {"NALOTX", "NALOTX", "(1) Наличие отходов на начало отчетного года, т"},
    {"FACTOB", "FACTOB", "(2) Образование отхода за отчетный год, т"},
    {"KOLOTX", "KOLOTX", "(3) Поступление отхода из других организаций, т"},
    {"KOLOTXIMP", "KOLOTXIMP", "(4) в т.ч. по импорту, т"},
    {"ISPOTX", "ISPOTX", "(5) Использование отхода, т"},
    {"SOTX", "SOTX", "(6) Обезвреживание отхода, т"},
    {"DRPRED", "DRPRED", "(7) Передача отхода другим организациям, всего, т"},
    {"DRPREDISP", "DRPREDISP", "(8) для использования, т"},
    {"DRPREDOB", "DRPREDOB", "(9) для обезвреживания, т"},
    {"DRPREDHR", "DRPREDHR", "(10) для хранения, т"},
    {"DRPREDZAH", "DRPREDZAH", "(11) для захоронения, т"},
    {"OBRAZM", "OBRAZM", "(12) Размещение отхода на собственных объектах за отчетный год, всего, т"},
    {"OBRAZMHR", "OBRAZMHR", "(13) хранение, т"},
    {"OBRAZMZAH", "OBRAZMZAH", "(14) захоронение, т"},
    {"ENDOTX", "ENDOTX", "(15) Наличие отхода на конец отчетного года, т"},
};

// 2017 to 2019: columns 1 to 18; SOTX1TKO is rebound to TKO in 2019.
const TEditRow From2017[] = {
    {"NALOTX", "NALOTX", "(1) Наличие отходов на начало отчетного года, т"},
    {"FACTOB", "FACTOB", "(2) Образование отхода за отчетный год, т"},
    {"KOLOTX", "KOLOTX", "(3) Поступление отхода из других организаций, т"},
    {"KOLOTXIMP", "KOLOTXIMP", "(4) в т.ч. по импорту, т"},
    {"ISPOTX", "ISPOTX", "(5) Обработано отходов, т"},
    {"TOTAL_UTIL", "TOTAL_UTIL", "(6) Утилизировано отходов, всего, т"},
    {"UTIL_1", "UTIL_1", "(7) из них для повторного примерения, т"},
    {"UTIL_2", "UTIL_2", "(8) предварительно прошедших обработку, т"},
    {"SOTX", "SOTX", "(9) Обезвреживание отхода, всего, т"},
    {"SOTX1TKO", "SOTX_1", "(10) из них предварительно прошедших обработку, т"},
    {"DRPRED", "DRPRED", "(11) Передача отходов для обработки, т"},
    {"DRPREDISP", "DRPREDISP", "(12) для утилизации, т"},
    {"DRPREDOB", "DRPREDOB", "(13) для обезвреживания, т"},
    {"DRPREDHR", "DRPREDHR", "(14) для хранения, т"},
    {"DRPREDZAH", "DRPREDZAH", "(15) для захоронения, т"},
    {"OBRAZMHR", "OBRAZMHR", "(16) хранение, т"},
    {"OBRAZMZAH", "OBRAZMZAH", "(17) захоронение, т"},
    {"ENDOTX", "ENDOTX", "(18) Наличие отходов на конец отчетного года, т"},
};

// From 2020, section I and section II: columns 1 to 29.
const TEditRow From2020[][2] = {
    {{"NALOTX", "NALOTX", "(1) Наличие отходов на начало отчетного года, т"},
     {"NALOTX", "NALOTX", "(1) Наличие ТКО на начало отчетного года, т"}},
    {{"FACTOB", "FACTOB", "(2) Образование отхода за отчетный год, т"},
     {"FACTOB", "FACTOB", "(2) Образование ТКО за отчетный год, т"}},
    {{"KOLOTX", "KOLOTX", "(3) Поступл. отх. из других хоз. субъектов"},
     {"KOLOTX", "KOLOTX", "(4) Пост. ТКО к РО из других хоз. субъектов"}},
    {{"KOLOTX_OTHER", "KOLOTX_OTHER", "(4) из других субъектов РФ, т"},
     {"KOLOTX_OTHER", "KOLOTX_OTHER", "(3) ТКО, образ. в суб. РФ, т"}},
    {{"KOLOTXIMP", "KOLOTXIMP", "(5) по имп. из других гос-в, т"},
     {"KOLOTXIMP", "KOLOTXIMP", "(5) ТКО из других суб. РФ, т"}},
    {{"KOLOTX_SELF", "KOLOTX_SELF", "(6) Поступление отходов с собств. объектов, т"},
     {"KOLOTX_SELF", "KOLOTX_SELF", "(6) Поступление отходов с собств. объектов, т"}},
    {{"KOLOTX_SELFOTH", "KOLOTX_SELFOTH", "(7) из них из других субъектов РФ, т"},
     {"KOLOTX_SELFOTH", "KOLOTX_SELFOTH", "(7) из них из других субъектов РФ, т"}},
    {{"NEWOTX", "NEWOTX", "(8) Образ. других видов отх. после обработки, т"},
     {"NEWOTX", "NEWOTX", "(6) Образ. ТКО после обработки, т"}},
    {{"ISPOTX", "ISPOTX", "(9) Обработано отходов, т"}, {"ISPOTX", "ISPOTX", "(10) Обработано ТКО, т"}},
    {{"TOTAL_UTIL", "TOTAL_UTIL", "(10) Утилизировано отходов, т"},
     {"TOTAL_UTIL", "TOTAL_UTIL", "(12) Утилизировано ТКО, т"}},
    {{"UTIL_1", "UTIL_1", "(11) для повт. прим. (рециклинг), т"},
     {"UTIL_1", "UTIL_1", "(13) для повт. прим. (рециклинг), т"}},
    {{"UTIL_2", "UTIL_2", "(12) предварительно прошедших обработку, т"},
     {"UTIL_2", "UTIL_2", "(14) энергетическая утилизация, т"}},
    {{"SOTX", "SOTX", "(13) Обезврежено отходов, т"}, {"SOTX", "SOTX", "(15) Обезврежено ТКО, т"}},
    {{"SOTX1TKO", "TKO", "(14) Передача ТКО региональному оператору, т"},
     {"SOTX1TKO", "TKO", "(16) Передача ТКО другому оператору, т"}},
    {{"DRPRED_20", "DRPRED", "(15) Для обработки, всего, т"}, {"DRPRED_20", "DRPRED", "(18) Всего для утилизации, т"}},
    {{"DRPRED_OTHER", "DRPRED_OTHER", "(16) из них в другие субъекты РФ, т"},
     {"DRPRED_OTHER", "DRPRED_OTHER", "(19) из них в другие субъекты РФ, т"}},
    {{"DRPREDISP_20", "DRPREDISP", "(17) Для утилизации, всего, т"},
     {"DRPREDISP_20", "DRPREDISP", "(20) на энергетич. утилизацию, т"}},
    {{"DRPREDISP_OTHER", "DRPREDISP_OTHER", "(18) из них в другие субъекты РФ, т"},
     {"DRPREDISP_OTHER", "DRPREDISP_OTHER", "(21) из них в другие субъекты РФ, т"}},
    {{"DRPREDOB_20", "DRPREDOB", "(19) Для обезвреживания, всего, т"},
     {"DRPREDOB_20", "DRPREDOB", "(22) для обезвреживания, всего, т"}},
    {{"DRPREDOB_OTHER", "DRPREDOB_OTHER", "(20) из них в другие субъекты РФ, т"},
     {"DRPREDOB_OTHER", "DRPREDOB_OTHER", "(23) из них в другие субъекты РФ, т"}},
    {{"DRPREDHR_20", "DRPREDHR", "(21) Для хранения, всего, т"},
     {"DRPREDHR_20", "DRPREDHR", "(24) для захоронения, всего, т"}},
    {{"DRPREDHR_OTHER", "DRPREDHR_OTHER", "(22) из них в другие субъекты РФ, т"},
     {"DRPREDHR_OTHER", "DRPREDHR_OTHER", "(25) из них в другие субъекты РФ, т"}},
    {{"DRPREDZAH_20", "DRPREDZAH", "(23) Для захоронения, всего, т"},
     {"DRPREDZAH_20", "DRPREDZAH", "(26) Хран. отх. после обраб. ТКО , т"}},
    {{"DRPREDZAH_OTHER", "DRPREDZAH_OTHER", "(24) из них в другие субъекты РФ, т"}, {nullptr, nullptr, nullptr}},
    {{"GROUP2_1", "PER_SELF", "(25) Всего, т"}, {"GROUP2_1", "OBRAZMHR", "(27) всего, т"}},
    {{"GROUP2_2", "PER_SELFOTH", "(26) из них в другие субъекты РФ, т"},
     {"GROUP2_2", "OBRAZMZAH", "(28) из них ТКО образ. в жил. пом., т"}},
    {{"OBRAZMHR_20", "OBRAZMHR", "(27) Хранение, т"}, {nullptr, nullptr, nullptr}},
    {{"OBRAZMZAH_20", "OBRAZMZAH", "(28) Захоронение, т"}, {nullptr, nullptr, nullptr}},
    {{"ENDOTX_20", "ENDOTX", "(29) Наличие отхода на конец отчетного года, т"},
     {"ENDOTX_20", "ENDOTX", "(29) Наличие отхода на конец отчетного года, т"}},
};

// Lets each key list be initialised in a single expression, which its static constant needs.
// Latin-1 is enough because the keys are plain ASCII.
std::vector<QString> Keys(std::initializer_list<const char*> keys)
{
    std::vector<QString> list;
    for (const char* key : keys)
        list.push_back(QString::fromLatin1(key));
    return list;
}

// Every edit starts hidden and bound to its own column; the year's rows then show and caption it.
std::vector<TF2tpEditLayout> HiddenEdits()
{
    // Ends with 14 + 9 + 15 = 38 entries, in the order first tab, old second tab, new second tab.
    std::vector<TF2tpEditLayout> edits;
    for (const auto* keys : {&F2tpFirstTabKeys(), &F2tpOldSecondTabKeys(), &F2tpNewSecondTabKeys()})
        for (const QString& key : *keys) {
            // Removing "_20" yields the column for the edits of the newer tab: DRPRED_20 becomes
            // DRPRED. DRPRED_OTHER and UTIL_2 do not contain that text and stay as they are. The
            // three keys tested below are not column names, so their columns are given by hand.
            QString field = key;
            field.remove(QStringLiteral("_20"));
            if (key == QLatin1String("SOTX1TKO"))
                field = QStringLiteral("SOTX_1");
            else if (key == QLatin1String("GROUP2_1"))
                field = QStringLiteral("PER_SELF");
            else if (key == QLatin1String("GROUP2_2"))
                field = QStringLiteral("PER_SELFOTH");
            // An entry that no row of the year reaches keeps this state: hidden, without a
            // caption, yet still bound to its default column.
            edits.push_back({key, field, QString(), false});
        }
    return edits;
}

// Overwrites the matching entry in place, so a later call for the same key wins over an earlier
// one; the 2019 layout depends on this. Keys are unique across the three lists, so one call
// changes at most one entry.
void Show(std::vector<TF2tpEditLayout>& edits, const TEditRow& row)
{
    // Null rows of section II end here. DRPREDZAH_OTHER has no counterpart in that section, so its
    // entry simply stays hidden.
    if (!row.Key)
        return;
    for (TF2tpEditLayout& edit : edits)
        if (edit.Key == QLatin1String(row.Key)) {
            edit.Field = QString::fromLatin1(row.Field);
            edit.Caption = QString::fromUtf8(row.Caption);
            edit.Visible = true;
        }
}

}   // namespace

// Finds hidden edits too, so a result does not mean that the edit shows; null means an unknown
// key. The pointer leads into Edits and is good only while this layout exists and its vector is
// unchanged.
const TF2tpEditLayout* TF2tpLayout::Edit(const QString& key) const
{
    const auto it = std::find_if(Edits.begin(), Edits.end(), [&key](const TF2tpEditLayout& e) { return e.Key == key; });
    return it == Edits.end() ? nullptr : &*it;
}

// Built on the first call and handed out by reference afterwards. A key added here gets an entry
// through HiddenEdits, but becomes visible only once a caption table has a row for it.
const std::vector<QString>& F2tpFirstTabKeys()
{
    static const std::vector<QString> keys =
        Keys({"NALOTX", "FACTOB", "KOLOTX", "KOLOTX_OTHER", "KOLOTXIMP", "KOLOTX_SELF", "KOLOTX_SELFOTH", "NEWOTX",
              "ISPOTX", "TOTAL_UTIL", "UTIL_1", "UTIL_2", "SOTX", "SOTX1TKO"});
    return keys;
}

// OBRAZM shows only before 2017, since the 2017 table has no row for it. From 2020 none of these
// edits is shown, because that table names the keys of the newer tab instead.
const std::vector<QString>& F2tpOldSecondTabKeys()
{
    static const std::vector<QString> keys = Keys({"DRPRED", "DRPREDISP", "DRPREDOB", "DRPREDHR", "DRPREDZAH", "OBRAZM",
                                                   "OBRAZMHR", "OBRAZMZAH", "ENDOTX"});
    return keys;
}

// These keys must differ from the old tab's even where both edits use one column, as DRPRED and
// DRPRED_20 do. With a shared key, Show would make the edits of both tabs visible.
const std::vector<QString>& F2tpNewSecondTabKeys()
{
    static const std::vector<QString> keys =
        Keys({"DRPRED_20", "DRPRED_OTHER", "DRPREDISP_20", "DRPREDISP_OTHER", "DRPREDOB_20", "DRPREDOB_OTHER",
              "DRPREDHR_20", "DRPREDHR_OTHER", "DRPREDZAH_20", "DRPREDZAH_OTHER", "GROUP2_1", "GROUP2_2",
              "OBRAZMHR_20", "OBRAZMZAH_20", "ENDOTX_20"});
    return keys;
}

// Years fall into three ranges, tested in rising order with early returns: before 2017, 2017 to
// 2019, and from 2020. The year 2019 lies between: it offers the sections as later years do, but
// keeps the 2017 table and the old second tab.
TF2tpLayout F2tpLayoutFor(int year, int section)
{
    // Section 2 asked for 2018 therefore gives the same layout as section 1.
    const bool sectionTwo = year >= 2019 && section == 2;
    TF2tpLayout layout;
    // Has to come before the first Show, which changes existing entries and adds none.
    layout.Edits = HiddenEdits();
    layout.SectionsOffered = year >= 2019;
    layout.FinalTabTitle = QStringLiteral("Строки 600 - 602");
    layout.PreviousYearCaption = sectionTwo ? QStringLiteral("Наличие ТКО на конец\r\nпредшествующего отчетного года, т")
                                            : QStringLiteral("Наличие отхода на конец\r\nпредшествующего отчетного года, т");
    if (year < 2017) {
        for (const TEditRow& row : Before2017)
            Show(layout.Edits, row);
        layout.FirstTabTitle = QStringLiteral("Графы 1 - 6");
        layout.OldSecondTabTitle = QStringLiteral("Графы 7 - 15");
        layout.OldHeadingsVisible = true;
        layout.SubLinesIndented = true;
        return layout;
    }
    if (year < 2020) {
        for (const TEditRow& row : From2017)
            Show(layout.Edits, row);
        layout.FirstTabTitle = QStringLiteral("Графы 1 - 10");
        layout.OldSecondTabTitle = QStringLiteral("Графы 11 - 18");
        if (year == 2019) {
            // Has to follow the table loop, whose rows it replaces. SOTX1TKO has just been bound
            // to SOTX_1 and now moves to TKO, so in 2019 the same edit fills another column.
            Show(layout.Edits, {"SOTX", "SOTX", "(9) Обезвреживание отхода, т"});
            Show(layout.Edits, {"SOTX1TKO", "TKO", "(10) Передача ТКО региональному оператору, т"});
            // Section II of 2019 takes just three rows from the table of 2020, chosen by key; the
            // other edits keep what the steps above gave them.
            if (sectionTwo)
                for (const auto& rows : From2020) {
                    const TEditRow& row = rows[1];
                    if (row.Key && (qstrcmp(row.Key, "NALOTX") == 0 || qstrcmp(row.Key, "FACTOB") == 0 ||
                                    qstrcmp(row.Key, "ISPOTX") == 0))
                        Show(layout.Edits, row);
                }
        }
        return layout;
    }
    for (const auto& rows : From2020)
        Show(layout.Edits, rows[sectionTwo ? 1 : 0]);
    layout.FirstTabTitle = QStringLiteral("Графы 1 - 14");
    layout.OldSecondTabTitle = QStringLiteral("Графы 7 - 15");
    // Exactly one of the two second tabs is visible in each layout; the defaults of TF2tpLayout
    // give the old one to the years before 2020.
    layout.OldSecondTabVisible = false;
    layout.NewSecondTabVisible = true;
    layout.SectionThreeVisible = true;
    layout.FinalTabTitle = QStringLiteral("Заключительная инф.");
    layout.NewHeadingsVisible = true;
    // The group captions are set only from 2020; in earlier layouts they stay empty.
    layout.GroupOneCaption = sectionTwo ? QStringLiteral("Передача ТКО региональным оператором другим операторам")
                                        : QStringLiteral("Передача отходов (за исключением ТКО) другим хоз. субъектам");
    layout.GroupTwoCaption = sectionTwo ? QStringLiteral("Захоронение ТКО на эксплуатируемых объектах")
                                        : QStringLiteral("Передача отходов, за искл. ТКО на собственные объекты");
    layout.GroupThreeCaption = QStringLiteral(" Размещение отходов на эксплуатируемых объектах за отчетный год");
    // In section II the columns OBRAZMHR and OBRAZMZAH belong to GROUP2_1 and GROUP2_2, so the
    // third group is hidden there.
    layout.GroupThreeVisible = !sectionTwo;
    return layout;
}

}   // namespace waste
