/*
 * Builds the window for a fuel cloud explosion and links its inputs to the cloud blast method. The
 * record in HELDRA_INFO is the shared state: the combos and edits store into its columns,
 * ShowMethod reads them back into the controls, and the calculation writes its radii there.
 * ComputeRows fills the distance rows, then AfterCalculation saves the colours and draws the first
 * lower tab. The lower tabs choose what is drawn on the map, and the degrees of destruction are
 * worked out again from the saved rows each time their tab is opened. Two free functions at the
 * end open the window or run the risk grid without this window class.
 */
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV3Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/explosion/BlastFactorsReport.h"
#include "modules/hazard/core/explosion/CloudBlast.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"

#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The remainder drops the thousands, so a code and the same code plus 1000 give the same answer.
bool secondMethod(int code)
{
    return code % 1000 == CloudBlastSecondCode;
}

// The order of ZoneItems and ChartItems matters: BottomPageControlChange uses TCloudDrawing values
// as positions in the zone list, ComboBox5 takes entries 2 and 3, and Charts takes its titles from
// entries 0 and 1.
TMapWindowSettings cloudSettings(int methodCode)
{
    TMapWindowSettings settings = ShockWaveSettings(
        QStringLiteral("MassAndRadiusCalcV3Wnd"),
        QStringLiteral("Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. Методика, учитывающая тип взрывного "
                       "превращения при воспламенении ТВС"));
    settings.Compass = true;
    settings.SiteTools = true;
    settings.ObjectMap = false;
    settings.StandardsTopic = secondMethod(methodCode) ? QStringLiteral("p137.htm") : QStringLiteral("p159.htm");
    settings.HelpTopic = QStringLiteral("Vzrivnoe prevractenie.htm");
    settings.ZoneItems = {QStringLiteral("- зоны поражения"), QStringLiteral("- степень разрушения"),
                          QStringLiteral("- области избыточного давления "), QStringLiteral("- изолинии избыточного давления")};
    settings.ChartItems = {QStringLiteral("Избыточное давление на фронте волны"), QStringLiteral("Импульс положительной фазы сжатия")};
    return settings;
}

// The default colours of the five zones and the four degrees, as the panels ZP01 .. ZP09 show them.
const QList<QColor> PanelColours{QColor(255, 0, 0), QColor(128, 0, 128), QColor(255, 255, 0), QColor(0, 128, 128), QColor(0, 255, 0),
                                 QColor(0, 255, 0), QColor(255, 255, 0), QColor(128, 0, 0),  QColor(255, 0, 0)};

// Runs parallel to DestructionColumns and to colours 5 to 8 of PanelColours, from the weakest
// degree to complete destruction, so the three must be reordered together.
const QStringList DestructionCaptions{QStringLiteral("Степень разрушения, слабое:"), QStringLiteral("среднее:"),
                                      QStringLiteral("сильное:"), QStringLiteral("полное:")};

// The page becomes the Qt parent and deletes the box, so callers keep a plain pointer.
QComboBox* combo(QWidget* page, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(page);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

}   // namespace

// The method object given to the base class here is what cloud() and recoloured() later cast back
// to TCloudBlastMethod; another type here would break both casts.
TMassAndRadiusCalcV3Wnd::TMassAndRadiusCalcV3Wnd(int methodCode)
    : TCloudInputsWnd(cloudSettings(methodCode), std::make_unique<TCloudBlastMethod>())
{
    // The earlier handler is copied into the lambda before the assignment replaces it, and it runs
    // first, so whatever was already hooked to the scroll keeps working.
    HELDRA_INFO->AfterScroll = [previous = HELDRA_INFO->AfterScroll, this](TDataSet* data) {
        if (previous)
            previous(data);
        // The handler is installed before BuildPages creates the controls, so a scroll may arrive
        // while ComboBox1 is still null.
        if (ComboBox1 && !data->IsEmpty())
            ShowMethod();
    };
}

// The cast is unchecked and relies on the constructor having supplied a TCloudBlastMethod.
const TCloudBlastMethod& TMassAndRadiusCalcV3Wnd::cloud() const
{
    return static_cast<const TCloudBlastMethod&>(Method());
}

// Lays out the inputs from top to bottom, then the formula pages, the lower tabs, the result grid
// and the print items. Controls that ShowMethod has to refresh are kept in members or found by
// object name, so renaming one can silently stop its refresh.
void TMassAndRadiusCalcV3Wnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    // The unchecked cast needs AddInputPanel to return a page with a form layout; buildLowerPages
    // makes the same assumption about its parent.
    auto* form = static_cast<QFormLayout*>(page->layout());
    ComboBox2 = combo(page, QStringLiteral("ComboBox2"), {QStringLiteral("Для облака газовой ТВС"), QStringLiteral("Для облака гетерогенной ТВС")});
    // The activated signal comes only from a choice by the user, so ShowMethod can set the index
    // without storing the value back and calling itself again. The other combos rely on the same
    // thing.
    connect(ComboBox2, &QComboBox::activated, this, [this](int index) { ComboBoxChange(2, index); });
    form->addRow(QStringLiteral("Расчет:"), ComboBox2);
    AddEdit(page, QStringLiteral("MEdit"), QStringLiteral("Mг - масса горючего вещества, кг:"), QStringLiteral("M"));
    AddMassButton(page, QStringLiteral("GetMassButton"));
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("qг - теплота сгорания топлива в облаке, МДж/кг:"), QStringLiteral("Q0"));
    AddHeatButton(page, QStringLiteral("Calc05Button"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Po - атмосферное давление, МПа:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("сст - стехиометрическая концентрация горючего газа с воздухом, кг/м3:"),
            QStringLiteral("K2"));
    AddStoichiometricButton(page, QStringLiteral("Calc04Button"));
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("сг - средняя концентрация горючего вещества в смеси, кг/м3:"),
            QStringLiteral("K1"));
    // The numbers are the tags N18Click branches on: 0 shows the substance, 1 fills the
    // concentration from the reference, 34 takes it from the archive.
    AddMenuButton(page, QStringLiteral("GetKPRButton"),
                  {{QStringLiteral("Информация о веществе"), 0}, {QStringLiteral("Заполнить параметры"), 1}, {QStringLiteral("Для паров и газов"), 34}},
                  [this](int tag) { N18Click(tag); });
    AddEdit(page, QStringLiteral("C0Edit"), QStringLiteral("Co - скорость звука в воздухе, м/с:"), QStringLiteral("C0"));
    AddSpaceClass(page, QStringLiteral("Sel01Button"));
    ComboBox3 = combo(page, QStringLiteral("ComboBox3"),
                      {QStringLiteral("Класс 1"), QStringLiteral("Класс 2"), QStringLiteral("Класс 3"), QStringLiteral("Класс 4")});
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) { ComboBoxChange(3, index); });
    form->addRow(QStringLiteral("Класс горючего вещества по степени чувствительности:"), ComboBox3);
    ComboBox1 = combo(page, QStringLiteral("ComboBox1"), {QStringLiteral("Детонация"), QStringLiteral("Дефлаграция")});
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBoxChange(1, index); });
    form->addRow(QStringLiteral("Режим взрывного превращения:"), ComboBox1);
    CheckBox1 = new QCheckBox(QStringLiteral("Облако лежит на поверхности земли"), page);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Uses clicked and not toggled because ShowMethod calls setChecked, which would otherwise
    // store CL05 again and re-enter ShowMethod.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { CheckBox1Click(checked); });
    form->addRow(QString(), CheckBox1);
    // ShowMethod looks this label up by the name EnergyFormula to switch the factor 2 on and off.
    AddFormula(page, QStringLiteral("E \\ = \\ M _г q _г с _ст / с _г"), QStringLiteral("Эффективный энергозапас:"))
        ->setObjectName(QStringLiteral("EnergyFormula"));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("E, МДж:"), QStringLiteral("K3"), true);
    AddMenuButton(page, QStringLiteral("Calc03Button"), {{QStringLiteral("Рассчитать E"), 0}}, [this](int) { Calc03ActExecute(); });
    AddEdit(page, QStringLiteral("K9Edit"), QStringLiteral("Скорость фронта пламени, м/с:"), QStringLiteral("K9"), true);
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Произвести расчет для расстояний с"), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("по:"), QStringLiteral("T"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом:"), QStringLiteral("WIND_DEGREE"));

    FormulaPages = new QStackedWidget(page);
    FormulaPages->setObjectName(QStringLiteral("FormulaPages"));
    // The page order is gas detonation, gas deflagration, heterogeneous detonation, heterogeneous
    // deflagration. ShowMethod computes the index from that order, so a page can't be moved alone.
    for (const QString& text :
         {QStringLiteral("ln P _x \\ = \\ -1,124 \\ - \\ 1,66 ln R _x \\ + \\ 0,26 ( ln R _x ) ^2 ; \\ ln I _x \\ = \\ -3,4217 \\ - \\ 0,898 ln R _x "
                         "\\ - \\ 0,009 ( ln R _x ) ^2"),
          QStringLiteral("P _x \\ = \\ ( V _г / C _o ) ^2 ( ( \\sigma \\ - \\ 1 ) / \\sigma ) ( 0,83 / R _x \\ - \\ 0,14 / R _x ^2 )"),
          QStringLiteral("P _x \\ = \\ 0,125 / R _x \\ + \\ 0,137 / R _x ^2 \\ + \\ 0,023 / R _x ^3 ; \\ I _x \\ = \\ 0,022 / R _x"),
          QStringLiteral("P _x \\ = \\ ( V _г / C _o ) ^2 ( ( \\sigma \\ - \\ 1 ) / \\sigma ) ( 0,83 / R _x \\ - \\ 0,14 / R _x ^2 ) , \\ "
                         "\\sigma \\ = \\ 4")}) {
        auto* label = new TMathLabel(FormulaPages);
        label->setText(text);
        label->setMinimumHeight(26);
        FormulaPages->addWidget(label);
    }
    form->addRow(FormulaPages);
    buildLowerPages(page);

    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                      {"VAR8", "Изб. давление, МПа", "Избыточное давление на фронте волны, МПа", 90},
                      {"VAR9", "I+, МПа*с", "Импульс положительной фазы сжатия, МПа*с", 90}});
    // Five titles are needed, one for each probability column. The UTF-8 buffers are temporaries
    // that last until the end of the statement, so the pointers are valid only during the
    // AddGridColumns call.
    const QStringList titles = DamageChartTitles();
    AddGridColumns(KVGrid, {{"VAR3", "Qd1, %", titles[0].toUtf8().constData(), 55},
                            {"VAR4", "Qd2, %", titles[1].toUtf8().constData(), 55},
                            {"VAR5", "Qd3, %", titles[2].toUtf8().constData(), 55},
                            {"VAR10", "Qd4, %", titles[3].toUtf8().constData(), 55},
                            {"VAR11", "Qd5, %", titles[4].toUtf8().constData(), 55}});
    BuildResultPages(QStringLiteral("Диаграмма"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{windowTitle(), QStringLiteral("heldra_calc9601.jdbr")},
                   {QStringLiteral("Величины поражающих факторов"), BlastFactorsTemplate(TBlastTableUnits::Megapascals)}});
    // The report of the window follows the regime and the cloud.
    PrintAct->disconnect(this);
    // The template is worked out at the moment of printing, so it follows the current combos. The
    // disconnect before it removes the earlier links from PrintAct to this window; otherwise one
    // click would also run those.
    connect(PrintAct, &QAction::triggered, this, [this] { PrintReport(reportTemplate()); });
}

// Fills the three tabs: zone radii, degrees of destruction, overpressure display. The swatches
// must be added zones first and degrees second, because ZonePanels is later read by position: 0 to
// 4 for the zones, 5 to 8 for the degrees.
void TMassAndRadiusCalcV3Wnd::buildLowerPages(QWidget* parent)
{
    BottomPageControl = new QTabWidget(parent);
    BottomPageControl->setObjectName(QStringLiteral("BottomPageControl"));
    auto* zones = new QWidget(BottomPageControl);
    auto* zoneGrid = new QGridLayout(zones);
    // CloudZones has to hold exactly five entries: the degree swatches start at tag 6 and colour
    // 5, and Zones() loops over five.
    for (int i = 0; i < int(CloudZones.size()); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(CloudZones[size_t(i)].Caption), zones);
        caption->setWordWrap(true);
        zoneGrid->addWidget(caption, i, 0);
        ZoneTexts << new QLabel(QStringLiteral("-"), zones);
        ZoneTexts.last()->setObjectName(QStringLiteral("ZoneText%1").arg(i + 1));
        zoneGrid->addWidget(ZoneTexts.last(), i, 1);
        zoneGrid->addWidget(new QLabel(QStringLiteral("м"), zones), i, 2);
        zoneGrid->addWidget(addPanel(zones, i + 1, PanelColours[i]), i, 3);
    }
    BottomPageControl->addTab(zones, QStringLiteral("Зоны поражения"));

    auto* degrees = new QWidget(BottomPageControl);
    auto* degreeGrid = new QGridLayout(degrees);
    QStringList types;
    for (const TBuildingType& type : BuildingTypes)
        types << QString::fromUtf8(type.Name);
    ComboBox4 = combo(degrees, QStringLiteral("ComboBox4"), types);
    // Keeps a long building type name from setting the width of the whole input panel.
    ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(ComboBox4, &QComboBox::activated, this, [this](int index) { ComboBox4Change(index); });
    degreeGrid->addWidget(ComboBox4, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        degreeGrid->addWidget(new QLabel(DestructionCaptions[i], degrees), i + 1, 0);
        DestructionTexts << new QLabel(QStringLiteral("-"), degrees);
        DestructionTexts.last()->setObjectName(QLatin1String(DestructionColumns[size_t(i)]) + QStringLiteral("Text"));
        degreeGrid->addWidget(DestructionTexts.last(), i + 1, 1);
        degreeGrid->addWidget(new QLabel(QStringLiteral("м"), degrees), i + 1, 2);
        // The first degree, i = 0, gets the name ZP06, colour 5 and position 5 in ZonePanels; the
        // last, i = 3, gets ZP09 and position 8.
        degreeGrid->addWidget(addPanel(degrees, i + 6, PanelColours[i + 5]), i + 1, 3);
    }
    BottomPageControl->addTab(degrees, QStringLiteral("Степень разрушения"));

    auto* bands = new QWidget(BottomPageControl);
    auto* bandLayout = new QVBoxLayout(bands);
    ComboBox5 = combo(bands, QStringLiteral("ComboBox5"), {Settings().ZoneItems[2], Settings().ZoneItems[3]});
    // Passes the number of this tab, 2, so the handler reads the new choice from ComboBox5 and
    // redraws.
    connect(ComboBox5, &QComboBox::activated, this, [this] { BottomPageControlChange(2); });
    bandLayout->addWidget(ComboBox5);
    bandLayout->addStretch();
    BottomPageControl->addTab(bands, QStringLiteral("Избыточное давление"));
    // Connected after the tabs are added, since adding the first tab already emits currentChanged
    // and would start a redraw while the page is still being built.
    connect(BottomPageControl, &QTabWidget::currentChanged, this, [this](int index) { BottomPageControlChange(index); });
    static_cast<QFormLayout*>(parent->layout())->addRow(BottomPageControl);
}

// Creates a colour button whose tag is padded to two digits, so tag 1 gives ZP01, and appends it
// to ZonePanels. The order of the calls therefore fixes which zone the button colours.
QPushButton* TMassAndRadiusCalcV3Wnd::addPanel(QWidget* parent, int tag, const QColor& colour)
{
    auto* panel = new QPushButton(parent);
    panel->setObjectName(QStringLiteral("ZP%1").arg(tag, 2, 10, QLatin1Char('0')));
    panel->setFixedSize(18, 14);
    SetPanelColour(panel, colour);
    connect(panel, &QPushButton::clicked, this, [this, panel] {
        const QColor chosen = QColorDialog::getColor(PanelColour(panel), this);
        // A cancelled dialog returns an invalid colour, and the button then keeps the one it had.
        if (chosen.isValid())
            SetPanelColour(panel, chosen);
        recoloured();
    });
    ZonePanels << panel;
    return panel;
}

// Carries the button colours to the three places that use them: the method object, the picture and
// the stored colours of the record. With no record the last step is skipped, as there is no ID to
// store under.
void TMassAndRadiusCalcV3Wnd::recoloured()
{
    auto& method = static_cast<TCloudBlastMethod&>(MutableMethod());
    // AfterCalculation saves the colours from the method object, so without this copy the next
    // calculation would write the old ones over the user's choice.
    for (size_t i = 0; i < method.ZoneColours.size(); ++i)
        method.ZoneColours[i] = LabelOfColour(PanelColour(ZonePanels[int(i)]));
    BottomPageControlChange(BottomPageControl->currentIndex());
    if (!HELDRA_INFO->IsEmpty())
        WriteZoneColours(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                         QList<int>(method.ZoneColours.begin(), method.ZoneColours.end()));
}

// Brings the controls into line with the current record. It runs after a scroll, a combo or check
// box change and a calculation, and returns early while the controls don't exist or there is no
// record.
void TMassAndRadiusCalcV3Wnd::ShowMethod()
{
    if (!ComboBox1 || HELDRA_INFO->IsEmpty())
        return;
    const bool heterogeneous = Value(QStringLiteral("CL02")) == 2;
    const bool deflagration = Value(QStringLiteral("CL01")) > 1;
    // The cloud counts 2 and the regime 1: a heterogeneous cloud with deflagration gives 2 + 1 =
    // 3, the last page.
    FormulaPages->setCurrentIndex((heterogeneous ? 2 : 0) + (deflagration ? 1 : 0));
    // The columns count from 1 and the combos from 0, so a stored 2 selects item 1. A stored 0
    // gives -1, which leaves the combo with no selection.
    ComboBox1->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    ComboBox2->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL02"))) - 1);
    ComboBox3->setCurrentIndex(static_cast<int>(Value(QStringLiteral("KATM"))) - 1);
    CheckBox1->setChecked(Value(QStringLiteral("CL05")) == 1);
    ShowSpaceClass();
    // A cloud on the ground doubles the energy in the formula shown. With 100 kg, 50 MJ/kg and a
    // concentration ratio of 0.5 it reads as 2500 MJ, or 5000 MJ on the ground.
    if (auto* energy = findChild<TMathLabel*>(QStringLiteral("EnergyFormula")))
        energy->setText(Value(QStringLiteral("CL05")) == 1 ? QStringLiteral("E \\ = \\ 2 M _г q _г с _ст / с _г")
                                                           : QStringLiteral("E \\ = \\ M _г q _г с _ст / с _г"));
    ShowRadii();
}

// Reads the radii from the current record, not from the last calculation in memory, so they must
// be stored before this is called. Exactly 0 shows as a dash.
void TMassAndRadiusCalcV3Wnd::ShowRadii()
{
    const auto text = [this](const char* column) {
        const double value = Value(QLatin1String(column));
        return value == 0 ? QStringLiteral("-") : FormatFloat(QStringLiteral("#0.000"), value);
    };
    for (int i = 0; i < ZoneTexts.size(); ++i)
        ZoneTexts[i]->setText(text(CloudZones[size_t(i)].Radius));
    for (int i = 0; i < DestructionTexts.size(); ++i)
        DestructionTexts[i]->setText(text(DestructionColumns[size_t(i)]));
}

// A new record starts as a gas cloud in detonation at 0.101 MPa with a sound speed of 330 m/s. K3
// is emptied, not set to 0, so no energy appears until one is calculated.
void TMassAndRadiusCalcV3Wnd::MethodRowDefaults()
{
    for (const auto& [column, value] : {std::pair{"CL02", 1.0}, {"CL01", 1.0}, {"METEO_PPA", 0.101}, {"C0", 330.0}})
        HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsFloat(value);
    HELDRA_INFO->FieldByName(QStringLiteral("K3"))->Clear();
}

// Pressure and impulse get more decimals because their units are large: 5 kPa is 0.005 MPa, which
// three decimals would cut to a single significant digit.
void TMassAndRadiusCalcV3Wnd::FormatColumns()
{
    QStringList threeDecimals{QStringLiteral("K3"), QStringLiteral("K1"), QStringLiteral("K5"), QStringLiteral("K6"),
                              QStringLiteral("K7"), QStringLiteral("G1"), QStringLiteral("G2")};
    for (const char* column : DestructionColumns)
        threeDecimals << QLatin1String(column);
    FormatFields(HELDRA_INFO.get(), threeDecimals, QStringLiteral("#0.000"));
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("K2")}, QStringLiteral("#0.000000"));
    FormatFields(HELDRA_ADDONS.get(),
                 {QStringLiteral("VAR3"), QStringLiteral("VAR4"), QStringLiteral("VAR5"), QStringLiteral("VAR10"), QStringLiteral("VAR11")},
                 QStringLiteral("#0.00"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR8")}, QStringLiteral("#0.000000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR9")}, QStringLiteral("#0.00000000"));
}

// The two empty charts occupy positions 2 and 3, so the damage charts start at 4. Each of those
// takes its column from the CloudZones entry at the same position, so DamageCharts may not return
// more charts than there are zones.
QList<TWaveChart> TMassAndRadiusCalcV3Wnd::Charts() const
{
    const QStringList& titles = Settings().ChartItems;
    QList<TWaveChart> charts{QuantityChart(titles[0], QStringLiteral("dP, МПа"), QStringLiteral("VAR8")),
                             QuantityChart(titles[1], QStringLiteral("I+, МПа*с"), QStringLiteral("VAR9")), {}, {}};
    QList<TWaveChart> damage = DamageCharts();
    for (int i = 0; i < damage.size(); ++i) {
        damage[i].Column = QLatin1String(CloudZones[size_t(i)].Probability);
        damage[i].Title.clear();
    }
    return charts + damage;
}

// The order matters: Rows works on the record after Calculate has had it, and StoreZoneRadii needs
// the finished rows. A missing concentration brings a warning but doesn't stop the later steps.
QList<TWaveRow> TMassAndRadiusCalcV3Wnd::ComputeRows(TMethodRow& row)
{
    if (!cloud().Calculate(row))
        MessageBox(QStringLiteral("Предупреждение..."), QStringLiteral("Не указана средняя концентрация горючего вещества в смеси"));
    const QList<TWaveRow> rows = cloud().Rows(row);
    cloud().StoreZoneRadii(row, rows);
    return rows;
}

// Saves the colours beside the new results, refreshes the controls and returns to the zones tab.
void TMassAndRadiusCalcV3Wnd::AfterCalculation()
{
    AddDescriptor();
    WriteZoneColours(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                     QList<int>(cloud().ZoneColours.begin(), cloud().ZoneColours.end()));
    ShowMethod();
    BottomPageControl->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when the first tab is already open,
    // and the new radii would then not be drawn.
    BottomPageControlChange(0);
}

// Translates the open tab into an entry of ZoneComboBox and redraws. Tab 1 goes through
// GetBRezults, which calculates first and then selects its own entry; tab 2 gives bands or
// isolines according to ComboBox5.
void TMassAndRadiusCalcV3Wnd::BottomPageControlChange(int page)
{
    if (page == 1) {
        GetBRezults();
        return;
    }
    ZoneComboBox->setCurrentIndex(page == 0 ? int(TCloudDrawing::Zones)
                                            : ComboBox5->currentIndex() == 0 ? int(TCloudDrawing::Bands) : int(TCloudDrawing::Isolines));
    DrowZones(true);
}

// Bands and isolines come from the distance rows, while the other items become unfilled circles
// with radii from the record. Any item that is not bands, isolines or destruction is treated as
// the five damage zones.
QList<TMapZone> TMassAndRadiusCalcV3Wnd::Zones(int item) const
{
    if (item == int(TCloudDrawing::Bands) || item == int(TCloudDrawing::Isolines))
        return RowZones(item == int(TCloudDrawing::Bands));
    QList<TMapZone> zones;
    const bool degrees = item == int(TCloudDrawing::Destruction);
    for (int i = 0; i < (degrees ? 4 : 5); ++i) {
        TMapZone zone;
        // Equal half-axes make the shape a circle; the stored radius is in metres and is converted
        // to the scale of the map.
        zone.A = zone.B = MetresToMapPixels(Value(QLatin1String(degrees ? DestructionColumns[size_t(i)] : CloudZones[size_t(i)].Radius)));
        zone.Colour = PanelColour(ZonePanels.value(degrees ? i + 5 : i));
        zone.Filled = false;
        zones << zone;
    }
    return zones;
}

// Finds the radii of the four degrees for the chosen building type from the saved distance and
// pressure rows, so the explosion itself isn't calculated again. The record is stored before
// ShowRadii, which reads the values back from it.
void TMassAndRadiusCalcV3Wnd::GetBRezults()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    std::vector<std::pair<double, double>> table;
    // Pairs of distance and overpressure for this record, sorted from the nearest distance
    // outwards.
    for (const QVariantList& tableRow :
         DM->GetRows(QStringLiteral("select VAR1, VAR8 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id}))
        table.emplace_back(tableRow.value(0).toDouble(), tableRow.value(1).toDouble());
    TCloudBlastMethod::StoreDestructionRadii(row, ComboBox4->currentIndex(), table);
    StoreRow(row);
    ShowRadii();
    ZoneComboBox->setCurrentIndex(int(TCloudDrawing::Destruction));
    DrowZones(true);
}

// CL04 counts building types from 1, while GetBRezults passes the combo index from 0: the third
// type is stored as 3 and looked up as 2.
void TMassAndRadiusCalcV3Wnd::ComboBox4Change(int index)
{
    StoreInput(QStringLiteral("CL04"), index + 1);
    GetBRezults();
}

// Here the regime counts 2 and the cloud 1, the reverse of the formula pages. Gas detonation gives
// 1, heterogeneous detonation 2, gas deflagration 3 and heterogeneous deflagration 4, so the file
// names run from 9601 to 9604.
QString TMassAndRadiusCalcV3Wnd::reportTemplate() const
{
    const bool deflagration = Value(QStringLiteral("CL01")) > 1;
    const bool heterogeneous = Value(QStringLiteral("CL02")) == 2;
    return QStringLiteral("heldra_calc960%1.jdbr").arg((deflagration ? 3 : 1) + (heterogeneous ? 1 : 0));
}

// Adds the building type as a name=value pair, whichever template is printed; the name before the
// equals sign has to match the variable used in the report.
QStringList TMassAndRadiusCalcV3Wnd::ExtraPrintVariables(const QString&) const
{
    return {QStringLiteral("_ТипЗданий=") + ComboBox4->currentText()};
}

void TMassAndRadiusCalcV3Wnd::ResizeColumns()
{
    StretchGridColumn(2, 90);
}

// Calculates the energy alone, without the distance rows. When there is no result K3 keeps its
// previous value; the concentration named in the message is the divisor of the formula.
void TMassAndRadiusCalcV3Wnd::Calc03ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    const std::optional<double> energy = CloudEffectiveEnergy(row);
    if (!energy) {
        MessageBox(QStringLiteral("Предупреждение..."), QStringLiteral("Не указана средняя концентрация горючего вещества в смеси"));
        return;
    }
    StoreInput(QStringLiteral("K3"), *energy);
}

// Tag 1 stores the regime, 2 the cloud, and any other tag the fuel class. The index is raised by 1
// to match the columns, and ShowMethod then switches the formula page.
void TMassAndRadiusCalcV3Wnd::ComboBoxChange(int tag, int index)
{
    StoreInput(tag == 1 ? QStringLiteral("CL01") : tag == 2 ? QStringLiteral("CL02") : QStringLiteral("KATM"), index + 1);
    ShowMethod();
}

// Stores 1 or 0 in CL05; ShowMethod then shows the energy formula with or without the factor 2.
void TMassAndRadiusCalcV3Wnd::CheckBox1Click(bool checked)
{
    StoreInput(QStringLiteral("CL05"), checked ? 1 : 0);
    ShowMethod();
}

void TMassAndRadiusCalcV3Wnd::N18Click(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 0) {
        InfotemClick(0);
    } else if (tag == 1) {
        // The reference is asked by the substance of the accident, so without an accident there is
        // nothing to look up.
        if (AccidentId.isEmpty())
            return;
        // The mean concentration of the substance's vapour, g/m³, under the design conditions.
        QByteArray answer;
        // The library function may not be bound; the count then stays 0 and the reference is not
        // asked.
        const bool bound = static_cast<bool>(Libraries.CatGetKlSVPar);
        const int count = bound ? AskSubstanceReference(DM->GetAccidentSubstanceCode(AccidentId), ReferenceConditionsCold, 446, 101,
                                                        answer)
                                : 0;
        const QString first = QString::fromLatin1(answer).section(QStringLiteral("\r\n"), 0, 0);
        // The value is the text after the first equals sign of the first answer line, and it is
        // accepted only when the count is 3. Any other outcome stores 0 over the previous
        // concentration.
        StoreInput(QStringLiteral("K1"), count == 3 && first.contains(QLatin1Char('='))
                                             ? 1000 * static_cast<double>(ParseNumberText(first.section(QLatin1Char('='), 1), ENumberSigns::Kept))
                                             : 0);
    } else {
        StoreInput(QStringLiteral("K1"), PickFromArchive(34));
    }
}

// Ownership of the window passes to ShowShockWaveWindow, so the pointer must not be used here
// after the move.
QString ShowMassAndRadiusCalcV3Window(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId)
{
    auto window = std::make_unique<TMassAndRadiusCalcV3Wnd>(methodCode);
    return ShowShockWaveWindow(std::move(window), waitForm, methodCode, accidentId, QString(), declaredObjectId);
}

// Uses a fresh method object and never constructs this window class. The lambda holds references
// to the arguments, so it must finish before this function returns.
int CalcMassAndRadiusV3RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRiskField(TCloudBlastMethod(), accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
