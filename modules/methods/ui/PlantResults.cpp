#include "modules/methods/ui/PlantResults.h"

#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/OprN2Form.h"

namespace methodbook {

void ReplaceResults(TMethodRowForm& form, const TCalcOutput& out, const std::function<void()>& calculate)
{
    form.TakeTypedValues();
    form.PostRow();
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

void RowAndResults(TMethodReport& report, TMethodRowForm& form)
{
    form.ZVDSOpen();
    report.AddDataSet(form.Row.get(), 1);
    form.ZVDS.First();
    report.AddDataSet(&form.ZVDS, 2);
    report.SourceVars(form);
}

void AskSulphurCapture(TMethodRowForm& form, double reducedSulphur)
{
    TOprN2Form dialog(&form, form.Int(QStringLiteral("INDSH")), reducedSulphur);
    if (dialog.exec() != QDialog::Accepted)
        return;
    form.SetValue(QStringLiteral("INDSH"), dialog.CurveIndex());
    form.SetValue(QStringLiteral("N2"), dialog.Share() / 100.0);
    form.PostRow();
}

}   // namespace methodbook
