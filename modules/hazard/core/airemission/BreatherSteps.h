#pragma once
// The steps of a breather calculation over its rows besides the emission of each pollutant: the
// breather coefficient from the pipe's length and diameter, the vessel's vapour depth and surface,
// the equilibrium constants of all pollutants, the diffusion volumes and the mixture's flow,
// velocity and concentrations. Each posts the rows it changes.

#include <QStringList>

namespace heldra {

class TAirCalcRecords;

// K6 of the main row from Zтр (X) and dтр (D).
void ApplyBreatherRatio(TAirCalcRecords& records);
// h (H) and F (K4) of the main row from the vessel's kind (CL01), Lцил (S1), Dвн (S2) and φ (TG).
void ApplyVesselSurface(TAirCalcRecords& records);
// Ki = Pi / 760 of every pollutant.
void ApplyEquilibriumConstants(TAirCalcRecords& records);

enum class TDiffusionStep { Done, NoDepth };
struct TDiffusionReport
{
    TDiffusionStep Step = TDiffusionStep::Done;
    // Codes of the pollutants whose Ki·Xi is 1 or more: their Vi is 0.
    QStringList Undefined;
};
// Vi (K7) of every pollutant; nothing is computed without the depth h.
TDiffusionReport ApplyDiffusionVolumes(TAirCalcRecords& records);
// Vпв (K9) and Wпв (SF) of the main row and, with a flow, each pollutant's concentration (K3).
void CompleteBreatherMixture(TAirCalcRecords& records);

}   // namespace heldra
