#pragma once
// What the waste-generation standards window decides without widgets: its data mode by the project
// identifier it is opened with, the filters it hands the outside pickers, its journal notes, and the
// templates its prints choose.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QString>

namespace waste {

// A draft project has an identifier of 6 characters or more; without one the window shows the
// period (a year set, fewer than 5 characters) or the year.
TSelectionMode StandardsMode(const QString& projectId, int year);
// The identifier the prints pass as PID: the window's identifier from 5 characters, else empty.
QString PrintProjectId(const QString& projectId);

// The filter of the outside method list: the enterprise, the waste's directory date and its id.
QString OutsideMethodFilter(const QString& kodp, const QDate& directoryDate, const QString& wasteId);
// The filter of the reference standards: the enterprise, 01.01.2030 and the waste's id.
QString ReferenceStandardFilter(const QString& kodp, const QString& wasteId);
// The household-object classifier's filter and editing flag for the module region.
struct THouseholdFilter
{
    QString Filter;
    int EditFlag = 0;
    QString Region;   // the two characters passed as "REG"; empty: none passed
};
THouseholdFilter HouseholdObjectFilter(const QString& region);

// "Расчет нормативов. Выполнен расчет методом <method> для отхода <KTV> <NKTV> ID_WASTE=... из ПНООЛР
// ID_LIMIT=..." and its variant for an outside method's name.
QString CalculationNote(const QString& methodText, const QString& ktv, const QString& nktv, const QString& wasteId,
                        const QString& projectId);
QString OutsideMethodNote(const QString& methodName, const QString& ktv, const QString& nktv,
                          const QString& wasteId, const QString& projectId);

// The engine templates of the print actions by tag (0..24): with a project (PID set) or without;
// empty when the tag prints nothing in that case. Tag 9 with a project: ListTemplate.
QString StandardsTemplate(int tag, bool withProject);
// The caption of print action tag (Print<tag+1>Act); tags 12 and 13 by the guideline mode.
QString StandardsPrintCaption(int tag, bool guideline2014);
// The list of generated wastes of a project: with subdivisions (Yes) or by the project (No).
QString ListTemplate(bool withSubdivisions);
// The PIDM a print sets: 1 the shop, 2 the production, 3 the process; 0 none.
int PrintSourceKey(int tag);

// The Java template of a calculation page's print action (tags 81..93) under the templates folder;
// empty for other tags. The page (method) the action sits on: 0 for other tags.
QString CalculationTemplate(int tag);
int CalculationTemplatePage(int tag);
int CalculationPrintTag(int method);

}   // namespace waste
