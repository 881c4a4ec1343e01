/*
 * Carries a breather calculation from the inputs of the main row to the concentrations of its
 * pollutants. The steps share no variables: each reads fields of the records and posts its results
 * there for the next one. The coefficient K6, the depth H, the surface K4 and each pollutant's K2
 * must therefore be in place before the diffusion volumes K7, and those before the mixture step,
 * which sums K7 into the flow.
 */
#include "modules/hazard/core/airemission/BreatherSteps.h"

#include "modules/hazard/core/airemission/AirCalcRecords.h"
#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/core/airemission/VapourEmissionFormulas.h"

namespace heldra {

namespace {

// Runs Step on every pollutant row in edit state, posting it and finding it again after the post.
template <typename Step>
void ForEachPollutant(TAirCalcRecords& records, Step step)
{
    TkvIBDataSet& rows = records.Pollutants;
    // A row still being edited is posted first, so its typed values take part in the pass that
    // starts from the first row.
    if (Editing(rows))
        rows.Post();
    const TRowValue value = RowValues(rows);
    rows.First();
    while (!rows.Eof()) {
        // The key is taken before the edit because a post can move the cursor; locating it again
        // makes Next continue from this row, without skipping or repeating others.
        const QString id = Field(rows, "ID")->AsString();
        rows.Edit();
        step(rows, value);
        rows.Post();
        rows.Locate(QStringLiteral("ID"), id, {});
        rows.Next();
    }
}

}   // namespace

void ApplyBreatherRatio(TAirCalcRecords& records)
{
    const TRowValue main = RowValues(records.Main);
    records.SetMainValue("K6", double(BreatherReductionCoefficient(main("X"), main("D"))));
}

void ApplyVesselSurface(TAirCalcRecords& records)
{
    const TRowValue main = RowValues(records.Main);
    const TVesselSurface vessel = VesselSurface(int(main("CL01")), main("S1"), main("S2"), main("TG"));
    if (!Editing(records.Main))
        records.Main.Edit();
    Field(records.Main, "H")->SetAsFloat(double(vessel.Depth));
    Field(records.Main, "K4")->SetAsFloat(double(vessel.Surface));
    records.Main.Post();
}

void ApplyEquilibriumConstants(TAirCalcRecords& records)
{
    ForEachPollutant(records, [](TkvIBDataSet& rows, const TRowValue& value) {
        // A vapour pressure of 76 gives 0.1.
        Field(rows, "K2")->SetAsFloat(double(value("P") / 760));
    });
}

TDiffusionReport ApplyDiffusionVolumes(TAirCalcRecords& records)
{
    if (Editing(records.Main))
        records.Main.Post();
    const TRowValue main = RowValues(records.Main);
    // Without a depth the step ends before any pollutant is edited, so K7 keeps its earlier
    // values.
    if (main("H") == 0)
        return {TDiffusionStep::NoDepth, {}};
    TDiffusionReport report;
    ForEachPollutant(records, [&](TkvIBDataSet& rows, const TRowValue& value) {
        const TDiffusionVolume volume = BreatherDiffusionVolume(main("K6"), main("K4"), main("H"), value("M"), main("T"),
                                                                value("K2"), value("K1"));
        // An undefined volume doesn't stop the pass: the code is reported, K7 is still written and
        // the next pollutant follows.
        if (!volume.Ok)
            report.Undefined << Field(rows, "KATM")->AsString();
        Field(rows, "K7")->SetAsFloat(double(volume.Value));
    });
    return report;
}

void CompleteBreatherMixture(TAirCalcRecords& records)
{
    long double volumes = 0, shares = 0;
    TkvIBDataSet& rows = records.Pollutants;
    const TRowValue value = RowValues(rows);
    // Both sums must be complete before the flow is computed, so K3 needs a second pass over the
    // pollutants.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        volumes += value("K7");
        shares += value("K2") * value("K1");
    }
    const TRowValue main = RowValues(records.Main);
    const long double flow = BreatherMixtureFlow(volumes, shares);
    if (!Editing(records.Main))
        records.Main.Edit();
    Field(records.Main, "K9")->SetAsFloat(double(flow));
    Field(records.Main, "SF")->SetAsFloat(double(BreatherMixtureVelocity(flow, main("D"))));
    records.Main.Post();
    // The flow is the divisor for K3; at zero the main row is already posted and the
    // concentrations stay as they were.
    if (flow == 0)
        return;
    ForEachPollutant(records, [flow](TkvIBDataSet& rows, const TRowValue& pollutant) {
        // With K5 at 0.002 and a flow of 0.5, K3 becomes 4000.
        Field(rows, "K3")->SetAsFloat(double(pollutant("K5") * 1000000 / flow));
    });
}

}   // namespace heldra
