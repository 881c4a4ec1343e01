// The pages of the exploding-mass window: the input panel with its menus and the formula pages of
// the four cases, the chart pages, and the three pages under the site picture with their swatches.
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"

#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The cast is not checked, so the page must already carry a QFormLayout as its own layout; both
// buildInputs and buildFormulaPages add their rows through it.
QFormLayout* formOf(QWidget* page)
{
    return static_cast<QFormLayout*>(page->layout());
}

// The parent owns the label, but the caller still has to put it into a layout. The text is in the
// label's own markup, where spaces, "\\", "_" and "^" shape the formula, so edit it with care.
TMathLabel* formula(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new TMathLabel(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setMinimumHeight(28);
    return label;
}

// Word wrap lets a long caption break into lines instead of forcing the whole panel wider.
QLabel* wrapped(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Text for display only; no calculation reads it, so changing a coefficient here changes the
// screen and not the results. At R_x = 1 the logarithm is 0 and the formula gives P_x =
// exp(-0.9278), about 0.395.
const QString CubicPressure = QStringLiteral("ln(P_x) \\ = \\ -0.9278 \\ - \\ 1.5415 \\ * \\ (ln(R_x)) \\ + \\ 0.1953 \\ * \\ "
                                             "(ln(R_x))^2 \\ - \\ 0.0285 \\ * \\ (ln(R_x))^3 ");
// The two-term counterpart, also only shown. At Rx = 1 it gives exp(-1.124), about 0.325, against
// 0.395 from the cubic curve.
const QString StandardPressure =
    QStringLiteral("ln(Px) \\ = \\ -1.124 \\ - \\ 1.66 \\ * \\ (ln(Rx)) \\ + \\ 0.26 \\ * \\ (ln(Rx))^2 ");

}   // namespace

// The order of the steps matters. The formula pages join the form that buildInputs has filled, the
// grid gets its columns before it moves under the picture, and the page handler runs last, when
// the controls it may touch exist.
void TMassAndRadiusCalcV2Wnd::BuildPages()
{
    QTabWidget* inputs = AddInputSide(QStringLiteral("InputPanel"));
    QWidget* page = AddInputPage(inputs, QStringLiteral("Исходные данные для расчета"));
    buildInputs(page);
    // Uses the same page as buildInputs, so the stack of formulas becomes the last row of the
    // form, below the distance range.
    buildFormulaPages(page);
    buildChartPages();
    buildBottomPages();
    // The frame's zone selector gives way to the pages under the picture.
    LegendPanel->hide();
    // The five probabilities do not follow the field numbers: Qd1 to Qd3 are VAR3 to VAR5, while
    // Qd4 and Qd5 are VAR10 and VAR11, because VAR8 and VAR9 hold the pressure and the impulse. A
    // field can therefore not be worked out from the number in the caption.
    SetGridColumns(KVGrid, {{"VAR2", "", "", 20},
                            {"VAR1", "R, м", "Расстояние от эпицентра, м", 100},
                            {"VAR8", "Изб. давление, МПа", "Избыточное давление на фронте волны, МПа", 150},
                            {"VAR9", "I+, МПа*с", "Импульс положительной фазы сжатия, МПа*с", 130},
                            {"VAR3", "Qd1, %", "Вероятность повреждений стен промышленных зданий, при которых возможно "
                                               "восстановление зданий без их сноса", 45},
                            {"VAR4", "Qd2, %", "Вероятность разрушений промышленных зданий, при которых здания подлежат сносу", 45},
                            {"VAR5", "Qd3, %", "Вероятность длительной потери управляемости у людей (состояние нокдауна)", 45},
                            {"VAR10", "Qd4, %", "Вероятность разрыва барабанных перепонок у людей", 45},
                            {"VAR11", "Qd5, %", "Вероятность отброса людей волной давления", 45}});
    // A null slot removes every connection from this signal to the window. Without it a handler
    // attached earlier would run as well as the one connected next. Tag 0 marks this box in
    // ComboBoxChange.
    disconnect(ChartComboBox, &QComboBox::activated, this, nullptr);
    connect(ChartComboBox, &QComboBox::activated, this, [this](int item) { ComboBoxChange(0, item); });
    // Connected after buildChartPages, so adding the tabs there does not reach PageControlChange
    // through this connection.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    // "Доп. инф." has nothing to offer here.
    for (QToolBar* bar : findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
                button && button->text() == QStringLiteral("Доп. инф."))
                action->setVisible(false);
    // The prints: the full calculation, then the damage factors.
    PrintCalcAct = PrintAct;
    // The action itself is kept, so the menus and toolbars that hold it need no change; only what
    // it triggers in this window is replaced. PrintCalcAct is a second pointer to the same action,
    // not a copy.
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(1); });
    // The action may sit in toolbars as well as menus, and the cast lets only the menus through.
    // Each menu found gets its own new item, and PrintFactorsAct keeps the last one made.
    for (QObject* owner : PrintAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            PrintFactorsAct = menu->addAction(QStringLiteral("Величины поражающих факторов"));
            PrintFactorsAct->setObjectName(QStringLiteral("PrintFactorsAct"));
            connect(PrintFactorsAct, &QAction::triggered, this, [this] { PrintItemClick(0); });
        }
    // The signal reports a change of tab and says nothing about the tab already open, so the
    // handler is called once by hand for the starting page.
    PageControlChange();
}

// Rows appear in the form in the order of the calls, so moving a block moves it on the screen. The
// edits are tied to columns of the method row by their last text argument, while the boxes and
// buttons hand a tag or a call to the window.
void TMassAndRadiusCalcV2Wnd::buildInputs(QWidget* page)
{
    QFormLayout* form = formOf(page);
    // The tag tells ComboBoxChange which box was used: here 2 for the cloud, 1 for the regime and
    // 3 for the sensitivity class. Tags 0 and 4 are taken by the chart and probability boxes, so a
    // new box needs another number.
    auto combo = [&](const char* name, const QStringList& items, int tag, const QString& label) {
        auto* box = new QComboBox(page);
        box->setObjectName(QLatin1String(name));
        box->addItems(items);
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // setting the box from stored data does not start the handler. The item passed on counts
        // from 0.
        connect(box, &QComboBox::activated, this, [this, tag](int item) { ComboBoxChange(tag, item); });
        form->addRow(label, box);
        return box;
    };
    auto help = [&](const char* name, int tag) {
        auto* button = new QPushButton(QStringLiteral("?"), page);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(28);
        connect(button, &QPushButton::clicked, this, [this, tag] { HlpActExecute(tag); });
        // The empty label puts the button in the field column, under the control it belongs to.
        form->addRow(QString(), button);
    };
    CloudComboBox = combo("CloudComboBox", {QStringLiteral("Для облака газовой ТВС"), QStringLiteral("Для облака гетерогенной ТВС")},
                          2, QStringLiteral("Расчет:"));
    AddEdit(page, QStringLiteral("MEdit"), QStringLiteral("m - масса горючего вещества, кг:"), QStringLiteral("M"));
    // Tags 5 and 6 carry the same texts as 0 and 1, so those two are left out to avoid double
    // entries. The archive entry is appended with -1, for which CalculateMassOfItem has no
    // calculator and returns 0, so MassItemClick has to treat it apart.
    QList<std::pair<QString, int>> masses = MassMenuItems({2, 3, 4, 5, 6, 7, 8, 9});
    masses.append({QStringLiteral("Выбор из архива"), -1});
    AddMenuButton(page, QStringLiteral("GetMassButton"), masses, [this](int tag) { MassItemClick(tag); });
    help("Hlp01Button", 0);
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("q - теплота сгорания топлива в облаке, МДж/кг:"), QStringLiteral("Q0"));
    AddMenuButton(page, QStringLiteral("AddQButton"),
                  CombustionHeatMenu(),
                  [this](int tag) { QClick(tag); });
    form->addRow(new QLabel(QStringLiteral("Е - эффективный энергозапас ТВС"), page));
    form->addRow(formula(page, QStringLiteral("EnergyFormula"), QStringLiteral("E = m*q")));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("E, МДж:"), QStringLiteral("K3"), true);
    // With m in kg and q in MJ/kg the product is already in MJ, as the K3 field expects: 1000 kg
    // at 46 MJ/kg is 46000 MJ.
    auto* energy = new QPushButton(QStringLiteral("E = m·q"), page);
    energy->setObjectName(QStringLiteral("Calc03Button"));
    connect(energy, &QPushButton::clicked, this, [this] { Calc03ActExecute(); });
    form->addRow(QString(), energy);
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("P0 - атмосферное давление, МПа;"), QStringLiteral("METEO_PPA"));
    RegimeComboBox = combo("RegimeComboBox", {QStringLiteral("Детонация"), QStringLiteral("Дефлаграция")}, 1,
                           QStringLiteral("Режим взрывного превращения:"));
    AddEdit(page, QStringLiteral("C0Edit"), QStringLiteral("C0 - скорость звука в воздухе, м/с:"), QStringLiteral("C0"));
    ClassComboBox = combo("ClassComboBox",
                          {QStringLiteral("Класс 1"), QStringLiteral("Класс 2"), QStringLiteral("Класс 3"), QStringLiteral("Класс 4")},
                          3, QStringLiteral("Класс горючего вещества по степени  чувствительности:"));
    // A framed label rather than an edit, so the class of the space cannot be typed in. It starts
    // with the text of kind 0.
    TerritoryMemo = wrapped(page, SpaceKindText(0));
    TerritoryMemo->setObjectName(QStringLiteral("SPLACE_KIND"));
    TerritoryMemo->setFrameShape(QFrame::StyledPanel);
    form->addRow(QStringLiteral("Класс загроможденности окружающего пространства:"), TerritoryMemo);
    auto* territory = new QPushButton(QStringLiteral("..."), page);
    territory->setObjectName(QStringLiteral("Sel01Button"));
    connect(territory, &QPushButton::clicked, this, [this] { SelActExecute(); });
    form->addRow(QString(), territory);
    AddEdit(page, QStringLiteral("K8Edit"), QStringLiteral("Режим сгорания облака: класс"), QStringLiteral("K8"), true);
    help("Hlp06Button", 6);
    form->addRow(wrapped(page, QStringLiteral("Для классов 5 и 6 скорость фронта пламени определяется по:")));
    // A worked case: for 4096 kg the sixth root is 4, so the front moves at 43 * 4 = 172 m/s in
    // class 5 and 26 * 4 = 104 m/s in class 6.
    form->addRow(formula(page, QStringLiteral("FlameFormula"), QStringLiteral("V _г \\ = \\ k  m ^1/6")));
    form->addRow(wrapped(page, QStringLiteral("где k= 43 для 5 класса и 26 - для 6-го")));
    AddEdit(page, QStringLiteral("K4Edit"), QStringLiteral("Vг - скорость видимого фронта пламени, м/с:"), QStringLiteral("K4"));
    form->addRow(wrapped(page, QStringLiteral("Расчет производится для безразмерного расстояния:")));
    // E in MJ over P0 in MPa gives cubic metres, since the millions cancel, so the cube root is a
    // length and R_x has no unit. With E = 100 MJ and P0 = 0.1 MPa the length is 10 m, and R = 50
    // m gives R_x = 5.
    form->addRow(formula(page, QStringLiteral("RxFormula"), QStringLiteral("R _x \\ = \\ R / ( E / P _o ) ^1/3 ")));
    // The start, end and step of the distances are kept in WIND_TEMP, T and WIND_DEGREE. In this
    // window these columns hold metres along the radius, whatever their names suggest, so look for
    // them when tracing the distance range.
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Произвести расчет для расстояний с "), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("по:"), QStringLiteral("T"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом:"), QStringLiteral("WIND_DEGREE"));
}

// The order in which the sheets are added is a contract with ShowMethod, which picks them by
// number: 0 gas detonation, 1 gas deflagration, 2 heterogeneous detonation, 3 heterogeneous
// deflagration. A sheet inserted in between would shift the others.
void TMassAndRadiusCalcV2Wnd::buildFormulaPages(QWidget* page)
{
    PageControlCL = new QStackedWidget(page);
    PageControlCL->setObjectName(QStringLiteral("PageControlCL"));
    auto addCase = [&](const QString& name) {
        auto* sheet = new QWidget(PageControlCL);
        sheet->setObjectName(name);
        // Constructing the layout with the sheet as parent installs it, which is why the code
        // below can reach it through layout() without keeping a pointer.
        new QVBoxLayout(sheet);
        PageControlCL->addWidget(sheet);
        return sheet;
    };
    QWidget* gasDetonation = addCase(QStringLiteral("GasDetonationPage"));
    // The text set here is a starting value; PrepareView replaces it when the kind uses the cubic
    // curve.
    PressureFormula = formula(gasDetonation, QStringLiteral("PressureFormula"), StandardPressure);
    gasDetonation->layout()->addWidget(PressureFormula);
    StandardImpulsePanel = formula(gasDetonation, QStringLiteral("ImpulseFormula"),
                                   QStringLiteral("ln(Ix) \\ = \\ -3.4217 \\ - \\ 0.898 \\ * \\ (ln(Rx)) \\ - \\ 0.009 \\ * \\ (ln(Rx))^2 "));
    gasDetonation->layout()->addWidget(StandardImpulsePanel);
    // The cubic impulse takes two formulas, one for each range of R_x. Holding both in one widget
    // lets PrepareView show or hide them with a single call, and the zero margins keep them in
    // line with the other formulas.
    CubicImpulsePanel = new QWidget(gasDetonation);
    auto* cubic = new QVBoxLayout(CubicImpulsePanel);
    cubic->setContentsMargins(0, 0, 0, 0);
    cubic->addWidget(formula(CubicImpulsePanel, QStringLiteral("ImpulseFormula1"),
                             QStringLiteral("ln(I_x) \\ = \\ -3.3228 \\ - \\ 1.3689 \\ * \\ (ln(R_x)) \\ - \\ 0.0957 \\ * \\ "
                                            "(ln(R_x))^2 \\ - \\ 0.4818 \\ * \\ (ln(R_x))^3 , \\ R_x \\ [0.2; 0.8]")));
    // The two branches do not meet exactly: at R_x = 0.8 the first gives I_x of about 0.0490 and
    // this one about 0.0473, so the ranges in the texts are part of the formulas.
    cubic->addWidget(formula(CubicImpulsePanel, QStringLiteral("ImpulseFormula2"),
                             QStringLiteral("ln(I_x) \\ = \\ -3.2656 \\ - \\ 0.9641 \\ * \\ (ln(R_x)) \\ - \\ 0.0108 \\ * \\ "
                                            "(ln(R_x))^2 , \\ R_x \\ [0.8; 50]")));
    gasDetonation->layout()->addWidget(CubicImpulsePanel);
    auto* detonationHelp = new QPushButton(QStringLiteral("?"), gasDetonation);
    detonationHelp->setObjectName(QStringLiteral("Hlp05Button"));
    detonationHelp->setFixedWidth(28);
    connect(detonationHelp, &QPushButton::clicked, this, [this] { HlpActExecute(5); });
    gasDetonation->layout()->addWidget(detonationHelp);
    // Both deflagration sheets share this text and the impulse below; only the expansion ratio
    // differs. The factor (sigma - 1) / sigma is 6/7, about 0.857, for a gas cloud with sigma 7,
    // and 0.75 for a heterogeneous one with sigma 4.
    const QString deflagrationPressure = QStringLiteral("P_x1 \\ = \\ (V_г / C_o )^2 \\ ( \\sigma - 1) / \\sigma \\ (0.83 / R_x \\ - \\ "
                                                        "0.14 / R_x ^2 )");
    const QString deflagrationImpulse = QStringLiteral("I_x1 \\ = \\ (V_г / C_o ) ( \\sigma - 1) / \\sigma \\ (1 - 0.4 (V_г / C_o ) "
                                                       "( \\sigma - 1) / \\sigma ) (0.06 / R_x \\ + \\ 0.01 / R_x ^2 \\ - \\ 0.0025 / R_x ^3 )");
    // The first entry spells out std::pair to give the list its element type, which the entries in
    // plain braces then follow. The sequence completes sheets 1 to 3 after the gas detonation
    // sheet.
    for (const auto& [name, sigma] : {std::pair{"GasDeflagrationPage", "\\sigma \\ = \\ 7"},
                                      {"HeterogeneousDetonationPage", ""},
                                      {"HeterogeneousDeflagrationPage", "\\sigma \\ = \\ 4, \\ E \\ = \\ 0.75 \\ m q"}}) {
        QWidget* sheet = addCase(QLatin1String(name));
        // Wrapping the names compares their characters; comparing the bare pointers would compare
        // addresses. This case uses neither the flame speed nor sigma, so it gets its own two
        // formulas and leaves before the ratio is added. At R_x = 1 they give P_x2 = 0.285 and
        // I_x2 = 0.022.
        if (QLatin1String(name) == QLatin1String("HeterogeneousDetonationPage")) {
            sheet->layout()->addWidget(formula(sheet, QStringLiteral("HeterogeneousPressure"),
                                               QStringLiteral("P_x2 \\ = \\ 0.125 / R_x \\ + \\ 0.137 / R_x ^2 \\ + \\ 0.023 / R_x ^3 ")));
            sheet->layout()->addWidget(formula(sheet, QStringLiteral("HeterogeneousImpulse"), QStringLiteral("I_x2 \\ = \\ 0.022 / R_x ")));
            continue;
        }
        sheet->layout()->addWidget(formula(sheet, QStringLiteral("DeflagrationPressure"), deflagrationPressure));
        sheet->layout()->addWidget(formula(sheet, QStringLiteral("DeflagrationImpulse"), deflagrationImpulse));
        // For the heterogeneous cloud this line also shows the reduced energy: 1000 kg at 46 MJ/kg
        // counts as 0.75 * 46000 = 34500 MJ.
        sheet->layout()->addWidget(formula(sheet, QStringLiteral("ExpansionRatio"), QString::fromUtf8(sigma)));
    }
    formOf(page)->addRow(PageControlCL);
}

void TMassAndRadiusCalcV2Wnd::buildChartPages()
{
    // The panel belongs to the window and not to one of the two tabs built below, and this method
    // puts it into neither of their layouts.
    ChartPanel = new QWidget(this);
    ChartPanel->setObjectName(QStringLiteral("ChartPanel"));
    auto* panel = new QVBoxLayout(ChartPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    Chart->setMinimumHeight(260);
    Chart->Legend.Visible = false;
    panel->addWidget(Chart, 1);

    ChartsPage = new QWidget(PageControl);
    ChartsPage->setObjectName(QStringLiteral("ChartsPage"));
    auto* charts = new QVBoxLayout(ChartsPage);
    // Adding the box to this layout also makes ChartsPage its parent, which takes it out of the
    // place it had before.
    charts->addWidget(ChartComboBox);
    PageControl->addTab(ChartsPage, QStringLiteral("Диаграммв ВУВ, ВУС"));

    ProbabilityPage = new QWidget(PageControl);
    ProbabilityPage->setObjectName(QStringLiteral("ProbabilityPage"));
    auto* probability = new QVBoxLayout(ProbabilityPage);
    probability->addWidget(new QLabel(QStringLiteral("Вероятность оценивается по соотношению:"), ProbabilityPage));
    // Both formulas start empty and show nothing until their text is set for the chosen
    // probability.
    MathLabel14 = formula(ProbabilityPage, QStringLiteral("MathLabel14"), QString());
    MathLabel15 = formula(ProbabilityPage, QStringLiteral("MathLabel15"), QString());
    probability->addWidget(MathLabel14);
    probability->addWidget(new QLabel(QStringLiteral("где:"), ProbabilityPage));
    probability->addWidget(MathLabel15);
    ProbabilityComboBox = new QComboBox(ProbabilityPage);
    ProbabilityComboBox->setObjectName(QStringLiteral("ProbabilityComboBox"));
    // The order matches Qd1 to Qd5 in the grid: item 0 is the probability in VAR3, item 3 the one
    // in VAR10 and item 4 the one in VAR11. The handler receives just the number of the item, so
    // reordering the texts would change their meaning.
    ProbabilityComboBox->addItems(
        {QStringLiteral("Вероятность повреждений стен промышленных зданий, при которых возможно восстановление зданий без их сноса"),
         QStringLiteral("Вероятность разрушений промышленных зданий, при которых здания подлежат сносу"),
         QStringLiteral("Вероятность длительной потери управляемости у людей (состояние нокдауна)"),
         QStringLiteral("Вероятность разрыва барабанных перепонок у людей"),
         QStringLiteral("Вероятность отброса людей волной давления")});
    connect(ProbabilityComboBox, &QComboBox::activated, this, [this](int item) { ComboBoxChange(4, item); });
    probability->addWidget(ProbabilityComboBox);
    auto* help = new QPushButton(QStringLiteral("?"), ProbabilityPage);
    help->setObjectName(QStringLiteral("PrHelpButton"));
    help->setFixedWidth(28);
    connect(help, &QPushButton::clicked, this, [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("pr387_20052025.htm#P682")); });
    probability->addWidget(help);
    PageControl->addTab(ProbabilityPage, QStringLiteral("Вероятности"));
}

// The index is the place in Swatches, the number ColorPanelClick receives and, plus one, the
// object name. Indices 0 to 4 belong to the damage zones and 5 to 8 to the degrees of destruction;
// each must be used once, or a later swatch would replace an earlier pointer.
QPushButton* TMassAndRadiusCalcV2Wnd::addSwatch(QWidget* parent, int index, Qt::GlobalColor colour)
{
    auto* swatch = new QPushButton(parent);
    // Pads the number to two digits: index 0 becomes ZP01 and index 8 becomes ZP09.
    swatch->setObjectName(QStringLiteral("ZP%1").arg(index + 1, 2, 10, QLatin1Char('0')));
    swatch->setFixedSize(18, 14);
    SetPanelColour(swatch, QColor(colour));
    connect(swatch, &QPushButton::clicked, this, [this, index] { ColorPanelClick(index); });
    Swatches[size_t(index)] = swatch;
    return swatch;
}

// Builds three tabs under the map: the damage radii, the radii by degree of destruction, and the
// pressure grid. The first two share one row builder, whose read-only fields follow the current
// row through DataSource, so results reach the screen by being written to their columns.
void TMassAndRadiusCalcV2Wnd::buildBottomPages()
{
    BottomPageControl = new QTabWidget(MapPage);
    BottomPageControl->setObjectName(QStringLiteral("BottomPageControl"));
    BottomPageControl->setMaximumHeight(220);
    // Row and swatch are separate arguments because the two pages count differently: the zones
    // start at row 0 with swatch 0, while the destruction rows start at 1, below the building
    // type, with swatch 5. The column name serves both as the bound field and as the start of the
    // object name.
    auto radiusRow = [&](QWidget* page, QGridLayout* grid, int row, const QString& caption, const char* column,
                         int swatch, Qt::GlobalColor colour) {
        grid->addWidget(wrapped(page, caption), row, 0);
        auto* edit = new TKVDBEdit(page);
        edit->setObjectName(QLatin1String(column) + QStringLiteral("Edit"));
        edit->SetDataField(QLatin1String(column));
        edit->SetDataSource(DataSource.get());
        edit->setReadOnly(true);
        edit->setMaximumWidth(100);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("м"), page), row, 2);
        grid->addWidget(addSwatch(page, swatch, colour), row, 3);
    };

    ZonesPage = new QWidget(BottomPageControl);
    ZonesPage->setObjectName(QStringLiteral("ZonesPage"));
    auto* zones = new QGridLayout(ZonesPage);
    // Matched to DamageRadii by position. The loop runs to the size of DamageRadii, so this list
    // needs at least as many colours.
    static const Qt::GlobalColor zoneColours[] = {Qt::red, Qt::darkRed, Qt::darkMagenta, Qt::magenta, Qt::yellow};
    for (size_t k = 0; k < heldra::DamageRadii.size(); ++k)
        radiusRow(ZonesPage, zones, int(k), QString::fromUtf8(heldra::DamageRadii[k].Name), heldra::DamageRadii[k].Column, int(k), zoneColours[k]);
    auto* zonesHelp = new QPushButton(QStringLiteral("?"), ZonesPage);
    zonesHelp->setObjectName(QStringLiteral("Hlp03Button"));
    zonesHelp->setFixedWidth(28);
    connect(zonesHelp, &QPushButton::clicked, this, [this] { HlpActExecute(2); });
    zones->addWidget(zonesHelp, 0, 4);
    // The caption column takes the spare width, which keeps the values, units and swatches
    // together at the right.
    zones->setColumnStretch(0, 1);
    BottomPageControl->addTab(ZonesPage, QStringLiteral("Зоны поражения"));

    DestructionPage = new QWidget(BottomPageControl);
    DestructionPage->setObjectName(QStringLiteral("DestructionPage"));
    auto* destruction = new QGridLayout(DestructionPage);
    destruction->addWidget(new QLabel(QStringLiteral("Тип зданий, сооружений:"), DestructionPage), 0, 0);
    ComboBox4 = new QComboBox(DestructionPage);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    for (const TBuildingType& type : BuildingTypes)
        ComboBox4->addItem(QString::fromUtf8(type.Name));
    // CL04 counts the building types from 1, so the third item, index 2, is stored as 3. The value
    // is stored before GetBRezults is called, so that results worked out from the row meet the new
    // type.
    connect(ComboBox4, &QComboBox::activated, this, [this](int item) {
        storeValue(QStringLiteral("CL04"), item + 1);
        GetBRezults();
    });
    destruction->addWidget(ComboBox4, 0, 1, 1, 3);
    auto* destructionHelp = new QPushButton(QStringLiteral("?"), DestructionPage);
    destructionHelp->setObjectName(QStringLiteral("Hlp02Button"));
    destructionHelp->setFixedWidth(28);
    connect(destructionHelp, &QPushButton::clicked, this, [this] { HlpActExecute(1); });
    destruction->addWidget(destructionHelp, 0, 4);
    // The captions, the colours and DestructionColumns run side by side from slight to complete
    // destruction and have to keep the same order and length.
    static const char* const degrees[] = {"Степень разрушения, слабое:", "среднее:", "сильное:", "полное:"};
    static const Qt::GlobalColor degreeColours[] = {Qt::green, Qt::yellow, Qt::darkRed, Qt::red};
    // For k = 0 this gives row 1 and swatch 5, named ZP06; for k = 3, row 4 and swatch 8, ZP09.
    // Yellow, dark red and red also occur among the zones, so a swatch is told by its index and
    // not by its starting colour.
    for (size_t k = 0; k < DestructionColumns.size(); ++k)
        radiusRow(DestructionPage, destruction, int(k) + 1, QString::fromUtf8(degrees[k]), DestructionColumns[k], 5 + int(k),
                  degreeColours[k]);
    destruction->setColumnStretch(0, 1);
    BottomPageControl->addTab(DestructionPage, QStringLiteral("Степень разрушения"));

    OverpressurePage = new QWidget(BottomPageControl);
    OverpressurePage->setObjectName(QStringLiteral("OverpressurePage"));
    auto* overpressure = new QVBoxLayout(OverpressurePage);
    auto* legend = new QLabel(QStringLiteral("Легенда: <span style=\"color: red\">●</span> - место аварии"), OverpressurePage);
    overpressure->addWidget(legend);
    ComboBox5 = new QComboBox(OverpressurePage);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->addItems({QStringLiteral("- области избыточного давления "), QStringLiteral("- изолинии избыточного давления")});
    // The chosen item, areas or isolines, is not passed on, so the drawing has to read it from the
    // box.
    connect(ComboBox5, &QComboBox::activated, this, [this] { DrowZones(true, DrawOverpressure); });
    overpressure->addWidget(ComboBox5);
    // Moves the existing results grid onto this tab, since a layout takes over the parent of what
    // it is given; the stretch gives it the height left by the legend and the box.
    overpressure->addWidget(KVGrid, 1);
    BottomPageControl->addTab(OverpressurePage, QStringLiteral("Избыточное давление"));
    // Connected after the three tabs are in. The first tab added to an empty tab widget becomes
    // current and sends this signal, which would otherwise call the handler while the other pages
    // were still unbuilt.
    connect(BottomPageControl, &QTabWidget::currentChanged, this, [this] { BottomPageControlChange(); });
    MapPage->layout()->addWidget(BottomPageControl);
}

// Picks the formula sheet from the stored row. The heterogeneous cloud adds 2 and deflagration
// adds 1: CL02 = 2 with CL01 = 1 gives sheet 2, and both equal to 2 give sheet 3. A value other
// than 2 counts as gas or as detonation, so an unset row shows sheet 0.
void TMassAndRadiusCalcV2Wnd::ShowMethod()
{
    // Covers a call before the pages are built and a data set that is closed or empty; the sheet
    // then stays as it was.
    if (!PageControlCL || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    const bool heterogeneous = Value(QStringLiteral("CL02")) == 2;
    const bool deflagration = Value(QStringLiteral("CL01")) == 2;
    PageControlCL->setCurrentIndex((heterogeneous ? 2 : 0) + (deflagration ? 1 : 0));
}

// Chooses between the two sets of gas detonation formulas by the kind of the window. It uses the
// labels without a check, so it must come after BuildPages. The other three sheets are the same
// for either set.
void TMassAndRadiusCalcV2Wnd::PrepareView()
{
    const bool cubic = IsCubicCurveKind(kind_);
    PressureFormula->setText(cubic ? CubicPressure : StandardPressure);
    CubicImpulsePanel->setVisible(cubic);
    StandardImpulsePanel->setVisible(!cubic);
}

}   // namespace heldra
