/*
 * Carries a calculation's pollutants from the TCalcOutput in memory to the result rows of the
 * window and to the variables of the report. It also builds the wet-collector controls, whose
 * button writes the values read in a dialog back to the input row.
 */
#include "modules/methods/ui/PlantResults.h"

#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/OprN2Form.h"

#include <QGridLayout>
#include <QPushButton>

namespace methodbook {

void ReplaceResults(TMethodRowForm& form, const TCalcOutput& out, const std::function<void()>& calculate)
{
    // The typed values are posted before anything else, so that the calculation works on what the
    // window shows.
    form.TakeTypedValues();
    form.PostRow();
    form.ZVDSOpen();
    while (!form.ZVDS.IsEmpty())
        form.ZVDS.Delete();
    // Reads out only when called, after the calculation has filled it. The calculate function must
    // therefore write into the very object passed as out.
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

TWetCollector AddWetCollector(TMethodRowForm& form, QGridLayout* grid, int line,
                              std::function<std::optional<double>()> reducedSulphur)
{
    grid->addWidget(form.AddFlag(QStringLiteral("Мокрые золоуловители"), QStringLiteral("ISMOKRZV")), line, 0, 1, 2);
    TWetCollector collector;
    collector.Panel = new QWidget(&form);
    auto* n2 = new QGridLayout(collector.Panel);
    n2->setContentsMargins(0, 0, 0, 0);
    form.AddEdit(n2, 0, QStringLiteral("Доля оксидов серы, улавливаемых в мокром золоуловителе"), QStringLiteral("N2"));
    collector.Button = new QPushButton(QStringLiteral("..."), collector.Panel);
    collector.Button->setObjectName(QStringLiteral("SeraButton"));
    n2->addWidget(collector.Button, 0, 2);
    grid->addWidget(collector.Panel, line + 1, 0, 1, 3);
    // The handler keeps its own copy of reducedSulphur but only a reference to the form. With the
    // form as context object, Qt drops the connection when the form is destroyed.
    QObject::connect(collector.Button, &QPushButton::clicked, &form, [&form, reducedSulphur] {
        form.Guarded([&] {
            const std::optional<double> sulphur = reducedSulphur();
            if (!sulphur)
                return;
            TOprN2Form dialog(&form, form.Int(QStringLiteral("INDSH")), *sulphur);
            if (dialog.exec() != QDialog::Accepted)
                return;
            form.SetValue(QStringLiteral("INDSH"), dialog.CurveIndex());
            // The dialog gives a percentage and the row stores a fraction: 35 becomes 0.35.
            form.SetValue(QStringLiteral("N2"), dialog.Share() / 100.0);
            form.PostRow();
        });
    });
    return collector;
}

}   // namespace methodbook
