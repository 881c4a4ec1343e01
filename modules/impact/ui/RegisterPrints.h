#pragma once
// The prints of the register of negative-impact objects by its mode: those of the orders 867, 545
// and 863 made by a registration main window the register drives unseen, and those of the unified
// register (order 553) through the Java bridge: its certificates, its register list and its extract.

class QMenu;

namespace impactreg {

class TFImpactregGnd;

void FillRegisterPrintMenu(TFImpactregGnd* window, QMenu* menu);

// The certificate of the current row's enterprise in the layout (0 to 4).
void PrintCertificate553(TFImpactregGnd& window, int layout);
// The register list of the period, or of the current row's enterprise.
void PrintRegister553(TFImpactregGnd& window, bool wholePeriod);
void PrintExtract553(TFImpactregGnd& window);

}   // namespace impactreg
