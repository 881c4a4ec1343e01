#pragma once
// The summary data of an enterprise's water use: the texts of the loss share and of the kind of
// use its grids show, and the balance of a kind of use by the kinds of system.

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

// The statement of the consumption of a kind of use by the three kinds of supply system (numbered
// 1 to 3), or of its discharge by the seven kinds of discharge system (0 to 6): each kind a row even
// without water, runoff (consumption) or product (discharge) rows left out; parameters :kodp,
// :year_ and :kwi.
QString KindsOfSystemSelect(bool discharge);

}   // namespace hydrouse
