/*
 * Lets the user enter bakery output by kind of flour, calculates the emissions and prints them.
 * Calculate saves the typed input, runs CalculateBakery on it and writes the pollutants to ZVDS,
 * while the whole result stays in result_. PrintResults joins both sources: totals and names come
 * from ZVDS, the per-kind figures from result_.
 */
#include "modules/methods/ui/BreadForm.h"

#include "modules/methods/ui/MethodReport.h"

#include "shared/data/kvMemoryData.h"

#include <QGridLayout>
#include <QGroupBox>

namespace methodbook {

TBreadForm::TBreadForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(37, list, calculationId, QStringLiteral("Выбросы на хлебопекарных предприятиях"),
                     QStringLiteral("BREAD"), QStringLiteral("bread"))
{
    auto* output = new QGroupBox(QStringLiteral("Выпуск продукции"), this);
    auto* grid = new QGridLayout(output);
    AddEdit(grid, 0, QStringLiteral("Из пшеничной муки, т/год"), QStringLiteral("PMG"));
    AddEdit(grid, 1, QStringLiteral("Из пшеничной муки, т/ч"), QStringLiteral("PMT"));
    AddEdit(grid, 2, QStringLiteral("Из ржаной муки, т/год"), QStringLiteral("RMG"));
    AddEdit(grid, 3, QStringLiteral("Из ржаной муки, т/ч"), QStringLiteral("RMT"));
    AddEdit(grid, 4, QStringLiteral("Из смешанной муки, т/год"), QStringLiteral("CMG"));
    AddEdit(grid, 5, QStringLiteral("Из смешанной муки, т/ч"), QStringLiteral("CMT"));
    AddEdit(grid, 6, QStringLiteral("Доля пшеничной муки в смешанной, %"), QStringLiteral("PMPR"));
    AddChoice(grid, 7, QStringLiteral("Условия хранения муки"), QStringLiteral("SPOSOB"),
              {QStringLiteral("тарное"), QStringLiteral("бестарное")});
    Body->addWidget(output);
    Body->addStretch();
    // The controls are created before the row is opened; an empty SPOSOB is set to 0 by the
    // callback.
    OpenRow([this] { DefaultWhereEmpty({{"SPOSOB", 0}}); });
    Row->PostAfterEdit = true;
    RefreshControls();
}

bool TBreadForm::CanCalculate() const { return Row->Active(); }

void TBreadForm::Calculate()
{
    // Old pollutants are removed one by one until the table is empty, so a repeated calculation
    // replaces its rows instead of adding to them.
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    // The order matters: typed values go into the row and the row is posted before InputRow is
    // read, otherwise the calculation would miss the last edit.
    TakeTypedValues();
    PostRow();
    result_ = CalculateBakery(InputRow());
    for (const TPollutantRow& row : result_.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TBreadForm::PrintResults()
{
    ZVDSOpen();
    // Declared outside the callback so that the table lives until PrintMethodReport returns.
    TkvMemoryData kinds;
    PrintMethodReport([&](TMethodReport& report) {
        kinds.FieldDefs().Add(QStringLiteral("KDZV"), ftSmallint);
        kinds.FieldDefs().Add(QStringLiteral("NZV"), ftString, 250);
        for (const char* name : {"MUDP", "MUDR", "MUDS", "MOSP", "MOGP", "MOSR", "MOGR", "MOSS", "MOGS"})
            kinds.FieldDefs().Add(QLatin1String(name), ftFloat);
        kinds.Open();
        // One printed row for each kind record of the last calculation; the table has no rows
        // while result_ is empty.
        for (const TBakeryKinds& k : result_.Kinds) {
            kinds.Append();
            kinds.FieldByName(QStringLiteral("KDZV"))->SetAsInteger(k.Kdzv);
            // The name is looked up by code among the calculated pollutants; without a match NZV
            // stays unset.
            if (ZVDS.Locate(QStringLiteral("KDZV"), k.Kdzv, {}))
                kinds.FieldByName(QStringLiteral("NZV"))->SetAsString(ZVDS.FieldByName(QStringLiteral("NZV"))->AsString());
            const std::pair<const char*, double> values[] = {{"MUDP", k.MudP}, {"MUDR", k.MudR}, {"MUDS", k.MudS},
                                                             {"MOSP", k.MosP}, {"MOGP", k.MogP}, {"MOSR", k.MosR},
                                                             {"MOGR", k.MogR}, {"MOSS", k.MosS}, {"MOGS", k.MogS}};
            for (const auto& [name, value] : values)
                kinds.FieldByName(QLatin1String(name))->SetAsFloat(value);
            kinds.Post();
        }
        kinds.First();
        // Locate has moved the cursor of ZVDS, so both tables go back to their first row before
        // the report gets them.
        ZVDS.First();
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        report.AddDataSet(&kinds, 3);
        report.SourceVars(*this);
        report.Template(QStringLiteral("bread.dbr"));
    });
}

}   // namespace methodbook
