#pragma once
// The statements of the document card: its list of cases and of the current case's materials, the
// stored sort column, the refusal action every card relies on, the waste-limit record a section-404
// case mirrors, and the texts of its journal rows and questions. Column names that come from data
// are checked against the grids' fixed lists; every value is bound.

#include "modules/docflow/core/CardFilters.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace paperflow {

class TDM;

// The section of a case standing for a waste-disposal limit record of the same identifier.
inline constexpr int WasteLimitSection = 404;

struct TCaseListRequest
{
    int Mode = 0;                 // 0 by enterprise, 1 by the subject of the federation
    bool Docked = false;          // in the main window, whose list row selects the cases
    int Section = 0;              // 0 all sections
    QString Region;               // pREG
    QString Kodp;                 // standalone: the module's enterprise, empty or "0" for none
    QVariant MasterKodp;          // docked: the list row's enterprise (with its subdivisions)
    int MasterDockKind = 0;       // docked: the list row's section
    const TFilterList* Filters = nullptr;
    int PeriodItem = -1;          // 0 ZDATE, 1 BDATE, 2 EDATE within the period; any other none
    QDate PeriodFirst, PeriodLast;
    QString SortColumn;           // a case column, else no order
    bool Descending = false;
};
TCardStatement CaseListStatement(const TCaseListRequest& request);

// The materials of the kind (0 incoming, 1 outgoing, 2 other) of case Id, ordered by a column of the
// materials grid (NPP for any other).
TCardStatement MaterialListStatement(const QVariant& caseId, int kind, const TFilterList& filters, const QString& order,
                                     bool descending);

// The columns a click on the case grid's titles sorts by, and those of the materials grid.
bool IsCaseSortColumn(const QString& column);
bool IsMaterialSortColumn(const QString& column);

// CONST row 1246: the case list's sort column, "ZNUM" when the row is missing, empty or names no case
// column; storing replaces the row.
QString ReadCaseSortColumn(TDM& dm);
void StoreCaseSortColumn(TDM& dm, const QString& column);

// DOCS_KLWORK holds the action 99 "Отказано".
void EnsureRefusalAction(TDM& dm);

// The update of WASTE_PMAIN row Id from the case's fields whose text is not empty (ZNUM, ZDATE,
// INNMB, BDATE as INDATE, JOB_CODE, OUTNMB as LIMN, EDATE as LIMD3, PERSON_CODE as the name of that
// expert person in TPERSON4); an empty statement when all are empty.
TCardStatement WasteLimitUpdate(const QVariant& id, const std::function<QVariant(const QString&)>& caseField);

// The journal notes of a case ("NMB "NAME"") and a material ("NPP "DOCDESCRIPTOR"" in case NMB).
QString CaseJournalNote(const QString& nmb, const QString& name, bool deleting);
QString MaterialJournalNote(const QString& npp, const QString& descriptor, const QString& caseNmb, bool deleting);

}   // namespace paperflow
