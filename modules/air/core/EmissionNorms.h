#pragma once
// The emission norms beside the actual emissions: when a row exceeds its norms, the totals under
// the norm lists and the texts the norm print shows.

#include <QString>
#include <QStringList>
#include <vector>

class TDataSet;

// Above both norms: MOS over RSS1 and RSS2, or MOG over RSG1 and RSG2.
struct TNormRow
{
    double MOS = 0, MOG = 0, RSS1 = 0, RSS2 = 0, RSG1 = 0, RSG2 = 0;
};
bool NormExceeded(const TNormRow& row);
// The row of a data set with the fields of TNormRow (null reads 0).
TNormRow NormRowOf(const TDataSet* dataSet);

// Per field, the sum over all rows (null reads 0); the current row is kept and the controls are not
// repainted meanwhile.
std::vector<double> ColumnSums(TDataSet* dataSet, const QStringList& fields);
// Per field, the sum over all rows in the shortest decimal text; every text empty without rows.
// The current row is kept.
QStringList ColumnTotals(TDataSet* dataSet, const QStringList& fields);

// A value of the norm print: below 1e-5 (0 apart, every negative value included) in exponent form,
// else with three significant decimals.
QString NormPrintText(double value);
// The source kind (VID 0 organised) and the aggregate state (AGR 1 gaseous) as the print names them.
QString SourceKindText(int vid);
QString AggregateStateText(int agr);
