#pragma once
// What the release-source windows do to a row before it is stored and when emissions are typed:
// the working time kept within a day and a year, the keys a pollutant row takes from its release
// source, concentration and emission derived from each other over the gas-air volume of the
// emission source, the tonnes per year recounted from the working time, the provision of a
// gas-cleaning unit and the numbering of new normative documents.

#include <QVariant>

class TDataSet;

// Hours a day and days a year a release source works when none or an impossible value is given.
inline constexpr int FullDayHours = 24;
inline constexpr int FullYearDays = 365;

// An empty NIZ takes the emission source's; VRG outside 0 to 365 and VRS outside 0 to 24 (or
// empty) become the full year and day.
void FillReleaseSourceBeforePost(TDataSet* releaseSource, const QVariant& emissionSourceNiz);
// Empty KODP and ID take the release source's, an empty KV the period.
void FillPollutantBeforePost(TDataSet* pollutant, const TDataSet* releaseSource, int period);

// Concentration entered: MOS = KONC x OB / 1000 (OB the gas-air volume, m3/s; empty counts 0).
// ConcentrationField names the concentration column (KONC of a release source, KONC2 of a source).
void SetPollutantConcentration(TDataSet* pollutant, double concentration, const QVariant& volume,
                               const QString& concentrationField = QStringLiteral("KONC"));
// Emission entered: KONC = MOS x 1000 / OB when OB > 0, else KONC is cleared.
void SetPollutantEmission(TDataSet* pollutant, double emission, const QVariant& volume,
                          const QString& concentrationField = QStringLiteral("KONC"));
// MOG = MOS x VRS x VRG x 0.0036 on every pollutant row, each posted; the current row is kept.
void RecountYearEmissions(TDataSet* pollutants, const TDataSet* releaseSource);
// MOG = MOS x Hours x 0.0036 (g/s over the hours in tonnes) on every row, each posted; the current
// row is kept.
void RecountEmissionsOverHours(TDataSet* pollutants, double hours);

// KOGF = VRG / VRT x 100 (%) when VRT > 0; otherwise the current value stands.
QVariant GasCleaningProvision(const QVariant& unitHours, const QVariant& equipmentHours,
                              const QVariant& current);

// A normative document appended after the last number LastNum: an empty NUM becomes LastNum + 1,
// an empty KOD the NUM, an empty ID the documents' kind 2.
void FillNormativeDocumentBeforePost(TDataSet* document, int lastNum);
