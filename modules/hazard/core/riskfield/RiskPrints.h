#pragma once
// What the risk-field window prints: the templates of the field, the points and the legend, the
// template and sheet switches of a source's own calculation by its method kind, and the lines of the
// check protocol.

#include <QString>
#include <QStringList>

namespace heldra {

// The three reports of the print menu by the item's tag: 0 grid nodes, 2 points, 1 legend.
QString RiskFieldTemplate(int tag);
inline const QString RiskCheckTemplate = QStringLiteral("RiskFields_check.jdbr");

// The method kinds whose calculations print their own risk (k and k + 1000 alike).
bool LocalRiskPrintable(int kind);

// The options of a heat-flux calculation that choose its template (CL01 to CL04 of its row).
struct TLocalRiskOptions
{
    int CL01 = 0, CL02 = 0, CL03 = 0, CL04 = 0;
};
// The template of a calculation of the kind; the pipe flag picks the first (0) or the second (1) of
// the pairs of the mass-and-radius kinds. Empty when the kind has none.
QString LocalRiskTemplate(int kind, int pipeFlag, const TLocalRiskOptions& options = {});
// The sheet switches the kind's template takes.
QStringList LocalRiskSheets(int kind);

// The parameter lines of the grid, point and legend prints.
QStringList RiskFieldPrintLines(const QString& siteId, bool positiveOnly);
// The lines of a source's calculation print.
QStringList LocalRiskPrintLines(const QString& calculationId, int kind, const QString& objectId);
// The lines of the check protocol: the enterprise and the errors, one a line.
QStringList RiskCheckPrintLines(const QString& enterpriseTitle, const QStringList& errors);

}   // namespace heldra
