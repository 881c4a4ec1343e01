#pragma once
// The fee module's report tasks: each sets the print context, asks what the report needs (whether
// to count privileges, the period, the territory) and prints one template of the templates folder.
// A cancelled question or dialog prints nothing.

class TOpenerTable;

namespace feecalc {

int PrintFeeCalcReport(int period);
int PrintWastePaymentReport(int period);
int PrintDeductionsPlanReport();
int PrintDeductionsReport(int period);
int PrintPlanCalcReport();
int PrintOrder459Report(int kind);
void PrintPaymentPlanReport(int flag);
int PrintPeriodReport(int kind);

void RegisterFeeReports(TOpenerTable& openers);

}   // namespace feecalc
