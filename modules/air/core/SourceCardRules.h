#pragma once
// What the emission source card and the planned-change cards (plan of measures, perspective) do
// to a source's parameters: the fields its type locks, the values derived from an edited one
// (diameter, speed, volume), the hours allowed in a period, and the texts and numbers of the
// card's periods, transfers and calls to the monitoring and fee modules.

#include <QDate>
#include <QString>

#include <optional>

class TDataSet;

// ---- reporting periods of the card: -1 the plan, 1 to 4 a quarter, 0 the year ----
inline constexpr int PlanPeriod = -1;
inline constexpr int YearPeriod = 0;

// Items of the period box: "плановые", "1 квартал" ... "4 квартал", "год".
int PeriodOfBoxItem(int item);
int BoxItemOfPeriod(int period);
bool IsQuarter(int period);

// The captions of the transfers without (false) and with (true) emissions in a period.
QString TransferCaption(int period, bool withEmissions);

// The hours a source may work in the period: 2190 in a quarter, 8760 otherwise.
int PeriodHoursLimit(int period);
// Empty when Hours is allowed, else the text of the error box.
QString PeriodHoursError(double hours, int period);

// ---- fields the source type locks ----
struct TSourceFieldLocks
{
    bool LengthWidth = false;   // DL, SH
    bool Diameter = false;      // DI
    bool Flow = false;          // OB, SK, TE
    bool AreaWidth = false;     // PL
    bool SecondEnd = false;     // KK1, KK2
};
TSourceFieldLocks SourceFieldLocks(int sourceType);
// Area-like types carry no gas-air volume: choosing one sets OB to 0.
bool SourceTypeHasNoVolume(int sourceType);

// ---- derived parameters ----
// SK from OB over a round mouth of DI (types 1, 4, 6, 7); none for a zero diameter.
std::optional<double> SpeedFromVolume(double volume, double diameter);
// OB from SK; none for a zero speed.
std::optional<double> VolumeFromSpeed(double speed, double diameter);
// The equivalent diameter of a linear source of length L = |(X1, Y1) - (X2, Y2)|; none when L,
// SK or OB is zero.
std::optional<double> LinearSourceDiameter(double volume, double speed, double x1, double y1, double x2, double y2);
// The diameter of the circle of the area DL x SH.
double DiameterOfSection(double length, double width);

// Applies the rules to a source row (B0302 or B0302P columns) after the user edited Field: a new
// volume, speed, section or end recomputes DI, SK or OB by the source's type. A recomputation
// that writes fields starts no other; the guard ends also after an error.
class TSourceParameterRules
{
public:
    // Point sources (types 1 and 6) keep both ends in one place: an edit of X1 or Y1 is copied
    // into X2 or Y2. The plan of measures does without it.
    explicit TSourceParameterRules(bool copyPointEnds) : copyPointEnds_(copyPointEnds) {}

    void FieldEdited(TDataSet* source, const QString& field);
    // After a type was chosen: OB becomes 0 for a type without volume; answers whether it changed.
    bool TypeChosen(TDataSet* source);

private:
    bool copyPointEnds_;
    bool busy_ = false;
};

// ---- the source copy dialog ----
// Whether Text (of the dialog's edit) may become the copy's number.
bool CopyNumberAccepted(const QString& text, int currentNumber);

// ---- the monitoring and fee modules ----
// The period number the monitoring module speaks: a quarter 1 to 4, the year 5, the plan 0 in task
// strings and 5 in the results query.
int MonitoringTaskPeriod(int period);
int MonitoringQueryPeriod(int period);
// "53051;<type>;1;-;<source>;<pollutant>;<period>": Source and Pollutant empty when not positive.
QString MonitoringTaskText(int applicationType, int source, int pollutant, int period);
QString Pod1TaskText(int applicationType, int source, int period);
// "310<period>;<type>;<read-only>".
QString PaymentTaskText(int period, int applicationType, bool readOnly);

// ---- plan of measures and perspective ----
// The year a planned state comes into use: the year after the measure's end.
int PlannedYearAfter(const QDate& measureEnd);
// The total of a measure's costs with thousands separators and two decimals.
QString CostTotalText(double total);
// KONC of a planned pollutant: MOS / OB x 1000 rounded to 5 decimals; none below OB 0.001.
std::optional<double> PlannedConcentration(double emission, double volume);
// The titles of the five-year columns: the work year and the four before it; none without a year.
QStringList FiveYearTitles(int workYear);
