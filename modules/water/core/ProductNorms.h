#pragma once
// The norms of water consumption and discharge per unit of an enterprise's products (WP_VVPTO_POK
// over the indicators of WP_VVPTO) and the products' yearly output (SPRPPRY): the yearly rows a
// window needs, the total of a norm row, the water balance of a product, the copy of the latest
// earlier year, the clearing of a year and the rows of the water-use limit calculation.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace hydrouse {

// Gives every product of the enterprise without an output row of the year an empty one.
void EnsureProductYearRows(const QString& kodp, int year);

// Whether the value column (digit '0'..'3' for POK0..POK3, '4' for VSG) is typed on a row of CHTO.
bool NormColumnTyped(const QString& chto, QChar digit);
// The total a norm row keeps: the typed one when CHTO opens it, else POK0 + POK1 + POK2 (missing
// values count as 0).
std::optional<double> NormRowTotal(const QString& chto, std::optional<double> pok0, std::optional<double> pok1,
                                   std::optional<double> pok2, std::optional<double> typedTotal);

// The value row of (product, year, kind, indicator), made when missing; its ID.
QString NormValueRow(const QString& product, int year, int tip, int indicator, const QString& kodp);

// P1..P5 of the balance page: used, circulating, repeated, discharged, used in the product plus
// losses; an absent row counts as 0.
std::array<double, 5> ProductBalance(const QString& product, int year);

// The product's norms and output of the year removed.
void ClearProductYear(const QString& product, int year);

// For every product of the enterprise: the output of its latest row before Year into Year's row
// (made when missing), and the norm rows of its latest earlier year with norms into Year's (POK0..POK3
// and VSG).
void CopyPreviousYearNorms(const QString& kodp, int year);

// Whether a product is listed under the filter: 0 every product, 1 made this year (plan and output
// as whole numbers above 0), 2 using water (a norm row of the year).
bool ProductListed(int filter, const QString& product, int year, std::optional<double> plan, std::optional<double> output);

// The rows of the limit calculation for the enterprise's group (in the group procedure's order,
// each enterprise's products by ID): norms (P1..P38), volumes (P1..P40) and discharge (P1..P14),
// one row of each per product.
struct TLimitRows
{
    QList<QStringList> Norms, Volumes, Discharge;
};
TLimitRows LimitCalculationRows(const QString& kodp, int year);

}   // namespace hydrouse
