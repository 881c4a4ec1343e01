/*
 * Shows an enterprise's emission norms as a master list with a detail grid and a row of yearly
 * totals. The master query lists distinct sources or pollutants, and the detail query returns the
 * rows of the selected one, to which calculated concentrations are added. Scrolling the master or
 * opening the detail recomputes the totals from the detail rows. Switching the grouping changes
 * both queries and the grid columns together, so the two sets must always be in the same mode.
 */
#include "modules/air/ui/Norm5YearsForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EmissionNorms.h"
#include "modules/air/core/PermissibleNorms.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NormSPForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The position carries the meaning: 0 is the base year, 1 to 5 the years after it and 6 the ПДВ
// value. GrossFields, KONC0 to KONC6, YearLabels and TotalEdits are matched to this array by the
// same index.
const char* const EmissionFields[7] = {"RSS", "MOS1", "MOS2", "MOS3", "MOS4", "MOS5", "PDS"};
const QStringList GrossFields = {QStringLiteral("RSG"), QStringLiteral("MOG1"), QStringLiteral("MOG2"), QStringLiteral("MOG3"),
                                 QStringLiteral("MOG4"), QStringLiteral("MOG5"), QStringLiteral("PDG")};

// Besides the key shown in the list, kodp is selected because the detail's calculated fields read
// the enterprise code from the master row.
QString MasterSelect(bool bySources)
{
    return bySources ? QStringLiteral("select distinct niz, nkiz, kodp from normsp_and_pdv(:YEAR_, :KODP,:REG) order by niz")
                     : QStringLiteral("select distinct kdzv, nzv, kodp from normsp_and_pdv(:YEAR_, :KODP,:REG) order by kdzv");
}

// The :NIZ or :KDZV parameter is named after a column that only the master query of the same mode
// returns, so this text has to be paired with MasterSelect called with the same argument.
QString DetailSelect(bool bySources)
{
    return bySources ? QStringLiteral("select * from normsp_and_pdvzv(0, :KODP, :REG) where niz=:NIZ order by kdzv")
                     : QStringLiteral("select * from normsp_and_pdvzv(0, :KODP, :REG) where kdzv=:KDZV order by niz");
}

}   // namespace

TNorm5YearsForm::TNorm5YearsForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("Norm5YearsForm"));
    setWindowTitle(QStringLiteral("Нормативы выбросов"));
    // Read before anything else is built, since the column captions, the year labels and the
    // mixture volumes all count from it.
    BaseYear = ProjectYearOf(GetKODP());
    kvDataSet->SelectSQL().SetText(MasterSelect(true));
    kvDataSet->CanInsert = false;
    kvDataSet->CanEdit = false;
    kvDataSet->CanDelete = false;
    kvDataSet->AfterScroll = [this](TDataSet*) { ShowTotals(); };
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ источника"), QStringLiteral("Номер источника выброса"), true)
        ->SetWidth(80);
    DBGrid->setMaximumWidth(120);

    ZvDS = CreateDataSet();
    ZvDS->Name = QStringLiteral("ZvDS");
    ZvDS->CanInsert = false;
    ZvDS->CanEdit = false;
    ZvDS->CanDelete = false;
    ZvDS->SelectSQL().SetText(DetailSelect(true));
    ZvDS->SetDataSource(DataSource);
    ZvDS->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    for (int i = 0; i < 7; ++i)
        ZvDS->AddField<TFloatField>(QStringLiteral("KONC%1").arg(i), fkCalculated)->DisplayFormat = QStringLiteral("0.00000");
    // Derives the concentration from the g/s emission and the source's mixture volume in the
    // matching year. With BaseYear 2015, index 2 takes MOS2, asks for the volume of 2017 and
    // writes KONC2. The enterprise comes from the master row, but the source number from the
    // detail row, because in the pollutant mode each detail row may belong to another source.
    ZvDS->OnCalcFields = [this](TDataSet* d) {
        const QString enterprise = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
        const int source = d->FieldByName(QStringLiteral("NIZ"))->AsInteger();
        for (int i = 0; i < 7; ++i) {
            const double emission = d->FieldByName(QLatin1String(EmissionFields[i]))->AsFloat();
            // A zero or negative emission leaves its KONC field unset instead of storing a zero,
            // and so does an empty result of MixtureConcentration.
            if (emission <= 0)
                continue;
            if (const auto konc = MixtureConcentration(emission, MixtureVolume(enterprise, source, BaseYear + i)))
                d->FieldByName(QStringLiteral("KONC%1").arg(i))->SetAsFloat(*konc);
        }
    };
    ZvDS->AfterOpen = [this](TDataSet*) { ShowTotals(); };
    zvSource_ = new TDataSource(ZvDS);

    auto* right = new QWidget(DocPanel);
    auto* rightLayout = new QVBoxLayout(right);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Год разработки ПДВ"), right));
    YearEdit = new QLineEdit(right);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setReadOnly(true);
    YearEdit->setMaximumWidth(80);
    yearRow->addWidget(YearEdit);
    yearRow->addStretch(1);
    rightLayout->addLayout(yearRow);

    ZVGrid = new TKVGrid(right);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->ReadOnly = true;
    ZVGrid->SetDataSource(zvSource_);
    AddGridColumn(ZVGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"))->SetWidth(200);
    // A base year of 2000 or earlier counts as unknown: the captions then lose their year prefix
    // and YearEdit stays empty. With BaseYear 2015 the g/s column of index 3 is titled "2018г.,
    // г/с", otherwise just "г/с".
    const bool knownYear = BaseYear > 2000;
    for (int i = 0; i < 6; ++i) {
        const QString year = knownYear ? QStringLiteral("%1г., ").arg(BaseYear + i) : QString();
        AddGridColumn(ZVGrid, QStringLiteral("KONC%1").arg(i), year + QStringLiteral("мг/м3"))->SetWidth(80);
        AddGridColumn(ZVGrid, QLatin1String(EmissionFields[i]), year + QStringLiteral("г/с"))->SetWidth(80);
        AddGridColumn(ZVGrid, GrossFields[i], year + QStringLiteral("т/г"))->SetWidth(80);
    }
    // Index 6 is added outside the loop because its captions name the ПДВ instead of a year.
    AddGridColumn(ZVGrid, QStringLiteral("KONC6"), QStringLiteral("ПДВ, мг/м3"))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("PDS"), QStringLiteral("ПДВ, г/с"))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("PDG"), QStringLiteral("ПДВ, т/г"))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("GODPDV"), QStringLiteral("Год ПДВ"))->SetWidth(60);
    rightLayout->addWidget(ZVGrid, 1);

    auto* totals = new QGroupBox(QStringLiteral("Всего выбросов по годам, т/г"), right);
    auto* totalsLayout = new QGridLayout(totals);
    for (int i = 0; i < 7; ++i) {
        YearLabels[i] = new QLabel(i == 6 ? QStringLiteral("ПДВ") : QString::number(knownYear ? BaseYear + i : 2000), totals);
        TotalEdits[i] = new QLineEdit(totals);
        TotalEdits[i]->setObjectName(QStringLiteral("TotalEdit%1").arg(i));
        TotalEdits[i]->setReadOnly(true);
        totalsLayout->addWidget(YearLabels[i], 0, i);
        totalsLayout->addWidget(TotalEdits[i], 1, i);
    }
    rightLayout->addWidget(totals);
    if (knownYear)
        YearEdit->setText(QString::number(BaseYear));

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The position is read while the list is still in the vertical layout. Adding the list to the
    // row takes it out of there, after which indexOf could no longer find it.
    const int gridIndex = layout->indexOf(DBGrid);
    auto* row = new QHBoxLayout;
    layout->insertLayout(gridIndex, row, 1);
    row->addWidget(DBGrid);
    row->addWidget(right, 1);

    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    IstAct = AddFormAction(this, "IstAct", QStringLiteral("По источникам"));
    ZVAct = AddFormAction(this, "ZVAct", QStringLiteral("По веществам"));
    auto* group = new QActionGroup(this);
    for (QAction* toggle : {IstAct, ZVAct}) {
        toggle->setCheckable(true);
        group->addAction(toggle);
        ToolBar2->addAction(toggle);
    }
    // setChecked does not emit triggered, so no reload starts here; the queries and columns set up
    // above are already those of the source mode.
    IstAct->setChecked(true);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Общая"), QStringLiteral("Печать"));
    PrintAct2 = AddFormAction(this, "PrintAct2", QStringLiteral("По площадкам"));
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {PrintAct, PrintAct2});
    connect(IstAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowBySources(true); }));
    connect(ZVAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowBySources(false); }));
    connect(PrintAct, &QAction::triggered, this, [] { PrintNormTables(false, false); });
    connect(PrintAct2, &QAction::triggered, this, [] { PrintNormTables(true, false); });

    FormCreate();
    // Opened only once the TotalEdits exist, because AfterOpen writes to them through ShowTotals.
    ZvDS->Open();
}

// This body runs before the base class and the child widgets are destroyed, so the grid and the
// detail set can still be detached here. The grid must let go of zvSource_ before it is deleted;
// the source has no parent and belongs to this form.
TNorm5YearsForm::~TNorm5YearsForm()
{
    ZVGrid->SetDataSource(nullptr);
    ZvDS->SetDataSource(nullptr);
    delete zvSource_;
}

// Both sets are closed before their SQL and columns change, the detail first, so that it never
// follows a master row of the other mode. The master's key column and the detail's first two
// columns swap roles, while the emission columns stay as they are.
void TNorm5YearsForm::ShowBySources(bool bySources)
{
    ZvDS->Close();
    kvDataSet->Close();
    kvDataSet->SelectSQL().SetText(MasterSelect(bySources));
    TkvColumn* master = DBGrid->Column(0);
    master->SetFieldName(bySources ? QStringLiteral("NIZ") : QStringLiteral("KDZV"));
    master->SetTitle(bySources ? QStringLiteral("№ источника") : QStringLiteral("Код ЗВ"));
    master->FullName = bySources ? QStringLiteral("Номер источника выброса") : QStringLiteral("Код загрязняющего вещества");
    ZVGrid->Column(0)->SetFieldName(bySources ? QStringLiteral("KDZV") : QStringLiteral("NIZ"));
    ZVGrid->Column(0)->SetTitle(bySources ? QStringLiteral("Код ЗВ") : QStringLiteral("№ ист."));
    ZVGrid->Column(1)->SetFieldName(bySources ? QStringLiteral("NZV") : QStringLiteral("NKIZ"));
    ZVGrid->Column(1)->SetTitle(bySources ? QStringLiteral("Наименование ЗВ") : QStringLiteral("Наименование источника"));
    ZvDS->SelectSQL().SetText(DetailSelect(bySources));
    // The master opens first because the detail query takes its NIZ or KDZV from the master's
    // current row.
    kvDataSet->Open();
    ZvDS->Open();
}

// The totals cover the detail rows, that is the selected source or pollutant, and not the whole
// enterprise. While the detail is closed, as when ShowBySources reopens the master, the sums stay
// zero. GrossFields has to keep seven names, since the loop reads sums[0] to sums[6].
void TNorm5YearsForm::ShowTotals()
{
    std::vector<double> sums(GrossFields.size(), 0.0);
    if (ZvDS->Active())
        sums = ColumnSums(ZvDS, GrossFields);
    for (int i = 0; i < 7; ++i)
        TotalEdits[i]->setText(NormTotalText(sums[i]));
}

void TNorm5YearsForm::RFOpenBase()
{
    ZvDS->Close();
    kvDataSet->Close();
    ZvDS->Open();
    kvDataSet->Open();
}
