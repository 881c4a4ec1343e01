#pragma once
// The declaration values of one nature user or of a group of them (lines 020 to 164 of the section
// "Расчет суммы платежа, подлежащей уплате в бюджет"): the fee sums of the suite's calculations, the
// advance payments of quarters 1 to 3 and what is left to pay or to refund, for the XML document's
// calculation by OKTMO and the fee over a production structure.

#include <QMap>
#include <QString>

class TIBSQL;

namespace feecalc {

class TTitleSheet;

struct TDeclarationValues
{
    // Line code -> amount; the advance lines 141 to 144 also as "141_1" .. "144_3" by quarter.
    QMap<QString, double> Lines;
    // The title sheet's measures are taken off the payable lines once per block, not per nature user.
    bool AirMeasuresTaken = false;
    bool WasteMeasuresTaken = false;

    void ClearFormRecord();
    double operator[](const QString& code) const { return Lines.value(code); }
    void Add(const QString& code, double value) { Lines[code] += value; }
};

// Collects the sums of Code for the year and period into Values (cleared first unless Accumulate),
// reading the chosen OKTMO, the period and the title sheet row of Sheet; the advance payments come from
// PAYMENT_PREPAID with UsePrepaidTable, else from the title sheet row, and are written back into it.
// Also sets the sheet's air, APG, water and production-waste totals and its mobile amount.
void GetDataForFactory(TIBSQL& query, TTitleSheet& sheet, TDeclarationValues& values, const QString& code,
                       const QString& region, bool usePrepaidTable, bool accumulate, int period, int year);

}   // namespace feecalc
