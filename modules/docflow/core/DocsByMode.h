#pragma once
// The documents by direction: the list of the store's documents of one direction in a period, the
// defaults of a new document, and the case columns a document's post carries over to its case.

#include "modules/docflow/core/CardFilters.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace paperflow {

class TDM;
class TDataModuleDocs;

struct TDocumentListRequest
{
    int Direction = 1;            // DOCS_TYPE: 0 incoming, 1 outgoing, 2 other
    const TFilterList* Filters = nullptr;
    bool ByDocumentDate = false;  // the period on INDATE, else on OUTDATE
    QDate PeriodFirst, PeriodLast;
    QString Kodp;                 // the module's enterprise; empty or "0" for all
    QString SortColumn;           // NPP, OUTDATE, INNUMBER or INDATE; NPP for any other
    bool Descending = false;
};
TCardStatement DocumentListStatement(const TDocumentListRequest& request);
// The documents of the direction registered from First to Last, both days in, by NPP and OUTDATE.
TCardStatement DocumentSelectorStatement(int direction, const QDate& first, const QDate& last);

// The document type's name and the organisation's short name of the case IDM; empty without a case
// or without its DOC_TYPE or ID_IND.
QString CaseDocumentTypeName(TDM& dm, const QString& idm);
QString CaseOrganisationName(TDM& dm, const QString& idm);
// Whether a document of the case IDM passes the case conditions: always without conditions or
// without a case, else when the case meets them all.
bool CaseMeetsFilter(TDM& dm, const QString& idm, const TFilterList& caseFilter);
// The direction whose documents answer one of this direction: incoming and outgoing swap.
inline int CounterpartDirection(int direction) { return direction == 0 ? 1 : direction == 1 ? 0 : direction; }

// Today's month and day in the module's year; today when that day does not exist in it.
QDate NewDocumentDate(int year, const QDate& today);
// The highest NPP of the store's documents plus 1 (1 for the first): numbers stay unique after deletes.
int NextDocumentNumber(TDataModuleDocs& docs);
// The case IDM takes the document's NPP as NMB, OUTDATE as BDATE, WORK_CODE as JOB_CODE, INDATE as
// EDATE and INNUMBER as OUTNMB, each only when given, each in a statement of its own.
void CarryDocumentToCase(TDM& dm, const QVariant& idm, const std::function<QVariant(const QString&)>& documentField);

}   // namespace paperflow
