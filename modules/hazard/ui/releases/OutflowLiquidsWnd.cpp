/*
 * Drives the window for a liquid running out of a vertical tank through a hole. The constructor
 * ties each input line to a column of the method row and builds a body of chart and table, and
 * ApplyConfiguration later fits them to the current row. A calculation saves the row, checks it,
 * computes results into it and then rewrites the time table from the same row. That row is the
 * shared state: CL01 keeps the pressure mode, CL02 tells after a calculation whether the overflow
 * condition held, and K6 and K7 feed the result lines. The table rows lie in HELDRA_ADDONS under
 * the row's id.
 */
#include "modules/hazard/ui/releases/OutflowLiquidsWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/releases/LiquidOutflowFormulas.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/releases/DetailTable.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/MessageBoxes.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace heldra {

namespace {

// A table of more rows was left by a step far too small for the times asked.
constexpr int MaxTableRows = 10000;

}   // namespace

TOutflowLiquidsWnd::TOutflowLiquidsWnd() : TReleaseWnd(QStringLiteral("OutflowLiquidsWnd"), QStringLiteral("Истечение жидкости"))
{
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("в резервуаре атмосферное давление"), QStringLiteral("в резервуаре повышенное давление")});
    // QComboBox::activated fires on the user's choice but not on setCurrentIndex, so SetCLCMode
    // and PrepareCharts can set the combo boxes from code without running the change handler
    // again.
    connect(ComboBox1, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(1); }));
    FormulaPanel()->addWidget(ComboBox1);
    FloodLabel = new QLabel(QStringLiteral("Условие перелива не выполняется!"), this);
    FloodLabel->setObjectName(QStringLiteral("FloodLabel"));
    FloodLabel->setStyleSheet(QStringLiteral("color: red"));
    FormulaPanel()->addWidget(FloodLabel);
    AddHelpButtons({{QStringLiteral("Массовый расход в начальный момент времени"), 2},
                    {QStringLiteral("Перелив через обвалование"), 3}});

    AddInput(QStringLiteral("MuEdit"), QStringLiteral("μ - коэффициент истечения:"), QStringLiteral("K1"));
    TKVDBEdit* density = AddInput(QStringLiteral("RhoEdit"), QStringLiteral("ρ - плотность жидкости, кг/м3:"), QStringLiteral("D"));
    AddMenuButton(density, QStringLiteral("SpeedButton4"),
                  {{QStringLiteral("Информация о веществе"), 0}, {QStringLiteral("Заполнить параметры из справочника"), 1},
                   {QStringLiteral("Нормативная документация"), 2}},
                  [this](int tag) {
                      // The tags are those given to the menu entries above. Tag 1 writes to the
                      // density column D alone, and the other inputs stay as entered.
                      if (tag == 0)
                          ShowBlastMatActExecute();
                      else if (tag == 1)
                          FillFromReference(QStringLiteral("D"), ReferenceConditionsCold, {{908, 107}});
                      else
                          HelpActExecute(4);
                  });
    AddInput(QStringLiteral("HoleEdit"), QStringLiteral("A_hol - площадь отверстия, м2:"), QStringLiteral("K3"));
    AddInput(QStringLiteral("HoleHeightEdit"), QStringLiteral("h_hol - высота отверстия над дном резервуара, м:"), QStringLiteral("TG"));
    AddInput(QStringLiteral("LevelEdit"), QStringLiteral("h_o - начальная высота столба жидкости, м:"), QStringLiteral("N"));
    AddInput(QStringLiteral("PressureEdit"), QStringLiteral("ΔP - избыточное давление в резервуаре, Па:"), QStringLiteral("X"));
    AddInput(QStringLiteral("DistanceEdit"), QStringLiteral("L - расстояние от стенки резервуара до обвалования, м:"), QStringLiteral("K4"));
    AddInput(QStringLiteral("BundEdit"), QStringLiteral("H - высота обвалования, м:"), QStringLiteral("K5"));
    AddInput(QStringLiteral("SectionEdit"), QStringLiteral("A_R - площадь сечения резервуара, м2:"), QStringLiteral("S2"));
    AddConstant(QStringLiteral("g - ускорение свободного падения, м/с2:"), QStringLiteral("9.81"));
    AddInput(QStringLiteral("StartEdit"), QStringLiteral("Начальное время расчета, с:"), QStringLiteral("WIND_TEMP"));
    AddInput(QStringLiteral("EndEdit"), QStringLiteral("Время расчета, с:"), QStringLiteral("T"));
    AddInput(QStringLiteral("StepEdit"), QStringLiteral("Шаг расчета, с:"), QStringLiteral("METEO_PPA"));
    AddInput(QStringLiteral("G0Edit"), QStringLiteral("G_o - массовый расход в начальный момент времени, кг/с:"), QStringLiteral("QE1"), true);
    // With G_o in kg/s, the areas in m2, g in m/s2 and ρ in kg/m3, the units of this expression
    // cancel to seconds, so it is a time like the neighbouring results.
    AddInput(QStringLiteral("K2Edit"), QStringLiteral("2G_oA_R/(gρμ²A_hol²), с:"), QStringLiteral("K2"), true);
    AddInput(QStringLiteral("PourEdit"), QStringLiteral("t_пер - время перелива через обвалование, с:"), QStringLiteral("K6"), true);
    AddInput(QStringLiteral("PouredEdit"), QStringLiteral("m - масса жидкости, перелившейся через обвалование, кг:"), QStringLiteral("K7"),
             true);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    ComboBox = new QComboBox(body);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("Массовый расход жидкости через отверстие"), QStringLiteral("Высота столба жидкости в резервуаре")});
    connect(ComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { ComboBoxChange(0); }));
    layout->addWidget(ComboBox);
    // CalcActExecute fills VAR1, VAR4 and VAR5 by these names with the time, flow and level of
    // each point, and PrepareCharts plots the last two. A renamed column has to change in all
    // three places.
    table_ = std::make_unique<TDetailTable>(
        body, QStringLiteral("HELDRA_ADDONS"), QStringLiteral("VAR1"),
        std::initializer_list<TGridColumnSpec>{
            {"VAR1", "t, c", "Расчетное время, с", 100},
            {"VAR4", "G(t)", "Массовый расход жидкости, кг/с", 200},
            {"VAR5", "h(t)", "Зависимость высоты столба жидкости в резервуаре h (м) от времени ", 200}});
    table_->Grid->setObjectName(QStringLiteral("KVGrid"));
    table_->SetFormat({"VAR4", "VAR5"}, QStringLiteral("#0.000"));
    // The rows come from the calculation and are replaced by the next one, so the user may not
    // edit them.
    table_->Grid->ReadOnly = true;
    table_->AddChart(body, QStringLiteral("VAR1"), QStringLiteral("Время, с"));
    table_->Chart->setObjectName(QStringLiteral("Chart"));
    table_->Chart->setMinimumHeight(200);
    // The stretch factors 2 and 1 give the chart twice the grid's share of the height.
    layout->addWidget(table_->Chart, 2);
    layout->addWidget(table_->Grid, 1);
    SetBody(body);
}

// Defined here and not in the header, because the header only forward-declares TDetailTable and
// unique_ptr needs the complete type to delete it.
TOutflowLiquidsWnd::~TOutflowLiquidsWnd() = default;

// A new row starts with mode 1, atmospheric pressure. The mode is the index of ComboBox1 plus one.
void TOutflowLiquidsWnd::NewRowDefaults(TDataSet* row)
{
    row->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
}

void TOutflowLiquidsWnd::ApplyConfiguration()
{
    // A row stored without a mode gets 1 written and posted, so that the data agrees with the
    // screen, where SetCLCMode shows every value except 2 as atmospheric.
    if (RowData()->FieldByName(QStringLiteral("CL01"))->IsNull()) {
        SetValue(QStringLiteral("CL01"), 1);
        PostRow();
    }
    SetFormat({QStringLiteral("WIND_TEMP"), QStringLiteral("T")}, QStringLiteral("#0"));
    SetFormat({QStringLiteral("K1"), QStringLiteral("K4"), QStringLiteral("K5"), QStringLiteral("K6")}, QStringLiteral("#0.00"));
    SetFormat({QStringLiteral("K2")}, QStringLiteral("#0.0"));
    SetFormat({QStringLiteral("K7")}, QStringLiteral("#0.000"));
    const QString id = Accident().RowId();
    // The count runs before Open, so an oversized table is dropped without being loaded into the
    // grid. At one row per step, 3600 s with a step of 0.1 s makes about 36000 rows and is
    // deleted, while exactly 10000 rows are kept. The inputs lie in the method row, so a new
    // calculation can fill the table again.
    if (DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {id}).toInt() > MaxTableRows)
        DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {id});
    table_->Open(id);
    SetCLCMode();
    FloodLabel->setVisible(!GetFloodCondition());
    PrepareCharts(0);
}

// Judges the current inputs without storing a result, which lets the label be set as soon as a row
// is opened. Without a row it answers true, so no warning stands over an empty window.
bool TOutflowLiquidsWnd::GetFloodCondition()
{
    return RowData()->IsEmpty() || TLiquidOutflow(MethodRow()).GetFloodCondition();
}

// Brings the combo box and the pressure line in step with CL01, and has to run after each change
// of that column. Only the visibility of the line changes; nothing here touches its column X.
void TOutflowLiquidsWnd::SetCLCMode()
{
    const bool pressure = Value(QStringLiteral("CL01")) == 2;
    ComboBox1->setCurrentIndex(pressure ? 1 : 0);
    if (auto* edit = findChild<QWidget*>(QStringLiteral("PressureEdit")))
        SetLineShown(edit, pressure);
}

// Serves both combo boxes, and the tag tells them apart: 0 is the chart choice, which stores
// nothing, and 1 the pressure choice, which is written to the row. Index 1 is stored as CL01 = 2.
// The pressure branch does not call Compute, so the results shown are still those of the last
// calculation.
void TOutflowLiquidsWnd::ComboBoxChange(int tag)
{
    if (tag == 0) {
        PrepareCharts(ComboBox->currentIndex());
        return;
    }
    SetValue(QStringLiteral("CL01"), ComboBox1->currentIndex() + 1);
    PostRow();
    SetCLCMode();
}

// Sets the combo box as well, so a caller passing a fixed index, as ApplyConfiguration does with
// 0, leaves the choice and the chart in agreement. Every index except 0 shows the level.
void TOutflowLiquidsWnd::PrepareCharts(int index)
{
    ComboBox->setCurrentIndex(index);
    if (index == 0)
        table_->ShowChart(QStringLiteral("VAR4"), QStringLiteral("Массовый расход жидкости"), QStringLiteral("G(t), кг/с"));
    else
        table_->ShowChart(QStringLiteral("VAR5"), QStringLiteral("Зависимость высоты столба жидкости в резервуаре h (м) от времени"),
                          QStringLiteral("h(t), м"));
}

// A failed check still keeps the inputs and refreshes the chart and the result lines.
void TOutflowLiquidsWnd::CalcActExecute()
{
    // Comes first because CheckParams and Compute work from the method row, not from the edit
    // fields.
    SaveAll();
    if (const QStringList lines = CheckParams(); !lines.isEmpty()) {
        WarnNotCalculated(lines);
    } else {
        FloodLabel->hide();
        Compute();
        PostRow();
        // CL02 is 1 when the overflow condition holds, so the warning appears for any other value.
        FloodLabel->setVisible(Value(QStringLiteral("CL02")) != 1);
        // Built after Compute, so the time table starts from the row that already holds the new
        // results.
        const TLiquidOutflow outflow(MethodRow());
        table_->Replace([this, &outflow] {
            for (const TOutflowPoint& point : outflow.TimeTable())
                table_->Add({{"VAR1", point.Time}, {"VAR4", point.Flow}, {"VAR5", point.Level}});
        });
    }
    PostRow();
    PrepareCharts(ComboBox->currentIndex());
    AddDescriptor();
}

QStringList TOutflowLiquidsWnd::CheckParams()
{
    return TLiquidOutflow(MethodRow()).CheckParams();
}

// The row is source and target at once: the outflow object is made from its inputs, and Compute
// writes the results back into it.
void TOutflowLiquidsWnd::ComputeRow(TMethodRow& row)
{
    TLiquidOutflow(row).Compute(row);
}

QList<TResultLine> TOutflowLiquidsWnd::ResultLines() const
{
    return {{1, QStringLiteral("Время, в течение которого жидкость переливается через обвалование:"), QStringLiteral("с"), 255,
             FixedResultText(Value(QStringLiteral("K6")))},
            {2, QStringLiteral("Количество жидкости, перелившейся через обвалование за полное время истечения: "), QStringLiteral("кг."),
             255, FixedResultText(Value(QStringLiteral("K7")))}};
}

// The chart goes with the result lines, under the first line of its title.
void TOutflowLiquidsWnd::AddDescriptor()
{
    // The inherited part runs first, and the chart's title and picture are added to what it
    // leaves.
    TAccidentWnd::AddDescriptor();
    if (RowData()->IsEmpty())
        return;
    // Title.value(0) gives an empty string for a chart without a title, where indexing would run
    // out of range.
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME) values (1000, ?, ?)"),
                {AccidentId, table_->Chart->Title.value(0)});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // expandedTo takes the larger value in each dimension, so the picture is at least 400 by 300:
    // a chart of 350 by 500 is drawn as 400 by 500. It is stored only if the BMP could be written
    // to the buffer.
    if (table_->Chart->ToImage(table_->Chart->size().expandedTo(QSize(400, 300))).save(&buffer, "BMP"))
        StoreDescriptorPicture(AccidentId, bytes);
}

QStringList TOutflowLiquidsWnd::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId, QStringLiteral("IDR=") + Accident().RowId()};
}

// Tag 0 has no topic. Method code 223 sends all other tags to one page. For the other codes tags 1
// and 3 have their own anchors, and tags 2 and 4 from the constructor end in the default.
QString TOutflowLiquidsWnd::Topic(int tag) const
{
    if (tag == 0)
        return QString();
    if (PlainCode() == 223)
        return QStringLiteral("p533.htm#Par830");
    switch (tag) {
    case 1:
        return QStringLiteral("GOST047_12.htm#p35");
    case 3:
        return QStringLiteral("GOST047_12.htm#p36");
    default:
        return QStringLiteral("GOST047_12.htm#sub_310");
    }
}

}   // namespace heldra
