#pragma once
// The technological and rinsing baths of an enterprise's workshops (WP_POTR rows of TIP 4 and 5
// under a workshop row of TIP 0) and their measured indicators (WP_VANN): the rows of table 4.4 of
// the ecological passport and the copy of the latest earlier year's baths.

#include <QList>
#include <QString>
#include <QStringList>

namespace hydrouse {

// "Технологическая" for TIP 4, "Промывочная" for 5, empty otherwise.
QString BathTypeText(int tip);

// Whether another indicator row than exceptId of the bath has the code.
bool BathIndicatorTaken(const QString& bath, const QString& kzw, const QString& exceptId = QString());

// Per workshop (by NZ) and bath (by ID) a row P1..P11: NZ, IN_, the type, the drains ("N раз в
// сутки", else "N раз в год"), NORM, NAME of a technological bath, NAME, NAME1, NAME2 of a rinsing
// bath, and the first indicator's name and value; each further indicator a row of P10 and P11 only.
QList<QStringList> BathPrintRows(const QString& kodp, const QString& region, int year);

// Copies the baths of the latest year before Year that has water consumers of the enterprise in the
// region, with their indicators, into Year; each copy joins Year's workshop of its NZ (made when
// missing). The number of baths copied.
int CopyPreviousYearBaths(const QString& kodp, const QString& region, int year);

}   // namespace hydrouse
