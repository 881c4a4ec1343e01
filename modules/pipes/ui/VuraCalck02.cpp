/*
 * Tabulates how the radius of an oil slick on calm water grows with time, and shows the table as a
 * grid and a curve. The points are rows of HELDRA_ADDONS tied to the parameter row by its ID, and
 * grid and chart read them through one dataset. A calculation replaces these rows, commits,
 * reopens the dataset and redraws the chart; then it adds the result line and stores a picture of
 * the chart. That order matters, as the picture is taken from the chart as last drawn.
 */
#include "modules/pipes/ui/VuraCalck02.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PrintTextParts.h"
#include "modules/pipes/core/SpillResponse.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace pipes {

namespace {

// Serves as the chart's title, as the name of the result line and, through the title, as the name
// stored with the picture.
const QString ChartTitle = QStringLiteral("Радиус растекания во времени Rt");

}   // namespace

TVuraCalck02Wnd::TVuraCalck02Wnd(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent)
    : TSpillResponseWnd(QStringLiteral("VuraCalck02Wnd"),
                        QStringLiteral("Расчет скорости растекания нефти по поверхности воды в условиях штиля "), methodCode,
                        recordId, paramRowId, QStringLiteral("Нормативная документация"), parent)
{
    // The dataset and its source must exist before buildBody, which binds the grid and the chart
    // series to them.
    HELDRA_ADDONS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    HELDRA_ADDONS->SetTablename(QStringLiteral("HELDRA_ADDONS"));
    DataSourceAddons = std::make_unique<TDataSource>(HELDRA_ADDONS.get());
    buildBody();
}

// Qt deletes the child widgets in the QWidget destructor, after the members that own the dataset
// and its source are gone. Grid and chart are therefore detached here, while both still exist.
TVuraCalck02Wnd::~TVuraCalck02Wnd()
{
    Grid->SetDataSource(nullptr);
    DBChart1->RemoveAllSeries();
}

void TVuraCalck02Wnd::buildBody()
{
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    auto* left = new QVBoxLayout;
    left->addWidget(Formula(body, QStringLiteral("R _t  =  К _з \\cdot ( 1.76 \\cdot (g \\cdot (1 - p _н / p _в ) ) ^1/4  ")));
    left->addWidget(Formula(body, QStringLiteral("\\cdot Q ^1/2  \\cdot  \\gamma ^1/8  \\cdot  t ^3/8 ) ")));
    for (const QString& line :
         {QStringLiteral("Кз - степень (коэффициент) зарастания водного объекта водной и прибрежно-водной растительностью, снижающий "
                         "скорость растекания продукта по водной поверхности"),
          QStringLiteral("рн - плотность нефти, т/м3"), QStringLiteral("рв - плотность воды, т/м3"),
          QStringLiteral("Q – объем разлившихся продуктов, м3"), QStringLiteral("γ - кинематический коэффициент вязкости воды, м2/сек"),
          QStringLiteral("t - время, сек"), QStringLiteral("g – ускорение свободного падения, 9.81 м/с2")})
        AddText(left, body, line);
    auto* inputs = new QGridLayout;
    auto* holder = new QWidget(body);
    holder->setLayout(inputs);
    // The column names do not tell what is stored: N holds the overgrowth coefficient, WIND_DEGREE
    // the oil density, WIND_SPEED the water density and P the viscosity. CalckActExecute and
    // PrintLines read the same columns, so a change has to be made in all three places.
    AddParamLine(inputs, QStringLiteral("Кз:"), QStringLiteral("N"), false);
    AddParamLine(inputs, QStringLiteral("рн, т/м3:"), QStringLiteral("WIND_DEGREE"), false);
    AddParamLine(inputs, QStringLiteral("рв, т/м3:"), QStringLiteral("WIND_SPEED"), false);
    AddParamLine(inputs, QStringLiteral("Q, м3:"), QStringLiteral("Q0"), false);
    AddParamLine(inputs, QStringLiteral("γ, м2/сек:"), QStringLiteral("P"), false);
    left->addWidget(holder);
    auto* span = new QHBoxLayout;
    span->addWidget(new QLabel(QStringLiteral("Выполнить расчет для "), body));
    // TR_TOP is the time span to compute and TR_LEFT the step between points, both in seconds.
    span->addWidget(DataEdit(body, DataSourceTI.get(), QStringLiteral("TR_TOP"), false));
    span->addWidget(new QLabel(QStringLiteral("с, с шагом:"), body));
    span->addWidget(DataEdit(body, DataSourceTI.get(), QStringLiteral("TR_LEFT"), false));
    left->addLayout(span);
    Grid = new TKVGrid(body);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The rows are computed, and the next calculation deletes them, so edits made here would be
    // lost.
    Grid->ReadOnly = true;
    Grid->SetDataSource(DataSourceAddons.get());
    // The order counts: ResizeColumns stretches the column with index 1, the radius.
    SetGridColumns(Grid, {{"VAR2", "Время t, с", "Время, прошедшее с начала разлива, с", 70},
                          {"VAR8", "Радиус Rt, м", "Радиус растекания во времени Rt", 150}});
    left->addWidget(Grid, 1);
    row->addLayout(left, 2);

    DBChart1 = new TDBChart(body);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->Legend.Visible = false;
    auto* series = DBChart1->AddSeries<TLineSeries>();
    series->SeriesColor = Qt::red;
    series->PointerVisible = false;
    // The series reads the grid's own dataset, so curve and table show the same points.
    series->DataSource = HELDRA_ADDONS.get();
    series->XValuesSource = QStringLiteral("VAR2");
    series->YValuesSource = QStringLiteral("VAR8");
    DBChart1->setMinimumSize(360, 280);
    row->addWidget(DBChart1, 3);
    SetBody(body);
}

// The rows have to be open before the chart is refreshed, since the series takes its points from
// them.
void TVuraCalck02Wnd::OpenDetails()
{
    openResults();
    ChangeChart();
}

// Loads the points of the current parameter row. Sorting by VAR2, the time, lets the line run from
// left to right. It is called again after each recalculation, because the open dataset holds the
// rows as they were selected.
void TVuraCalck02Wnd::openResults()
{
    HELDRA_ADDONS->CloseAndClearSql();
    HELDRA_ADDONS->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where IDM=:ID order by VAR2"));
    HELDRA_ADDONS->Params().ParamByName(QStringLiteral("ID")).SetAsString(FieldText(HELDRA_INFO, QStringLiteral("ID")));
    HELDRA_ADDONS->Open();
}

void TVuraCalck02Wnd::ChangeChart()
{
    DBChart1->Title = QStringList{ChartTitle};
    DBChart1->LeftAxis.Title = QStringLiteral("Радиус растекания во времени Rt, м");
    DBChart1->BottomAxis.Title = QStringLiteral("Время, с");
    // Rereads the points from the dataset; without it the chart would go on showing the previous
    // curve.
    DBChart1->RefreshData();
}

void TVuraCalck02Wnd::ResizeColumns()
{
    // the radius takes what the time column leaves
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// The stretch mode is set again after the base class has handled the new size.
void TVuraCalck02Wnd::resizeEvent(QResizeEvent* event)
{
    TSpillResponseWnd::resizeEvent(event);
    ResizeColumns();
}

// Replaces the stored table with a new one. The inputs are checked before anything is deleted, so
// a rejected input leaves the previous table and chart in place.
void TVuraCalck02Wnd::CalckActExecute()
{
    SaveAll();
    TSpreadingInputs in;
    in.Overgrowth = Param(QStringLiteral("N"));
    in.OilDensity = Param(QStringLiteral("WIND_DEGREE"));
    in.WaterDensity = Param(QStringLiteral("WIND_SPEED"));
    in.Q = Param(QStringLiteral("Q0"));
    in.Viscosity = Param(QStringLiteral("P"));
    // Span and step are whole seconds; a fraction is cut off, so 60.9 becomes 60.
    in.Interval = static_cast<int>(Param(QStringLiteral("TR_TOP")));
    in.Step = static_cast<int>(Param(QStringLiteral("TR_LEFT")));
    if (const QString error = SpreadingInputError(in); !error.isEmpty()) {
        Warn(error);
        return;
    }
    const QString rowId = FieldText(HELDRA_INFO, QStringLiteral("ID"));
    // The old points go first, otherwise those of an earlier span or step would mix with the new
    // ones in the grid and the curve.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {rowId});
    for (const auto& [seconds, radius] : SpreadingTable(in))
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR2, VAR8) values (?, ?, ?, ?)"),
                    {DM->NewId(), rowId, seconds, radius});
    // Commits the deletion and the new points together, so a half-written table is not what gets
    // saved; the transaction's context is kept for the queries that follow.
    DM->MainTR.CommitRetaining();
    openResults();
    ResizeColumns();
    ChangeChart();
    AddDescriptor();
    // Comes after ChangeChart, so that the picture shows the new curve.
    addChartDescriptor();
}

QList<TResultLine> TVuraCalck02Wnd::DescriptorLines() const
{
    // The result is a curve and not one number, so the value is a dash and the picture from
    // addChartDescriptor carries the content.
    return {{1, ChartTitle, QStringLiteral("м"), 255, QStringLiteral("-")}};
}

QByteArray TVuraCalck02Wnd::ChartPicture() const
{
    // A chart 100 pixels wide or less would give a useless picture, so 600 by 400 is drawn
    // instead: a width of 90 takes the fallback, 640 by 480 is kept.
    const QSize size = DBChart1->size().width() > 100 ? DBChart1->size() : QSize(600, 400);
    return DBChart1->ToPng(size);
}

// Stores the picture under the record that owns the parameter row, its IDM and not its ID; without
// an owner nothing is written. It commits for itself, because the calculation's own commit has
// already been made by then.
void TVuraCalck02Wnd::addChartDescriptor()
{
    const QString owner = FieldText(HELDRA_INFO, QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, COLOR, IMG) values (1000, ?, ?, 255, ?)"),
                {owner, DBChart1->Title.value(0), ChartPicture()});
    DM->MainTR.CommitRetaining();
}

// The formula and the viscosity lines go through Html for their tags and entities. The latter is
// indented with nbsp because HTML collapses leading spaces, which the plain lines can use as they
// are.
QStringList TVuraCalck02Wnd::PrintLines() const
{
    return {Html(QStringLiteral("R<small><sub>t</sub></small>  =  К<small><sub>з</sub></small> * (1.76 * (g * (1 - p<small><sub>н</sub></small>"
                                "/p<small><sub>в</sub></small>))<small><sup>1/4</sup><small> * Q<small><sup>1/2</sup></small> * "
                                "&#947;<small><sup>1/8</sup></small> * t<small><sup>3/8</sup></small>)")),
            QStringLiteral("где: Кз - степень (коэффициент) зарастания водного объекта водной и прибрежно-водной растительностью, снижающий "
                           "скорость растекания продукта по водной поверхности"),
            QStringLiteral("     рн - плотность нефти, т/м3"),
            QStringLiteral("     рв - плотность воды, т/м3"),
            QStringLiteral("     Q – объем разлившихся продуктов, м3"),
            Html(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&#947; - кинематический коэффициент вязкости воды, м2/сек")),
            QStringLiteral("     t - время, сек"),
            QStringLiteral("     g – ускорение свободного падения, 9.81 м/с2"),
            QString(),
            QStringLiteral("Кз=") + Text(QStringLiteral("N")),
            QStringLiteral("рн=") + Text(QStringLiteral("WIND_DEGREE")) + QStringLiteral(" т/м3"),
            QStringLiteral("рв=") + Text(QStringLiteral("WIND_SPEED")) + QStringLiteral(" т/м3"),
            QStringLiteral("Q=") + Text(QStringLiteral("Q0")) + QStringLiteral(" м3"),
            Html(QStringLiteral("&#947; = ") + Text(QStringLiteral("P")) + QStringLiteral(" м2/сек")),
            QStringLiteral("t=") + Text(QStringLiteral("CL01")) + QStringLiteral(" сек"),
            QString(),
            Html(QStringLiteral("<b>Rt=") + Text(QStringLiteral("QE2")) + QStringLiteral(" м</b>"))};
}

void RegisterVuraCalck02Entry()
{
    RegisterPipeCalcEntry<TVuraCalck02Wnd>(QStringLiteral("ShowVuraCalck02Wnd"));
}

}   // namespace pipes
