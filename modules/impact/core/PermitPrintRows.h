#pragma once
// The rows and variables the prints of the permit application's sections hand the Java bridge:
// the printed names of products and raw materials, the earliest accident year, the mass numbers,
// the master rows sharing their print rows with their details, the pollutants of an adverse-weather
// regime, the wastes with their facilities and the contact line of Sections VI to VIII.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace impactreg {

// The name of a product or raw material: nkob, with the standard (gost and its name) in brackets.
QString PrintedProductName(const QString& nkob, const QString& gost, const QString& namegost);

// "y=Y~yn=N": N the earliest year of the dates (dd.mm.yyyy; a text that is no date counts as
// 2030), at most Y + 1.
QString AccidentPrintVariables(const QStringList& dates, int year);

// A pollutant mass or specific emission: 11 decimals below 0.000001, else 8.
QString PrintedMass(double value);

// Print rows of Count fields P1 ... (by number from 1): the first detail on the master's row, each
// further one on a row of its own; a master without details is one row.
using TPrintFields = QMap<int, QString>;
void AppendMasterRows(QList<QStringList>& rows, int count, const TPrintFields& master, const QList<TPrintFields>& details);

// The fields P3 to P8 of a pollutant with mos under regime 1 to 3 of a source reducing by Percent.
TPrintFields RegimePollutantFields(const QString& name, double mos, double percent, int regime, const QString& efficiency);

// A waste of 5.3 with its fields P3 to P7 and its facilities of others and its own, each the fields
// P1 to P13 of its row.
struct TWasteLimits
{
    TPrintFields Waste;
    QList<QStringList> Others, Own;
};
// The 29 fields of 5.3: the wastes with facilities, numbered, each pairing others and own row by row.
QList<QStringList> WasteLimitRows(const QList<TWasteLimits>& wastes, const QList<QString>& places);

// The contact line: position, full name, ", т. " telephone, ", факс. " fax, ", EMail " e-mail.
QString ContactLine(const QString& position, const QString& name, const QString& phone, const QString& fax,
                    const QString& mail);

}   // namespace impactreg
