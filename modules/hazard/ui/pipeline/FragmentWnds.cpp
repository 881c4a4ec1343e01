#include "modules/hazard/ui/pipeline/FragmentWnds.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/pipeline/DeltaPPipe.h"
#include "modules/hazard/core/pipeline/PipeSplinters.h"
#include "modules/hazard/core/pipeline/VesselFragments.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/LocalCalc30Wnd.h"
#include "modules/hazard/ui/pipeline/FieldFormats.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace heldra {

namespace {

TMapWindowSettings FragmentSettings(const char* name, const QString& caption, const char* print)
{
    TMapWindowSettings settings;
    settings.Name = QLatin1String(name);
    settings.Caption = caption;
    settings.PrintTemplate = QLatin1String(print);
    settings.CompassRedrawsZones = true;
    return settings;
}

const QString VelocityFormulas[] = {
    QStringLiteral("U _o \\ = \\ 2.87 ( P _o (  \\rho _об V _o / M _об )  ^0.564 "),
    QStringLiteral("U _o \\ = \\ 1.83 ( P _o (  \\rho _об V _o / M _об )  ^0.581 "),
    QStringLiteral("U _o \\ = \\ 7 \\sqrt ( ( P _o (1 - P _o ^-2/7 ) ) / (h/d \\cdot (0.0557 [h/d \\ - \\ 1 ] + 0.639 ) - 1/2) ) ")};

const QString VelocityPrints[] = {
    QStringLiteral("_Стр02=<html><head></head><body>U<sub>o</sub> = 2.87(P<sub>o</sub>(&#961;<sub>об</sub>V<sub>o</sub>/"
                   "M<sub>об</sub>)<sup>0.564</sup></body></html>"),
    QStringLiteral("_Стр02=<html><head></head><body>U<sub>o</sub> = 1.83(P<sub>o</sub>(&#961;<sub>об</sub>V<sub>o</sub>/"
                   "M<sub>об</sub>)<sup>0.581</sup></body></html>"),
    QStringLiteral("_Стр02=<html><head></head><body>U<sub>o</sub> = 7&#8730;((P<sub>o</sub>(1 - P<sub>o</sub><sup><small>-2/7"
                   "</small></sup>))/(<i>h</i>/D(0.0557[<i>h</i>/D - 1] + 0.639) - 1/2))</body></html>")};

// A fixed value the method takes, shown read-only.
void AddFixedValue(QWidget* page, const QString& objectName, const QString& label, const QString& value)
{
    auto* edit = new QLineEdit(value, page);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    static_cast<QFormLayout*>(page->layout())->addRow(label, edit);
}

// The shared part of both entries: an existing accident only, its header never written, the save
// action gone and "Назад" for closing.
template <class TWindow>
void ShowFragments(QWidget* waitForm, const QString& accidentId, int methodCode)
{
    if (accidentId.isEmpty()) {
        delete waitForm;
        return;
    }
    RunMapWindow<TWindow>(waitForm, methodCode, accidentId, QString(), false, [](TWindow& window) {
        window.SourceId.clear();
        window.SaveAct->setEnabled(false);
        window.SaveAct->setVisible(false);
        window.ManualEditAct->setChecked(false);
        window.ShowRowState();
        window.CloseAct->setText(QStringLiteral("Назад"));
    });
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// What both windows share

void TFragmentMapWnd::HideChartsAndZones()
{
    Chart->hide();
    ChartComboBox->hide();
    LegendPanel->hide();
}

void TFragmentMapWnd::AddMassEdit(QWidget* page, const QString& label)
{
    MassEdit = AddEdit(page, QStringLiteral("K5Edit"), label, QStringLiteral("K5"));
    ManualEditAct = new QAction(QStringLiteral("Ручной ввод"), this);
    ManualEditAct->setObjectName(QStringLiteral("ManualEditAct"));
    ManualEditAct->setCheckable(true);
    connect(ManualEditAct, &QAction::triggered, this, [this] { ShowMassState(); });
}

void TFragmentMapWnd::ManualEditActExecute()
{
    ManualEditAct->setChecked(!ManualEditAct->isChecked());
    ShowMassState();
}

void TFragmentMapWnd::ShowMassState()
{
    const bool manual = ManualEditAct->isChecked();
    MassEdit->setReadOnly(!manual);
    MassEdit->setStyleSheet(manual ? QString() : QStringLiteral("background-color: palette(button)"));
}

void TFragmentMapWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER, GL_FTHICKNESS from B3009 where ID=?"), {pipelineId});
    if (rows.empty())
        return;
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(0).toString(), ENumberSigns::Kept)));
    HELDRA_INFO->FieldByName(QStringLiteral("N"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(1).toString(), ENumberSigns::Kept)));
}

// ---------------------------------------------------------------------------------------------
// The scatter of primary fragments

TSCFragmentsWnd::TSCFragmentsWnd()
    : TFragmentMapWnd(FragmentSettings("SCFragmentsWnd",
                                       QStringLiteral("Расчет разлета осколков при разрушении газопроводов и сосудов с газом под давлением"),
                                       "heldra_647p8.jdbr"),
                      std::make_unique<TSCFragmentsMethod>())
{
    HideChartsAndZones();
    PrintAct->disconnect(this);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
}

void TSCFragmentsWnd::BuildPages()
{
    QWidget* inputs = AddPage(QStringLiteral("Исходные данные для расчета"));
    KindComboBox = new QComboBox(inputs);
    KindComboBox->setObjectName(QStringLiteral("ComboBox"));
    KindComboBox->addItems({QStringLiteral("Наземный цилиндрический сосуд из хрупких сталей"),
                            QStringLiteral("Наземный сферический сосуд из хрупких сталей"), QStringLiteral("Подземный газопровод")});
    static_cast<QFormLayout*>(inputs->layout())->addRow(QStringLiteral("Аварийный элемент:"), KindComboBox);
    connect(KindComboBox, &QComboBox::activated, this, [this](int index) { ComboBoxChange(index); });
    MathLabel35 = AddFormula(inputs, QStringLiteral("MathLabel35"), VelocityFormulas[0]);
    AddHelpButton(inputs, 0);
    for (const auto& [column, label] : {std::pair{"D", "где: D - диаметр газопровода, м:"},
                                        {"M", "- масса оболочки, кг:"},
                                        {"G1_1", "- объем наземного аварийного сосуда, м3"},
                                        {"H", "h - заглубление нижнего основания газопровода, м:"},
                                        {"CP", "- плотность материала оболочки, кг/м3:"},
                                        {"P", "- избыточное давление в аварийном элементе до аварии, кПа:"}})
        AddEdit(inputs, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column));
    AddEdit(inputs, QStringLiteral("G2Edit"), QStringLiteral("Uo - начальная скорость первичных осколков, м/с:"), QStringLiteral("G2"), true);
    AddEdit(inputs, QStringLiteral("GMINEdit"), QStringLiteral("- плотность воздуха, кг/м3:"), QStringLiteral("GMIN"));
    auto* air = new QToolButton(inputs);
    air->setObjectName(QStringLiteral("LockalClc01Act"));
    air->setText(QStringLiteral("..."));
    connect(air, &QToolButton::clicked, this, [this] { LockalClc01ActExecute(); });
    static_cast<QFormLayout*>(inputs->layout())->addRow(QString(), air);
    AddMassEdit(inputs, QStringLiteral("m - масса осколка, кг:"));
    AddFixedValue(inputs, QStringLiteral("CxEdit"), QStringLiteral("Cx - коэффициент лобового сопротивления:"), QStringLiteral("2"));
    AddFixedValue(inputs, QStringLiteral("GEdit"), QStringLiteral("g - ускорение свободного падения, м/с2:"), QStringLiteral("9.81"));
    AddFormula(inputs, QStringLiteral("SFormula"), QStringLiteral("S _ср \\ = \\ ( m / \\rho _об ) ^2/3"));
    AddEdit(inputs, QStringLiteral("G1_2Edit"), QStringLiteral("Sср, м2:"), QStringLiteral("G1_2"), true);
    AddFormula(inputs, QStringLiteral("AFormula"), QStringLiteral("A \\ = \\ C _x S _ср \\rho _o / ( 2 m )"));
    AddEdit(inputs, QStringLiteral("K2Edit"), QStringLiteral("A, 1/м:"), QStringLiteral("K2"), true);

    QWidget* results = AddPage(QStringLiteral("Расчет параметров   "));
    AddFormula(results, QStringLiteral("WFormula"), QStringLiteral("W \\ = \\ 2 m g / ( C _x S _ср \\rho _o U _o ^2 )"));
    AddEdit(results, QStringLiteral("QE2Edit"), QStringLiteral("W:"), QStringLiteral("QE2"), true);
    AddEdit(results, QStringLiteral("K1Edit"), QStringLiteral("ΔRmax - максимальная дальность разлета осколков, м:"), QStringLiteral("K1"), true);
    AddHelpButton(results, 1);
    MathLabel11 = AddFormula(results, QStringLiteral("MathLabel11"), QString());
    AddEdit(results, QStringLiteral("K4Edit"), QStringLiteral("Θo,max, °:"), QStringLiteral("K4"), true);
    AddHelpButton(results, 2);
    AddEdit(results, QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("Используя (1) выполним расчет для Θo, °:"), QStringLiteral("WIND_SPEED"));
    for (const auto& [column, label] : {std::pair{"K6", "ΔR (точка падения), м:"}, {"K7", "ΔH, м:"}, {"K8", "U1, м/с:"}, {"K9", "U2, м/с:"}})
        AddEdit(results, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column), true);
    AddEdit(results, QStringLiteral("XEdit"), QStringLiteral("Расстояние от аварийного участка ΔR, м:"), QStringLiteral("X"));
    AddEdit(results, QStringLiteral("TEdit"), QStringLiteral("r, м:"), QStringLiteral("T"));
    AddEdit(results, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("l, м:"), QStringLiteral("WIND_TEMP"));
    for (const auto& [column, label] : {std::pair{"G", "G(W):"}, {"GN", "P1,чел:"}, {"K10", "L:"}, {"XI", "ΔRs, м:"},
                                        {"G2_2", "P2,чел:"}, {"G2_1", "Pчел:"}})
        AddEdit(results, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column), true);
    AddFormula(results, QStringLiteral("PFormula"), QStringLiteral("P _чел \\ = \\ P _1,чел \\ + \\ P _2,чел \\ - \\ P _1,чел P _2,чел"));
    AddEdit(results, QStringLiteral("CL05Edit"), QStringLiteral("- количество осколков, массой до 150 кг:"), QStringLiteral("CL05"));
    AddEdit(results, QStringLiteral("TVEEdit"), QStringLiteral("Pnоск(ΔR):"), QStringLiteral("TVE"), true);
}

void TSCFragmentsWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
    HELDRA_INFO->FieldByName(QStringLiteral("GMIN"))->SetAsFloat(1.2754);
}

void TSCFragmentsWnd::FormatColumns()
{
    SetFieldFormats(HELDRA_INFO.get(), {"D", "N", "P"}, QStringLiteral("#0.00"), true);
    SetFieldFormats(HELDRA_INFO.get(), {"H", "QE1", "QE2", "CP", "GMIN", "G1_1"}, QStringLiteral("#0.000"), true);
    SetFieldFormats(HELDRA_INFO.get(), {"K1", "K3", "K5", "K6", "K7", "K8", "K9", "Q0", "G1", "G2"}, QStringLiteral("#0.000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"K2", "G", "G1_2"}, QStringLiteral("#0.000000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"K4"}, QStringLiteral("#0.0"), false);
    if (TField* area = HELDRA_INFO->FindField(QStringLiteral("G1_2")))
        area->EditFormat = QStringLiteral("#0.000");
    ShowRowState();
}

void TSCFragmentsWnd::ShowRowState()
{
    if (!KindComboBox || HELDRA_INFO->IsEmpty())
        return;
    KindComboBox->setCurrentIndex(std::clamp(static_cast<int>(Value(QStringLiteral("CL01"))) - 1, 0, 2));
    SetCountMode();
    ShowAngle();
}

void TSCFragmentsWnd::ComboBoxChange(int index)
{
    SetValue(QStringLiteral("CL01"), index + 1);
    SetCountMode();
}

void TSCFragmentsWnd::SetCountMode()
{
    const int kind = static_cast<int>(Value(QStringLiteral("CL01")));
    if (kind >= 1 && kind <= 3)
        MathLabel35->setText(VelocityFormulas[kind - 1]);
    for (const char* column : {"D", "H"})
        findChild<TKVDBEdit*>(QLatin1String(column) + QStringLiteral("Edit"))->setEnabled(kind == 3);
    for (const char* column : {"M", "G1_1"})
        findChild<TKVDBEdit*>(QLatin1String(column) + QStringLiteral("Edit"))->setEnabled(kind < 3);
}

void TSCFragmentsWnd::ShowAngle()
{
    MathLabel11->setText(Value(QStringLiteral("QE2")) < 4.6
                             ? QStringLiteral("\\Theta _o,max \\ = \\ arctan ( 0.65 \\cdot W ^0.16 ) \\ при \\ W < 4.6")
                             : QStringLiteral("\\Theta _o,max \\ = \\ 45 \\ при \\ W >= 4.6"));
}

void TSCFragmentsWnd::CalcActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    TMethodRow row = CurrentRow();
    const QStringList warnings = static_cast<const TSCFragmentsMethod&>(Method()).Calculate(row);
    StoreRow(row);
    for (const QString& warning : warnings)
        MessageBox(QStringLiteral("Предупреждение..."), warning);
    ShowAngle();
    DrowZones(true);
    AddDescriptor();
}

void TSCFragmentsWnd::LockalClc01ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TLocalCalc30Wnd calculator;
    // Opened from here the calculator leaves the accident's description lines to this window.
    calculator.NoDescriptor = true;
    calculator.Open(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, MethodCode);
    const double density = calculator.Execute();
    // Cancel answers −1: ρ_o stays.
    if (density > 0)
        SetValue(QStringLiteral("GMIN"), density);
}

QList<TMapZone> TSCFragmentsWnd::Zones(int) const
{
    TMapZone circle;
    circle.A = circle.B = MetresToMapPixels(Value(QStringLiteral("K1")));
    circle.Colour = Qt::red;
    circle.Filled = false;
    return {circle};
}

QImage TSCFragmentsWnd::DescriptorPicture() const
{
    const double range = Value(QStringLiteral("K1"));
    return PictureAround(range == 0 ? 200 : range);
}

QString TSCFragmentsWnd::PageHelpTopic(int tag) const
{
    return tag == 0 ? QStringLiteral("pr647.htm#P6109") : QString();
}

void TSCFragmentsWnd::PrintActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    QStringList variables{QStringLiteral("PID=") + AccidentId,
                          QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                          QStringLiteral("_Стр01=") + KindComboBox->currentText()};
    const int kind = static_cast<int>(Value(QStringLiteral("CL01")));
    if (kind >= 1 && kind <= 3)
        variables << VelocityPrints[kind - 1];
    PrintTemplate(Settings().PrintTemplate, variables);
}

// ---------------------------------------------------------------------------------------------
// The pipe fragment thrown with its soil

TSplintersWnd::TSplintersWnd()
    : TFragmentMapWnd(FragmentSettings("SplintersWnd", QStringLiteral("Разлет осколков и фрагментов трубы наземного газопровода"),
                                       "heldra_calcsto16.jdbr"),
                      std::make_unique<TSplintersMethod>())
{
    HideChartsAndZones();
    // The flight table has no zone colours to show in its first column.
    KVGrid->OnDrawColumnCell = nullptr;
    PrintAct->setText(QStringLiteral(" Расчет распространения поражающих факторов аварий на магистральных газопроводах"));
    PrintAct->disconnect(this);
    connect(PrintAct, &QAction::triggered, this, [this] {
        if (!HELDRA_INFO->IsEmpty())
            PrintTemplate(Settings().PrintTemplate, {QStringLiteral("PID=") + AccidentId,
                                                     QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
    });
}

void TSplintersWnd::BuildPages()
{
    QWidget* inputs = AddPage(QStringLiteral("Исходные данные для расчета"));
    for (const auto& [column, label] :
         {std::pair{"D", "D - диаметр трубопровода, мм:"}, {"N", "- толщина стенки, мм:"}, {"P", "- давление газа в трубе, кПа:"},
          {"METEO_PPA", "- атмосферное давление, кПа:"}, {"H", "H - расстояние от оси трубопровода до поверхности грунта, м:"},
          {"X", "- длина разрыва, м:"}})
        AddEdit(inputs, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column));
    AddMenuButton(inputs, QStringLiteral("Sel01Act"), {{QStringLiteral("Выбрать из классификатора"), 0}}, [this](int) { SelActExecute(); });
    for (const auto& [column, label] :
         {std::pair{"ASTATE", "- количество одинаковых осколков, шт:"}, {"QE1", "- плотность газа, кг/м3:"},
          {"QE2", "- плотность грунта, кг/м3:"}, {"CP", "- плотность материала фрагмента (осколка), кг/м3:"},
          {"GMIN", "- плотность воздуха, кг/м3:"}, {"WIND_DEGREE", "- угол, °:"},
          {"G1_1", "- теплоемкость газа при постоянном давлении, кДж/(кг*°С):"},
          {"G1_2", "- теплоемкость газа при постоянном объеме кДж/(кг*°С):"}, {"G2_1", "k - показатель адиабаты:"}})
        AddEdit(inputs, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column));
    AddHelpButton(inputs, 0);

    QWidget* parameters = AddPage(QStringLiteral("Расчет параметров   "));
    for (const auto& [column, label] : {std::pair{"K1", "l1 = bтр, мм:"}, {"K2", "l2 = πD, мм:"}, {"K3", "l3 = Lразр / nоск, мм:"}})
        AddEdit(parameters, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column), true);
    AddHelpButton(parameters, 1);
    AddEdit(parameters, QStringLiteral("K4Edit"), QStringLiteral("lф - эффективный размер осколка, мм:"), QStringLiteral("K4"), true);
    AddHelpButton(parameters, 2);
    AddMassEdit(parameters, QStringLiteral("mo - масса осколка, кг:"));
    // Computed unless typed by hand.
    ShowMassState();
    auto* manual = new QToolButton(parameters);
    manual->setObjectName(QStringLiteral("ManualEditButton"));
    manual->setDefaultAction(ManualEditAct);
    static_cast<QFormLayout*>(parameters->layout())->addRow(QString(), manual);
    for (const auto& [column, label, help] :
         {std::tuple{"Q0", "Ro - радиус трубопровода, м:", -1}, {"K6", "Mг - масса сжатого газа на метр трубы, кг/м:", 4},
          {"K7", "ΔH, м:", 5}, {"K8", "Mгрунта - масса выбрасываемого грунта на метр трубы, кг/м:", -1},
          {"G2_2", "V - объем разорвавшегося участка, м3:", -1}, {"G1", "Aг - потенциальная энергия сжатого газа:", -1}}) {
        AddEdit(parameters, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column), true);
        if (help >= 0)
            AddHelpButton(parameters, help);
    }

    QWidget* flight = AddPage(QStringLiteral("Разлет осколков"));
    AddFormula(flight, QStringLiteral("VFormula"), QStringLiteral("V _o \\ = \\ \\sqrt ( 2 \\eta A _г M _г / M _грунта )"));
    for (const auto& [column, label] : {std::pair{"G2", "Vo, м/с:"}, {"G", "Vox, м/с:"}, {"GN", "Voy, м/с:"}})
        AddEdit(flight, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column), true);
    AddHelpButton(flight, 6);
    KVGrid->setParent(flight);
    static_cast<QFormLayout*>(flight->layout())->addRow(KVGrid);
    KVGrid->show();
    SetGridColumns(KVGrid, {{"VAR1", "Время, с", "Момент времени, с", 90},
                            {"VAR3", "Расстояние от места взрыва, м", "Удаление от места взрыва, м", 180},
                            {"VAR4", "Высота полета, м", "Высота полета, м", 180},
                            {"VAR10", "Vx, м/с", "Горизонтальная скорость, м/с", 100},
                            {"VAR11", "Vy, м/с", "Вертикальная скорость, м/с", 100}});
}

void TSplintersWnd::FormatColumns()
{
    SetFieldFormats(HELDRA_INFO.get(), {"D", "N", "P"}, QStringLiteral("#0.00"), true);
    SetFieldFormats(HELDRA_INFO.get(), {"H", "QE1", "QE2", "CP", "GMIN", "G1_1", "G1_2"}, QStringLiteral("#0.000"), true);
    SetFieldFormats(HELDRA_INFO.get(), {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "Q0", "G2_2", "G1", "G2", "G", "GN"},
                    QStringLiteral("#0.000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"G2_1"}, QStringLiteral("#0.00"), true);
    SetFieldFormats(HELDRA_ADDONS.get(), {"VAR1", "VAR3", "VAR4", "VAR10", "VAR11"}, QStringLiteral("#0.000"), false);
}

void TSplintersWnd::ResizeColumns()
{
    StretchGridColumn(1, 60, 18);
}

QString TSplintersWnd::PageHelpTopic(int tag) const
{
    static const QHash<int, QString> topics{{0, QStringLiteral("gp2233512009.htm#pr01")}, {1, QStringLiteral("gp2233512009.htm#pr02")},
                                            {2, QStringLiteral("gp2233512009.htm#pr03")}, {4, QStringLiteral("gp2233512009.htm#pr04")},
                                            {5, QStringLiteral("gp2233512009.htm#pr05")}, {6, QStringLiteral("gp2233512009.htm#pr06")}};
    return topics.value(tag);
}

void TSplintersWnd::ShowRowState()
{
    if (!findChild<QToolButton*>(QStringLiteral("SubstanceButton")) && !HELDRA_FAILURE->IsEmpty()
        && !HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_NAME"))->AsString().isEmpty())
        AddSubstanceMenu();
}

void TSplintersWnd::SelActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const QString key = Libraries.CatShowKl ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("STO_LD"), 0, 1, QString(),
                                                             QString::number(StoLdStartKey(Value(QStringLiteral("D")))))
                                                  .trimmed()
                                            : QString();
    CloseClassifier();
    if (!key.isEmpty())
        SetValue(QStringLiteral("X"), StoLdRuptureLength(key));
}

void TSplintersWnd::CalcActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    TMethodRow row = CurrentRow();
    const auto& method = static_cast<const TSplintersMethod&>(Method());
    method.Calculate(row, ManualEditAct->isChecked());
    StoreRow(row);
    if (row.Value(QStringLiteral("K4")) == 0) {
        DeleteAddonsRows(row.Id);
        HELDRA_ADDONS->ReQueryAndRelocate(QStringLiteral("VAR1"));
        MessageBox(QStringLiteral("Предупреждение..."), FragmentSizeMissingText);
        return;
    }
    {
        const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
        wait->show();
        method.WriteFlight(CurrentRow());
    }
    HELDRA_ADDONS->ReQueryAndRelocate(QStringLiteral("VAR1"));
    ResizeColumns();
}

void ShowSCFragmentsWindow(QWidget* waitForm, const QString& accidentId, int methodCode)
{
    ShowFragments<TSCFragmentsWnd>(waitForm, accidentId, methodCode);
}

void ShowSplintersWindow(QWidget* waitForm, const QString& accidentId, int methodCode)
{
    ShowFragments<TSplintersWnd>(waitForm, accidentId, methodCode);
}

}   // namespace heldra
