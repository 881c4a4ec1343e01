#pragma once
// What the dam-breach reports receive: the variables of the brief form and the further ones of the
// extended and table forms, and the tables of the stage-1 steps (DS1), the normal-depth searches of
// both variants (DS21, DS22) and the valley sections (DS3). Numbers are written with the decimal
// separator of the format settings at the time of the call.

#include "modules/damrisk/core/BreachRun.h"

#include <QStringList>

class TkvMemoryData;

namespace damrisk {

// CrashID and the five maxima of the toe flow, in the general format.
QStringList BriefReportVariables(const QString& accidentId, const TBreachRun& run);
// The brief form's variables, then the stage-2 values of both variants with three decimals.
QStringList ExtendedReportVariables(const QString& accidentId, const TBreachRun& run, double notk);

// Each table is emptied, given its fields and filled; it stays open on its first row.
void FillStepTable(TkvMemoryData& table, const std::vector<TStep1>& steps);
void FillSearchTable(TkvMemoryData& table, const TStep2Calc& variant);
void FillSectionTable(TkvMemoryData& table, const TStep3& stage);

}   // namespace damrisk
