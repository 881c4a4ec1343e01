/*
 * Calculates the emissions of a forge hearth and of the heat treatment of parts in oil, either of
 * which may be left out. Input lives in one KUZN row. The chosen fuel kind decides the list of
 * grades, and the chosen grade decides fuelClass_, which steers the controls and goes into the
 * calculation. Calculate refills the pollutant rows from result_, and PrintResults picks its
 * templates from the same result_, so the printed sections follow the last calculation made in
 * this window.
 */
#include "modules/methods/ui/KuznForm.h"

#include "modules/methods/core/CombustionFuel.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace methodbook {

namespace {

constexpr int ForgeMethod = 19;

}   // namespace

TKuznForm::TKuznForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(ForgeMethod, list, calculationId, QStringLiteral("Расчет выбросов от кузнечных работ"),
                     QStringLiteral("KUZN"), QStringLiteral("kuzn"))
{
    auto* hearth = new QGroupBox(QStringLiteral("Расчет выбросов от горна"), this);
    auto* grid = new QGridLayout(hearth);
    int line = 0;
    BoilerBox = new QComboBox(hearth);
    BoilerBox->setObjectName(QStringLiteral("BoilerBox"));
    grid->addWidget(new QLabel(QStringLiteral("Тип топки:"), hearth), line, 0);
    grid->addWidget(BoilerBox, line++, 1);
    TipToplBox = new QComboBox(hearth);
    TipToplBox->setObjectName(QStringLiteral("TipToplBox"));
    ToplBox = new QComboBox(hearth);
    ToplBox->setObjectName(QStringLiteral("ToplBox"));
    grid->addWidget(new QLabel(QStringLiteral("Топливо:"), hearth), line, 0);
    grid->addWidget(TipToplBox, line++, 1);
    grid->addWidget(ToplBox, line++, 1);
    AddEdit(grid, line, QStringLiteral("Расход топлива,"), QStringLiteral("RASTG"));
    UnitLabel = new QLabel(QStringLiteral("т/год"), hearth);
    grid->addWidget(UnitLabel, line++, 2);
    AddEdit(grid, line++, QStringLiteral("Время работы горна, ч/год"), QStringLiteral("VR"));
    // These controls sit on a panel of their own so that classify can hide them together.
    CollectorPanel = new QWidget(hearth);
    auto* collectors = new QGridLayout(CollectorPanel);
    collectors->setContentsMargins(0, 0, 0, 0);
    AddEdit(collectors, 0, QStringLiteral("Эффективность золоуловителей, %"), QStringLiteral("NZOL"));
    collectors->addWidget(AddFlag(QStringLiteral("Мокрые золоуловители"), QStringLiteral("ISMOKRZ")), 1, 0, 1, 2);
    AddEdit(collectors, 2, QStringLiteral("Степень очистки, %"), QStringLiteral("STOT"));
    grid->addWidget(CollectorPanel, line++, 0, 1, 3);
    Body->addWidget(hearth);

    auto* oil = new QGroupBox(QStringLiteral("Расчет выбросов от термической обработки деталей в масле"), this);
    grid = new QGridLayout(oil);
    AddChoice(grid, 0, QStringLiteral("Технологическая операция"), QStringLiteral("TEHOP"),
              {QStringLiteral("Закалка деталей в маслянных ваннах"), QStringLiteral("Отпуск деталей в маслянных ваннах")});
    AddEdit(grid, 1, QStringLiteral("Масса обрабатываемых деталей в год, кг"), QStringLiteral("MDG"));
    AddEdit(grid, 2, QStringLiteral("Максимальная масса обрабатываемых деталей в течении рабочего дня, кг"),
            QStringLiteral("MAXMD"));
    AddEdit(grid, 3, QStringLiteral("\"Чистое\" время, затрачиваемое на обработку деталей в течении рабочего дня, ч"),
            QStringLiteral("VRD"));
    Body->addWidget(oil);
    Body->addStretch();

    // The row is opened before the lists are filled, because fillGrades reads the stored TYPETOPL.
    // The callback puts 0 into the operation and the wet collector flag where they are empty.
    OpenRow([this] { DefaultWhereEmpty({{"TEHOP", 0}, {"ISMOKRZ", 0}}); });
    Row->PostAfterEdit = true;
    boilers_ = QueryRows(QStringLiteral("select ID, NAME from BOILER order by NAME"));
    kinds_ = QueryRows(QStringLiteral("select ID, NAME from TIPTOPL order by NAME"));
    FillBox(BoilerBox, boilers_, QStringLiteral("ID"), QStringLiteral("TIP"));
    FillBox(TipToplBox, kinds_, QStringLiteral("ID"), QStringLiteral("TYPETOPL"));
    // The grades must be in their box before classify, which works from the chosen grade.
    fillGrades();
    RefreshControls();
    classify();

    // The activated signal comes only from a choice by the user, so filling a box or setting its
    // index in code does not run these handlers. The position in the box is used directly as the
    // index into boilers_.
    connect(BoilerBox, &QComboBox::activated, this, [this](int index) {
        Guarded([&] {
            if (index >= 0 && index < static_cast<int>(boilers_.size()))
                SetValue(QStringLiteral("TIP"), boilers_[index].value(QStringLiteral("ID")).toDouble());
            PostRow();
        });
    });
    connect(TipToplBox, &QComboBox::activated, this, [this] { Guarded([this] { TipToplChosen(); }); });
    connect(ToplBox, &QComboBox::activated, this, [this] { Guarded([this] { ToplChosen(); }); });
}

void TKuznForm::fillGrades()
{
    grades_ = FuelBrands(Int(QStringLiteral("TYPETOPL")));
    FillBox(ToplBox, grades_, QStringLiteral("ID"), QStringLiteral("TOPL"));
}

// Null when no grade is chosen, which callers have to test. The row belongs to the current list,
// so it has to be asked for again after fillGrades.
const QVariantMap* TKuznForm::grade() const
{
    return ChosenRow(ToplBox, grades_);
}

void TKuznForm::classify()
{
    const QVariantMap* chosen = grade();
    // Without a grade the class is 0, which leaves the unit at tonnes.
    fuelClass_ = chosen ? FuelClassOf(chosen->value(QStringLiteral("TYPETOPL")).toInt()) : 0;
    UnitLabel->setText(fuelClass_ == GasFuelClass ? QStringLiteral("тыс.м3/год") : QStringLiteral("т/год"));
    EnableColumn(QStringLiteral("STOT"), fuelClass_ == FuelOilClass);
    // Tests the fuel kind stored in the row, not the class, so the panel is hidden for kind 2 even
    // when no grade is chosen.
    CollectorPanel->setVisible(Int(QStringLiteral("TYPETOPL")) != 2);
}

void TKuznForm::TipToplChosen()
{
    const int index = TipToplBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(kinds_.size()))
        return;
    SetValue(QStringLiteral("TYPETOPL"), kinds_[index].value(QStringLiteral("ID")).toDouble());
    // The old grade belongs to the previous kind, so it is cleared before the list is reloaded for
    // the new TYPETOPL. The first grade then takes its place; a kind without grades leaves TOPL
    // null, and the hearth half of CanCalculate fails.
    Row->FieldByName(QStringLiteral("TOPL"))->Clear();
    fillGrades();
    if (!grades_.empty()) {
        ToplBox->setCurrentIndex(0);
        SetValue(QStringLiteral("TOPL"), grades_[0].value(QStringLiteral("ID")).toDouble());
    }
    PostRow();
    // Comes last, when the box and the row both hold the new grade.
    classify();
}

void TKuznForm::ToplChosen()
{
    if (const QVariantMap* chosen = grade())
        SetValue(QStringLiteral("TOPL"), chosen->value(QStringLiteral("ID")).toDouble());
    PostRow();
    classify();
}

bool TKuznForm::CanCalculate() const
{
    // Either half is enough. With no fuel entered but MDG 500, MAXMD 10 and VRD 2, the oil half
    // alone allows the calculation.
    return (!IsNull(QStringLiteral("TIP")) && !IsNull(QStringLiteral("TYPETOPL")) && !IsNull(QStringLiteral("TOPL")) &&
            Value(QStringLiteral("RASTG")) > 0 && Value(QStringLiteral("VR")) > 0) ||
           (Value(QStringLiteral("MDG")) > 0 && Value(QStringLiteral("MAXMD")) > 0 && Value(QStringLiteral("VRD")) > 0);
}

void TKuznForm::Calculate()
{
    // Values still being typed are taken over and posted first, so that InputRow is read after
    // them.
    TakeTypedValues();
    PostRow();
    TForgeReference ref;
    ref.FuelClass = fuelClass_;
    // Without a grade the fuel data keep their defaults, which is the case when only the oil
    // treatment is filled in.
    if (const QVariantMap* chosen = grade()) {
        ref.FuelKind = chosen->value(QStringLiteral("ID_TYPE")).toInt();
        ref.Kdzv = chosen->value(QStringLiteral("KDZV")).toInt();
        ref.Nzv = chosen->value(QStringLiteral("NZV")).toString();
        ref.QR = chosen->value(QStringLiteral("QR")).toDouble();
        ref.AR = chosen->value(QStringLiteral("AR")).toDouble();
        ref.SR = chosen->value(QStringLiteral("SR")).toDouble();
        ref.G3 = chosen->value(QStringLiteral("G3")).toDouble();
        // The order follows the parameters: the hearth type for :B, then the ID_TYPE of the grade
        // for :T. The three lookups below share this key.
        const QVariantList key = {Int(QStringLiteral("TIP")), ref.FuelKind};
        ref.X = DM->GetFSQL(QStringLiteral("select X from KFKOT where ID_BOILER = :B and ID_TYPE = :T"), key);
        ref.Q4 = DM->GetFSQL(QStringLiteral("select Q4 from KFKOT where ID_BOILER = :B and ID_TYPE = :T"), key);
        ref.Q3 = DM->GetFSQL(QStringLiteral("select Q3 from KFKOT where ID_BOILER = :B and ID_TYPE = :T"), key);
    }
    ZVDSOpen();
    // Earlier pollutant rows are removed first, so a repeated calculation replaces them instead of
    // adding to them.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    // Starts from an empty result, so nothing of the previous run reaches the pollutant rows or
    // the print.
    result_ = TForgeResult();
    CalculateForge(InputRow(), ref, result_);
    for (const TPollutantRow& row : result_.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TKuznForm::PrintResults()
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        // Reads an edit by its object name; a name that is not found prints as empty text.
        const auto text = [this](const char* name) {
            auto* edit = findChild<TDBEdit*>(QLatin1String(name));
            return edit ? edit->text() : QString();
        };
        report.Var(QStringLiteral("NIZ"), text("NizEdit"));
        report.Var(QStringLiteral("NKIZ"), text("NizEdit1"));
        report.Var(QStringLiteral("NKOB"), text("IstEdit"));
        // Code 2735 stands for the oil section, and any other code means the hearth was
        // calculated. A result with 2735 alone prints the oil template and the pollutant table;
        // one with further codes prints the hearth template before them.
        const bool oilBaths = result_.Has(2735);
        bool hearth = false;
        for (const TPollutantRow& row : result_.Pollutants)
            hearth = hearth || row.Code != 2735;
        if (hearth) {
            report.Vars(result_.Print);
            report.Var(QStringLiteral("NZVTV"), result_.SolidsName);
            const int kind = Int(QStringLiteral("TYPETOPL"));
            report.Template(kind == 2   ? QStringLiteral("RastetKuznGaz.dbr")
                            : kind == 3 ? QStringLiteral("RastetKuznJ.dbr")
                                        : QStringLiteral("RastetKuznTv.dbr"));
        }
        if (oilBaths) {
            // Passed here by name because the hearth branch, which hands over the whole Print map,
            // may have been skipped.
            for (const char* name : {"g1", "MOG2735", "MOS2735"})
                report.Var(QLatin1String(name), result_.Print.value(QLatin1String(name)));
            report.Template(QStringLiteral("RastetKuznTO.dbr"));
        }
        // Goes back to the first row before the data set is handed to the closing pollutant table.
        ZVDS.First();
        report.AddDataSet(&ZVDS, 2);
        report.Template(QStringLiteral("RastetKuznZV.dbr"));
    });
}

}   // namespace methodbook
