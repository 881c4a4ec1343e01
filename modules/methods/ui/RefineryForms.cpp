/*
 * Builds two input windows over TMethodRowForm, one for smokestacks and one for vacuum systems,
 * and connects each to its calculation and report. Each constructor lays out the edits, opens the
 * calculation's row with defaults and then refreshes the controls. Calculate combines the row with
 * reference data, from lookups in the first window and from a cached table in the second, and
 * hands the outcome to ReplaceResults. It also stays in result_, with the vacuum coefficients
 * beside it, for printing and for LastResult.
 */
#include "modules/methods/ui/RefineryForms.h"

#include "modules/methods/core/VacuumCalc.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/PlantResults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace methodbook {

namespace {

constexpr int SmokestackMethod = 35;
constexpr int VacuumMethod = 36;

}   // namespace

// ---- smokestacks ----

TSmokestackForm::TSmokestackForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(SmokestackMethod, list, calculationId, QStringLiteral("Расчет выбросов от дымовых труб"),
                     QStringLiteral("smokestack"), QStringLiteral("Smokestack"))
{
    auto* inputs = new QGroupBox(this);
    auto* grid = new QGridLayout(inputs);
    int line = 0;
    // The first column name is the key in the reference query, the second the column of the input
    // row that stores the choice. They coincide here, while the fuel lookups map ID to VIDG and
    // VIDJ.
    Installation = std::make_unique<TRowLookup>(this, grid, line++, QStringLiteral("Наименование установки"),
                                                QStringLiteral("UST"), QStringLiteral("UST"));
    AddEdit(grid, line++, QStringLiteral("Время работы, ч"), QStringLiteral("VR"));
    GasFuel = std::make_unique<TRowLookup>(this, grid, line++, QStringLiteral("Вид газообразного топлива"),
                                           QStringLiteral("ID"), QStringLiteral("VIDG"));
    AddEdit(grid, line++, QStringLiteral("Расход газообразного топлива, т"), QStringLiteral("RASHGAZ"));
    AddEdit(grid, line++, QStringLiteral("Содержание сероводорода в газе, % масс"), QStringLiteral("SODSV"));
    LiquidFuel = std::make_unique<TRowLookup>(this, grid, line++, QStringLiteral("Вид жидкого топлива"),
                                              QStringLiteral("ID"), QStringLiteral("VIDJ"));
    AddEdit(grid, line++, QStringLiteral("Расход жидкого топлива, т"), QStringLiteral("RASHJ"));
    AddEdit(grid, line++, QStringLiteral("Содержание серы в жидком топливе, % масс"), QStringLiteral("SODS"));
    AddEdit(grid, line++, QStringLiteral("Зольность жидкого топлива, % масс"), QStringLiteral("SODZ"));
    // The position in this list is the stored value: 0 means the analysed content is entered, 1
    // that the approximate formula is used. Reordering the entries would change the meaning of
    // saved rows.
    AddChoice(grid, line++, QStringLiteral("Содержание оксидов ванадия"), QStringLiteral("VARRASTV"),
              {QStringLiteral("по результатам анализа"), QStringLiteral("по приближенной формуле")});
    AddEdit(grid, line++, QStringLiteral("Содержание оксидов ванадия, г/т"), QStringLiteral("SODVAN"));
    AddEdit(grid, line++, QStringLiteral("Содержание серы в мазуте, % масс"), QStringLiteral("SODSMAZ"));
    KFVanBox = AddValueBox(this, grid, line++, QStringLiteral("Коэффициент оседания оксидов ванадия"),
                           QStringLiteral("KFOSVAN"), SmokestackSettlings(), SmokestackSettling);
    AddEdit(grid, line++, QStringLiteral("Доля твердых частиц продуктов сгорания жидкого топлива"),
            QStringLiteral("DOLITV"));
    Body->addWidget(inputs);
    Body->addStretch();

    // The defaults fill empty columns alone, so a reopened calculation keeps its own installation
    // and vanadium method.
    OpenRow([this] { DefaultWhereEmpty({{"UST", 1}, {"VARRASTV", 0}}); });
    Row->PostAfterEdit = true;
    Installation->Fill(QStringLiteral("select UST, NAME, UDCH4, UDCO, UDNO, UDNO2 from SMOKESTACKUST order by UST"));
    // Gas and liquid fuels share one table and are told apart by VID, 0 for gas and 1 for liquid.
    GasFuel->Fill(QStringLiteral("select ID, NAME, EKV from SMOKESTACKEKV where VID = 0 order by ID"));
    LiquidFuel->Fill(QStringLiteral("select ID, NAME, EKV from SMOKESTACKEKV where VID = 1 order by ID"));
    // The box is positioned from the stored coefficient, so this has to follow OpenRow.
    KFVanBox->setCurrentIndex(SmokestackSettlingOf(Value(QStringLiteral("KFOSVAN"))));
    RefreshControls();
    showVanadiumInputs();
    resize(680, 520);
}

void TSmokestackForm::showVanadiumInputs()
{
    // One of the two inputs is visible at a time: with VARRASTV 1 the sulphur content SODSMAZ is
    // shown and the vanadium content SODVAN hidden, with 0 the reverse.
    const bool formula = Int(QStringLiteral("VARRASTV")) == 1;
    ShowColumn(QStringLiteral("SODVAN"), !formula);
    ShowColumn(QStringLiteral("SODSMAZ"), formula);
}

void TSmokestackForm::ChoiceChanged(const QString& column)
{
    // The row is posted first, before the visible inputs are chosen from its VARRASTV value.
    PostRow();
    if (column == QLatin1String("VARRASTV"))
        showVanadiumInputs();
}

bool TSmokestackForm::CanCalculate() const
{
    // One fuel is enough, but the thresholds differ: a gas kind counts from 1, a liquid kind from
    // 2. With VIDG 0 and VIDJ 1 the calculation is unavailable; with VIDG 0 and VIDJ 2 it is
    // available, given an installation and a positive working time.
    return !IsNull(QStringLiteral("UST")) && Value(QStringLiteral("VR")) > 0 &&
           (Value(QStringLiteral("VIDG")) > 0 || Value(QStringLiteral("VIDJ")) > 1);
}

void TSmokestackForm::Calculate()
{
    TSmokestackReference ref;
    // The reference figures come from the currently selected lookup rows, so they follow the
    // present choice of installation and fuels.
    ref.EkvJ = LiquidFuel->Of(QStringLiteral("EKV"));
    ref.EkvG = GasFuel->Of(QStringLiteral("EKV"));
    ref.UdCh4 = Installation->Of(QStringLiteral("UDCH4"));
    ref.UdCo = Installation->Of(QStringLiteral("UDCO"));
    ref.UdNo = Installation->Of(QStringLiteral("UDNO"));
    ref.UdNo2 = Installation->Of(QStringLiteral("UDNO2"));
    // Cleared beforehand, so that a calculation that throws does not leave the previous figures in
    // LastResult or in the print.
    result_ = TSmokestackResult();
    ReplaceResults(*this, result_, [&] { result_ = CalculateSmokestack(InputRow(), ref); });
}

void TSmokestackForm::PrintResults()
{
    PrintMethodReport([&](TMethodReport& report) {
        RowAndResults(report, *this);
        report.Var(QStringLiteral("NUST"), Installation->Name());
        report.Var(QStringLiteral("NGAZ"), GasFuel->Name());
        report.Var(QStringLiteral("NJID"), LiquidFuel->Name());
        // The report gets a zero for each of these codes first, so a pollutant absent from the
        // result still has its variables. PollutantVars must stay after this loop, or the zeros
        // would replace the calculated values.
        for (const int code : {328, 330, 301, 304, 337, 410, 2904}) {
            report.Var(QStringLiteral("MOS%1").arg(code), 0.0);
            report.Var(QStringLiteral("MOG%1").arg(code), 0.0);
        }
        PollutantVars(report, result_);
        for (const char* name : {"UDCH4", "UDCO", "UDNO", "UDNO2"})
            report.Var(QLatin1String(name), Installation->Of(QLatin1String(name)));
        // The consumption and vanadium figures are those of the last calculation, whereas the fuel
        // equivalents are read again from the lookups at the time of printing.
        report.Vars({{QStringLiteral("RASJ"), result_.Bj}, {QStringLiteral("RASG"), result_.Bg},
                     {QStringLiteral("BUT"), result_.But}, {QStringLiteral("VAN"), result_.Gv},
                     {QStringLiteral("JEKV"), LiquidFuel->Of(QStringLiteral("EKV"))},
                     {QStringLiteral("GEKV"), GasFuel->Of(QStringLiteral("EKV"))}});
        report.Template(QStringLiteral("Smokestack.dbr"));
    });
}

// ---- vacuum systems ----

TVakuumForm::TVakuumForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(VacuumMethod, list, calculationId,
                     QStringLiteral("Расчет выбросов от вакуумсоздающих систем установок АВТ"), QStringLiteral("vakuum"),
                     QStringLiteral("vakuum"))
{
    auto* inputs = new QGroupBox(this);
    auto* grid = new QGridLayout(inputs);
    AddChoice(grid, 0, QStringLiteral("Вакуумсоздающая система"), QStringLiteral("GRP"),
              {QStringLiteral("С барометрическими конденсаторами"), QStringLiteral("С поверхностными конденсаторами")});
    AddEdit(grid, 1, QStringLiteral("Количество сырья, т/ч"), QStringLiteral("COUNTS"));
    AddEdit(grid, 2, QStringLiteral("Время работы установки, ч"), QStringLiteral("VR"));
    AddEdit(grid, 3, QStringLiteral("Содержание серы в сырье, % масс"), QStringLiteral("SODS"));
    Body->addWidget(inputs);
    Body->addStretch();
    // Read once when the window is built; Calculate then searches this copy, so later changes to
    // VAKUUMGRP show up when the window is opened again.
    groups_ = QueryRows(QStringLiteral("select GRP, QI, KS from VAKUUMGRP order by GRP"));
    OpenRow([this] { DefaultWhereEmpty({{"GRP", 0}}); });
    Row->PostAfterEdit = true;
    RefreshControls();
    resize(560, 260);
}

bool TVakuumForm::CanCalculate() const
{
    // The system type needs no test here, because OpenRow gives an empty GRP the value 0.
    return Value(QStringLiteral("COUNTS")) > 0 && Value(QStringLiteral("VR")) > 0;
}

void TVakuumForm::Calculate()
{
    // The coefficient group depends on the feed rate as well as on the chosen system, so it is
    // kept apart from the GRP stored in the row and exposed through Group.
    group_ = VacuumGroup(Int(QStringLiteral("GRP")), Value(QStringLiteral("COUNTS")));
    // Reset before the search, so that a group without a row in VAKUUMGRP gives zero coefficients
    // and not those of the previous calculation.
    qi_ = ks_ = 0;
    for (const QVariantMap& row : groups_)
        if (row.value(QStringLiteral("GRP")).toInt() == group_) {
            qi_ = row.value(QStringLiteral("QI")).toDouble();
            ks_ = row.value(QStringLiteral("KS")).toDouble();
        }
    result_ = TCalcOutput();
    ReplaceResults(*this, result_, [&] { result_ = CalculateVacuum(InputRow(), qi_, ks_); });
}

void TVakuumForm::PrintResults()
{
    PrintMethodReport([&](TMethodReport& report) {
        RowAndResults(report, *this);
        // These are the coefficients the last calculation used, and they are 0 if none has run in
        // this window.
        report.Var(QStringLiteral("_Qi"), qi_);
        report.Var(QStringLiteral("_Ks"), ks_);
        report.Template(QStringLiteral("vakuum.dbr"));
    });
}

}   // namespace methodbook
