#pragma once
// The rules of the dispersion data an enterprise keeps: the permissible concentration a
// pollutant's background is measured against, the background's two forms (mg/m3 and fractions of
// the permissible concentration) kept in step, and the keys a new dispersion map row takes.

#include <QString>
#include <QVariant>

#include <optional>

class TDataSet;

// The maximum single permissible concentration when it is at least 1e-8, else the daily average
// one when that is, else the safe exposure level (0 when missing).
double PermissibleConcentration(const QVariant& pdmp, const QVariant& pdcc, const QVariant& obuv);
// DOLIPDK for a concentration, nothing when there is no permissible concentration to divide by.
std::optional<double> ShareOfPermissible(double concentration, double permissible);
// KONC for a share, nothing without a permissible concentration.
std::optional<double> ConcentrationOfShare(double share, double permissible);

// An empty REG of a map row takes the window's region, an empty NP the first site.
void FillMapRowKeys(TDataSet* row, const QString& region);
