#pragma once
// The measures of a project's or an enterprise's wastes (WASTE_SV): which wastes the measures windows
// list with their print marks, which measure rows belong to a waste, how a new row is stamped, the
// texts of the pages, and the fill of the year's measures from the enterprise's technical report.

#include "modules/waste/core/inventory/InventoryScope.h"

class TDataSet;

namespace waste {

// The measure kinds of WASTE_SV.MODE.
constexpr int ImpactMeasures = 3;
constexpr int AntiAccidentMeasures = 1;

// Pages of the measures window: 0 impact reduction (project and year), 1 anti-accident, 2 impact
// reduction in the period.
enum TMeasurePage { ImpactPage = 0, AntiAccidentPage = 1, PeriodImpactPage = 2 };

struct TMeasurePageTexts
{
    QString Heading;
    QString Unmarked;   // legend beside the unmarked picture
    QString Marked;
};
TMeasurePageTexts MeasurePageTexts(int page);
// MODE of the page's rows.
int MeasureMode(int page);

// The wastes of the measures window with the page's mark (CHECKED): the project's waste rows, the
// technical report's wastes of the year (period mode) or the year's waste rows of the enterprise.
// Each lists ID_WASTE, KTV, NKTV, KTV786, NKTV786, KL_OP, KODP and CHECKED.
TNamedSql MeasureWasteList(const TInventoryScope& scope, int page);
// The measure rows of the current waste (:ID_WASTE from the list) of the page.
TNamedSql MeasureRows(const TInventoryScope& scope, int page);
// The anti-accident window's wastes: the project's, the period's or the year's waste rows with the
// mark of the anti-accident rows of the same project.
TNamedSql AntiAccidentWasteList(const TInventoryScope& scope);
// Its rows of the current waste: those of the project, or without project.
TNamedSql AntiAccidentRows(const QString& projectId);

// A new measure row (IDM empty) gets the id, the waste, MODE and its slot: the project with YEAR_ 0,
// or no project and the year.
void StampMeasureRow(TDataSet* row, const QString& newId, const QString& wasteId, int mode,
                     const QString& projectId, int year);
// The print mark after a toggle: 0 from 1, 1 from anything else.
int ToggledMark(const QVariant& checked);
// A project of the fill menu: in period mode "ПНООЛР. Разработан: ..." when it has no register number.
QString MeasureProjectCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note,
                              bool periodMode);

// Replaces the enterprise's impact-reduction measures of the year (without project) by one row per
// measure of its technical report; answers the number of rows inserted.
int FillMeasuresFromTechnicalReport(const QString& kodp, const QString& region, int year);

}   // namespace waste
