#pragma once
// The choices of densities and formulas the refinement dialog edits, and which formula groups the
// dialog shows for the particle size d: near the bounds of the formulas' ranges of d the user
// chooses between the two formulas of the bound; elsewhere the calculation chooses by d.

namespace damrisk {

// In the order the dialog exchanges them (the variant's F1, F2, F3, F4, F7, F5, F6).
struct TMethodRefinement
{
    double ParticleSize = 0;   // d, mm
    int FinenessDensity = 0;   // 0 absolute density of the liquid, 1 relative density of the particles
    int FinenessFormula = 0;   // 1 (17), 2 (18), 3 (19), 4 (20); 0 none
    int ScourDensity = 0;
    int ScourFormula = 0;      // 1 (16), 2 (12), 3 (13), 4 (14)
    int FlowDensity = 0;
    int VelocityMethod = 0;    // 0 by RD 09-391-00, 1 by RD 03-607-03
    int DepthMethod = 0;
    int Spare = 0;
};

// The group shown on each page, 0 to 2 (the group at position g offers the formulas g + 1 and
// g + 2), or -1 for none.
struct TRefinementGroups
{
    int Fineness = -1;
    int Scour = -1;
};

// Chooses the groups for the choice's d and sets the formulas they imply: a formula of 0 becomes
// the shown group's first; without a fineness group the fineness formula is 0; without a scour
// group of its own d takes the fineness group's position for the scour page, and without either
// the scour formula is 6.
TRefinementGroups ApplyRefinementGroups(TMethodRefinement& choice);

}   // namespace damrisk
