#include "modules/methods/ui/PlantResults.h"

#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/ZadezDDEForm.h"

namespace methodbook {

void ReplaceResults(TZadezDDEForm& form, const TCalcOutput& out, const std::function<void()>& calculate)
{
    form.ZVDSOpen();
    while (!form.ZVDS.IsEmpty())
        form.ZVDS.Delete();
    const auto write = [&] {
        for (const TPollutantRow& row : out.Pollutants)
            form.AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    };
    try {
        calculate();
    } catch (...) {
        write();
        throw;
    }
    write();
}

void PollutantVars(TMethodReport& report, const TCalcOutput& out)
{
    for (const TPollutantRow& row : out.Pollutants) {
        report.Var(QStringLiteral("MOS%1").arg(row.Code), row.GramsPerSecond);
        report.Var(QStringLiteral("MOG%1").arg(row.Code), row.TonnesPerYear);
    }
}

}   // namespace methodbook
