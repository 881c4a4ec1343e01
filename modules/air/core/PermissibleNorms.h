#pragma once
// The permissible-emission project of an enterprise without its windows: the coefficients of change
// of the gross emission, the yearly norms the database forms from them, how the norm windows show
// them, the measures for periods of adverse weather and the default texts of the volume.

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// ---- coefficients of change of the gross emission ----

// The five years a project of BaseYear holds coefficients for: BaseYear + 1 to BaseYear + 5.
QList<int> CoefficientYears(int baseYear);
// The year of development of the enterprise's project (B0002.GODRASPDV); 0 when it has none.
int ProjectYearOf(const QString& enterprise);
// Stores the typed year of development of the enterprise's project (a whole number; any other text
// clears it) and commits; the text stored.
QString StoreProjectYear(const QString& enterprise, const QString& text);
// Replaces the enterprise's coefficients by the five years of BaseYear, each with F 1.
void RegenerateEnterpriseCoefficients(const QString& enterprise, int baseYear);
// A source's coefficient of a year as typed: an unreadable text stores 0. The row is updated, or
// inserted when the source had none for the year.
void StoreSourceCoefficient(const QString& enterprise, int year, int source, const QString& text);
// The source's own coefficient of the year; none without a row.
QVariant SourceCoefficient(const QString& enterprise, int year, int source);
// A coefficient as the source window shows it: two decimals with thousands separators; empty for none.
QString CoefficientText(const QVariant& value);

// ---- the norms' rows ----

// Forms the enterprise's yearly norms in the region anew (the database's procedure) and commits.
void FormEnterpriseNorms(const QString& enterprise, const QString& region);
// The plan year of a norm row: "ПДВ" for year 6, else the year of development (0 when empty) plus
// the offset.
QString NormYearText(int offset, const QVariant& projectYear);
// The aggregate state as the norm window shows it: "Г" for 1, "Т" otherwise.
QString AggregateLetter(const QVariant& agr);
// The kind of source as the norm window shows it (VID 0 or empty organised).
QString SourceKindName(const QVariant& vid);
// The aggregate state as the norm print heads its groups.
QString AggregateGroupName(const QVariant& agr);

// The sort of the norm list: the sorted column's number (index + 1), negative when descending.
struct TNormSort
{
    int column = 0;
    // A click on a title: the same column turns the direction, another sorts by it ascending.
    void Click(int columnIndex);
    // "order by <field>[ desc],vid,niz" for KDZV, ",vid,kdzv" after any other field.
    QString OrderClause(const QString& fieldName) const;
};
// Select with its last line replaced by Line.
QString ReplaceLastLine(const QString& select, const QString& line);

// The concentration in the gas-air mixture, mg/m3: none unless the emission (g/s) and the volume
// (m3/s) are both above 0.
std::optional<double> MixtureConcentration(double emission, double volume);
// The volume of a source's gas-air mixture in the year: the first planned state (B0302P, IZM below
// 3, GOD not after the year) that gives one above 0, else the project's source; 0 when none.
double MixtureVolume(const QString& enterprise, int source, int year);
// A total of the norms by years: fixed point with 8 decimals.
QString NormTotalText(double value);

// ---- measures for periods of adverse weather ----

// The share of emission a measure cuts when none was typed: 15 %, 20 % or 40 % in regimes 1 to 3.
int DefaultCutPercent(int regime);
// Measure codes of a regime lie strictly between 100 x regime and 100 x regime + 100.
bool MeasureInRegime(int code, int regime);
// The effect of a measure cutting Percent of an emission (g/s).
struct TMeasureEffect
{
    double cut = 0;     // DMOS
    double after = 0;   // MOSP
};
TMeasureEffect MeasureEffect(double emission, double percent);

// ---- the volume's texts ----

// When an enterprise's text part takes the default text (KODP '99999999', YEAR_ 0 of its number).
enum class TDefaultText { Never, WhenNull, WhenNullOrEmpty };
bool TakesDefaultText(TDefaultText rule, const QVariant& text);
// The default text of a text number; empty without one.
QString DefaultVolumeText(int id);
// The print template of the contents of a text number: "SoderV" + number + ".dbr".
QString ContentsTemplate(int id);
