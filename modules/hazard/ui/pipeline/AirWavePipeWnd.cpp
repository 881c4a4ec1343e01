#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/core/pipeline/DeltaPPipe.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"


#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

TMapWindowSettings airWaveSettings()
{
    TMapWindowSettings settings = ShockWaveSettings(
        QStringLiteral("AirWavePipeWnd"), QStringLiteral("Воздушная волна сжатия при воспламенении газовоздушной смеси на открытом пространстве"));
    settings.Compass = true;
    settings.SiteTools = true;
    settings.ObjectMap = false;
    settings.HelpTopic = QStringLiteral("vozd_volna_szatia.htm");
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#Pr10");
    settings.ZoneItems = {QStringLiteral("- области избыточного давления"), QStringLiteral("- изолинии избыточного давления")};
    settings.ChartItems = {QStringLiteral("Избыточное давление на фронте волны"), QStringLiteral("Импульс положительной фазы сжатия")};
    return settings;
}

TMathLabel* formula(QWidget* page, const QString& text)
{
    auto* label = new TMathLabel(page);
    label->setText(text);
    label->setMinimumHeight(26);
    page->layout()->addWidget(label);
    return label;
}

}   // namespace

TAirWavePipeWnd::TAirWavePipeWnd()
    : TCloudInputsWnd(airWaveSettings(), std::make_unique<TAirWavePipeMethod>())
{
    GridUnderMap = true;
    HELDRA_INFO->AfterScroll = [previous = HELDRA_INFO->AfterScroll, this](TDataSet* data) {
        if (previous)
            previous(data);
        if (ComboBox2 && !data->IsEmpty())
            ShowMethod();
    };
}

QString TAirWavePipeWnd::PageHelpTopic(int tag) const
{
    switch (tag) {
    case 0:
        return QStringLiteral("gp2233512009.htm#pr10");
    case 1:
        return QStringLiteral("gp2233512009.htm#pr11");
    case 2:
        return QStringLiteral("gp2233512009.htm#pr12");
    default:
        return QString();
    }
}

void TAirWavePipeWnd::BuildPages()
{
    QWidget* page = AddInputPanel();
    auto* form = static_cast<QFormLayout*>(page->layout());
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("C - концентрация горючего газа в смеси, кг/м3:"), QStringLiteral("K1"));
    AddMenuButton(page, QStringLiteral("CButton"), {{QStringLiteral("Для паров и газов"), 34}}, [this](int) { N22Click(); });
    AddHelpButton(page, 0);
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("Cст - стехиометрическая концентрация газа в смеси с воздухом, кг/м3:"),
            QStringLiteral("K2"));
    AddStoichiometricButton(page, QStringLiteral("Calc02Button"));
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("q - теплота сгорания горючего газа, МДж/кг:"), QStringLiteral("Q0"));
    AddHeatButton(page, QStringLiteral("Calc03Button"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Pa - атмосферное давление, кПа;"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("MEdit"), QStringLiteral("M - масса газа, кг:"), QStringLiteral("M"));
    AddMassButton(page, QStringLiteral("Calc04Button"));
    AddEdit(page, QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("a - скорость звука в воздухе, м/с:"), QStringLiteral("WIND_SPEED"));
    AddSpaceClass(page, QStringLiteral("Sel03Button"));
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("Класс 1"), QStringLiteral("Класс 2"), QStringLiteral("Класс 3"), QStringLiteral("Класс 4")});
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) { ComboBoxChange(2, index); });
    form->addRow(QStringLiteral("Класс горючего вещества по степени  чувствительности:"), ComboBox3);
    AddHelpButton(page, 1);
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("газовая"), QStringLiteral("гетерогенная")});
    connect(ComboBox2, &QComboBox::activated, this, [this](int index) { ComboBoxChange(1, index); });
    form->addRow(QStringLiteral("Тип смеси:"), ComboBox2);
    AddEdit(page, QStringLiteral("K4Edit"), QStringLiteral("UF - скорость фронта пламени, м/с:"), QStringLiteral("K4"), true);
    CheckBox = new QCheckBox(QStringLiteral("Облако лежит на поверхности земли"), page);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    connect(CheckBox, &QCheckBox::clicked, this, [this](bool checked) { CheckBoxClick(checked); });
    form->addRow(QString(), CheckBox);
    ExplosiveTypeLabel = new QLabel(page);
    ExplosiveTypeLabel->setObjectName(QStringLiteral("EXPLOSIVE_TYPE"));
    QFont bold = ExplosiveTypeLabel->font();
    bold.setBold(true);
    ExplosiveTypeLabel->setFont(bold);
    form->addRow(QStringLiteral("Режим взрывного превращения:"), ExplosiveTypeLabel);
    AddHelpButton(page, 2);
    AddFormula(page, QStringLiteral("E \\ = \\ f M q , \\ C _ст \\ \\ge \\ C ; \\ E \\ = \\ f M q C _ст / C , \\ C _ст \\ < \\ C"),
               QStringLiteral("E - эффективный энергозапас газовоздушной смеси, МДж, определяется по соотношению:"));
    AddEdit(page, QStringLiteral("K3Edit"), QStringLiteral("E, МДж:"), QStringLiteral("K3"), true);
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Произвести расчет для расстояний с "), QStringLiteral("WIND_TEMP"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("по:"), QStringLiteral("T"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом:"), QStringLiteral("WIND_DEGREE"));
    buildFormulaPages(page);
    AddSubstanceMenu()->addAction(QStringLiteral("Заполнить параметры из справочника"), this, [this] { N21Click(); });

    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                      {"VAR4", "Изб. давление, МПа", "Избыточное давление на фронте волны, МПа", 90},
                      {"VAR9", "I+, КПа*с", "Импульс положительной фазы сжатия, КПа*с", 70}});
    AddDamageColumns();
    BuildResultPages(QStringLiteral("Диаграммы ВУВ, ВУС"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{windowTitle(), QStringLiteral("heldra_calcsto04.jdbr")},
                   // the table keeps megapascals
                   {QStringLiteral("Величины поражающих факторов"), QStringLiteral("BlastMapRS_MPa.jdbr")}});
    // The report of the window follows the regime: deflagration or detonation.
    PrintAct->disconnect(this);
    connect(PrintAct, &QAction::triggered, this, [this] {
        PrintReport(Value(QStringLiteral("CL01")) > 1 ? QStringLiteral("heldra_calcsto05.jdbr") : QStringLiteral("heldra_calcsto04.jdbr"));
    });
}

void TAirWavePipeWnd::buildFormulaPages(QWidget* page)
{
    FormulaPages = new QStackedWidget(page);
    FormulaPages->setObjectName(QStringLiteral("FormulaPages"));
    auto* detonation = new QWidget(FormulaPages);
    detonation->setObjectName(QStringLiteral("DetonationPage"));
    new QVBoxLayout(detonation);
    formula(detonation, QStringLiteral("R _x \\ = \\ R / ( E / P _a ) ^1/3"));
    formula(detonation, QStringLiteral("ln P _x \\ = \\ -1,124 \\ - \\ 1,66 ln R _x \\ + \\ 0,26 ( ln R _x ) ^2"));
    formula(detonation, QStringLiteral("ln I _x \\ = \\ -3,4217 \\ - \\ 0,898 ln R _x \\ - \\ 0,0096 ( ln R _x ) ^2"));
    formula(detonation, QStringLiteral("\\Delta P \\ = \\ P _x P _a ; \\ I _+ \\ = \\ I _x ( E P _a ^2 ) ^1/3 / a"));
    auto* deflagration = new QWidget(FormulaPages);
    deflagration->setObjectName(QStringLiteral("DeflagrationPage"));
    new QVBoxLayout(deflagration);
    formula(deflagration, QStringLiteral("P _x \\ = \\ ( U _F / a ) ^2 ( ( \\sigma \\ - \\ 1 ) / \\sigma ) ( 0,83 / R _x \\ - \\ 0,14 / R _x ^2 )"));
    formula(deflagration, QStringLiteral("I _x \\ = \\ ( U _F / a ) ( ( \\sigma \\ - \\ 1 ) / \\sigma ) ( 1 \\ - \\ 0,4 ( ( \\sigma \\ - \\ 1 ) / "
                                         "\\sigma ) ( U _F / a ) ) ( 0,06 / R _x \\ + \\ 0,01 / R _x ^2 \\ - \\ 0,0025 / R _x ^3 )"));
    FormulaPages->addWidget(detonation);
    FormulaPages->addWidget(deflagration);
    static_cast<QFormLayout*>(page->layout())->addRow(FormulaPages);
}

void TAirWavePipeWnd::ShowMethod()
{
    if (!ComboBox2 || HELDRA_INFO->IsEmpty())
        return;
    const int regime = static_cast<int>(Value(QStringLiteral("CL01")));
    const bool deflagration = regime > 1;
    FormulaPages->setCurrentIndex(deflagration ? 1 : 0);
    if (auto* speed = findChild<QWidget*>(QStringLiteral("K4Edit"))) {
        speed->setVisible(deflagration);
        if (QWidget* label = static_cast<QFormLayout*>(InputPanel->layout())->labelForField(speed))
            label->setVisible(deflagration);
    }
    ExplosiveTypeLabel->setText(ExplosiveTypeText(regime));
    ShowSpaceClass();
    CheckBox->setChecked(Value(QStringLiteral("CL02")) == 1);
    ComboBox3->setCurrentIndex(static_cast<int>(Value(QStringLiteral("KATM"))) - 1);
    ComboBox2->setCurrentIndex(static_cast<int>(Value(QStringLiteral("TR_TOP"))) - 1);
}

void TAirWavePipeWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const std::optional<TPipelineObject> pipeline = PipelineObjectOf(pipelineId);
    if (!pipeline)
        return;
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(pipeline->Diameter);
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsFloat(pipeline->Pressure);
}

void TAirWavePipeWnd::MethodRowDefaults()
{
    for (const auto& [column, value] : {std::pair{"METEO_PPA", 101.0}, {"WIND_TEMP", 0.0}, {"WIND_SPEED", 330.0}, {"T", 50.0},
                                        {"WIND_DEGREE", 0.5}})
        HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsFloat(value);
    const QString kod = HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("KOD"))->AsString();
    if (!kod.isEmpty())
        HELDRA_INFO->FieldByName(QStringLiteral("KATM"))
            ->SetAsFloat(DM->GetSqlValue(QStringLiteral("select first 1 CLASS from HELDRA_COMBMAT where KOD=?"), {kod}).toDouble());
}

void TAirWavePipeWnd::FormatColumns()
{
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("Q0"), QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G"),
                                     QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("K3")},
                 QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(),
                 {QStringLiteral("VAR13"), QStringLiteral("VAR14"), QStringLiteral("VAR5"), QStringLiteral("VAR10"), QStringLiteral("VAR11")},
                 QStringLiteral("#0.00"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR4")}, QStringLiteral("#0.000000"));
    FormatFields(HELDRA_ADDONS.get(), {QStringLiteral("VAR9")}, QStringLiteral("#0.0000"));
}

QList<TWaveChart> TAirWavePipeWnd::Charts() const
{
    const QStringList& titles = Settings().ChartItems;
    return QList<TWaveChart>{QuantityChart(titles[0], QStringLiteral("dP, МПа"), QStringLiteral("VAR4")),
                             QuantityChart(titles[1], QStringLiteral("I+, КПа*с"), QStringLiteral("VAR9")), {}, {}}
           + DamageCharts();
}

QList<TWaveRow> TAirWavePipeWnd::ComputeRows(TMethodRow& row)
{
    Method().RecomputeForRisk(row);
    return static_cast<const TAirWavePipeMethod&>(Method()).Rows(row);
}

void TAirWavePipeWnd::AfterCalculation()
{
    AddDescriptor();
    ShowMethod();
}

void TAirWavePipeWnd::ComboBoxChange(int tag, int index)
{
    StoreInput(tag == 2 ? QStringLiteral("KATM") : QStringLiteral("TR_TOP"), index + 1);
}

void TAirWavePipeWnd::CheckBoxClick(bool checked)
{
    StoreInput(QStringLiteral("CL02"), checked ? 1 : 0);
}

void TAirWavePipeWnd::N22Click()
{
    const double value = PickFromArchive(34);
    if (value > 0)
        StoreInput(QStringLiteral("K1"), value);
}

void TAirWavePipeWnd::N21Click()
{
    if (HELDRA_INFO->IsEmpty() || AccidentId.isEmpty())
        return;
    const std::optional<double> heat = SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId), QString(), 541, 16);
    if (heat && *heat > 0)
        StoreInput(QStringLiteral("Q0"), *heat / 1e6);
}

QString ShowAirWavePipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId)
{
    return ShowShockWaveWindow(std::make_unique<TAirWavePipeWnd>(), waitForm, methodCode, accidentId, QString(), declaredObjectId);
}

int CalcAirWavePipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRiskField(TAirWavePipeMethod(), accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
