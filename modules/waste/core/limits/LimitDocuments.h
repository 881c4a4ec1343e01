#pragma once
// The documents side of an issued limit: the kinds of its history rows, the draft standards projects
// a limit can be filled from, the regional report forms users register, and what the answer of the
// rules question before a summary print means.

#include <QList>
#include <QString>

namespace waste {

// The history kinds (SVEDRAZROTX.PRIZN) 1 to 4, and 5 the spoiled blanks.
constexpr int ReissueKind = 1;
QString HistoryKindName(int kind);

// A draft standards project of the enterprise in the region, as an item of the "из ПНООЛР" menu.
struct TLimitProject
{
    QString Id;
    QString Caption;
};
// "Регистрационный №" + LREGN + ", год разработки: " ... or "Год разработки: " ... without LREGN.
QString LimitProjectCaption(const QString& registration, const QString& year, const QString& lastYear,
                            const QString& note);
// The LIM_TIT rows of the enterprise whose region starts with the region code, in the order read.
QList<TLimitProject> LimitProjects(const QString& kodp, const QString& region);

// The regional forms of limits (LISTREPORT TASK 7777, ID 5) offered: MARK '+', ordered by NUM.
constexpr int RegionalFormsTask = 7777;
constexpr int RegionalFormsId = 5;
struct TRegionalForm
{
    int Num = 0;
    QString Name;
};
QList<TRegionalForm> RegionalLimitForms();
// The form's template file, trimmed; empty when it has none or "0".
QString RegionalFormTemplate(int num);

// The answer of the rules question asked before a summary print (0 the window's frame or "&Ok" with
// the box ticked, 1 "Отмена" ticked, 2 "&Ok", 3 "Отмена"): whether to print and whether to ask again.
struct TSummaryPrintDecision
{
    bool Print = false;
    bool AskAgain = false;
};
TSummaryPrintDecision SummaryPrintDecision(int rulesResult);

}   // namespace waste
