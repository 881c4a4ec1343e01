/*
 * Edits one pump calculation and turns it into emissions. The constructor opens the input row,
 * ties two combo boxes to number columns of that row through text conversions, and loads the
 * pollutant list. A calculation posts the row, passes it with the pollutant contents to
 * CalculatePumps, and stores the outcome in the row, in the MOG and MOS columns of NASOSZV and in
 * the ZVDS rows. The print reads those three sets back, so it depends on what the last calculation
 * stored.
 */
#include "modules/methods/ui/NasosForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace methodbook {

namespace {

constexpr int PumpMethod = 5;

// The box holds texts only. The number for the row is worked out from the chosen text, so the
// items must come from the same text functions that showNumbers uses.
QComboBox* NumberBox(QGridLayout* grid, int line, const QString& label, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    grid->addWidget(new QLabel(label, parent), line, 0);
    grid->addWidget(box, line, 1);
    return box;
}

}   // namespace

TNasosForm::TNasosForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(PumpMethod, list, calculationId, QStringLiteral("Расчет выбросов от насосов"), QStringLiteral("NASOS"),
                     QStringLiteral("Nasos"))
{
    auto* pumps = new QGroupBox(QStringLiteral("Насосы"), this);
    auto* grid = new QGridLayout(pumps);
    AddEdit(grid, 0, QStringLiteral("Количество"), QStringLiteral("CIST"));
    SealBox = NumberBox(grid, 1, QStringLiteral("Тип уплотнения"),
                        {SealTypeText(PackedGlandLeak), SealTypeText(FaceSealLeak), SealTypeText(DoubleFaceSealLeak)}, pumps);
    AddEdit(grid, 2, QStringLiteral("Количество уплотнений на одном насосе"), QStringLiteral("CUPL"));
    MediumBox = NumberBox(grid, 3, QStringLiteral("Тип среды"),
                          {PumpMediumText(LightHydrocarbonShare), PumpMediumText(HeavyHydrocarbonShare)}, pumps);
    AddEdit(grid, 4, QStringLiteral("Время работы одного насоса, ч/год"), QStringLiteral("VR"));
    Body->addWidget(pumps);
    Pollutants = std::make_unique<TLeakContents>(this, QStringLiteral("   Загрязняющие вещества"), QStringLiteral("NASOSZV"),
                                                 calculationId);
    Pollutants->Rows->DeleteCaption = QStringLiteral("Удаление");
    Pollutants->Rows->DeleteCanCancel = false;
    Body->addWidget(Pollutants->Rows->Panel, 1);

    OpenRow([this] { DefaultWhereEmpty({{"CIST", 1}}); });
    Row->PostAfterEdit = true;
    Pollutants->Load(1);
    RefreshControls();
    showNumbers();
    // The activated signal comes only from a choice by the user, so the selections that
    // showNumbers makes do not write back to the row.
    connect(SealBox, &QComboBox::activated, this, [this] {
        Guarded([this] {
            SetValue(QStringLiteral("TUPL"), SealTypeNumber(SealBox->currentText()));
            PostRow();
        });
    });
    connect(MediumBox, &QComboBox::activated, this, [this] {
        Guarded([this] {
            SetValue(QStringLiteral("TENV"), PumpMediumNumber(MediumBox->currentText()));
            PostRow();
        });
    });
}

void TNasosForm::showNumbers()
{
    SealBox->setCurrentText(SealTypeText(Value(QStringLiteral("TUPL"))));
    MediumBox->setCurrentText(PumpMediumText(Value(QStringLiteral("TENV"))));
}

void TNasosForm::Calculate()
{
    // Values still in the edit fields go into the row and are posted before anything is computed.
    TakeTypedValues();
    PostRow();
    ZVDSOpen();
    // Earlier results are removed first, so a repeated calculation replaces its pollutant rows
    // instead of adding a second set.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    const TPumpResult result = CalculatePumps(InputRow(), Pollutants->Contents());
    ApplyRowChanges(result.RowChanges);
    PostRow();
    showNumbers();
    const QVariant id = QVariant::fromValue<qlonglong>(CalculationId());
    // Both columns are cleared for the whole calculation because the loop below writes positive
    // shares only. A substance that drops to zero would otherwise keep its old figures and still
    // pass the filter of the print.
    DM->ExecSQL(QStringLiteral("update NASOSZV set MOG = null, MOS = null where ID = :ID"), {id});
    for (const TLeakShare& share : result.Shares)
        if (share.TonnesPerYear > 0)
            DM->ExecSQL(QStringLiteral("update NASOSZV set MOG = :MOG, MOS = :MOS where ID = :ID and KDZV = :KDZV"),
                        {share.TonnesPerYear, share.GramsPerSecond, id, share.Kdzv});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    // The updates above went straight to the table, so the list on screen has to be read again.
    Pollutants->Refresh();
}

void TNasosForm::done(int result)
{
    // A half-finished pollutant edit is posted whatever the result code is, before the base class
    // closes the window.
    Pollutants->Rows->PostPending();
    TMethodRowForm::done(result);
}

void TNasosForm::PrintResults()
{
    ZVDSOpen();
    TkvIBDataSet contents(&DM->MainDB, &DM->MainTR);
    PrintMethodReport([&](TMethodReport& report) {
        // Only the pollutants that received emissions are printed.
        contents.SelectSQL().SetText(QStringLiteral("select Z.*, (select first 1 K.NAMEK from KLZAV K where K.KDZV = "
                                                    "cast(Z.KDZV as varchar(10))) as NAMEK from NASOSZV Z where Z.ID = :ID "
                                                    "and (Z.MOS > 0 or Z.MOG > 0) order by Z.KDZV"));
        contents.Params()[0].SetValue(QVariant::fromValue<qlonglong>(CalculationId()));
        contents.Open();
        ZVDS.First();
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        report.AddDataSet(&contents, 3);
        report.SourceVars(*this);
        report.Var(QStringLiteral("TUPL"), Value(QStringLiteral("TUPL")));
        report.Var(QStringLiteral("TENV"), Value(QStringLiteral("TENV")));
        report.Template(QStringLiteral("RastetNasos.dbr"));
    });
}

}   // namespace methodbook
