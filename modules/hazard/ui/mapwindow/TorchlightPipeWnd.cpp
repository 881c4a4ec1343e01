/*
 * Runs the window for a fire in a pipeline crater: flame size, heat radiation at a distance, a
 * table over distances, and the zones and charts drawn from it. The formulas belong to
 * TCraterFireMethod, which works on a TMethodRow; handlers take the row with CurrentRow and put
 * results back with StoreRow. CalcActExecute computes the flame and then calls calcFq for the
 * radiation, while Calc01ActExecute repeats only the second stage and needs a flame length from
 * the first. CalcTorchlightPipeRiskField applies the same method without the window.
 */
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/CraterFire.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/pipeline/FlameZones.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "modules/hazard/ui/FormParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace heldra {

namespace {

TMapWindowSettings CraterSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("TorchlightPipeWnd");
    settings.Caption = QStringLiteral("Расчет геометрических размеров пламени для сценариев группы С1 \"Пожар в котловане\"");
    settings.HelpTopic = QStringLiteral("pojar_v_kotlovane.htm");
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#Pr08");
    settings.PageHelpTopic = QStringLiteral("gp2233512009.htm#pr08");
    settings.PrintTemplate = QStringLiteral("heldra_calcsto02.jdbr");
    // The position in this list is the item number Zones receives: 0 is the flame projection, 1
    // the filled areas, 2 the isolines. Reordering the texts means changing Zones as well.
    settings.ZoneItems = {QStringLiteral("- проекция факела на  местность"),
                          QStringLiteral("- области интенсивности теплового излучения"),
                          QStringLiteral("- изолинии интенсивности теплового излучения")};
    // The positions match the item numbers in ChartItem.
    settings.ChartItems = {QStringLiteral("Интенсивность теплового излучения"),
                           QStringLiteral("Условная вероятность поражения тепловым излучением")};
    return settings;
}

// The window of an entry, one at a time.
TTorchlightPipeWnd* Instance = nullptr;

}   // namespace

// The method passed here fixes the type that crater() casts to, so the two have to change
// together.
TTorchlightPipeWnd::TTorchlightPipeWnd() : TMapCalcWnd(CraterSettings(), std::make_unique<TCraterFireMethod>()) {}

const TCraterFireMethod& TTorchlightPipeWnd::crater() const
{
    // The cast is unchecked and holds because the constructor supplies a TCraterFireMethod.
    return static_cast<const TCraterFireMethod&>(Method());
}

// Ties each edit to a column of the record by the last name given, and each menu button to a
// handler that receives the chosen item's tag. The tags in the menus and the branches in the
// handlers therefore have to agree.
void TTorchlightPipeWnd::BuildPages()
{
    QWidget* flame = AddPage(QStringLiteral("Расчет параметров"));
    AddEdit(flame, QStringLiteral("G1_1Edit"), QStringLiteral("G - суммарный массовый расход газа, кг/с:"), QStringLiteral("G1_1"));
    AddMenuButton(flame, QStringLiteral("SpeedButton8"), GasOutflowMenu(), [this](int tag) { gCalcClick(tag); });
    AddEdit(flame, QStringLiteral("G1_2Edit"), QStringLiteral("- низшая теплота сгорания газа, Дж/кг:"), QStringLiteral("G1_2"));
    AddMenuButton(flame, QStringLiteral("SelQNTAct"), CombustionHeatMenu(), [this](int tag) { cCpClick(tag); });
    AddEdit(flame, QStringLiteral("GEdit"), QStringLiteral("Qф - тепловыделение пожара, кВт:"), QStringLiteral("G"), true);
    AddEdit(flame, QStringLiteral("G1Edit"), QStringLiteral("Lф - длина (высота) цилиндра пламени, м:"), QStringLiteral("G1"), true);
    AddEdit(flame, QStringLiteral("G2Edit"), QStringLiteral("Dэф - эффективный диаметр очага пожара, м:"), QStringLiteral("G2"), true);
    // The cast relies on AddPage giving the page a form layout. The two printed relations depend
    // on each other; solved together they give Lф = 0,23·Qф^0,4 / 1,51, so 1 000 000 kW means a
    // length of about 38,3 m and a diameter of about 19,1 m.
    static_cast<QFormLayout*>(flame->layout())
        ->addRow(new QLabel(QStringLiteral("Lф = 0,23·Qф^0,4 − 1,02·Dэф;   Dэф = 0,5·Lф"), flame));
    auto* pageHelp = new QPushButton(QStringLiteral("?"), flame);
    pageHelp->setObjectName(QStringLiteral("HlpButton"));
    // The topic is read at the click, and passing this as the context ends the connection with the
    // window.
    connect(pageHelp, &QPushButton::clicked, this, [this] { OpenModuleHelp(QStringLiteral("heldra"), Settings().PageHelpTopic); });
    static_cast<QFormLayout*>(flame->layout())->addRow(pageHelp);

    QWidget* view = AddPage(QStringLiteral("Угловой коэффициент облученности"));
    AddEdit(view, QStringLiteral("XEdit"), QStringLiteral("r - расстояние до облучаемого объекта, м:"), QStringLiteral("X"));
    AddEdit(view, QStringLiteral("VEdit"), QStringLiteral("Ef - среднеповерхностная плотность излучения, кВт/м2:"), QStringLiteral("V"));
    AddMenuButton(view, QStringLiteral("Sel03Act"), EmissivePowerMenu(), [this](int tag) { efClick(tag); });
    // The first element spells out std::tuple so that the braced ones after it take the same type.
    // Labels go through fromUtf8 because some hold Cyrillic or Greek letters, which QLatin1String
    // would garble; object and column names are plain ASCII.
    for (const auto& [name, label, column] :
         {std::tuple{"K2Edit", "h:", "K2"}, {"K3Edit", "S:", "K3"}, {"K4Edit", "A:", "K4"}, {"K5Edit", "B:", "K5"},
          {"K6Edit", "Fv:", "K6"}, {"K7Edit", "Fн:", "K7"}, {"K8Edit", "Fq:", "K8"}, {"K16Edit", "τ:", "K16"},
          {"QE1Edit", "q, кВт/м2:", "QE1"}})
        AddEdit(view, QLatin1String(name), QString::fromUtf8(label), QLatin1String(column), true);
    AddEdit(view, QStringLiteral("CL02Edit"), QStringLiteral("to, с:"), QStringLiteral("CL02"));
    AddEdit(view, QStringLiteral("K18Edit"), QStringLiteral("u, м.с:"), QStringLiteral("K18"));
    AddEdit(view, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("Расстояние от, м:"), QStringLiteral("WIND_TEMP"));
    AddEdit(view, QStringLiteral("TEdit"), QStringLiteral("до, м:"), QStringLiteral("T"));
    AddEdit(view, QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("шаг, м:"), QStringLiteral("WIND_SPEED"));
    auto* table = new QPushButton(QStringLiteral("Рассчитать"), view);
    table->setObjectName(QStringLiteral("Calc01Button"));
    connect(table, &QPushButton::clicked, this, [this] { Calc01ActExecute(); });
    static_cast<QFormLayout*>(view->layout())->addRow(table);
    // VAR1 and VAR2 are also what Zones reads back: the distance and the number of the label
    // colour.
    SetGridColumns(KVGrid, {{"VAR2", "Обозначение на схеме", "Обозначение на схеме", 60},
                            {"VAR1", "r, м", "Расстояние, м", 70},
                            {"VAR3", "Qd, % ", "Условная вероятность поражения, %", 90},
                            {"VAR4", "коэфф. пропускания", "Коэффициент пропускания атмосферы", 110},
                            {"VAR5", "q(x,y), кВт/м2", "Интенсивность теплового излучения, кВт/м2", 110},
                            {"VAR8", "Pr", "Пробит-функция", 70}});

    QWidget* charts = AddPage(QStringLiteral("Диаграммы"));
    static_cast<QFormLayout*>(charts->layout())->addRow(ChartComboBox);
    static_cast<QFormLayout*>(charts->layout())->addRow(Chart);
    Chart->setMinimumHeight(300);

    // The legend of the map page: the flame's angle to the horizon and the projection's colour.
    auto* legend = new QWidget(LegendPanel);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    AddRowEdits(legend, legendRow, {{"WindDegreeEdit", "α, град:", "WIND_DEGREE"}});
    // This is the colour Zones gives to the flame projection, item 0.
    AddColourButton(legend, legendRow, QStringLiteral("ZP01"), QStringLiteral("Цвет проекции факела"), ProjectionColour);
    legendRow->addStretch();
    LegendPanel->layout()->addWidget(legend);
}

void TTorchlightPipeWnd::FormatColumns()
{
    // FindField answers null for an absent column, so a data set without one of these is passed
    // over instead of failing.
    for (const char* column : {"G", "G1", "G2", "G1_1", "G1_2"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000");
    // Six decimals, because the view factors and the transmission can be small fractions that
    // three decimals would show as zero.
    for (const char* column : {"K4", "K5", "K6", "K7", "K8", "K16"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000000");
    if (auto* field = HELDRA_INFO->FindField(QStringLiteral("K18")))
        field->DisplayFormat = QStringLiteral("#0.00");
    for (const auto& [column, format] : {std::pair{"VAR3", "#0.00"}, {"VAR4", "#0.0000"}, {"VAR5", "#0.000"}, {"VAR8", "#0.000"}})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
}

void TTorchlightPipeWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER, GL_FOPRESSURE from B3009 where ID=?"), {pipelineId});
    // With no such pipeline nothing is touched, the fixed defaults below included.
    if (rows.empty())
        return;
    auto number = [](const QVariant& value) {
        bool ok = false;
        // Text with a decimal comma is accepted, so "7,4" reads as 7.4; text that is not a number
        // becomes 0.
        const double v = value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? v : 0.0;
    };
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(number(rows.front().value(0)));
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsFloat(number(rows.front().value(1)));
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101);
    HELDRA_INFO->FieldByName(QStringLiteral("K18"))->SetAsFloat(5);
    // The flame's angle to the horizon in degrees. At 0.5 the cosine in Zones is about 0.99996, so
    // the flame is drawn at practically its full length.
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsFloat(0.5);
}

void TTorchlightPipeWnd::CalcActExecute()
{
    // Pending edits are saved before the check and before the row is read, so that the calculation
    // uses what the user has just typed.
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    TMethodRow row = CurrentRow();
    crater().CalculateFlame(row);
    // The flame has to be stored before calcFq, which takes a fresh row and would otherwise work
    // with the previous length and diameter.
    StoreRow(row);
    calcFq();
    // Both selections return to their first item before the drawing, so a new calculation opens on
    // the flame projection and the intensity chart.
    ZoneComboBox->setCurrentIndex(0);
    ChartComboBox->setCurrentIndex(0);
    PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void TTorchlightPipeWnd::Calc01ActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    // G1 is the flame length. Zero means the first stage has not given one, and the radiation has
    // nothing to start from.
    if (Value(QStringLiteral("G1")) != 0)
        calcFq();
    else
        MessageBox(QStringLiteral("Предупреждение..."), QStringLiteral("Выполните расчет параметров пожара, кнопка \"Расчет\""));
}

// Second stage, shared by both calculation buttons: one row goes through the calculation at
// distance r and then through the table, and is stored once at the end.
void TTorchlightPipeWnd::calcFq()
{
    TMethodRow row = CurrentRow();
    crater().CalculateAtX(row);
    const TCraterTableOutcome table = crater().WriteTable(row);
    // Stored before the outcome is looked at, so the values at distance r are kept even when the
    // table is refused for its step.
    StoreRow(row);
    if (table == TCraterTableOutcome::NegativeStep)
        MessageBox(QStringLiteral("Предупреждение..."),
                   QStringLiteral("Шаг таблицы должен быть больше нуля: таблица не построена"));
}

void TTorchlightPipeWnd::StoreReferenceValue(double value)
{
    // The field is in J/kg and the reference value in thousands of them: 50 000 is stored as 50
    // 000 000. Archive values in cCpClick get the same factor.
    HELDRA_INFO->FieldByName(QStringLiteral("G1_2"))->SetAsFloat(value * 1000);
}

void TTorchlightPipeWnd::gCalcClick(int tag)
{
    // The mass flow is taken from the archive as it is, without the factor of 1000 that the heat
    // of combustion needs.
    SetValue(QStringLiteral("G1_1"), PickFromArchive(tag));
}

// Tag 0 opens the calculator on this window's data source, tag 3 goes to the reference book, and
// the remaining tags name an archive value.
void TTorchlightPipeWnd::cCpClick(int tag)
{
    if (tag == 0)
        ShowGasCombustionHeatCalc(DataSource.get(), 3, 0);
    else if (tag == 3)
        GetFromSpr();
    else
        SetValue(QStringLiteral("G1_2"), PickFromArchive(tag) * 1000);
}

void TTorchlightPipeWnd::efClick(int tag)
{
    // Without a failure record no branch runs, not even the information text.
    if (HELDRA_FAILURE->IsEmpty())
        return;
    // Method codes above 1000 use calculators numbered 1000 higher: 73 becomes 1073. Code 1000
    // itself gets no offset.
    const int offset = MethodCode > 1000 ? 1000 : 0;
    if (tag == 2) {
        MessageBox(QStringLiteral("Информация..."),
                   QStringLiteral("Для многокомпонентных смесей жидкостей допускается определение значений Ef и m'\r\n"
                                  "по компонентам, для которых величины Ef и m' максимальны"));
        return;
    }
    if (tag == 44) {
        SetValue(QStringLiteral("V"), PickFromArchive(tag));
        return;
    }
    if (tag == 3) {
        // The emissive power of a substance from the flame classifier.
        SetClassifierFactory(CurKODP);
        // Without the classifier library the code stays empty and V keeps its value, just as when
        // no code is picked. CloseClassifier runs in either case, to pair with
        // SetClassifierFactory.
        const QString code = Libraries.CatShowKl
                                 ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_DENSITYHR"), 1, 1, QString(),
                                                  HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->AsString())
                                 : QString();
        CloseClassifier();
        if (!code.isEmpty()) {
            const auto rows = DM->GetRows(QStringLiteral("select EF from HELDRA_DENSITYHR where ID=?"), {code});
            if (!rows.empty())
                SetValue(QStringLiteral("V"), rows.front().value(0).toDouble());
        }
        return;
    }
    // The emissive-power calculators of oil products and one-component liquids are opened through
    // the module's window entries once they are there.
    const QString entry = tag == 0 ? QStringLiteral("ShowEfOilProductsCalc") : QStringLiteral("ShowEfOneComponentLiquidCalc");
    TWindowCall call;
    call.AccidentId = AccidentId;
    call.MethodCode = (tag == 0 ? 73 : 74) + offset;
    const double ef = OpenWindowEntry(entry, call).toDouble();
    // An empty or non-numeric answer converts to 0, which leaves the value in V as it was.
    if (ef != 0)
        SetValue(QStringLiteral("V"), ef);
}

QList<TMapZone> TTorchlightPipeWnd::Zones(int item) const
{
    const double alpha = Value(QStringLiteral("WIND_DEGREE"));
    auto zone = [&](double metres, double along, const QColor& colour, bool filled) {
        // Only the size along the flame is shortened to its projection on the ground: at 60
        // degrees a 40 m flame covers 20 m, while the size across stays whole.
        return InclinedFlameZone(MetresToMapPixels(metres), MetresToMapPixels(std::cos(alpha * std::numbers::pi / 180) * along),
                                 alpha, colour, filled);
    };
    // The projection comes straight from the record, the effective diameter across and the flame
    // length along, and needs no table.
    if (item == 0)
        return {zone(Value(QStringLiteral("G2")), Value(QStringLiteral("G1")), ProjectionColour, true)};
    QList<TMapZone> zones;
    // Farthest distance first, so that when the zones are drawn in list order a smaller filled one
    // lies on top of the larger instead of under it. An empty table gives an empty list.
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? "
                                                              "order by VAR1 desc"),
                                               {CurrentRow().Id})) {
        const double distance = row.value(0).toDouble();
        const int colour = row.value(1).toInt();
        // The distance serves for both sizes. Item 1 fills the zones; any other item reaching this
        // point draws outlines.
        zones << zone(distance, distance, ColourOfLabel(colour), item == 1);
    }
    return zones;
}

TMapCalcWnd::TChartItem TTorchlightPipeWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре"),
                QStringLiteral("Qd, %"), QStringLiteral("VAR3")};
    // Any item other than 1 gets the intensity, read from VAR5 of the table.
    return {QStringLiteral("Интенсивность теплового излучения"), QStringLiteral("q, кВт/м2"), QStringLiteral("VAR5")};
}

QString ShowTorchlightPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                 const QString& declaredObjectId)
{
    if (!Instance)
        Instance = new TTorchlightPipeWnd;
    // The window goes with the entry, whatever ends it.
    const std::unique_ptr<TTorchlightPipeWnd> window(Instance);
    // Declared after the window pointer, so it runs first: Instance is already null while the
    // window is being destroyed, and a later call creates a new one.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->OpenAccident(methodCode, accidentId, declaredObjectId);
    // The wait window stays up while the accident is opened and goes just before the modal loop
    // starts.
    delete waitForm;
    window->setWindowState(Qt::WindowMaximized);
    window->exec();
    window->DelMarks();
    // The window's own AccidentId is copied into the result before the window is destroyed, so the
    // caller gets the accident as it stands at closing.
    return window->AccidentId;
}

// Needs no window: the method is a temporary that lives for the length of the run, and the data
// module is created before it. A result of 0 is explained to the user with the run's message
// unless the risk settings hide message boxes.
int CalcTorchlightPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    delete waitForm;
    CreateDM();
    QString message;
    const int result = RunRiskField(TCraterFireMethod(), accidentId, objectId, frequency, &message);
    if (result == 0 && !Heldra.Risk.HideMessageBoxes)
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), message).exec();
    return result;
}

}   // namespace heldra
