#pragma once
// The financial-economic analysis without its window: what each view of the analysis asks of the
// database (the territory argument and the two numbers of the payer lists, the payer selection as
// a bound condition), how it names and lays out its list, its headings and the values the prints
// take. The territory argument is parsed by the procedures (see db/schema/127-payments-fineco.sql),
// never run as a statement.

#include "modules/fees/core/payments/PayerSelection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace feecalc {

// The analysis panel is view 0, the payer lists views 1 to 17.
inline constexpr int FinEcoAnalysisView = 0;
inline constexpr int FinEcoLastView = 17;

// The period list ("Расчетный период:") and the unit list ("Единица измерения:").
QStringList FinEcoPeriodItems();
QStringList FinEcoUnitItems();
// 1, 1000 or 1000000 for the unit's index.
int FinEcoDivisor(int unit);

// The territorial field as codes: characters other than digits and ';' dropped, empty items left out.
QStringList TerritoryCodes(const QString& field);

// The territory argument of the payer lists and of the analysis figures.
struct TFinEcoScope
{
    QString Mode;             // 555, 888, 999, 777, 333, 222 or empty
    bool ByTerritory = false; // the territorial field's codes, else the region
    QStringList Territories;
    QStringList Kbks;         // the KBK prefixes of the payer selection
    QString Region;

    // The argument as the procedures read it; null for an empty argument or a bare "0".
    QVariant Argument() const;
};

// The first argument of PAYMENT_DEBTOR_LIST for the view: with codes in the field the view's mode,
// the codes and the KBK of the selection; without, the mode (views 6, 7, 12, 14, 15) and the region.
TFinEcoScope DebtorListScope(int view, const QString& field, const QString& region,
                             const QList<TPayerCondition>& selection);
// The first argument of PAYMENT_FINECO from the window: the field's codes (none: every territory).
TFinEcoScope FinecoScope(const QString& field);
// The chart's argument: the filter's codes when one is given, else the region (none for "0").
QVariant ChartFinecoArgument(const QString& filter, const QString& region);

// The reporting period and year of the reporting-period views, from the period question's answer
// "index;year;".
struct TReportingPeriod
{
    QString Period;   // as answered
    QString Year;
    int ListIndex() const;    // 0 when the period is not a number
    int BoundsIndex() const;  // 1 when the period is not a number
    int BoundsYear() const;   // 2011 when the year is not a number
    // The period index followed by the year, as a number (12011); 0 when that is not a number.
    double Key() const;
};
TReportingPeriod ParseReportingAnswer(const QString& answer);
// Views 4, 5, 9, 11, 14 and 15 ask the reporting period.
bool AsksReportingPeriod(int view);

// An amount bound of the range panel as a number (0 when it is not one).
double AmountBound(const QString& text);
// The fourth and fifth arguments of PAYMENT_DEBTOR_LIST for the view.
std::pair<double, double> DebtorListNumbers(int view, const QString& upper, const QString& lower,
                                            const TReportingPeriod& reporting);
// The statement of the list: all columns of the procedure under the alias a, the selection's
// category and OKVED conditions after "where"/"and", each on a new line, their values bound.
TBoundCondition DebtorListStatement(const QList<TPayerCondition>& selection);
// The category test of the selection's codes ("0": payers without a category) on the list's INN.
TBoundCondition DecodePKINDS(const QStringList& codes, const QString& prefix);

// How a view shows its list.
struct TFinEcoListLayout
{
    QString Caption;
    QString AmountField, AmountTitle, AmountLongTitle;   // column 5
    bool ShowKppOkato = false;       // KPP (and OKATO and ОКВЭД with ShowOkved)
    bool ShowOkato = false;
    bool ShowOkved = false;
    QString DebetField, DebetTitle, DebetLongTitle;     // column 6; empty: hidden
    bool ShowKinds = false;                             // columns 7 to 12 and the caption row
};
TFinEcoListLayout FinEcoListLayout(int view, const TReportingPeriod& reporting);

// The views in which the actions are enabled.
bool PeriodViewShown(int view);   // "Период"
bool RangePanelShown(int view);   // the amount-range panel
bool PayerActionsShown(int view); // "Отбор" and "Лиц. счет"

// The heading's base text of a view (empty for the views without one) and whether the period in
// words ends the heading.
QString FinEcoBaseHeading(int view, const TReportingPeriod& reporting);
bool HeadingEndsWithPeriod(int view);

// The labels of the analysis panel for the unit's text.
QStringList FinEcoPanelLabels(const QString& unit);

// The field from the region's OKATO: the code followed by "000000000" unless it has 11 characters.
QString RegionOkatoField(const QString& okato);
// The stored OKATO setting applied to the field: 0 whole, 1 without the last zeros, 2, 3, 4 the
// first 2, 4 or 5 characters, 5 empty.
QString ApplyOkatoSetting(const QString& field, int setting);

// What the prints of the analysis take into the print context.
struct TFinEcoPrintSetup
{
    double MaxValue = 0, MinValue = 0;   // GLMAX, GLMIN
    QString Region;                      // the region of the print
    QString Okato;                       // the territories (the field's text)
};
TFinEcoPrintSetup FinEcoPrintSetup(int view, const QString& field, const QString& region, const QString& upper,
                                   const QString& lower, const TReportingPeriod& reporting);
// The filter of the field for the prints' OKATO: the codes joined by ";".
QString TerritoryFilter(const QString& field);

}   // namespace feecalc
