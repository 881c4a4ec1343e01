#pragma once
// The print of the statistical form 2-TP (reclamation): section I as its table (link 1), a row per
// line 01 to 11 with the total and the eight causes, section II as the linked table (link 2), a row
// per line 12 to 20 with its unit, and the enterprise card as the report's variables.

#include "modules/landuse/core/LandReportRows.h"
#include "modules/landuse/core/Landuse2tpForm.h"

namespace landuse {

class TDM;

// The figures the 2-TP window holds in its whole-enterprise mode: section I from its grid of the
// total and the causes, section II from column Column2 of its topsoil grid.
T2tpFigures FiguresOfCells(const TCellTexts& section1, const TCellTexts& section2, int column2);

// "_ГОД" (the report year), "_NAMP", "_ADR", "_OKPO", "_OKVED", "_OKATO", "_OKOPF", "_OKFS" and
// "_FIOR" from the enterprise's card; empty texts for an enterprise without one.
QStringList EnterpriseCardVariables(TDM& dm, const QString& kodp, int year);

// The form of the year with its figures, printed by the template 2TP_REC.
TLandReport Reclamation2tpReport(TDM& dm, const QString& kodp, int year, const T2tpFigures& figures);

}   // namespace landuse
