/*
 * Calculates the dry flue gas volume from a fuel composition held in one TOPLHAR row. The
 * constructor puts that row into insert or edit state, binds the edits to it and copies the fuel's
 * reference composition over it; Calculate flushes the edits, computes, stores the intermediate
 * volumes and posts. Until then the changes live in the row's buffer, and the destructor cancels
 * them if the dialog ends without a post. The caller finds the volume in Result after acceptance.
 */
#include "modules/methods/ui/RastVsgForm.h"

#include "modules/methods/core/BoilerCalc.h"
#include "modules/methods/core/MDM.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// Each name serves several purposes at once: column of the reference table and of TOPLHAR, key of
// the calculation input, label text and stem of the edit's object name. Renaming one therefore
// affects all of these.
const char* const GasColumns[] = {"CH4", "C2H6", "C3H8", "C4H10", "C5H12", "N2", "CO", "CO2", "O2", "H2", "H2S", "D"};
const char* const FuelColumns[] = {"CR", "SR", "HR", "OP", "NR", "WR"};
const char* const ResultColumns[] = {"SUMCH", "SUMCH2", "SUMCH3", "VO", "VRO", "VH2O"};

}   // namespace

TRastVsgForm::TRastVsgForm(QWidget* owner, double kfa, bool gaseous, std::int64_t calculationId, int fuelId)
    : QDialog(owner), Row(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR)), kfa_(kfa), gaseous_(gaseous)
{
    setWindowTitle(QStringLiteral("Расчет объема сухих дымовых газов"));
    RowSource = new TDataSource(Row.get());
    Row->SetTablename(QStringLiteral("TOPLHAR"));
    Row->AutoGen = true;
    Row->SelectSQL().SetText(QStringLiteral("select * from TOPLHAR where ID = :ID"));
    Row->Params()[0].SetValue(QVariant::fromValue<qlonglong>(calculationId));
    // The post is committed immediately, while the retained transaction context lets the other
    // data sets on MainTR go on working.
    Row->AfterPost = [](TDataSet* data) { static_cast<TkvIBDataSet*>(data)->Transaction()->CommitRetaining(); };
    Row->Open();
    // Either branch leaves the row open for writing, which the copying below and the Post in
    // Calculate depend on.
    if (Row->IsEmpty()) {
        Row->Append();
        Row->FieldByName(QStringLiteral("ID"))->SetAsVariant(QVariant::fromValue<qlonglong>(calculationId));
    } else {
        Row->Edit();
    }

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(gaseous ? QStringLiteral("Химический состав газообразного топлива")
                                        : QStringLiteral("Химический состав топлива"),
                                this);
    auto* grid = new QGridLayout(group);
    int line = 0;
    const auto addColumns = [&](auto& columns, const QString& unit) {
        for (const char* column : columns) {
            grid->addWidget(new QLabel(QLatin1String(column) + unit, group), line / 3, (line % 3) * 2);
            auto* edit = new TDBEdit(group);
            edit->setObjectName(QLatin1String(column) + QStringLiteral("Edit"));
            edit->SetDataSource(RowSource);
            edit->SetDataField(QLatin1String(column));
            grid->addWidget(edit, line / 3, (line % 3) * 2 + 1);
            ++line;
        }
    };
    const QString source = gaseous ? QStringLiteral("GASHAR") : QStringLiteral("TVHAR");
    if (gaseous)
        addColumns(GasColumns, QStringLiteral(", %"));
    else
        addColumns(FuelColumns, QStringLiteral(", %"));
    layout->addWidget(group);

    TkvIBDataSet composition(&DM->MainDB, &DM->MainTR);
    composition.SelectSQL().SetText(QStringLiteral("select * from %1 where ID = :ID").arg(source));
    composition.Params()[0].SetValue(fuelId);
    composition.Open();
    // The reference values replace a composition saved earlier in the row. If the fuel has no
    // reference record, the loop does not run and the saved values stay. Columns the reference
    // table lacks are skipped.
    for (; !composition.Eof(); composition.Next()) {
        const auto copy = [&](auto& columns) {
            for (const char* column : columns)
                if (TField* from = composition.FindField(QLatin1String(column)))
                    Row->FieldByName(QLatin1String(column))->SetAsVariant(from->AsVariant());
        };
        if (gaseous)
            copy(GasColumns);
        else
            copy(FuelColumns);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    CalcButton = new QPushButton(QStringLiteral("Расчитать"), this);
    CalcButton->setObjectName(QStringLiteral("CalcButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(CalcButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(CalcButton, &QPushButton::clicked, this, &TRastVsgForm::Calculate);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TRastVsgForm::~TRastVsgForm()
{
    // After a successful Calculate the row is already posted, so there is nothing to cancel.
    if (Row->State() == dsEdit || Row->State() == dsInsert)
        Row->Cancel();
    Row->Close();
}

void TRastVsgForm::Calculate()
{
    // Text still pending in an edit has to reach the row before the fields are read.
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->UpdateRecord();
    TInputRow composition;
    const auto read = [&](auto& columns) {
        for (const char* column : columns) {
            TField* field = Row->FieldByName(QLatin1String(column));
            composition.Set(QLatin1String(column), field->IsNull() ? 0 : field->AsFloat());
        }
    };
    // Both column sets are passed whatever the fuel kind, with null as 0, so every input key is
    // present; gaseous_ tells the calculation which kind it is.
    read(GasColumns);
    read(FuelColumns);
    // Besides returning the volume, the call has to leave the six result values in composition,
    // since the loop below reads them from there.
    Result = FlueGasVolume(composition, gaseous_, kfa_);
    for (const char* column : ResultColumns)
        Row->FieldByName(QLatin1String(column))->SetAsFloat(composition(QLatin1String(column)));
    Row->Post();
    accept();
}

}   // namespace methodbook
