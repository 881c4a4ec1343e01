#include "modules/hazard/ui/fire/FireSpillGostWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/SpillFireMethods.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/fire/SpillWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

TMapWindowSettings FireSpillGostSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("FireSpillGostWnd");
    settings.Caption = QStringLiteral("Методика расчета формы и излучающей способности поверхности пламени пожара разлития");
    settings.HelpTopic = QStringLiteral("teplovoi_potok.htm");
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#pr99");
    settings.AngleCaption = QStringLiteral("Угол:");
    settings.CuttingNeedsMap = true;
    settings.ZoneItems = {QStringLiteral("- области интенсивности теплового излучения "),
                          QStringLiteral("- изолинии интенсивности теплового излучения")};
    settings.ChartItems = {QStringLiteral("Коэффициент поглощения излучения атмосферой "),
                           QStringLiteral("Радиационное тепловое воздействие")};
    return settings;
}

const char* const ShapeNames[] = {"Излучатель в виде плоской пластины", "Сферический излучатель",
                                  "Излучатель в виде лежащих полуцилиндров",
                                  "Излучатель в виде наклонного цилиндра, стоящего на торце",
                                  "Излучатель в виде усеченного вертикально стоящего конуса"};


}   // namespace

TFireSpillGostWnd::TFireSpillGostWnd() : TMapCalcWnd(FireSpillGostSettings(), std::make_unique<TFlameShapeMethod>()) {}

TFlameShapeMethod& TFireSpillGostWnd::shapeMethod()
{
    return static_cast<TFlameShapeMethod&>(MutableMethod());
}

void TFireSpillGostWnd::BuildPages()
{
    if (QComboBox_)
        return;
    // The long page of the parameters scrolls.
    auto* scroll = new QScrollArea(PageControl);
    scroll->setObjectName(QStringLiteral("TabSheet6"));
    scroll->setWidgetResizable(true);
    auto* parameters = new QWidget(scroll);
    new QFormLayout(parameters);
    buildParameters(parameters);
    scroll->setWidget(parameters);
    PageControl->insertTab(PageControl->indexOf(MapPage), scroll, QStringLiteral("Расчет параметров"));
    QWidget* shapes = AddPage(QStringLiteral("Угловой коэфф. облучения"));
    shapes->setObjectName(QStringLiteral("TabSheet3"));
    buildShapes(shapes);

    ChartPage = new QWidget(PageControl);
    ChartPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* chartLayout = new QVBoxLayout(ChartPage);
    chartLayout->addWidget(ChartComboBox);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(260);
    Chart->Series(0)->SeriesColor = Qt::red;
    Chart->Series(1)->SeriesColor = Qt::blue;
    PageControl->insertTab(PageControl->indexOf(MapPage), ChartPage, QStringLiteral("Диаграмма"));
    PageControl->setTabText(PageControl->indexOf(MapPage), QStringLiteral("   Карта-схема   "));

    ResiltPanel = new QWidget(ChartPage);
    ResiltPanel->setObjectName(QStringLiteral("ResiltPanel"));
    auto* result = new QVBoxLayout(ResiltPanel);
    result->setContentsMargins(0, 0, 0, 0);
    KVGrid->setParent(ResiltPanel);
    result->addWidget(KVGrid);
    KVGrid->show();
    KVGrid->setMinimumHeight(140);
    chartLayout->addWidget(ResiltPanel);
    SetGridColumns(KVGrid, {{"VAR2", "", "Обозначение на схеме", 18},
                            {"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                            {"VAR4", "v - коэфф. поглощения", "Коэффициент поглощения излучения атмосферой", 160},
                            {"VAR5", "q(x,y), кВт/м2", "Радиационное тепловое воздействие", 160}});
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) { PageControlChange(page); });

    // The legend: the flame's angle to the ground, computed from its tilt.
    auto* angle = new QWidget(LegendPanel);
    auto* angleRow = new QHBoxLayout(angle);
    angleRow->setContentsMargins(2, 0, 2, 0);
    angleRow->addWidget(new QLabel(QStringLiteral("θ - угол наклона к горизонту оси пламени, °:"), angle));
    AngleToGroundEdit = new QLineEdit(angle);
    AngleToGroundEdit->setObjectName(QStringLiteral("AngleToGroundEdit"));
    AngleToGroundEdit->setReadOnly(true);
    angleRow->addWidget(AngleToGroundEdit);
    angleRow->addStretch(1);
    static_cast<QVBoxLayout*>(LegendPanel->layout())->insertWidget(0, angle);
    disconnect(ZoneComboBox, nullptr, this, nullptr);
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { DrowZones(true); });

    // The header is read only here.
    for (TKVDBEdit* edit : findChild<QWidget*>(QStringLiteral("HeaderPanel"))->findChildren<TKVDBEdit*>())
        edit->setReadOnly(true);
    PrintAct->setText(QStringLiteral("Тепловой поток с поверхности пламени"));
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
}

void TFireSpillGostWnd::buildParameters(QWidget* page)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto formula = [&](const QString& name) {
        auto* label = new TMathLabel(page);
        label->setObjectName(name);
        label->setMinimumHeight(30);
        form->addRow(label);
        return label;
    };
    auto action = [&](QAction*& act, const QString& name, std::function<void()> body) {
        act = new QAction(QStringLiteral("..."), this);
        act->setObjectName(name);
        connect(act, &QAction::triggered, this, body);
        auto* button = new QToolButton(page);
        button->setDefaultAction(act);
        form->addRow(QString(), button);
        return button;
    };
    AddEdit(page, QStringLiteral("K10Edit"), QStringLiteral("V - объем вылившегося продукта, м3:"), QStringLiteral("K10"));
    AddEdit(page, QStringLiteral("K11Edit"), QStringLiteral("δ - толщина слоя разлития, м:"), QStringLiteral("K11"));
    AddEdit(page, QStringLiteral("K12Edit"), QStringLiteral("Pразл - периметр разлития, м:"), QStringLiteral("K12"));
    AddEdit(page, QStringLiteral("K13Edit"), QStringLiteral("Sразл - площадь поверхности разлития, м2:"), QStringLiteral("K13"));
    ComboBox5 = new QComboBox(page);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->addItems({QStringLiteral("при известном объеме вылившегося продукта и толщине слоя разлития"),
                         QStringLiteral("при известной площади поверхности разлития и периметра разлития")});
    connect(ComboBox5, &QComboBox::activated, this, [this] { ComboBox5Change(); });
    form->addRow(new QLabel(QStringLiteral("Эквивалентный диаметр разлива Dэкв (м) рассчитывается по формуле:"), page));
    form->addRow(ComboBox5);
    MathLabel44 = formula(QStringLiteral("MathLabel44"));
    AddEdit(page, QStringLiteral("G2Edit"), QStringLiteral("Dэкв, м:"), QStringLiteral("G2"));
    action(Calc02Act, QStringLiteral("Calc02Act"), [this] { CalcDekv(); });
    auto* thomas = new QLabel(QStringLiteral("Длина Lф видимой части пламени определяется гидродинамическими факторами и рассчитывается "
                                             "по эмпирической формуле Томаса"),
                              page);
    thomas->setWordWrap(true);
    form->addRow(thomas);
    ComboBox6 = new QComboBox(page);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    ComboBox6->addItems({QStringLiteral("- без учета ветра"), QStringLiteral("- с учетом влияния ветра")});
    connect(ComboBox6, &QComboBox::activated, this, [this] { ComboBox6Change(); });
    form->addRow(ComboBox6);
    MathLabel34 = formula(QStringLiteral("MathLabel34"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("w - относительная влажность воздуха, %:"), QStringLiteral("K1"));
    AddHelpButton(page, 0);
    auto* g = new QLineEdit(QStringLiteral("9.81"), page);
    g->setObjectName(QStringLiteral("GravityEdit"));
    form->addRow(QStringLiteral("g - ускорение свободного падения, м/с2:"), g);
    AddEdit(page, QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("Wo - скорость ветра, м/с:"), QStringLiteral("WIND_SPEED"));
    AddEdit(page, QStringLiteral("HISPEdit"), QStringLiteral("γп - плотность пара, кг/м3:"), QStringLiteral("HISP"));
    AddEdit(page, QStringLiteral("G1_1Edit"), QStringLiteral("m - массовая скорость выгорания, кг/(м2·с):"), QStringLiteral("G1_1"));
    auto* m = AddMenuButton(page, QStringLiteral("Calc01Button"),
                            {{QStringLiteral("Интенсивность испарения для ненагретых жидкостей"), 1},
                             {QStringLiteral("Интенсивность испарения жидкости со свободной поверхности "), 2}},
                            [this](int tag) { MItemClick(tag); });
    Calc01Act = new QAction(this);
    Calc01Act->setObjectName(QStringLiteral("Calc01Act"));
    connect(Calc01Act, &QAction::triggered, m, &QToolButton::showMenu);
    AddEdit(page, QStringLiteral("K9Edit"), QStringLiteral("γв - плотность воздуха, кг/м3:"), QStringLiteral("K9"));
    MathLabel46 = formula(QStringLiteral("MathLabel46"));
    MathLabel46->setText(QStringLiteral("u _* \\ = \\ W _o / (m \\cdot g \\cdot D _экв / \\gamma _п ) ^1/3 "));
    UStarEdit = AddEdit(page, QStringLiteral("K14Edit"), QStringLiteral("u* - безразмерная скорость ветра"), QStringLiteral("K14"));
    AddEdit(page, QStringLiteral("K15Edit"), QStringLiteral("L - длина факела, м:"), QStringLiteral("K15"));
    action(Calc05Act, QStringLiteral("Calc05Act"), [this] { CalcLF(); });
    form->addRow(new QLabel(QStringLiteral("Угол отклонения пламени от вертикальной оси под действием ветра рассчитывается по "
                                           "соотношению"),
                            page));
    MathLabel49 = formula(QStringLiteral("MathLabel49"));
    AddEdit(page, QStringLiteral("K16Edit"), QStringLiteral("θ - угол наклона пламени, °:"), QStringLiteral("K16"));
    AddEdit(page, QStringLiteral("MEdit"), QStringLiteral("где: Rэкв - эквивалентный радиус разлития, 1/2 Dэкв, м:"), QStringLiteral("M"));
    form->addRow(new QLabel(QStringLiteral("k1 - 1.5, k2 - 0.069, k3 - 0"), page));
    AddEdit(page, QStringLiteral("K26Edit"), QStringLiteral("R* - радиус основания пламени с подветренной стороны пламени, м:"),
            QStringLiteral("K26"));
    action(Calc06Act, QStringLiteral("Calc06Act"), [this] { CalcRStar(); });
    form->addRow(new QLabel(QStringLiteral("Продолжительность выгорания лужи разлития определяется по формуле"), page));
    AddEdit(page, QStringLiteral("K24Edit"), QStringLiteral("tвыгр, с:"), QStringLiteral("K24"));
    AddEdit(page, QStringLiteral("K25Edit"), QStringLiteral("ρ - плотность жидкой фазы вылившегося вещества, кг/м3:"), QStringLiteral("K25"));
    auto* q = new QLabel(QStringLiteral("Расчет радиационного теплового воздействия пожаров на газопроводах на прилегающие объекты "
                                        "q(x,y) проводится по формуле:"),
                         page);
    q->setWordWrap(true);
    form->addRow(q);
    formula(QStringLiteral("MathLabel50"))->setText(QStringLiteral("q(x,y) \\ = \\ E _f \\cdot \\nu \\cdot \\phi (x,y)"));
    AddEdit(page, QStringLiteral("G1Edit"), QStringLiteral("Qф - общее тепловыделение пожара, кВт:"), QStringLiteral("G1"));
    AddEdit(page, QStringLiteral("SFEdit"), QStringLiteral("Sф - площадь излучающей поверхности, м2:"), QStringLiteral("SF"));
    AddHelpButton(page, 1);
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("η - доля излучаемой энергии:"), QStringLiteral("K2"));
    AddMenuButton(page, QStringLiteral("Calc03Button"),
                  {{QStringLiteral("Для случая горения свободных настильных струй"), 0},
                   {QStringLiteral("Для случая \"пожара в котловане\" "), 1},
                   {QStringLiteral("Для случая \"струевого пламени\""), 2}},
                  [this](int tag) { EtaClick(tag); });
    AddEdit(page, QStringLiteral("GEdit"), QStringLiteral("Qизл, кВт:"), QStringLiteral("G"));
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("Ef, кВт/м²:"), QStringLiteral("Q0"));
    form->addRow(new QLabel(QStringLiteral("Коэффициент поглощения излучения атмосферой (в основном парами воды) определяется как"), page));
    formula(QStringLiteral("MathLabel51"))->setText(QStringLiteral("\\nu \\ = \\ a \\ - \\ 0.12 \\cdot lg(r)"));
    AddHelpButton(page, 2);
    AddEdit(page, QStringLiteral("K4Edit"), QStringLiteral("a: "), QStringLiteral("K4"));
    auto* range = new QWidget(page);
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    AddRowEdits(range, rangeLayout,
                {{"RangeStartEdit", "Произвести расчет для расстояний с ", "WIND_TEMP"}, {"RangeEndEdit", "по:", "T"},
                 {"RangeStepEdit", "с шагом:", "WIND_DEGREE"}});
    form->addRow(range);
}

void TFireSpillGostWnd::buildShapes(QWidget* page)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    QComboBox_ = new QComboBox(page);
    QComboBox_->setObjectName(QStringLiteral("QComboBox"));
    for (const char* name : ShapeNames)
        QComboBox_->addItem(QString::fromUtf8(name));
    QComboBox_->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Метод расчета углового коэфф. облучения q(x,y):"), QComboBox_);
    PageControlQXY = new QStackedWidget(page);
    PageControlQXY->setObjectName(QStringLiteral("PageControlQXY"));
    form->addRow(PageControlQXY);
    auto sheet = [this](const QString& name, const QString& text, int helpTag) {
        auto* tab = new QWidget(PageControlQXY);
        tab->setObjectName(name);
        auto* layout = new QFormLayout(tab);
        layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
        auto* caption = new QLabel(text, tab);
        caption->setWordWrap(true);
        layout->addRow(caption);
        AddHelpButton(tab, helpTag);
        PageControlQXY->addWidget(tab);
        return tab;
    };
    auto selector = [this](QWidget* tab, QComboBox*& box, const QString& name, const QString& caption, const QStringList& items,
                           int tag) {
        box = new QComboBox(tab);
        box->setObjectName(name);
        box->addItems(items);
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::activated, this, [this, tag] { QComboBoxChange(tag); });
        static_cast<QFormLayout*>(tab->layout())->addRow(caption, box);
    };
    QWidget* plate = sheet(QStringLiteral("TabSheet4"),
                           QStringLiteral("Плоский излучатель разбивается на две части, как показано на рисунке. Для каждой из частей "
                                          "расчет ведется по нижеприведенным формулам. После чего результат суммируется."),
                           3);
    AddEdit(plate, QStringLiteral("PlateK5Edit"), QStringLiteral("Lф1, м:"), QStringLiteral("K5"));
    AddEdit(plate, QStringLiteral("PlateK6Edit"), QStringLiteral("Lф2, м:"), QStringLiteral("K6"));
    AddEdit(plate, QStringLiteral("PlateHEdit"), QStringLiteral("h - высота облучаемого объекта, м:"), QStringLiteral("H"));
    AddEdit(plate, QStringLiteral("PlateG2Edit"), QStringLiteral("Dэф - характерный размер источника выброса газа, м:"), QStringLiteral("G2"));
    QWidget* sphere = sheet(QStringLiteral("TabSheet5"), QStringLiteral("Сферический излучатель"), 4);
    AddEdit(sphere, QStringLiteral("SphereK5Edit"), QStringLiteral("θ, градусы:"), QStringLiteral("K5"));
    AddEdit(sphere, QStringLiteral("SphereK6Edit"), QStringLiteral("β:"), QStringLiteral("K6"));
    AddEdit(sphere, QStringLiteral("SphereMEdit"), QStringLiteral("r = Dэф/2, м:"), QStringLiteral("M"));
    QWidget* halves = sheet(QStringLiteral("TabSheet7"), QStringLiteral("Расчет теплового потока в направлении лучей:"), 5);
    selector(halves, ComboBox1, QStringLiteral("ComboBox1"), QStringLiteral("Лучи:"),
             {QStringLiteral("Л1 - Л6"), QStringLiteral("ЛС1 - ЛС2")}, 1);
    Label33 = new QLabel(halves);
    Label33->setObjectName(QStringLiteral("Label33"));
    Label33->setWordWrap(true);
    static_cast<QFormLayout*>(halves->layout())->addRow(Label33);
    AddEdit(halves, QStringLiteral("HalvesK5Edit"), QStringLiteral("Lф1, м:"), QStringLiteral("K5"));
    AddEdit(halves, QStringLiteral("HalvesK6Edit"), QStringLiteral("Lф2, м:"), QStringLiteral("K6"));
    AddEdit(halves, QStringLiteral("HalvesMEdit"), QStringLiteral("r = Dэф/2, м:"), QStringLiteral("M"));
    QWidget* cylinder = sheet(QStringLiteral("TabSheet8"), QStringLiteral("Ориентация цилиндра относительно объекта:"), 5);
    selector(cylinder, ComboBox2, QStringLiteral("ComboBox2"), QString(),
             {QStringLiteral("в направлении по ветру от центра нижней поверхности цилиндра"),
              QStringLiteral("в направлении, перпендикулярном к плоскости наклона"),
              QStringLiteral("при отсутствии ветрового воздействия")},
             2);
    Label36 = new QLabel(cylinder);
    Label36->setObjectName(QStringLiteral("Label36"));
    Label36->setWordWrap(true);
    static_cast<QFormLayout*>(cylinder->layout())->addRow(Label36);
    AddEdit(cylinder, QStringLiteral("CylinderK5Edit"), QStringLiteral("L1, м:"), QStringLiteral("K5"));
    AddEdit(cylinder, QStringLiteral("CylinderK6Edit"), QStringLiteral("L2, м:"), QStringLiteral("K6"));
    AddEdit(cylinder, QStringLiteral("CylinderK7Edit"), QStringLiteral("θ, градусы:"), QStringLiteral("K7"));
    AddEdit(cylinder, QStringLiteral("CylinderG2Edit"), QStringLiteral("Dэф, м:"), QStringLiteral("G2"));
    Calc04Act = new QAction(QStringLiteral("..."), this);
    Calc04Act->setObjectName(QStringLiteral("Calc04Act"));
    Calc04Act->setEnabled(false);
    Calc04Act->setVisible(false);
    connect(Calc04Act, &QAction::triggered, this, [this] { SetValue(QStringLiteral("K7"), 0); });
    QWidget* cone = sheet(QStringLiteral("TabSheet9"), QStringLiteral("Ориентация цилиндра относительно площадки:"), 6);
    selector(cone, ComboBox3, QStringLiteral("ComboBox3"), QString(),
             {QStringLiteral("Плоскость и конус пересекаются"), QStringLiteral("Плоскость и конус не пересекаются")}, 3);
    AddEdit(cone, QStringLiteral("ConeK5Edit"), QStringLiteral("β:"), QStringLiteral("K5"));
    Label44 = new QLabel(cone);
    Label44->setObjectName(QStringLiteral("Label44"));
    auto* s = new TKVDBEdit(cone);
    s->SetDataField(QStringLiteral("K6"));
    s->SetDataSource(DataSource.get());
    static_cast<QFormLayout*>(cone->layout())->addRow(Label44, s);
    Label45 = new QLabel(cone);
    Label45->setObjectName(QStringLiteral("Label45"));
    auto* h = new TKVDBEdit(cone);
    h->SetDataField(QStringLiteral("K7"));
    h->SetDataSource(DataSource.get());
    static_cast<QFormLayout*>(cone->layout())->addRow(Label45, h);
    AddEdit(cone, QStringLiteral("ConeG2Edit"), QStringLiteral("Dэф, м:"), QStringLiteral("G2"));
    connect(QComboBox_, &QComboBox::activated, this, [this] { QComboBoxChange(0); });
}

void TFireSpillGostWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("K9"))->SetAsFloat(1.2754);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101);
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_TEMP"))->SetAsFloat(0);
    HELDRA_INFO->FieldByName(QStringLiteral("T"))->SetAsFloat(50);
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsFloat(0.5);
    const QString kod = HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("KOD"))->AsString();
    if (!kod.isEmpty()) {
        const auto rows = DM->GetRows(QStringLiteral("select CLASS from HELDRA_COMBMAT where KOD=?"), {kod});
        if (!rows.empty() && !rows.front().value(0).isNull())
            HELDRA_INFO->FieldByName(QStringLiteral("KATM"))->SetAsInteger(rows.front().value(0).toInt());
    }
}

void TFireSpillGostWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    TakePipelineMeasures(*HELDRA_INFO, pipelineId);
}

void TFireSpillGostWnd::FormatColumns()
{
    for (const char* column : {"P", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "H", "G2", "G1", "G", "SF", "Q0", "K10", "K11",
                               "K12", "K13", "K15", "K16", "K24", "K25", "K26"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000");
    for (const char* column : {"K9", "K14"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000000");
    for (const char* column : {"VAR4", "VAR5"})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.0000");
}

void TFireSpillGostWnd::runStep(void (TFlameShape::*step)(TMethodRow&) const)
{
    if (HELDRA_INFO->IsEmpty() || !SaveAll())
        return;
    TMethodRow row = CurrentRow();
    (shapeMethod().shape.*step)(row);
    StoreRow(row);
    SetAngleOfFire();
}

void TFireSpillGostWnd::CalcDekv()
{
    runStep(&TFlameShape::CalcDekv);
}

void TFireSpillGostWnd::CalcLF()
{
    runStep(&TFlameShape::CalcLF);
}

void TFireSpillGostWnd::CalcRStar()
{
    runStep(&TFlameShape::CalcRStar);
}

void TFireSpillGostWnd::CalcActExecute()
{
    if (HELDRA_INFO->IsEmpty() || !SaveAll())
        return;
    TMethodRow row = CurrentRow();
    std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
    const QList<TFireMessage> messages = shapeMethod().shape.Calculate(row);
    StoreRow(row);
    if (!messages.isEmpty())
        wait.reset();
    for (const TFireMessage& message : messages)
        MessageBox(WarningCaption, message.Text, !message.Information);
    SetAngleOfFire();
    PrepareCharts();
    ResizeColumns();
    DrowZones(true);
    AddDescriptor();
}

void TFireSpillGostWnd::EtaClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const double eta = tag == 0 ? ShowEmissivityCoefficientCalc(Value(QStringLiteral("K3")), Value(QStringLiteral("K2")))
                                : tag == 1 ? 0.25 : 0.2;
    if (eta != -1)
        SetValue(QStringLiteral("K2"), eta);
}

void TFireSpillGostWnd::MItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty()) {
        HELDRA_INFO->Insert();
        HELDRA_INFO->Post();
    }
    SaveAll();
    const QString id = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    const double rate = tag == 1 ? ShowUnheatedLiquidEvaporationCalc(QString(), id, 1037)
                                 : ShowFreeSurfaceEvaporationCalc(QString(), id, 1049);
    if (rate > 0)
        SetValue(QStringLiteral("G1_1"), rate);
}

void TFireSpillGostWnd::QComboBoxChange(int tag)
{
    QComboBox* boxes[] = {QComboBox_, ComboBox1, ComboBox2, ComboBox3};
    const QString column = QStringLiteral("CL0%1").arg(tag + 1);
    if (tag == 0 && HELDRA_ADDONS->Active() && !HELDRA_ADDONS->IsEmpty()) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."),
                             QStringLiteral("При изменении метода расчета q(x,y) необходимо выполнить перерасчет теплового потока. "
                                            "Очистить существующий расчет теплового потока?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        question.raise();
        if (question.exec() != QMessageBox::Yes) {
            // The selector goes back to the stored shape.
            SyncSelectors();
            return;
        }
        DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
        HELDRA_ADDONS->ReQueryAndRelocate(QString());
    }
    SetValue(column, boxes[tag]->currentIndex() + 1);
    ShowMethod();
}

void TFireSpillGostWnd::SyncSelectors()
{
    const std::pair<QComboBox*, const char*> boxes[] = {{QComboBox_, "CL01"}, {ComboBox1, "CL02"}, {ComboBox2, "CL03"}, {ComboBox3, "CL04"}};
    for (const auto& [box, column] : boxes)
        box->setCurrentIndex(static_cast<int>(Value(QLatin1String(column))) - 1);
}

void TFireSpillGostWnd::ShowMethod()
{
    const int shape = static_cast<int>(Value(QStringLiteral("CL01")));
    if (shape > PageControlQXY->count())
        return;
    PageControlQXY->setVisible(shape > 0);
    if (shape > 0)
        PageControlQXY->setCurrentIndex(shape - 1);
    LegendPanel->setVisible(shape != 2);
    Label33->setText(Value(QStringLiteral("CL02")) == 2
                         ? QStringLiteral("Для лучей ЛС1 и ЛС2 расчет угловых коэффициентов излучения при x > Rэкв проводится по "
                                          "формуле (полуокружность для точек, лежащих на оси)")
                         : QStringLiteral("Для лучей Л1 ... Л6 угловой коэффициент излучения от лежащего полуцилиндра для вертикально "
                                          "ориентированных площадок-приемников излучения и для горизонтально расположенных площадок, "
                                          "на поверхности грунта рассчитывается по формулам:"));
    const int orientation = static_cast<int>(Value(QStringLiteral("CL03")));
    Label36->setText(orientation == 2 ? QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра в "
                                                       "направлении, перпендикулярном к плоскости наклона рассчитываются по формулам:")
                     : orientation == 3
                         ? QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра в направлении, "
                                          "перпендикулярном к плоскости наклона при отсутствии ветрового воздействия рассчитываются по "
                                          "формулам:")
                         : QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра для вертикальной и "
                                          "горизонтальной единичных площадок на поверхности грунта на удалении X в направлении по "
                                          "ветру от центра нижней поверхности цилиндра (точка А) рассчитываются по формулам:"));
    const bool apart = Value(QStringLiteral("CL04")) == 2;
    Label44->setText(apart ? QStringLiteral("s - подъем факела над облучаемой площадкой, м")
                           : QStringLiteral("s - высота облучаемой площадки, м"));
    Label45->setText(apart ? QStringLiteral("h - общая высота факела, м") : QStringLiteral("h - высота факела над облучаемой площадкой, м"));
}

void TFireSpillGostWnd::ComboBox5Change()
{
    SetValue(QStringLiteral("CL05"), ComboBox5->currentIndex() + 1);
    SetDCalc();
}

void TFireSpillGostWnd::ComboBox6Change()
{
    SetValue(QStringLiteral("CL06"), ComboBox6->currentIndex() + 1);
    SetClcMethod();
}

void TFireSpillGostWnd::SetDCalc()
{
    const int mode = static_cast<int>(Value(QStringLiteral("CL05")));
    if (mode == 1)
        MathLabel44->setText(QStringLiteral("D _экв \\ = \\ \\sqrt ( 4 V / \\pi  \\cdot \\delta ) "));
    else if (mode == 2)
        MathLabel44->setText(QStringLiteral("D _экв \\ = \\ 4 S _разл / P _разл "));
}

void TFireSpillGostWnd::SetClcMethod()
{
    const int mode = static_cast<int>(Value(QStringLiteral("CL06")));
    if (mode != 1 && mode != 2)
        return;
    const bool wind = mode == 2;
    MathLabel34->setText(wind ? QStringLiteral("L / D \\ = \\ 55 ( m  / \\gamma _в \\sqrt (g D _экв)) ^0.67 \\cdot u _* ^0.21 ")
                              : QStringLiteral("L / D \\ = \\ 42 ( m  / \\gamma _в \\sqrt (g D _экв)) ^0.61 "));
    MathLabel46->setVisible(wind);
    static_cast<QFormLayout*>(UStarEdit->parentWidget()->layout())->setRowVisible(UStarEdit, wind);
}

void TFireSpillGostWnd::SetAngleOfFire()
{
    MathLabel49->setText(Value(QStringLiteral("K14")) >= 1 ? QStringLiteral("cos \\theta \\ = \\  u _*  ^-0.5 ")
                                                          : QStringLiteral("cos \\theta \\ = \\  1 "));
    AngleToGroundEdit->setText(QString::number(angleToGround(), 'f', 2));
}

double TFireSpillGostWnd::angleToGround() const
{
    return FlameAngleToGround(Value(QStringLiteral("K16")));
}

void TFireSpillGostWnd::PageControlChange(int page)
{
    QWidget* target = PageControl->widget(page);
    if (target != ChartPage && target != MapPage)
        return;
    ResiltPanel->setParent(target);
    static_cast<QBoxLayout*>(target->layout())->addWidget(ResiltPanel);
    ResiltPanel->show();
}

QList<TMapZone> TFireSpillGostWnd::Zones(int item) const
{
    return TiltedTableZones(CurrentRow().Id, angleToGround(), item == 0, 1.0 / 3, Value(QStringLiteral("MAP_STEP")),
                            PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX()));
}

void TFireSpillGostWnd::DrowZones(bool redraw)
{
    AngleToGroundEdit->setText(QString::number(angleToGround(), 'f', 2));
    TMapCalcWnd::DrowZones(redraw);
}

TMapCalcWnd::TChartItem TFireSpillGostWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Радиационное тепловое воздействие"), QStringLiteral("q(x,y), кВт/м2"), QString(), QStringLiteral("VAR5")};
    return {QStringLiteral("Коэффициент поглощения излучения атмосферой"), QStringLiteral("v"), QStringLiteral("VAR4")};
}

void TFireSpillGostWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 4)
        return;
    const int client = KVGrid->viewport()->width();
    columns[2]->SetWidth(std::max(60, (client - columns[0]->Width() - columns[1]->Width() - 16) / 2));
    columns[3]->SetWidth(std::max(60, client - columns[0]->Width() - columns[1]->Width() - columns[2]->Width() - 16));
}

QImage TFireSpillGostWnd::DescriptorPicture() const
{
    const double length = Value(QStringLiteral("T"));
    return PictureAround(length == 0 ? 200 : length);
}

QString TFireSpillGostWnd::PageHelpTopic(int tag) const
{
    static const char* const topics[] = {"gp2233512009.htm#pr14", "gp2233512009.htm#pr15", "gp2233512009.htm#pr16",
                                         "gp2233512009.htm#pr17", "gp2233512009.htm#pr18", "gp2233512009.htm#pr19",
                                         "gp2233512009.htm#pr22"};
    return tag >= 0 && tag < 7 ? QLatin1String(topics[tag]) : QString();
}

QString TFireSpillGostWnd::PrintTemplateName() const
{
    return FlameShapeTemplate(static_cast<int>(Value(QStringLiteral("CL01"))), static_cast<int>(Value(QStringLiteral("CL02"))),
                              static_cast<int>(Value(QStringLiteral("CL03"))), static_cast<int>(Value(QStringLiteral("CL04"))));
}

void TFireSpillGostWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const int shape = static_cast<int>(Value(QStringLiteral("CL01")));
    if (shape == 4 && Value(QStringLiteral("CL03")) == 0) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Не указана ориентация цилиндра относительно объекта"),
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    if (shape < 1 || shape > 5)
        return;
    SetPictureFromField();
    PrintTemplate(PrintTemplateName(), {QStringLiteral("PID=") + AccidentId,
                                        QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

QString ShowFireSpillGost(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return RunMapWindow<TFireSpillGostWnd>(waitForm, methodCode, accidentId, fourth, false, [&](TFireSpillGostWnd& w) {
        w.ChartComboBox->setCurrentIndex(0);
        w.PrepareCharts();
        for (const auto& [column, box] : {std::pair{"CL06", w.ComboBox6}, {"CL05", w.ComboBox5}}) {
            if (w.Value(QLatin1String(column)) <= 0)
                w.SetValue(QLatin1String(column), 1);
            box->setCurrentIndex(static_cast<int>(w.Value(QLatin1String(column))) - 1);
        }
        w.SetClcMethod();
        w.SetDCalc();
        w.SetAngleOfFire();
        w.SyncSelectors();
        w.ShowMethod();
        w.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
        w.PageControl->setCurrentIndex(0);
        w.ZoneComboBox->setCurrentIndex(0);
        w.DrowCompas();
        w.DrowZones(true);
    });
}

}   // namespace heldra
