#pragma once
// The report data module of the 2-TP (air) printed without the entry window: the enterprise card
// and the five sections as the database presents them for printing, bound to the module's year,
// enterprise and region; section 2 in the edition of Kind (0 the form, 1 the statistics edition).

#include "modules/air/core/F2tpChecks.h"
#include "modules/air/core/F2tpReport.h"

#include "shared/data/kvIBDataSet.h"

class TF2TPDM final
{
public:
    explicit TF2TPDM(int kind);
    TF2TPDM(const TF2TPDM&) = delete;
    TF2TPDM& operator=(const TF2TPDM&) = delete;

    const int Kind;
    TkvIBDataSet B0002, R1Table, R2Table, R3Table, R4Table, R5Table;

    // Opens every data set with the module's context.
    void Open();
    TF2tpPrintSections PrintSections();
    TF2tpSections CheckSections();
};
