#pragma once
// "Коэффициенты индексации для платы": the normative documents and their yearly indexation
// coefficients of the fee rates, read-only, standing on the document of the module's year.

#include "shared/forms/VestraForm.h"

class QCheckBox;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TKINDFORM : public TVestraForm
{
    Q_OBJECT

public:
    explicit TKINDFORM(QWidget* owner);

    TkvIBDataSet* Docs;
    TkvIBDataSet* Kinds;
    TKVGrid* DocGrid;
    TKVGrid* KindGrid;
    QCheckBox* UpdateBox;

    // The document's name and the coefficient take the width the other column of their grid leaves.
    void FitColumns();

    // The document of the year: 1020400110 for 2016, 1020400111 for 2017, 1020400112 for 2018,
    // 1020400000 for any other year.
    static int DocumentOfYear(int year);
};

// "ShowIndexationWindow": the window on the module's year (this year when that is not a number).
void RegisterIndexationWindow(TOpenerTable& openers);

}   // namespace feecalc
