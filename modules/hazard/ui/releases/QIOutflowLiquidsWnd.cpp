/*
 * Calculates how liquid spreads when a tank fails almost at once, either towards a bund or freely
 * as a cylindrical layer. CL01 in the method row selects between these two, and CL02 selects
 * whether the bund height or the initial level varies in the separate overflow study. The main
 * calculation writes its results to the row and a table over distance to HELDRA_ADDONS; the
 * overflow study fills only its own table in HELDRA_ADDITION. Which of them CalcActExecute runs
 * depends on the open tab. The Show methods and SetModeFor read the modes back from the row, so a
 * mode must be stored before they are called.
 */
#include "modules/hazard/ui/releases/QIOutflowLiquidsWnd.h"

#include "modules/hazard/core/releases/SpreadingFormulas.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/releases/DetailTable.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numbers>

namespace heldra {

namespace {

// The index of the page from buildOverflowPage, which the constructor adds as the third tab after
// the calculation (0) and the diagrams (1). It has to change along with the order of the addTab
// calls.
constexpr int OverflowPage = 2;
// The formula buttons' tags count from here in Topic.
constexpr int FormulaTopics = 10;

}   // namespace

TQIOutflowLiquidsWnd::TQIOutflowLiquidsWnd()
    : TReleaseWnd(QStringLiteral("QIOutflowLiquidsWnd"), QStringLiteral("Растекание жидкости при квазимгновенном разрушении резервуара"))
{
    ModeComboBox = new QComboBox(this);
    ModeComboBox->setObjectName(QStringLiteral("ModeComboBox"));
    ModeComboBox->addItems({QStringLiteral("Расчет параметров растекания жидкости при квазимгновенном разрушении резервуара"),
                            QStringLiteral("Принцип расчета гравитационного растекания цилиндрического слоя жидкости")});
    connect(ModeComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ModeComboBoxChange(ModeComboBox->currentIndex()); }));
    FormulaPanel()->addWidget(ModeComboBox);
    ConditionLabel = new QLabel(this);
    ConditionLabel->setObjectName(QStringLiteral("ConditionLabel"));
    FormulaPanel()->addWidget(ConditionLabel);
    // Topic subtracts FormulaTopics again, so these tags of 14, 15, 12 and 13 become its cases 4,
    // 5 and 2, and the default for 3.
    AddHelpButtons({{QStringLiteral("Глубина и скорость потока"), FormulaTopics + 4},
                    {QStringLiteral("Время добегания фронта волны"), FormulaTopics + 5},
                    {QStringLiteral("Перелив через обвалование"), FormulaTopics + 2},
                    {QStringLiteral("Площади обвалования и разлития"), FormulaTopics + 3}});

    AddInput(QStringLiteral("MEdit"), QStringLiteral("Q - масса жидкости в аварии, кг:"), QStringLiteral("M"));
    TKVDBEdit* density = AddInput(QStringLiteral("RhoEdit"), QStringLiteral("ρ - плотность жидкости, кг/м3:"), QStringLiteral("K3"));
    AddButton(density, QStringLiteral("GetParamsAct"), [this] { FillFromReference(QStringLiteral("K3"), QString(), {{908, 107}}); });
    AddInput(QStringLiteral("REdit"), QStringLiteral("R - радиус резервуара, м:"), QStringLiteral("N"));
    AddInput(QStringLiteral("DEdit"), QStringLiteral("L - расстояние от стенки резервуара до обвалования, м:"), QStringLiteral("D"));
    AddInput(QStringLiteral("HMinEdit"), QStringLiteral("h_min - минимальная толщина цилиндрического слоя жидкости, м:"),
             QStringLiteral("K1"));
    TKVDBEdit* level = AddInput(QStringLiteral("HoEdit"), QStringLiteral("h_o - начальная высота столба жидкости в резервуаре, м:"),
                                QStringLiteral("H"));
    AddButton(level, QStringLiteral("LocalCalc01Act"), [this] { LocalCalc01ActExecute(); });
    AddInput(QStringLiteral("AEdit"), QStringLiteral("a - высота обвалования, м:"), QStringLiteral("K2"));
    AddInput(QStringLiteral("StepEdit"), QStringLiteral("Шаг расчета, м:"), QStringLiteral("METEO_PPA"));
    // The columns do not follow the symbols: V holds the depth h_N, while the speed V_N is in GN.
    // Likewise Q stands for the spilled mass in column M and for the overflow share in percent in
    // QE1.
    AddInput(QStringLiteral("VEdit"), QStringLiteral("h_N - глубина потока на границе обвалования, м:"), QStringLiteral("V"), true);
    AddInput(QStringLiteral("GNEdit"), QStringLiteral("V_N - скорость фронта волны, м/с:"), QStringLiteral("GN"), true);
    AddInput(QStringLiteral("TEdit"), QStringLiteral("t - время добегания фронта волны, с:"), QStringLiteral("T"), true);
    AddInput(QStringLiteral("QE1Edit"), QStringLiteral("Q - массовая доля перелившейся жидкости, %:"), QStringLiteral("QE1"), true);
    AddInput(QStringLiteral("G11Edit"), QStringLiteral("Площадь зеркала разлития в обваловании, м2:"), QStringLiteral("G1_1"), true);
    AddInput(QStringLiteral("G12Edit"), QStringLiteral("Площадь, занимаемая резервуаром, м2:"), QStringLiteral("G1_2"), true);
    AddInput(QStringLiteral("G21Edit"), QStringLiteral("Площадь обвалования, м2:"), QStringLiteral("G2_1"), true);
    AddInput(QStringLiteral("G22Edit"), QStringLiteral("Толщина слоя разлития в обваловании, м:"), QStringLiteral("G2_2"), true);
    AddInput(QStringLiteral("GMinEdit"), QStringLiteral("Длина окружности обвалования, м:"), QStringLiteral("GMIN"), true);
    AddInput(QStringLiteral("SFEdit"), QStringLiteral("F - площадь пролива, м2:"), QStringLiteral("SF"), true);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* distancePage = new QWidget(PageControl);
    auto* distanceLayout = new QVBoxLayout(distancePage);
    ComboBox = new QComboBox(distancePage);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("Глубина потока"), QStringLiteral("Скорость потока"), QStringLiteral("Время добегания фронта волны")});
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { PrepareCharts(ComboBox->currentIndex()); }));
    distanceLayout->addWidget(ComboBox);
    // CalcActExecute fills these columns by name, and PrepareCharts plots VAR4, VAR5 and VAR10
    // over the distance in VAR1.
    distances_ = std::make_unique<TDetailTable>(
        distancePage, QStringLiteral("HELDRA_ADDONS"), QStringLiteral("VAR1"),
        std::initializer_list<TGridColumnSpec>{{"VAR1", "L, м", "Расстояние от границы резервуара, м", 90},
                                               {"VAR10", "t, с", "Время добегания фронта волны до указанной точки, с", 90},
                                               {"VAR4", "h, м", "Глубина потока, м", 90},
                                               {"VAR5", "u, м/с", "Скорость потока, м/с", 90}});
    distances_->Grid->setObjectName(QStringLiteral("KVGrid"));
    distances_->SetFormat({"VAR1", "VAR10", "VAR4", "VAR5"}, QStringLiteral("#0.000"));
    distances_->Grid->ReadOnly = true;
    distances_->AddChart(distancePage, QStringLiteral("VAR1"), QStringLiteral("Расстояние от границы резервуара, м"));
    distances_->Chart->setObjectName(QStringLiteral("Chart"));
    distances_->Chart->setMinimumHeight(200);
    distanceLayout->addWidget(distances_->Chart, 2);
    distanceLayout->addWidget(distances_->Grid, 1);
    PageControl->addTab(distancePage, QStringLiteral("Расчет"));
    auto* diagrams = new QLabel(QStringLiteral("Схема растекания жидкости"), PageControl);
    diagrams->setObjectName(QStringLiteral("DiagramImage"));
    diagrams->setAlignment(Qt::AlignCenter);
    PageControl->addTab(diagrams, QStringLiteral("Диаграммы"));
    PageControl->addTab(buildOverflowPage(), QStringLiteral("Зависимость коэфф. перелива от высоты обвалования"));
    auto* saveChart = new QPushButton(QStringLiteral("Сохранить диаграмму в файл"), PageControl);
    saveChart->setObjectName(QStringLiteral("SaveChartAct"));
    // In a dialog, Enter in an input field could otherwise press this button.
    saveChart->setAutoDefault(false);
    connect(saveChart, &QPushButton::clicked, this, ShowingErrors(this, [this] { SaveChartActExecute(); }));
    PageControl->setCornerWidget(saveChart);
    SetBody(PageControl);
}

TQIOutflowLiquidsWnd::~TQIOutflowLiquidsWnd() = default;

// Builds the tab of the overflow study: the range of the varied height, the fixed height, and the
// chart with its table. PageControl must exist before the call because it becomes the parent. The
// two captions stay empty until SetModeFor fills them.
QWidget* TQIOutflowLiquidsWnd::buildOverflowPage()
{
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    CountComboBox = new QComboBox(page);
    CountComboBox->setObjectName(QStringLiteral("CountComboBox"));
    CountComboBox->addItems({QStringLiteral("Изменение высоты обвалования a при неизменном уровне ho"),
                             QStringLiteral("Изменение уровня ho при неизменной высоте обвалования")});
    connect(CountComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { CountComboBoxChange(CountComboBox->currentIndex()); }));
    layout->addWidget(CountComboBox);
    auto* range = new QGridLayout;
    // These fields sit in the page's own grid and so are made by hand instead of by AddInput. They
    // are bound to the same method row, which keeps the range from Z1 to Z2 and the step ZM with
    // the other inputs. The event filter lets the window see their events.
    const auto edit = [this, page, range](const char* name, const QString& column, int row, int col) {
        auto* field = new TKVDBEdit(page);
        field->setObjectName(QLatin1String(name));
        field->SetDataField(column);
        field->SetDataSource(RowSource());
        field->installEventFilter(this);
        range->addWidget(field, row, col);
        return field;
    };
    VariedLabel = new QLabel(page);
    range->addWidget(VariedLabel, 0, 0);
    range->addWidget(new QLabel(QStringLiteral("от"), page), 0, 1);
    edit("Z1Edit", QStringLiteral("Z1"), 0, 2);
    range->addWidget(new QLabel(QStringLiteral("до"), page), 0, 3);
    edit("Z2Edit", QStringLiteral("Z2"), 0, 4);
    range->addWidget(new QLabel(QStringLiteral("шаг"), page), 0, 5);
    edit("ZMEdit", QStringLiteral("ZM"), 0, 6);
    FixedLabel = new QLabel(page);
    range->addWidget(FixedLabel, 1, 0, 1, 4);
    // H is only the first binding. SetModeFor moves this field between H and K2 as the choice of
    // the varied height changes.
    FixedEdit = edit("FixedEdit", QStringLiteral("H"), 1, 4);
    auto* calc = new QPushButton(QStringLiteral("Расчет"), page);
    calc->setObjectName(QStringLiteral("LocalCalc02Act"));
    calc->setAutoDefault(false);
    connect(calc, &QPushButton::clicked, this, ShowingErrors(this, [this] { LocalCalc02ActExecute(); }));
    range->addWidget(calc, 1, 6);
    layout->addLayout(range);
    // A table of its own, so that refilling the study leaves the distance rows in HELDRA_ADDONS
    // alone. The chart runs over the ratio in VAL03: a = 2 m and ho = 8 m lie at 0.25.
    overflows_ = std::make_unique<TDetailTable>(page, QStringLiteral("HELDRA_ADDITION"), QStringLiteral("VAL03"),
                                                std::initializer_list<TGridColumnSpec>{
                                                    {"VAL01", "a, м", "Высота обвалования", 80},
                                                    {"VAL02", "ho, м", "Начальная высота столба жидкости в резервуаре", 80},
                                                    {"VAL03", "a/ho", "Отношение a/ho", 80},
                                                    {"VAL04", "Q, %", "Массовая доля переливающейся жидкости", 80}});
    overflows_->Grid->setObjectName(QStringLiteral("OverflowGrid"));
    overflows_->SetFormat({"VAL01", "VAL02", "VAL04"}, QStringLiteral("#0.000"));
    overflows_->Grid->ReadOnly = true;
    overflows_->AddChart(page, QStringLiteral("VAL03"), QStringLiteral("Отношение a/ho"));
    overflows_->Chart->setMinimumHeight(160);
    layout->addWidget(overflows_->Chart, 2);
    layout->addWidget(overflows_->Grid, 1);
    return page;
}

// Both modes start at 1: spreading to a bund, and a varied bund height. The flag tells the next
// ApplyConfiguration that the density has still to be filled in.
void TQIOutflowLiquidsWnd::NewRowDefaults(TDataSet* row)
{
    row->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
    row->FieldByName(QStringLiteral("CL02"))->SetAsFloat(1);
    freshRow_ = true;
}

void TQIOutflowLiquidsWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("M"), QStringLiteral("K1"), QStringLiteral("D"), QStringLiteral("H"), QStringLiteral("N"),
               QStringLiteral("GN"), QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("G2_1"), QStringLiteral("G2_2"),
               QStringLiteral("GMIN")},
              QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("K3"), QStringLiteral("K2"), QStringLiteral("QE1"), QStringLiteral("SF")}, QStringLiteral("#0.00"));
    const QString id = Accident().RowId();
    distances_->Open(id);
    overflows_->Open(id);
    // Takes the density from the reference only for a row just created and only when there is an
    // accident. The flag is cleared in either case, so opening the row again does not replace a
    // density the user has entered.
    if (freshRow_ && !AccidentId.isEmpty())
        FillFromReference(QStringLiteral("K3"), QString(), {{908, 107}});
    freshRow_ = false;
    ModeComboBox->setCurrentIndex(Value(QStringLiteral("CL01")) == 2 ? 1 : 0);
    CountComboBox->setCurrentIndex(Value(QStringLiteral("CL02")) == 2 ? 1 : 0);
    ShowCalcMethod();
    SetModeFor();
    ShowCondition();
    PageControl->setCurrentIndex(0);
    PrepareCharts(0);
    // Plots the overflow rows already stored for this row; nothing is calculated on opening.
    overflows_->ShowChart(QStringLiteral("VAL04"), QStringLiteral("Зависимость Q(%) от соотношения a/ho"), QStringLiteral("Q, %"));
}

// Both %1 marks are replaced by the one argument, so id 12 with code 7 gives "12;7;7". The call to
// arg binds to the literal before the id is added, so a percent sign in the id would be left
// alone.
QString TQIOutflowLiquidsWnd::ResultText() const
{
    return AccidentId + QStringLiteral(";%1;%1").arg(MethodCode);
}

// Covers the main calculation. The overflow study has its own test, CheckLocalParam, in
// LocalCalc02ActExecute.
QStringList TQIOutflowLiquidsWnd::CheckParams()
{
    return TSpreading(MethodRow()).CheckParam();
}

void TQIOutflowLiquidsWnd::ComputeRow(TMethodRow& row)
{
    TSpreading(row).Compute(row);
}

// Runs whichever calculation belongs to the open tab. On the overflow tab it refills that table
// and returns, so the results in the row and the descriptor are not renewed. After a failed check
// it also stops early: the inputs are saved by then, but the results and the distance table remain
// those of the last run.
void TQIOutflowLiquidsWnd::CalcActExecute()
{
    SaveAll();
    if (PageControl->currentIndex() == OverflowPage) {
        LocalCalc02ActExecute();
        return;
    }
    if (const QStringList lines = CheckParams(); !lines.isEmpty()) {
        WarnNotCalculated(lines);
        return;
    }
    Compute();
    PostRow();
    // Made from the row after Compute, so the distance table and the results in the row belong to
    // the same run.
    const TSpreading spreading(MethodRow());
    distances_->Replace([this, &spreading] {
        for (const TSpreadingPoint& point : spreading.DistanceTable())
            distances_->Add({{"VAR1", point.Distance}, {"VAR10", point.Time}, {"VAR4", point.Depth}, {"VAR5", point.Velocity}});
    });
    ShowCondition();
    PrepareCharts(ComboBox->currentIndex());
    AddDescriptor();
}

// Derives the initial level as the volume divided by the tank's cross-section, M / ρ / (πR²). For
// 785398 kg at 1000 kg/m3 and a radius of 5 m that is 785.398 m3 over 78.5398 m2, or 10 m. The
// result overwrites H.
void TQIOutflowLiquidsWnd::LocalCalc01ActExecute()
{
    const double radius = Value(QStringLiteral("N"));
    const double density = Value(QStringLiteral("K3"));
    // Both values are divisors. If one is zero, H keeps what it had.
    if (radius == 0 || density == 0)
        return;
    SetValue(QStringLiteral("H"), Value(QStringLiteral("M")) / density / (radius * std::numbers::pi * radius));
    PostRow();
}

// Fills the overflow table, either from the button on the tab or through CalcActExecute. It works
// from the inputs and writes only to that table, so it needs no earlier main calculation.
void TQIOutflowLiquidsWnd::LocalCalc02ActExecute()
{
    // Needed for the button, which comes here directly and not through CalcActExecute. The object
    // below is made from the row and would miss unsaved edits.
    SaveAll();
    const TSpreading spreading(MethodRow());
    if (const QStringList lines = spreading.CheckLocalParam(); !lines.isEmpty()) {
        WarnNotCalculated(lines);
        return;
    }
    overflows_->Replace([this, &spreading] {
        for (const TOverflowPoint& point : spreading.OverflowTable()) {
            // A point without a ratio is stored with its two heights only. Written as zeros, the
            // ratio and the share would look like a calculated point at a/ho = 0.
            if (point.HasRatio)
                overflows_->Add({{"VAL01", point.BundHeight}, {"VAL02", point.InitialLevel}, {"VAL03", point.Ratio}, {"VAL04", point.Share}});
            else
                overflows_->Add({{"VAL01", point.BundHeight}, {"VAL02", point.InitialLevel}});
        }
    });
    overflows_->ShowChart(QStringLiteral("VAL04"), QStringLiteral("Зависимость Q(%) от соотношения a/ho"), QStringLiteral("Q, %"));
}

void TQIOutflowLiquidsWnd::SaveChartActExecute()
{
    // The button sits in the corner of the tab widget and serves all tabs. The overflow tab saves
    // its own chart, and the calculation and diagram tabs both save the distance chart.
    const TDBChart* chart = PageControl->currentIndex() == OverflowPage ? overflows_->Chart : distances_->Chart;
    SaveChartPicture(this, *chart, chart->Title.value(0) + QStringLiteral(".wmf"));
}

// Stores the mode as index plus one and then refits the lines and the condition, which both depend
// on CL01. It does not call Compute, so results of the previous mode can remain in the row until
// the next calculation.
void TQIOutflowLiquidsWnd::ModeComboBoxChange(int index)
{
    SetValue(QStringLiteral("CL01"), index + 1);
    PostRow();
    ShowCalcMethod();
    ShowCondition();
}

// Changes what the range fields stand for but does not refill the table. Its rows still belong to
// the earlier choice until the study is run again.
void TQIOutflowLiquidsWnd::CountComboBoxChange(int index)
{
    SetValue(QStringLiteral("CL02"), index + 1);
    PostRow();
    SetModeFor();
}

// Judges the overflow condition from the row. Free spreading has no bund, so the text is cleared
// there.
void TQIOutflowLiquidsWnd::ShowCondition()
{
    if (Value(QStringLiteral("CL01")) == 2) {
        ConditionLabel->clear();
        return;
    }
    ConditionLabel->setText(TSpreading::OverflowHolds(MethodRow()) ? QStringLiteral("Условие перелива выполняется")
                                                                   : QStringLiteral("Условие перелива не выполняется"));
}

// Shows the lines of the selected mode. The bund, the level and the areas belong to mode 1; the
// minimum layer thickness and the spill area belong to mode 2.
void TQIOutflowLiquidsWnd::ShowCalcMethod()
{
    const bool free = Value(QStringLiteral("CL01")) == 2;
    for (const char* name : {"HoEdit", "AEdit", "VEdit", "QE1Edit", "G11Edit", "G12Edit", "G21Edit", "G22Edit", "GMinEdit"})
        SetLineShown(findChild<QWidget*>(QLatin1String(name)), !free);
    for (const char* name : {"HMinEdit", "SFEdit"})
        SetLineShown(findChild<QWidget*>(QLatin1String(name)), free);
    // One column, D, serves both modes: it is the entered distance to the bund in mode 1 and the
    // calculated largest radius in mode 2. The field therefore becomes read-only, and its caption
    // changes with the mode.
    auto* distance = findChild<TKVDBEdit*>(QStringLiteral("DEdit"));
    distance->setReadOnly(free);
    if (QLabel* label = CaptionOfLine(distance))
        label->setText(free ? QStringLiteral("L_p - максимальный радиус зеркала разлития, м:")
                            : QStringLiteral("L - расстояние от стенки резервуара до обвалования, м:"));
    // The study compares bund height and level, so its tab is offered only with a bund.
    // CalcActExecute and TemplateName test for this tab before they look at the mode.
    PageControl->setTabVisible(OverflowPage, !free);
}

// Decides which height the range fields vary and which one is fixed. Any CL02 except 2 varies the
// bund height a and holds the level H; 2 varies the level and holds the bund height K2. The fixed
// field edits the same column as the main input line, so there is one value and not a copy.
void TQIOutflowLiquidsWnd::SetModeFor()
{
    const bool bundVaries = Value(QStringLiteral("CL02")) != 2;
    VariedLabel->setText(bundVaries ? QStringLiteral("a") : QStringLiteral("h _o"));
    FixedLabel->setText(bundVaries ? QStringLiteral("- начальная высота столба жидкости  в резервуаре, м:")
                                   : QStringLiteral("- высота обвалования, м:"));
    FixedEdit->SetDataField(bundVaries ? QStringLiteral("H") : QStringLiteral("K2"));
}

// The three arrays run in parallel, and their order must match the items of ComboBox. The index is
// clamped for the lookup, so -1 would plot the depth and 5 the arrival time.
void TQIOutflowLiquidsWnd::PrepareCharts(int index)
{
    ComboBox->setCurrentIndex(index);
    static const char* const columns[] = {"VAR4", "VAR5", "VAR10"};
    static const char* const titles[] = {"Глубина потока", "Скорость потока", "Время добегания фронта волны"};
    static const char* const axes[] = {"h(L), м", "u(L), м/с", "t(l), с"};
    const int item = std::clamp(index, 0, 2);
    // The titles and axis names hold Cyrillic text and need decoding from UTF-8. The column names
    // are plain ASCII, for which Latin-1 is enough.
    distances_->ShowChart(QLatin1String(columns[item]), QString::fromUtf8(titles[item]), QString::fromUtf8(axes[item]));
}

QList<TResultLine> TQIOutflowLiquidsWnd::ResultLines() const
{
    const auto line = [this](int number, const char* name, const char* unit, const char* column) {
        return TResultLine{number, QString::fromUtf8(name), QString::fromUtf8(unit), 255, FixedResultText(Value(QLatin1String(column)))};
    };
    // T and GN appear in both lists with different meanings: here they apply to the largest radius
    // of the spill, and below to the edge of the bund.
    if (Value(QStringLiteral("CL01")) == 2)
        return {line(1, "Максимальный радиус зеркала разлития:", "м", "D"), line(2, "Площадь пролива:", "м2", "SF"),
                line(3, "Время добегания фронта волны до максимального радиуса разлития: ", "с.", "T"),
                line(4, "Скорость фронта потока на максимальном радиусе разлития: ", "м/с", "GN")};
    return {line(1, "Глубина потока на границе обвалования:", "м", "V"),
            line(2, "Время добегания фронта волны до границы обвалования: ", "с.", "T"),
            line(3, "Скорость фронта потока на границе обвалования: ", "м/с", "GN"),
            line(4, "Массовая доля жидкости, перелившейся через обвалование: ", "%", "QE1"),
            line(5, "Площадь зеркала разлития в обваловании: ", "м2", "G1_1"),
            line(6, "Площадь занимаемая резервуаром: ", "м2", "G1_2"),
            line(7, "Площадь обвалования: ", "м2", "G2_1"),
            line(8, "Толщина слоя разлития в обваловании после разрушения резервуара: ", "м", "G2_2")};
}

// Chooses the printed form. The overflow tab comes first, with a form for each varied height, then
// free spreading.
QString TQIOutflowLiquidsWnd::TemplateName() const
{
    if (PageControl->currentIndex() == OverflowPage)
        return Value(QStringLiteral("CL02")) == 2 ? QStringLiteral("heldra_calc40441.jdbr") : QStringLiteral("heldra_calc40440.jdbr");
    if (Value(QStringLiteral("CL01")) == 2)
        return QStringLiteral("heldra_calc40438.jdbr");
    // Compares the bund height with the calculated depth at the bund, so the choice relies on V
    // from the last calculation. A bund of 1.5 m against a depth of 1.2 m takes the first form,
    // and so do equal values.
    return Value(QStringLiteral("K2")) >= Value(QStringLiteral("V")) ? QStringLiteral("heldra_calc40437.jdbr")
                                                                     : QStringLiteral("heldra_calc40439.jdbr");
}

QStringList TQIOutflowLiquidsWnd::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId, QStringLiteral("IDR=") + Accident().RowId()};
}

// Method code 226 has one page for every tag. Otherwise tags below 10 share a general page, and
// the formula buttons are told apart after 10 is subtracted: 14 becomes 4, the depth and speed of
// the flow, and 13 becomes 3, which has no case and takes the default.
QString TQIOutflowLiquidsWnd::Topic(int tag) const
{
    if (PlainCode() == 226)
        return QStringLiteral("p533.htm#p0001");
    if (tag < FormulaTopics)
        return QStringLiteral("404_649.htm#sub_13104");
    switch (tag - FormulaTopics) {
    case 4:
        return QStringLiteral("404_649.htm#sub_505");
    case 5:
        return QStringLiteral("404_649.htm#sub_506");
    case 2:
        return QStringLiteral("Cogeneration_plant1.htm#p001");
    default:
        return QStringLiteral("244-246.htm#p001");
    }
}

}   // namespace heldra
