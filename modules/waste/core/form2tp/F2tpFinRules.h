#pragma once
// The summary of the 2-TP (waste) reports by economic activity (mode 0) or by waste kind and hazard
// class (mode 1): which lines it lists, the statements of its pages and the print choice. Parameters
// by name: pYEAR, pREG (a region prefix, empty for all), pKODP (the enterprise, whose subdivisions
// count with it), pCLASS, and the master line's ID, KTV and KL_OP.

#include <QDate>
#include <QString>

namespace waste {

// The classification of order No. 828 applies from the day after 14.11.2011.
bool Order828Applies(const QDate& today);

// Mode 0: WASTE_F2TPFIN without the other classification's lines (only HL 2 lines with a class
// chosen), by ID. Mode 1: WASTE_MAKEWLIST over pREG, pYEAR and pKODP.
QString FinLinesSql(int mode, bool classChosen, bool order828);
// One row of indicators of the master line.
QString FinIndicatorsSql(int mode);
// Page "Отходы" (mode 0).
QString FinWastesSql(bool withEnterprise, bool classChosen, const QString& orderClause);
// Page "Природопользователи".
QString FinFactoriesSql(int mode, bool withEnterprise, bool classChosen, const QString& orderClause);
// Page "Ошибки заполнения": OKOH1 unknown to KLOKVED or shorter than four characters.
QString FinErrorsSql(bool withEnterprise, const QString& orderClause);

// Print: the action's number (Print1Act .. Print6Act = 0 .. 5) and the mode give the report type;
// the classification is 2 under order No. 828, 3 before it, 0 for Print6Act; the template follows
// the year and whether an enterprise is current (any non-empty code, "0" too).
struct TFinPrint
{
    int ReportType = 0;
    int Classification = 0;
    QString Template;
};
TFinPrint FinPrintChoice(int action, int mode, int year, bool hasEnterprise, bool order828);

}   // namespace waste
