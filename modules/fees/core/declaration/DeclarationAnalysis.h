#pragma once
// The analysis of a group's declaration by OKTMO and KBK: the period bounds of the advance windows,
// who takes part (FLAG 777 of waste_factorylist and WASTE_OKTMOLIST), the rows of PAYMENT_ANALIZE
// grouped by territory and code (and nature user in the expanded view), and their totals row.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace feecalc {

// The advance windows W1 to W3 of the year and the bounds of the period (1 to 4 the quarters, 5 the
// year): a quarter its window, the fourth quarter and the year 1 January to 31 October.
struct TAnalysisDates
{
    QDate Window[3][2];
    QDate Begin, End;
};
TAnalysisDates AnalysisDates(int period, int year);

struct TAnalysisRow
{
    QString Oktmo, Noktmo, Snaz, Kodp, Kbk, Nkbk;
    int Pq = 0;
    double Norm = 0, Limit = 0, Slimit = 0, Png11 = 0, Png12 = 0, Bsaldo = 0;
    double Avans1 = 0, Avans2 = 0, Avans3 = 0, Avans = 0, EsaldoD = 0, EsaldoK = 0;
    bool IsItog = false;
};

struct TAnalysisRequest
{
    QString Code;          // the analysed nature user
    QString CurrentKodp;   // the module's current nature user
    QString Region;
    QString WinUser;
    int Year = 0;
    int Period = 5;        // the period list's position, 1 to 5
    int TreeMode = 0;      // 0 the production structure, 1 the OKTMO tree
    QStringList MarkedCodes, MarkedOktmo;
    QString ChosenOktmo;   // mode 1; empty for the tree's root
    QString KbkFilter, OktmoFilter, KodpFilter;
    bool Expanded = false;
    QString OrderField = QStringLiteral("OKTMO");
    bool Descending = false;
};

// Marks who takes part with FLAG 777, reads the procedure's rows and gives the marks back their FLAG
// 1, in one transaction of its own: a failure rolls the marks back too, so no mark stays 777 and no
// one else sees one. The rows end with the totals row.
std::vector<TAnalysisRow> RunDeclarationAnalysis(const TAnalysisRequest& request);

// The totals row of the rows: sums, and to pay or to refund by the difference of accrual and advances.
TAnalysisRow AnalysisTotals(const std::vector<TAnalysisRow>& rows);

}   // namespace feecalc
