#pragma once
// The summary data of an enterprise's water use: the texts of the loss share and of the kind of
// use its grids show, and the discharge of a kind of use by the kinds of discharge system.

#include <QList>
#include <QString>
#include <optional>

namespace hydrouse {

// The loss share (pfact − ofact) / pfact × 100 with two decimals; "0" for no consumption.
QString SummaryLossText(double pfact, std::optional<double> ofact);
// The name of a kind of use; "Не указан" without a code.
QString SummaryUseName(const QString& kwi, const QString& nkwi);

// Whether the page of the WP_SVOD mode shows its total rows (pSUM 0) bold: the pages by consumers
// and by shops.
bool SummaryShowsTotalsBold(int mode);

// One row of the discharge of a kind of use by kinds of system: its number, caption and sums
// (empty when no row of the kind of use goes to a system of the kind).
struct TDischargeKindRow
{
    int Number;
    QString Name;
    std::optional<double> OFact, OGFact, ONorm, OGNorm;
};
// The seven kinds of discharge system, numbered 0 to 6, for the enterprise's rows of the year with
// the kind of use (product rows left out).
QList<TDischargeKindRow> DischargeByKindOfSystem(const QString& kodp, int year, const QString& kwi);

}   // namespace hydrouse
