#pragma once
// The layout of the 2-TP (waste) entry form's amount tabs by report year and section: for every
// amount edit its column and caption and whether it shows, and the tabs' titles, headings and
// groups. The form keeps one set of edits and applies the layout of its year and section to them.

#include <QString>
#include <vector>

namespace waste {

// The amount edits by key. The first tab holds the columns up to SOTX_1/TKO; the tab of the years
// before 2020 ("Графы 7 - 15") the handed-over and placed columns; the tab from 2020
// ("Графы 15 - 29") its own edits of those columns, named with the suffix "_20" where a column of
// the old tab has the same name.
struct TF2tpEditLayout
{
    QString Key;       // the edit, e.g. "NALOTX", "SOTX1TKO", "GROUP2_1", "DRPRED_20"
    QString Field;     // the O2TPR1 column it is bound to
    QString Caption;
    bool Visible = false;
};

struct TF2tpLayout
{
    std::vector<TF2tpEditLayout> Edits;
    QString FirstTabTitle;          // "Графы 1 - 6", "Графы 1 - 10" or "Графы 1 - 14"
    QString OldSecondTabTitle;      // "Графы 7 - 15" or "Графы 11 - 18"
    bool OldSecondTabVisible = true;
    bool NewSecondTabVisible = false;   // "Графы 15 - 29"
    bool SectionThreeVisible = false;   // "Раздел III"
    QString FinalTabTitle;          // "Строки 600 - 602" or "Заключительная инф."
    bool SectionsOffered = false;   // the bar with "Раздел I" and "Раздел II"
    bool OldHeadingsVisible = false;    // the two "из них :" of the years before 2017
    bool SubLinesIndented = false;      // the lines under those headings
    bool NewHeadingsVisible = false;    // the two "из них:" above kolotx_other and kolotx_self
    QString GroupOneCaption;
    QString GroupTwoCaption;
    QString GroupThreeCaption;
    bool GroupThreeVisible = false;
    QString PreviousYearCaption;

    const TF2tpEditLayout* Edit(const QString& key) const;
};

// Section 2 is "Раздел II" (from 2019); anything else section I.
TF2tpLayout F2tpLayoutFor(int year, int section);

// The edits' keys in the order the tabs show them.
const std::vector<QString>& F2tpFirstTabKeys();
const std::vector<QString>& F2tpOldSecondTabKeys();
const std::vector<QString>& F2tpNewSecondTabKeys();

}   // namespace waste
