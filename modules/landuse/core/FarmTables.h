#pragma once
// The farm window's printed tables as rows of texts P1, P2, ... for the report engine: table 4.6
// (fertilisers and pesticides) of the current data or of a project, table 4.7 (pollutants in the
// soil) in its standard and its changed form, and the planned contents of a project. Numbers are
// written with the user's decimal separator.

#include <QList>
#include <QString>
#include <QStringList>

namespace landuse {

class TDM;

using TTableRows = QList<QStringList>;   // each row's texts from P1 on

struct TFarmScope
{
    QString Kodp;       // the chosen enterprise: it and every enterprise below it
    QString Reg;        // the region code; "0" counts as none
    int Year = 0;
    bool Okpd = false;  // the crops by OKPD (else OKP)
};

// Table 4.6: the plots with a row of the year, by name; P23 the plot's enterprise when the group
// holds more than one.
TTableRows FarmTable46(TDM& dm, const TFarmScope& scope);
// The project table of the same layout: every yearly row of the project's plots by plot and year.
TTableRows FarmProjectTable(TDM& dm, const TFarmScope& scope, qlonglong project);

// Table 4.7: per pollutant its four highest contents on irrigated plots and two on others, with
// their areas, and the area above the norm (P1 to P15).
TTableRows FarmTable47(TDM& dm, const TFarmScope& scope);
// The changed form: per group (region and enterprise) and pollutant every plot's content, then the
// polluted area (P1 to P9).
TTableRows FarmTable47Changed(TDM& dm, const TFarmScope& scope);
// The planned contents of a project's plots by pollutant, plot and year (P1 to P9).
TTableRows FarmPlannedTable(TDM& dm, qlonglong project);

// The lists of table 4.7: pairs kept in descending order of content, a new pair after those of the
// same content; beyond the limit the last one drops out.
struct TContentArea
{
    double Content = 0;
    double AreaM2 = 0;
};
void InsertByContent(QList<TContentArea>& list, const TContentArea& pair, int limit);

}   // namespace landuse
