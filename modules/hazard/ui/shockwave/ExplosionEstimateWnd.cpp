#include "modules/hazard/ui/shockwave/ExplosionEstimateWnd.h"

#include "modules/hazard/core/shockwave/ExplosionEstimate.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace heldra {

namespace {

const QString UnreachablePressure =
    QStringLiteral("Заданная величина избыточного давления не может быть получена при взрыве такого количества вещества");

TMapWindowSettings estimateSettings()
{
    TMapWindowSettings settings = ShockWaveMethodSettings(QStringLiteral("RGB05039Form01Wnd"),
                                                    QStringLiteral("Предварительная оценка опасности взрыва"));
    settings.StandardsTopic = QStringLiteral("0503996.htm#i228807");
    // The estimate keeps the map it was given, not the site object's.
    settings.ObjectMap = false;
    settings.ChartItems = {QStringLiteral("Избыточное давление")};
    return settings;
}

}   // namespace

TRGB05039Form01Wnd::TRGB05039Form01Wnd()
    : TShockWaveWnd(estimateSettings(), std::make_unique<TExplosionEstimateMethod>())
{
}

int TRGB05039Form01Wnd::mode() const
{
    return static_cast<int>(Value(QStringLiteral("CL01")));
}

void TRGB05039Form01Wnd::BuildPages()
{
    QWidget* page = AddInputPanel(QStringLiteral("Расчет"));
    auto* form = static_cast<QFormLayout*>(page->layout());
    ModeComboBox = new QComboBox(page);
    ModeComboBox->setObjectName(QStringLiteral("ModeComboBox"));
    ModeComboBox->addItems({QStringLiteral("Избыточное давление на заданном расстоянии"),
                            QStringLiteral("Расстояние на котором избыточное давление будет иметь заданное значение")});
    connect(ModeComboBox, &QComboBox::activated, this, [this](int item) { ComboBoxChange(item); });
    form->addRow(QStringLiteral("Вид расчета:"), ModeComboBox);
    AddFormula(page, QStringLiteral("\\Delta P _ф \\ = \\ P _o \\cdot (0.8 \\cdot m \\ + \\ 2.2 \\cdot m ^2 \\ + \\ 1.2 \\cdot m ^3 )"));
    AddFormula(page, QStringLiteral("m \\ = \\ 0.0605 \\ * \\ ^3 \\sqrt q _m m _r / R "));
    form->addRow(new QLabel(QStringLiteral("- расстояние от центра облака (за его пределами), м"), page));
    AddFormulaEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("P _o , \\ кПа "), QStringLiteral("METEO_PPA"), false,
                   QStringLiteral("- атмосферное давление"));
    AddFormulaEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("q _m , \\ кДж/кг"), QStringLiteral("Q0"), false,
                   QStringLiteral("- удельная энергия взрыва стехиометрической смеси газа с воздухом, Дж/кг"));
    AddMenuButton(page, QStringLiteral("Sel01Button"), {{QStringLiteral("Выбор из справочника"), 0}},
                  [this](int) { Sel01ActExecute(); });
    AddFormulaEdit(page, QStringLiteral("K3Edit"), QStringLiteral("m _r , \\ кг"), QStringLiteral("K3"), false,
                   QStringLiteral("- масса газа, кг"));
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("NmdButton"));
    connect(help, &QPushButton::clicked, this, [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("0503996.htm#i606344")); });
    form->addRow(help);

    RangeInputs = new QWidget(page);
    auto* range = new QFormLayout(RangeInputs);
    range->setContentsMargins(0, 0, 0, 0);
    form->addRow(RangeInputs);
    AddEdit(RangeInputs, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Расчет до удаления от центра облака, м:"),
            QStringLiteral("WIND_TEMP"));
    AddEdit(RangeInputs, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("С шагом, м"), QStringLiteral("WIND_DEGREE"));

    GivenInputs = new QWidget(page);
    auto* given = new QFormLayout(GivenInputs);
    given->setContentsMargins(0, 0, 0, 0);
    form->addRow(GivenInputs);
    AddEdit(GivenInputs, QStringLiteral("K1Edit"), QStringLiteral("- заданное значение избыточного давления:"), QStringLiteral("K1"));
    AddEdit(GivenInputs, QStringLiteral("K2Edit"), QStringLiteral("R, м - расстояние от центра облака"), QStringLiteral("K2"), true);
    NoteLabel = new QLabel(GivenInputs);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);
    NoteLabel->setStyleSheet(QStringLiteral("color: red"));
    given->addRow(NoteLabel);

    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60}, {"VAR4", "dP, кПа", "Избыточное давление, кПа", 90}});
    BuildResultPages(QStringLiteral("Диаграммы"), false);
    PrintAct->disconnect(this);
    PrintAct->setText(QStringLiteral("Печать"));
    connect(PrintAct, &QAction::triggered, this,
            [this] { PrintReport(mode() == 2 ? QStringLiteral("RGB05039_00.jdbr") : QStringLiteral("RGB05039_01.jdbr")); });
}

void TRGB05039Form01Wnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101.325);
}

void TRGB05039Form01Wnd::FormatColumns()
{
    FormatFields(HELDRA_INFO.get(),
                 {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("Q0"), QStringLiteral("METEO_PPA")},
                 QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4")}, QStringLiteral("#0.000"));
}

void TRGB05039Form01Wnd::ShowMethod()
{
    if (!ModeComboBox || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    const int current = mode();
    ModeComboBox->setCurrentIndex(current - 1);
    RangeInputs->setVisible(current == 1);
    GivenInputs->setVisible(current == 2);
    LegendPanel->setVisible(current == 1);
    NoteLabel->clear();
}

void TRGB05039Form01Wnd::ComboBoxChange(int item)
{
    StoreInput(QStringLiteral("CL01"), item + 1);
    ShowMethod();
}

void TRGB05039Form01Wnd::Sel01ActExecute()
{
    PickReference(QStringLiteral("KLTVS02"), {{QStringLiteral("PARAM1"), QStringLiteral("Q0")}});
}

void TRGB05039Form01Wnd::CalcActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
    if (mode() == 1) {
        TShockWaveWnd::CalcActExecute();
        return;
    }
    if (mode() != 2 || HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    DeleteWaveRows(row.Id);
    StoreRow(row);
    if (!CheckAllParam())
        return;
    const std::optional<int> distance = GivenPressureDistance(row);
    NoteLabel->setText(distance ? QString() : UnreachablePressure);
    row.Set(QStringLiteral("K2"), distance.value_or(0));
    StoreRow(row);
    DrowZones(true);
}

QList<TWaveChart> TRGB05039Form01Wnd::Charts() const
{
    return {QuantityChart(QStringLiteral("Избыточное давление"), QStringLiteral("dP, кПа"), QStringLiteral("VAR4"))};
}

QList<TWaveRow> TRGB05039Form01Wnd::ComputeRows(TMethodRow& row)
{
    return ExplosionEstimateRows(row);
}

QList<TMapZone> TRGB05039Form01Wnd::Zones(int item) const
{
    if (mode() == 1)
        return RowZones(item == 0);
    if (mode() != 2)
        return {};
    TMapZone zone;
    zone.A = zone.B = MetresToMapPixels(Value(QStringLiteral("K2")));
    zone.Colour = Qt::red;
    zone.Filled = item == 0;
    return {zone};
}

QString ShowExplosionHazardEstimate(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return ShowShockWaveWindow<TRGB05039Form01Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

}   // namespace heldra
