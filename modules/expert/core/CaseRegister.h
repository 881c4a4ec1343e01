#pragma once
// The register's list of expertise cases: the selection rules, the list's statement built from them,
// the colour category of a case, and the register's statements on the detail rows (numbering of
// materials, the calendar plan's sample, the cost estimate's total).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace expert {

// -1 for a rule that selects nothing.
struct TFilterRecord
{
    int Conclusion = -1;     // 0 positive, 1 negative
    int Completeness = -1;   // 0 yes, 1 no
    int Materials = -1;      // 0 accepted, 1 returned
    int Payment = -1;        // 0 paid in full, 1 in part, 2 not paid
    QString Okato;           // empty: any
};

extern TFilterRecord CurrentFilter;
void ClearFilter();

struct TCaseListRequest
{
    QDate First, Last;       // the period, both days included
    int PeriodMode = 0;      // 0 on BDATE, 1 on EDATE
    TFilterRecord Filter;
    QString Kodp;            // empty: every enterprise's cases
    QString OrderField;      // a column of EXPERT_OBJECT, checked by the caller; empty: no order
    bool Descending = false;
};

struct TStatement
{
    QString Sql;             // one line per piece
    QStringList Names;       // the parameters, in the order of their first use
    QVariantList Params;     // their values
};

// "select * from EXPERT_OBJECT" with the period, the rules, the OKATO and the enterprise; the dates,
// OKATO and enterprise travel as values.
TStatement CaseListStatement(const TCaseListRequest& request);

// The colouring category of a case: with criterion 1 "0" for materials returned (NOTICEN_DATE after
// 01.01.1950), else "1" complete (COMPL_FLAG 1), else "2"; the empty code for any other criterion.
QString CaseColorCategory(int criterion, const QVariant& complFlag, const QVariant& noticenDate);

class TDM;

// The number of a new material of the case in the mode (0 or 1): the highest plus 1, 1 for the first.
int NextMaterialNumber(TDM& dm, const QString& caseId, int mode);
// Replaces the case's calendar plan by the sample's events (number and name, no dates).
void FillPlanFromSample(TDM& dm, const QString& caseId);
// Replaces the sample by the case's events (number and name).
void SavePlanAsSample(TDM& dm, const QString& caseId);
// Whether the computed cost is worth offering in place of the stored one (more than 0.001 apart).
bool CostDiffers(double computed, double stored);
// TOTALL_COST of the estimate's charges row; 0 when there is none.
double CostEstimateTotal(TDM& dm, const QString& caseId, int mode);

}   // namespace expert
