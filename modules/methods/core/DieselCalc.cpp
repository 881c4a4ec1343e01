/*
 * Computes a diesel plant's emissions by scaling a copy of the specific emissions and multiplying
 * it by power and by fuel burnt. The corrections for origin, cleaning and gas fuel are factors
 * that build on each other, and all must be applied before the pollutants are appended.
 */
#include "modules/methods/core/DieselCalc.h"

#include "platform/text/NumberText.h"

#include <utility>

namespace methodbook {

int FitCleaningDegree(int value, int least, int largest)
{
    // With a range of 40 to 90, both 0 and 95 give 90, while 10 gives 40.
    if (value == 0 || value > largest)
        return largest;
    return value < least ? least : value;
}

TDieselResult CalculateDiesel(const TInputRow& row, const TDieselEmissions& table, bool writeZeros)
{
    TDieselResult out;
    TDieselEmissions& e = out.Corrected;
    // Every substance gets an entry, zero if the table has none, so the steps below need no check
    // for missing ones.
    for (const char* name : {"CO", "NO", "CH", "C", "SO2", "CH2O", "B"}) {
        const auto found = table.find(QString::fromLatin1(name));
        e[QString::fromLatin1(name)] = found != table.end() ? found->second : TDieselEmission{};
    }
    const auto scale = [&e](const char* name, double factor) {
        TDieselEmission& x = e[QString::fromLatin1(name)];
        x.PerPower *= factor;
        x.PerFuel *= factor;
    };
    // The factors combine: NO of a foreign-made engine running on gas is divided by 2.5 twice,
    // that is by 6.25.
    if (row.Flag(QStringLiteral("MADEIN"))) {
        scale("CO", 1 / 2.0);
        scale("NO", 1 / 2.5);
        for (const char* name : {"C", "B", "CH2O", "CH"})
            scale(name, 1 / 3.5);
    }
    if (row.Int(QStringLiteral("PRTEHN")) > 0) {
        const std::pair<const char*, const char*> cleaned[] = {{"CO", "STOTCO"}, {"NO", "STOTNOX"}, {"C", "STOTC"},
                                                               {"CH2O", "STOTCH2O"}, {"CH", "STOTCH"}, {"SO2", "STOTSO2"}};
        // The columns hold percentages: 40 leaves a factor of 0.6. B has no column and is not
        // reduced.
        for (const auto& [name, column] : cleaned)
            scale(name, 1 - row.Int(QString::fromLatin1(column)) / 100.0);
    }
    const bool gas = row.Int(QStringLiteral("TOPL")) == 1;
    if (gas) {
        scale("SO2", 0.75);
        scale("NO", 1 / 2.5);
        scale("C", 1 / 18.0);
        scale("B", 1 / 20.0);
        scale("CH2O", 1 / 18.0);
    }
    const double power = row(QStringLiteral("P")), fuel = row(QStringLiteral("RASH"));
    const auto append = [&](int code, const char* name, double share) {
        const TDieselEmission& x = e[QString::fromLatin1(name)];
        // Hourly grams become grams per second, e.g. 100 * 7.2 / 3600 = 0.2; the yearly value is
        // scaled from the fuel.
        double gs = power * x.PerPower * share / 3600, ty = fuel * x.PerFuel * share / 1000;
        // The two excepted codes keep full precision, as four decimals would turn their tiny
        // values into 0.
        if (code != 703 && code != 1325)
            gs = RoundValue(4, 0, 0, gs), ty = RoundValue(4, 0, 0, ty);
        // Tested after rounding, so a pollutant whose two values both round to 0 is dropped as
        // well.
        if (writeZeros || gs != 0 || ty != 0)
            out.Add(code, gs, ty);
    };
    append(337, "CO", 1);
    // Both nitrogen codes are shares of the same NO entry.
    append(301, "NO", 0.8);
    append(304, "NO", 0.13);
    // The hydrocarbons are reported under a code that depends on the fuel.
    append(gas ? 415 : 2732, "CH", 1);
    append(328, "C", 1);
    append(330, "SO2", 1);
    append(1325, "CH2O", 1);
    append(703, "B", 1);
    return out;
}

}   // namespace methodbook
