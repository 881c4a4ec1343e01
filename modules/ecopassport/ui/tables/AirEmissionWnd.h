#pragma once
// The window of table 6.4.1: the year-table frame with "Заполнить", which fills the focused year
// column from the air tables, and the normative documentation of the air module's help.

#include "modules/ecopassport/ui/tables/YearTableWnd.h"

namespace naturecard {

class TwT641 : public TYearTableWnd
{
    Q_OBJECT

public:
    explicit TwT641(QWidget* parent = nullptr);

    QAction* FillAct;
    QAction* NormDocAct;   // "Нормативная документация"

    // Fills the focused year column with the values of the year in its title; nothing on NAME or EDIZM.
    void FillActExecute();
};

}   // namespace naturecard
