// The map side of the pool-fire window: the three layer pages under the map (heat-flux zones,
// probability circles, level rings), the grid over the distance table or the reference levels with
// its painted cells, and the charts with and without wind.
#include "modules/hazard/ui/fire/HeatRadiationWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/PoolFireMethod.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/fire/FireBallMapWnd.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

QLabel* ColourPanel(QWidget* parent, const QString& name, const QString& text, const QColor& colour)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(34);
    panel->setStyleSheet(QStringLiteral("background: %1; color: %2")
                             .arg(colour.name(), colour.lightness() < 100 ? QStringLiteral("white") : QStringLiteral("black")));
    return panel;
}

}   // namespace

void THeatRadiationWnd::buildLayers()
{
    auto* charts = new QWidget(PageControl);
    charts->setObjectName(QStringLiteral("TabSheet2"));
    auto* chartLayout = new QVBoxLayout(charts);
    chartLayout->addWidget(ChartComboBox);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(300);
    Chart->Series(0)->SeriesColor = Qt::red;
    Chart->Series(1)->SeriesColor = Qt::blue;
    ChartLegend = new QWidget(charts);
    ChartLegend->setObjectName(QStringLiteral("ChartLegend"));
    auto* legendRow = new QHBoxLayout(ChartLegend);
    legendRow->addWidget(new QLabel(QStringLiteral("Легенда: "), ChartLegend));
    legendRow->addWidget(ColourPanel(ChartLegend, QStringLiteral("WindShape"), QString(), Qt::red));
    legendRow->addWidget(new QLabel(QStringLiteral("с учетом воздействия ветра"), ChartLegend));
    legendRow->addWidget(ColourPanel(ChartLegend, QStringLiteral("StillShape"), QString(), Qt::blue));
    legendRow->addWidget(new QLabel(QStringLiteral("без учета воздействия ветра"), ChartLegend));
    legendRow->addStretch(1);
    chartLayout->addWidget(ChartLegend);
    PageControl->addTab(charts, QStringLiteral("Диаграммы"));
    connect(ChartComboBox, &QComboBox::activated, this, [this] { PreparePoolCharts(); });

    PageControl1 = AddLayerTabs();

    auto* dangerZones = new QWidget(PageControl1);
    auto* dangerLayout = new QHBoxLayout(dangerZones);
    dangerLayout->setContentsMargins(2, 2, 2, 2);
    dangerLayout->addWidget(new QLabel(QStringLiteral("Не более:"), dangerZones));
    const TPoolLegendColours legend;
    for (int percent = 0; percent <= 100; percent += 10)
        dangerLayout->addWidget(ColourPanel(dangerZones, QStringLiteral("DP%1").arg(percent), QStringLiteral("%1%").arg(percent),
                                            ColourOfLabel(legend.DP[size_t(percent / 10)])));
    PageControl1->addTab(dangerZones, QStringLiteral("Условная вероятность поражения"));

    DegreePage = new QWidget(PageControl1);
    auto* degreeLayout = new QHBoxLayout(DegreePage);
    degreeLayout->addWidget(new QLabel(QStringLiteral("Степень поражения тепловым излучением при пожаре пролива"), DegreePage));
    PageControl1->addTab(DegreePage, QStringLiteral("Степень поражения"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageControl1Change(index); });

    ComboBox3 = new QComboBox(LegendPanel);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("Условная вероятность поражения человека"),
                         QStringLiteral("Условная вероятность поражения оборудования")});
    connect(ComboBox3, &QComboBox::activated, this, [this] { DrowDangers(true); });

    QWidget* range = AddRangeRow(LegendPanel, QStringLiteral("Произвести расчет q для расстояний r, м:"), "WIND_TEMP", "Z2", "WIND_DEGREE");
    auto* legendLayout = static_cast<QVBoxLayout*>(LegendPanel->layout());
    auto* layers = new QHBoxLayout;
    layers->addWidget(PageControl1, 1);
    layers->addWidget(ComboBox3);
    legendLayout->addLayout(layers);
    legendLayout->addWidget(range);
    LegendPanel->setFixedHeight(120);
    KVGrid->setParent(MapPage);
    static_cast<QVBoxLayout*>(MapPage->layout())->addWidget(KVGrid);
    KVGrid->setMinimumHeight(140);
    KVGrid->show();
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int column, TColumn*, TGridDrawState) {
        paintCell(painter, rect, column);
    };
    PrepareKVGrid(0);
}

void THeatRadiationWnd::paintCell(QPainter& painter, const QRect& rect, int column)
{
    const int page = PageControl1->currentIndex();
    if (page == 0 && column == 0 && HELDRA_ADDONS->Active() && !HELDRA_ADDONS->IsEmpty())
        painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(HELDRA_ADDONS->FieldByName(QStringLiteral("VAR2"))->AsInteger()));
    else if (page == 2 && column == 4 && HELDRA_ANIMATION->Active() && !HELDRA_ANIMATION->IsEmpty())
        painter.fillRect(rect.adjusted(1, 1, -1, -1),
                         ColourOfLabel(PoolLevelRingColour(HELDRA_ANIMATION->FieldByName(QStringLiteral("G"))->AsFloat(), MethodCode)
                                           .value_or(0)));
}

void THeatRadiationWnd::PrepareKVGrid(int mode)
{
    GridMode = mode;
    KVGrid->SetDataSource(nullptr);
    if (mode == 0)
        SetGridColumns(KVGrid, {{"", "", "", 20},
                                {"VAR1", "r, м", "Расстояние от геометрического центра пролива до облучаемого объекта, м", 60},
                                {"VAR4", "Коэфф. пропускания атм.", "Коэффициент пропускания атмосферы", 140},
                                {"VAR5", "q, кВт/м2, с ветром",
                                 "Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ, с учетом влияния ветра", 80},
                                {"VAR8", "Pr, с ветром", "Величина пробит-функции, с учетом влияния ветра", 80},
                                {"VAR3", "Qd с ветром, %", "Условная вероятность поражения человека с учетом влияния ветра, %", 80},
                                {"VAR10", "q, кВт/м2", "Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ", 80},
                                {"VAR9", "Pr", "Величина пробит-функции", 80},
                                {"VAR12", "Qd, % ", "Условная вероятность поражения человека, %", 90},
                                {"VAR13", "Pro", "Величина пробит-функции, поражения оборудования", 70},
                                {"VAR14", "Qdo, % ", "Условная вероятность поражения оборудования, %", 70}});
    else
        SetGridColumns(KVGrid, {{"", "", "", 20},
                                {"SF", "r, м", "Расстояние от геометрического центра пролива до облучаемого объекта, м", 60},
                                {"NAME", "Степень поражения", "Степень поражения", 400},
                                {"G", "q, кВт/м2", "Интенсивность теплового излучения", 80},
                                {"", "Легенда", "Легенда", 80}});
    KVGrid->SetDataSource(mode == 0 ? DataSourceAdd.get() : DataSourceAnim.get());
    ResizeColumns();
}

void THeatRadiationWnd::ResizeColumns()
{
    if (GridMode != 0)
        return;
    StretchGridColumn(2, 60, 28);
}

TMapCalcWnd::TChartItem THeatRadiationWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре пролива горючей жидкости, "
                               "пожаре твердого материала"),
                QStringLiteral("Qd, %"), QStringLiteral("VAR3"), QStringLiteral("VAR12")};
    if (item == 2)
        return {QStringLiteral("Условная вероятность поражения оборудования тепловым излучением при пожаре пролива горючей "
                               "жидкости, пожаре твердого материала"),
                QStringLiteral("Qdo, %"), QStringLiteral("VAR3"), QStringLiteral("VAR14")};
    return {IsPoolWindCode(MethodCode) ? QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ, СПГ или СУГ")
                                       : QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ"),
            QStringLiteral("q, кВт/м2"), QStringLiteral("VAR5"), QStringLiteral("VAR10")};
}

void THeatRadiationWnd::PreparePoolCharts()
{
    const int item = std::max(ChartComboBox->currentIndex(), 0);
    ChartLegend->setVisible(item != 2);
    ShowChart(ChartItem(item));
}

bool THeatRadiationWnd::prepareLayer(const TDataSet& source, bool reload)
{
    const int perCm = PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX());
    if (!source.Active() || source.IsEmpty() || Value(QStringLiteral("MAP_STEP")) == 0 || perCm == 0)
        return false;
    if (reload)
        LoadImage();
    return true;
}

QList<TMapZone> THeatRadiationWnd::Zones(int item) const
{
    return TableCircles(item == 0);
}

void THeatRadiationWnd::DrowZones(bool redraw)
{
    if (GridMode != 0)
        PrepareKVGrid(0);
    if (!prepareLayer(*HELDRA_ADDONS, redraw))
        return;
    AndCircles(Zones(ZoneComboBox->currentIndex()));
    SetMarks();
}

void THeatRadiationWnd::DrowDangers(bool reload)
{
    if (GridMode != 0)
        PrepareKVGrid(0);
    if (!prepareLayer(*HELDRA_ADDONS, reload))
        return;
    const QString column = ComboBox3->currentIndex() == 1 ? QStringLiteral("VAR14") : QStringLiteral("VAR3");
    QList<TMapZone> zones;
    for (const QVariantList& row : DM->GetRows(
             QStringLiteral("select VAR1, %1 from HELDRA_ADDONS where IDM=? order by VAR1 desc").arg(column), {CurrentRow().Id})) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(row.value(0).toDouble());
        zone.Colour = ProbabilityZoneColour(row.value(1).toDouble());
        zones << zone;
    }
    AndCircles(zones);
    SetMarks();
}

void THeatRadiationWnd::DrowDegreeDefeat(bool reload)
{
    if (GridMode != 1)
        PrepareKVGrid(1);
    if (!prepareLayer(*HELDRA_ANIMATION, reload))
        return;
    std::vector<double> levels;
    std::vector<double> distances;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select G, SF from HELDRA_ANIMATION where IDM=? order by G"), {CurrentRow().Id})) {
        levels.push_back(row.value(0).toDouble());
        distances.push_back(row.value(1).toDouble());
    }
    const std::vector<int> colours = PoolLevelRingColours(levels, MethodCode);
    QList<TMapZone> zones;
    for (size_t i = 0; i < levels.size(); ++i) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(distances[i]);
        zone.Colour = ColourOfLabel(colours[i]);
        zones << zone;
    }
    AndCircles(zones);
    SetMarks();
}

void THeatRadiationWnd::PageControl1Change(int index)
{
    ComboBox3->setVisible(index == 1);
    if (index == 0)
        DrowZones(true);
    else if (index == 1)
        DrowDangers(true);
    else
        DrowDegreeDefeat(true);
    KVGrid->viewport()->update();
}

}   // namespace heldra
