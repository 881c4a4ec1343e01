#pragma once
// Writing the ticked small and medium business reports of the loader's tables into the database:
// the receiving organisations into INVDOG (VID 77), each report's card (B0002, SPISOKKR), its
// waste lines of kind 7 (O2TPR1) and their transfers (O2TPR4). A report is written as one unit:
// when any of its statements fails nothing of it stays and its earlier lines remain.

#include "modules/waste/core/form2tp/Loader2tp.h"

#include <functional>

namespace waste {

class TSmpTables;

// Writes every contract whose nature user is still listed, each replacing the organisation's
// earlier row of that nature user; a database error raises (the contracts written before stay).
void SaveSmpContracts(TSmpTables& tables);
// Writes the report of the list's current row; raises when it fails, with nothing of it kept.
void LoadOneSmpReport(TSmpTables& tables, const TLoadRules& rules);

// Contracts, then every ticked report (MODIFIED 1 written, 2 failed), then the cards' short names
// and owners unless the cards are kept, then the written rows leave the list. Step is called for
// every row of the list. Returns the number of reports written.
int LoadTickedSmpReports(TSmpTables& tables, const TLoadRules& rules, const std::function<void(int row)>& step = {});

}   // namespace waste
