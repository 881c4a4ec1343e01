// The pages of the fuel-air explosion window: the input pages with the menus beside the inputs, the
// result grid and charts, the zone boxes and the overpressure list of the map page.
#include "modules/hazard/ui/explosion/BlastMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/explosion/GivenPressurePanel.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The topics of the help buttons beside the fuel class (1) and the regime (2) by kind group.
QString pageHelpTopic(int kind, int tag)
{
    if (IsGasCloudCombustionKind(kind))
        return tag == 1 ? QStringLiteral("GOST047_12.htm#p32") : QStringLiteral("GOST047_12.htm#p33");
    const int base = kind >= 1000 ? kind - 1000 : kind;
    if (base == 150)
        return QStringLiteral("p159.htm");
    if (base == 218 || base == 220)
        return QStringLiteral("p533.htm");
    if (base == 1 || base == 85)
        return tag == 1 ? QStringLiteral("RD0340901N.htm#b01") : QStringLiteral("RD0340901N.htm#b02");
    return QString();
}

void openTopic(const QString& book, const QString& topic)
{
    if (!topic.isEmpty())
        OpenModuleHelp(book, topic);
}

QLabel* resultLabel(QWidget* page, const QString& name, const QString& caption)
{
    auto* label = new QLabel(page);
    label->setObjectName(name);
    static_cast<QFormLayout*>(page->layout())->addRow(caption, label);
    return label;
}

}   // namespace

QWidget* TBlastMapWnd::addInputPage(const QString& title)
{
    auto* page = new QWidget(ClcPageControl);
    // Long captions stand above their fields in a narrow window.
    (new QFormLayout(page))->setRowWrapPolicy(QFormLayout::WrapAllRows);
    ClcPageControl->addTab(page, title);
    return page;
}

void TBlastMapWnd::BuildPages()
{
    // The inputs stand beside the result pages.
    ClcPageControl = AddInputSide(QStringLiteral("ClcPageControl"));

    QWidget* energy = addInputPage(QStringLiteral("Определение эффективного энергозапаса ТВС"));
    ComboBox1 = new QComboBox(energy);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Газовое"), QStringLiteral("Гетерогенное")});
    connect(ComboBox1, &QComboBox::activated, this, [this](int item) { storeValue(QStringLiteral("CL01"), item + 1); });
    static_cast<QFormLayout*>(energy->layout())->addRow(QStringLiteral("Агрегатное состояние ТВС:"), ComboBox1);
    buildMenus(energy);
    GroundCheckBox = new QCheckBox(QStringLiteral("Облако лежит на поверхности земли"), energy);
    GroundCheckBox->setObjectName(QStringLiteral("CheckBox1"));
    connect(GroundCheckBox, &QCheckBox::clicked, this, [this](bool on) { storeValue(QStringLiteral("CL02"), on ? 1 : 0); });
    static_cast<QFormLayout*>(energy->layout())->addRow(GroundCheckBox);
    MathLabel9 = new TMathLabel(energy);
    MathLabel9->setObjectName(QStringLiteral("MathLabel9"));
    MathLabel9->setMinimumHeight(30);
    static_cast<QFormLayout*>(energy->layout())->addRow(MathLabel9);
    AddEdit(energy, QStringLiteral("QE1Edit"), QStringLiteral("E - эффективный энергозапас ТВС, МДж:"), QStringLiteral("QE1"), true);

    QWidget* volume = addInputPage(QStringLiteral("Объем газового облака"));
    AddEdit(volume, QStringLiteral("CPEdit"), QStringLiteral("V - объем газового облака, м3:"), QStringLiteral("CP"), true);

    QWidget* regime = addInputPage(QStringLiteral("Определение ожидаемого режима взрывного превращения"));
    ComboBox3 = new QComboBox(regime);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    for (int n = 1; n <= 6; ++n)
        ComboBox3->addItem(QStringLiteral("Класс %1").arg(n));
    connect(ComboBox3, &QComboBox::activated, this, [this](int item) {
        storeValue(QStringLiteral("KATM"), item + 1);
        storeValue(QStringLiteral("T"), fuelAir().GetExplType(CurrentRow()));
    });
    static_cast<QFormLayout*>(regime->layout())->addRow(QStringLiteral("Класс горючего вещества по степени чувствительности:"),
                                                        ComboBox3);
    TerritoryLabel = resultLabel(regime, QStringLiteral("SPLACE_KIND"), QStringLiteral("Вид окружающего пространства:"));
    auto* territory = new QPushButton(QStringLiteral("..."), regime);
    territory->setObjectName(QStringLiteral("Sel03Button"));
    territory->setToolTip(QStringLiteral("Выбор вида окружающего пространства"));
    connect(territory, &QPushButton::clicked, this, [this] { SelectTerritory(); });
    static_cast<QFormLayout*>(regime->layout())->addRow(QString(), territory);
    ExplosiveTypeLabel = resultLabel(regime, QStringLiteral("EXPLOSIVE_TYPE"), QStringLiteral("Режим взрывного превращения:"));
    FlameSpeedLabel = resultLabel(regime, QStringLiteral("FLAME_SPEED"), QStringLiteral("Скорость фронта пламени, м/с:"));
    for (const auto& [tag, text] : {std::pair{1, "Классификация горючих веществ"}, {2, "Режим взрывного превращения"}}) {
        auto* help = new QPushButton(QStringLiteral("? ") + QString::fromUtf8(text), regime);
        help->setObjectName(QStringLiteral("HlpButton%1").arg(tag));
        connect(help, &QPushButton::clicked, this, [this, tag = tag] { openTopic(QStringLiteral("heldra"), pageHelpTopic(kind_, tag)); });
        static_cast<QFormLayout*>(regime->layout())->addRow(help);
    }

    QWidget* wave = addInputPage(QStringLiteral("Расчет макс. избыточного давления и импульса фазы сжатия"));
    AddEdit(wave, QStringLiteral("METEO_PPAEdit"), QStringLiteral("P0 - атмосферное давление, Па:"), QStringLiteral("METEO_PPA"));
    auto* meteo = new QPushButton(QStringLiteral("Метео"), wave);
    meteo->setObjectName(QStringLiteral("GetMeteoButton"));
    connect(meteo, &QPushButton::clicked, this, [this] { GetMeteoActExecute(); });
    static_cast<QFormLayout*>(wave->layout())->addRow(QString(), meteo);
    AddEdit(wave, QStringLiteral("C0Edit"), QStringLiteral("C0 - скорость звука в воздухе, м/с:"), QStringLiteral("C0"));
    AddEdit(wave, QStringLiteral("VEdit"), QStringLiteral("Максимальное удаление, м:"), QStringLiteral("V"));
    AddEdit(wave, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Шаг расчета, м:"), QStringLiteral("WIND_TEMP"));
    AddEdit(wave, QStringLiteral("XEdit"), QStringLiteral("R - расстояние от центра облака, м:"), QStringLiteral("X"));
    AddEdit(wave, QStringLiteral("G1Edit"), QStringLiteral("ΔP - избыточное давление, Па:"), QStringLiteral("G1"), true);
    AddEdit(wave, QStringLiteral("G2Edit"), QStringLiteral("I - импульс фазы сжатия, Па*с:"), QStringLiteral("G2"), true);
    auto* point = new QPushButton(QStringLiteral("Рассчитать в точке"), wave);
    point->setObjectName(QStringLiteral("Calc01Button"));
    connect(point, &QPushButton::clicked, this, [this] { LocalCalc(true); });
    static_cast<QFormLayout*>(wave->layout())->addRow(point);

    SetGridColumns(KVGrid, {{"VAR1", "R, м", "Расстояние от центра облака, м", 60},
                            {"VAR8", "Изб. давл., кПа", "Избыточное давление, кПа", 90},
                            {"VAR9", "I, Па*с", "Импульс волны давления, Па*с", 80},
                            {"VAR3", "Qd1, %", "Вероятность повреждений стен промышленных зданий, при которых возможно "
                                               "восстановление зданий без их сноса", 60},
                            {"VAR4", "Qd2, %", "Вероятность разрушений промышленных зданий, при которых здания подлежат сносу", 60},
                            {"VAR5", "Qd3, %", "Вероятность длительной потери управляемости у людей (состояние нокдауна)", 60},
                            {"VAR10", "Qd4, %", "Вероятность разрыва барабанных перепонок у людей", 60},
                            {"VAR11", "Qd5, %", "Вероятность отброса людей волной давления", 60}});
    buildChartPages();
    buildWavePage();
    buildWaveInputs(addInputPage(QStringLiteral("Определение параметров волны давления")));
    connect(ClcPageControl, &QTabWidget::currentChanged, this, [this] { ClcPageControlChange(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    MapPage->layout()->addWidget(buildZonePanel());
    MapPage->layout()->addWidget(buildIsolinePanel());
    IsolinePanel->hide();
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { displayModeChanged(); });

    // The prints of this window come with its reports.
    PrintAct->setText(QStringLiteral("Расчет масштаба поражения"));
    PrintScaleAct = PrintAct;
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(0); });
    for (QObject* owner : PrintAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            PrintFactorsAct = menu->addAction(QStringLiteral("Величины поражающих факторов"));
            PrintFactorsAct->setObjectName(QStringLiteral("PrintFactorsAct"));
            connect(PrintFactorsAct, &QAction::triggered, this, [this] { PrintItemClick(1); });
            PrintWaveAct = menu->addAction(QStringLiteral("Параметры волны давления"));
            PrintWaveAct->setObjectName(QStringLiteral("PrintWaveAct"));
            connect(PrintWaveAct, &QAction::triggered, this, [this] { PrintWaveParamClick(); });
        }
    // The distance charts are saved as bitmaps by default; the wave chart has its own action.
    disconnect(SaveChartAct, &QAction::triggered, this, nullptr);
    connect(SaveChartAct, &QAction::triggered, this, [this] { SaveChartActExecute(); });
    SaveWaveCargeAct = new QAction(QStringLiteral("Сохранить диаграмму параметров волны давления"), this);
    SaveWaveCargeAct->setObjectName(QStringLiteral("SaveWaveCargeAct"));
    connect(SaveWaveCargeAct, &QAction::triggered, this, [this] { SaveWaveCargeActExecute(); });
    for (QObject* owner : SaveChartAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            menu->insertAction(SaveChartAct, SaveWaveCargeAct);
    PageControlChange();
}

void TBlastMapWnd::buildMenus(QWidget* energy)
{
    const bool cloud = IsGasCloudCombustionKind(kind_);
    AddEdit(energy, QStringLiteral("K1Edit"), QStringLiteral("Cг - концентрация горючего вещества в облаке, кг/м3:"),
            QStringLiteral("K1"));
    AddMenuButton(energy, QStringLiteral("GetKPRButton"),
                  {{QStringLiteral("Информация о веществе"), 0}, {QStringLiteral("Заполнить параметры"), 1},
                   {QStringLiteral("Нормативная документация"), 2}, {QStringLiteral("Для газов и паров"), 34}},
                  [this](int tag) { concentrationClick(tag); });
    AddEdit(energy, QStringLiteral("K2Edit"), QStringLiteral("Cст - стехиометрическая концентрация горючего газа с воздухом, кг/м3:"),
            QStringLiteral("K2"));
    AddMenuButton(energy, QStringLiteral("Calc02Button"),
                  {{QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N,  F, Cl, Br, J"), 0},
                   {QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N, S, Si, Р, F, Cl, Br, J"), 1}},
                  [this](int tag) { stoichiometricClick(tag); });
    AddEdit(energy, QStringLiteral("K3Edit"),
            cloud ? QStringLiteral("Mт - масса горючего вещества в облаке, кг:") : QStringLiteral("Mг - масса горючего вещества в облаке, кг:"),
            QStringLiteral("K3"));
    QList<std::pair<QString, int>> masses;
    if (cloud)
        masses = MassMenuItems({5, 6, 2, 3, 4, 7, 8, 9});
    else
        masses = {{QStringLiteral("для горючего газа (по ГОСТ Р 12.3.047-98)"), 0},
                  {QStringLiteral("для паров легко воспламеняющейся или горючей жидкости (по ГОСТ Р 12.3.047-98)"), 1}};
    masses.append({QStringLiteral("Выбор из архива"), -1});
    AddMenuButton(energy, QStringLiteral("Calc04Button"), masses, [this](int tag) { massClick(tag); });
    AddEdit(energy, QStringLiteral("Q0Edit"),
            cloud ? QStringLiteral("Еуд - удельная теплота сгорания горючего вещества, Дж/кг:")
                  : QStringLiteral("qг - удельная теплота сгорания горючего вещества, Дж/кг:"),
            QStringLiteral("Q0"));
    AddMenuButton(energy, QStringLiteral("Calc03Button"),
                  CombustionHeatMenu(),
                  [this](int tag) { heatClick(tag); });
}

QWidget* TBlastMapWnd::buildZonePanel()
{
    static const std::array<const char*, 6> fuelAirCaptions{
        "Полное разрушение зданий", "Тяжелые повреждения, здание подлежит сносу",
        "Средн. поврежд., возможно восстановление здания", "Разрушение оконных проемов, легкосбрасываемых конструкций",
        "Частичное разрушение остекления", "Радиус смертельного поражения человека"};
    static const std::array<const char*, 6> cloudCaptions{
        "Полное разрушение зданий", "50 %-ное разрушение зданий", "Средние повреждения зданий",
        "Умеренные повреждения зданий", "Нижний порог повреждения человека волной давления", "Малые повреждения"};
    const bool cloud = IsCloudCombustionKind(kind_);
    ZonePanel = new QWidget(MapPage);
    ZonePanel->setObjectName(QStringLiteral("ZonePanel"));
    auto* grid = new QGridLayout(ZonePanel);
    grid->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < 6; ++i) {
        const size_t at = size_t(i);
        ZoneChecks[at] = new QCheckBox(QString::fromUtf8(cloud ? cloudCaptions[at] : fuelAirCaptions[at]), ZonePanel);
        ZoneChecks[at]->setObjectName(QStringLiteral("Check%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        connect(ZoneChecks[at], &QCheckBox::clicked, this, [this] { drowCircle(); });
        // A narrow window cuts the captions rather than grow past the screen.
        ZoneChecks[at]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        ZoneChecks[at]->setMinimumWidth(160);
        ZoneTexts[at] = new QLabel(QStringLiteral("-"), ZonePanel);
        ZoneTexts[at]->setObjectName(QStringLiteral("ZoneText%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        ZonePanels[at] = new QPushButton(ZonePanel);
        ZonePanels[at]->setObjectName(QStringLiteral("ZP%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        ZonePanels[at]->setFixedSize(18, 14);
        ZonePanels[at]->setStyleSheet(QStringLiteral("background-color: %1").arg(ColourOfLabel(fuelAir().ZoneColours[at]).name()));
        connect(ZonePanels[at], &QPushButton::clicked, this, [this, i] { colorPanelClick(i); });
        const int row = i % 3, column = (i / 3) * 4;
        grid->addWidget(ZoneChecks[at], row, column);
        grid->addWidget(ZoneTexts[at], row, column + 1);
        grid->addWidget(new QLabel(QStringLiteral("м"), ZonePanel), row, column + 2);
        grid->addWidget(ZonePanels[at], row, column + 3);
    }
    auto* estimate = new QWidget(ZonePanel);
    auto* estimateRow = new QHBoxLayout(estimate);
    estimateRow->setContentsMargins(0, 0, 0, 0);
    ComboBox2 = new QComboBox(estimate);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Оценка по п. 1.3 Приказа РТН от 15.12.2020 № 533"),
                         QStringLiteral("По результатам расчета")});
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    estimateRow->addWidget(ComboBox2);
    estimateRow->addStretch();
    grid->addWidget(estimate, 3, 0, 1, 8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    return ZonePanel;
}

QWidget* TBlastMapWnd::buildIsolinePanel()
{
    IsolinePanel = BuildGivenPressurePanel(MapPage, QStringLiteral("IsolinePanel"), DataSourceAnim.get(), HELDRA_ANIMATION.get(),
                                           {{"G", "Изб. давление, кПа", "Избыточное давление, кПа", 110},
                                            {"SF", "r, м", "Расстояние, м", 80}},
                                           {"COLOR", "SCOLOR"}, DPGrid);
    return IsolinePanel;
}

void TBlastMapWnd::resizeEvent(QResizeEvent* event)
{
    TMapCalcWnd::resizeEvent(event);
    if (!ZoneChecks[2] || IsCloudCombustionKind(kind_))
        return;
    const bool wide = width() > 900;
    ZoneChecks[2]->setText(wide ? QStringLiteral("Средние повреждения, возможно восстановление здания")
                                : QStringLiteral("Средн. поврежд., возможно восстановление здания"));
    ZoneChecks[3]->setText(wide ? QStringLiteral("Разрушение оконных проемов, легкосбрасываемых конструкций")
                                : QStringLiteral("Разрушение оконных проемов, легких конструкций"));
}

void TBlastMapWnd::displayModeChanged()
{
    const int mode = ZoneComboBox->currentIndex();
    // The distance grid stands on its page except while it is the legend of the areas.
    if (mode == 0 || mode == 3) {
        LegendPanel->setFixedHeight(64);
        ChartPanel->layout()->addWidget(KVGrid);
        KVGrid->show();
    }
    ZonePanel->setVisible(mode == 0);
    IsolinePanel->setVisible(mode == 3);
    QTimer::singleShot(0, this, [this] { ResizeColumns(); });
}

void TBlastMapWnd::drowCircle()
{
    double sum = 0;
    for (size_t i = 0; i < ZoneChecks.size(); ++i)
        if (ZoneChecks[i]->isChecked())
            sum += Value(QLatin1String(FuelAirZoneColumns[i]));
    if (sum != 0)
        DrowZones(true);
}

void TBlastMapWnd::colorPanelClick(int zone)
{
    const size_t at = size_t(zone);
    const QColor chosen = QColorDialog::getColor(ColourOfLabel(fuelAir().ZoneColours[at]), this);
    if (!chosen.isValid())
        return;
    fuelAir().ZoneColours[at] = LabelOfColour(chosen);
    ZonePanels[at]->setStyleSheet(QStringLiteral("background-color: %1").arg(chosen.name()));
    drowCircle();
}

// ---------------------------------------------------------------------------------------------
// The menus beside the inputs

void TBlastMapWnd::concentrationClick(int tag)
{
    switch (tag) {
    case 0:
        InfotemClick(0);
        break;
    case 1: {
        if (AccidentId.isEmpty())
            return;
        const std::optional<double> value = SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId),
                                                                     ReferenceConditionsCold, 446, 101);
        storeValue(QStringLiteral("K1"), value ? *value / 1000 : 0);
        break;
    }
    case 2:
        openTopic(QStringLiteral("heldra"), QStringLiteral("p159.htm#sub_27"));
        break;
    default:
        storeValue(QStringLiteral("K1"), PickFromArchive(tag));
    }
}

void TBlastMapWnd::stoichiometricClick(int tag)
{
    if (tag == 0)
        ShowStoichiometricConcentrationMassCalc(DataSource.get(), 0);
    else
        ShowStoichiometricConcentrationExtendedMassCalc(DataSource.get(), 0);
    if (HELDRA_INFO->State() == dsEdit)
        HELDRA_INFO->Post();
    SyncInputs();
}

void TBlastMapWnd::heatClick(int tag)
{
    if (tag == 0) {
        ShowGasCombustionHeatCalc(DataSource.get(), 0, 0);
        if (HELDRA_INFO->State() == dsEdit)
            HELDRA_INFO->Post();
    } else if (tag == 3) {
        const std::optional<double> value = SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId),
                                                                     ReferenceConditionsCold, 541, 16);
        storeValue(QStringLiteral("Q0"), value.value_or(0));
    } else {
        storeValue(QStringLiteral("Q0"), 1000 * PickFromArchive(tag));
    }
}

void TBlastMapWnd::massClick(int tag)
{
    // The last item takes an archived mass calculation of the accident's substance.
    const double mass = tag < 0 ? PickFromArchive(0)
                                : CalculateMassOfItem(tag, DataSource.get(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                                                      AccidentId, MethodCode);
    if (HELDRA_INFO->State() == dsEdit)
        HELDRA_INFO->Post();
    if (mass > 0)
        storeValue(QStringLiteral("K3"), mass);
}

}   // namespace heldra
