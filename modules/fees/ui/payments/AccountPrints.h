#pragma once
// The menu "Печать" of the personal account: eighteen forms, each printed one of four ways: a template
// that reads the ledger itself with the print context's parameters, a template over the window's own
// rows (plain rows only while it prints), a template over a table of balances by KBK, or a Java report
// handed a list of variables through the bridge. The reconciliation acts are recorded in the act
// journal when the user keeps one.

class QMenu;

namespace feecalc {

class TPersonalAccountWnd;

// The menu's items in their order; each action's data is the print's number.
void AddAccountPrintItems(TPersonalAccountWnd& window, QMenu* menu);
// Prints the form of that number (3 to 20); nothing for another number.
void PrintAccountForm(TPersonalAccountWnd& window, int number);

}   // namespace feecalc
