#pragma once
// The texts of the printed spill calculations: the report variables ("name=value") and the HTML of
// each opening's scratch row, for the 1996 method and for the accident type.

#include "modules/pipes/core/SpillMethods.h"

#include <QStringList>
#include <vector>

namespace pipes {

// An opening's scratch row texts (NAME, VAL, VAL01, VAL02); all empty for an undefined shape.
struct THoleScratch
{
    QString Name, Val, Val01, Val02;
};

// "_Заголовок1" to "_Стр18" of the 1996 method.
QStringList SpillHeadVariables(const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow);
// "_Стр19" to "_Стр24": the openings' Vн and Мн summed into QE1 and QE2.
QStringList SpillSumVariables(const std::vector<TSpillHole>& holes, double volume, double mass);
// How an opening's row shows what the texts carry: the Qн and Мн parts only when the row holds
// them; the sizes, τ and µт with six decimals, or as plain numbers where their columns have no
// display format.
struct THoleShown
{
    bool OilFlow = true, Mass = true;
    bool PlainInputs = false;
};
THoleScratch SpillHoleScratch(const TSpillHole& hole, const TSpillPipe& pipe, const TSpillLiquid& liquid,
                              const TPipeFlow& flow, const THoleShown& shown);

// "_Заголовок1" to "_Стр11" of the accident type: the largest spill by its type.
QStringList AccidentTypeHeadVariables(const QString& accidentType, double pumpingRate, double density, double volume,
                                      double mass);
// "_Стр12" to "_Стр20": the largest opening against the pipe's cross-section.
QStringList AccidentTypeAreaVariables(const QString& accidentType, double largestArea, double diameterMm);
THoleScratch AccidentTypeHoleScratch(const TSpillHole& hole);

}   // namespace pipes
