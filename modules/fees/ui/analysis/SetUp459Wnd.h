#pragma once
// "Настройка": the print direction of the amounts on the fee calculation forms of the order No. 459
// (CONST 459, shared by all users): filled from the left of the row of cells (no row 459) or ending
// in its last cell (row 459 with VAL 1). Opened by task 5670.

#include "shared/forms/VestraForm.h"

class QCheckBox;
class TOpenerTable;

namespace feecalc {

class TSetUp459Wnd : public TVestraForm
{
    Q_OBJECT

public:
    TSetUp459Wnd();

    QCheckBox* LeftBox;    // the first row: "1000.00" from the first cell
    QCheckBox* RightBox;   // the second row: "1000.00" ending in the last cell

    // Ok: the setting written in one unit of work.
    void Save();
};

void ShowSetUp459Window();
void RegisterSetUp459Window(TOpenerTable& openers);

}   // namespace feecalc
