/*
 * Computes the yearly and per-second emissions of a forge from its input row and fuel reference
 * values, appending them to the caller's result. Fuel products come first: solids and sulphur
 * dioxide for fuels other than gas, then carbon monoxide and nitrogen oxides, with an extra split
 * of the solids for fuel oil. Oil mist from heat treatment follows and does not depend on the
 * fuel. Each yearly mass is rounded before its rate is derived, and the intermediate values go to
 * Print at the end.
 */
#include "modules/methods/core/ForgeCalc.h"

#include "modules/methods/core/CombustionFuel.h"

#include "shared/data/ObFunc.h"

namespace methodbook {

void CalculateForge(const TInputRow& row, const TForgeReference& ref, TForgeResult& out)
{
    const int fuelClass = ref.FuelClass;
    const double hours = row(QStringLiteral("VR"));
    // Spreads a yearly mass over the working hours: 3.6 t in 1000 hours is 1 g/s. Less than one
    // hour gives 0, which also avoids dividing by zero.
    const auto perSecond = [hours](double tonnes) {
        return hours >= 1 ? RoundDigits(tonnes * 1000000 / (hours * 3600), 6) : 0.0;
    };
    const auto r6 = [](double value) { return RoundDigits(value, 6); };
    const auto var = [&out](const char* name, double value) { out.Print.insert(QString::fromLatin1(name), value); };
    const double q4 = MechanicalLoss(ref.Q4, fuelClass, ref.FuelKind);
    const double share = CarbonMonoxideShare(fuelClass);
    const double bound = SulphurBindingShare(fuelClass, ref.FuelKind, false);
    const double rastg = row(QStringLiteral("RASTG"));
    double solidsTy = 0, solidsGs = 0, caught = 0;
    // Set to zero first so that the report finds these names for fuels that skip the branches
    // filling them in.
    for (const char* name : {"MOG330", "MOS330", "QV", "MOG2904", "MOS2904"})
        var(name, 0);
    if (fuelClass != GasFuelClass) {
        switch (fuelClass) {
        case 1: out.SolidsCode = 2902, out.SolidsName = QStringLiteral("Взвешенные вещества"); break;
        case 2: out.SolidsCode = 2903, out.SolidsName = QStringLiteral("Зола сланцевая"); break;
        case 3: out.SolidsCode = 2908, out.SolidsName = QStringLiteral("Пыль неорганическая"); break;
        case FuelOilClass: out.SolidsCode = 328; break;
        default:
            // Other classes use the pollutant of the fuel grade when it has one and fall back to
            // inorganic dust.
            if (ref.Kdzv != 0)
                out.SolidsCode = ref.Kdzv, out.SolidsName = ref.Nzv;
            else
                out.SolidsCode = 2908, out.SolidsName = QStringLiteral("Пыль неорганическая");
        }
        solidsTy = r6(rastg * ref.AR * ref.X * (1 - row(QStringLiteral("NZOL")) / 100));
        solidsGs = perSecond(solidsTy);
        // Fuel oil solids are held back here because they are split below into vanadium and soot;
        // adding them now would count them twice.
        if (fuelClass != FuelOilClass)
            out.Add(out.SolidsCode, solidsGs, solidsTy);
        caught = row.Flag(QStringLiteral("ISMOKRZ")) ? 0.25 : 0;
        // SR is a percentage and 0.02 covers both the percent and the doubling of mass from
        // sulphur to its dioxide. 100 t with SR = 1, nothing bound and 0.25 caught give 1.5 t.
        const double so2 = r6(rastg * 0.02 * ref.SR * (1 - bound) * (1 - caught));
        out.Add(330, perSecond(so2), so2);
        var("MOG330", so2);
        var("MOS330", perSecond(so2));
    }
    const double cco = r6(ref.Q3 * share * ref.QR);
    const double co = r6(rastg * cco * (1 - q4 / 100) / 1000);
    out.Add(337, perSecond(co), co);
    const double nox = r6(rastg * ref.G3 / 1000);
    const double no2 = r6(0.8 * nox), no = r6(0.13 * nox);
    out.Add(301, perSecond(no2), no2);
    out.Add(304, perSecond(no), no);
    if (fuelClass == FuelOilClass) {
        // Grams of vanadium per tonne of fuel, hence the division by 1000000 below: AR = 0.045
        // gives 100, and 200 t with STOT = 0 then give 0.02 t.
        const double qv = r6(ref.AR * 4000 / 1.8);
        const double vanadium = r6(rastg * qv * (1 - row(QStringLiteral("STOT")) / 100) / 1000000);
        out.Add(2904, perSecond(vanadium), vanadium);
        // Soot is the rest of the solids after vanadium, so the two entries together keep the
        // solids total.
        out.Add(328, r6(solidsGs - perSecond(vanadium)), r6(solidsTy - vanadium));
        var("QV", qv);
        var("MOG2904", vanadium);
        var("MOS2904", perSecond(vanadium));
    }
    const double oil = row.Int(QStringLiteral("TEHOP")) == ForgeTempering ? 0.08 : 0.1;
    const double parts = row(QStringLiteral("MDG"));
    const double day = row(QStringLiteral("VRD"));
    const double oilTy = r6(parts * oil / 1000000);
    // The rate rests on the daily maximum MAXMD and the hours VRD, not on the yearly mass: 7200 *
    // 0.1 / (8 * 3600) = 0.025 g/s. Under one hour a day gives 0.
    const double oilGs = day >= 1 ? r6(row(QStringLiteral("MAXMD")) * oil / (day * 3600)) : 0.0;
    out.Add(2735, oilGs, oilTy);
    const std::pair<const char*, double> printed[] = {
        {"N1", bound}, {"N2", caught}, {"q3", ref.Q3}, {"q4", q4}, {"R", share}, {"kfx", ref.X}, {"AR", ref.AR},
        {"QR", ref.QR}, {"SR", ref.SR}, {"G3", ref.G3}, {"MOGTV", solidsTy}, {"MOSTV", solidsGs}, {"MOG337", co},
        {"MOS337", perSecond(co)}, {"Cco", cco}, {"MOGNOX", nox}, {"MOG301", no2}, {"MOS301", perSecond(no2)},
        {"MOG304", no}, {"MOS304", perSecond(no)}, {"g1", oil}, {"MOG2735", oilTy}, {"MOS2735", oilGs},
        {"KDZVTV", out.SolidsCode}};
    for (const auto& [name, value] : printed)
        out.Print.insert(QString::fromLatin1(name), value);
}

}   // namespace methodbook
