#include "modules/hazard/ui/pipeline/GasOutflowWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/pipeline/PipeOutflow.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/pipeline/FieldFormats.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/text/Encoding.h"

#include <QComboBox>
#include <QHash>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace heldra {

namespace {

const QString FirstStageChart = QStringLiteral("Расход газа G1(t) для первого аварийного участка на первом этапе аварии");
const QStringList TrunkCharts = {FirstStageChart,
                                 QStringLiteral("Расход газа G2(t) для второго аварийного участка на первом этапе аварии"),
                                 QStringLiteral("Расход газа G1(t) для первого аварийного участка после закрытия крана на линейной части"),
                                 QStringLiteral("Расход газа G2(t) для второго аварийного участка после закрытия крана на линейной части")};

TMapWindowSettings OutflowSettings(const char* name, const QString& caption, const char* help, const char* standards,
                                   const char* print, const QStringList& charts)
{
    TMapWindowSettings settings;
    settings.Name = QLatin1String(name);
    settings.Caption = caption;
    settings.HelpTopic = QLatin1String(help);
    settings.StandardsTopic = QLatin1String(standards);
    settings.PrintTemplate = QLatin1String(print);
    settings.ChartItems = charts;
    settings.CompassRedrawsZones = false;
    settings.CuttingNeedsMap = true;
    return settings;
}

// The pipe between the compressor stations with the valves and the rupture in the middle.
QPixmap SchemePicture(const QStringList& marks)
{
    QPixmap picture(640, 90);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkGray, 6));
    painter.drawLine(20, 55, 620, 55);
    const int step = marks.size() > 1 ? 600 / static_cast<int>(marks.size() - 1) : 0;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const int x = 20 + static_cast<int>(i) * step;
        const bool rupture = i == marks.size() / 2;
        painter.setPen(QPen(rupture ? Qt::red : Qt::black, 2));
        if (rupture) {
            painter.drawLine(x - 8, 47, x + 8, 63);
            painter.drawLine(x - 8, 63, x + 8, 47);
        } else {
            painter.drawRect(x - 5, 49, 10, 12);
        }
        painter.drawText(QRect(x - 60, 10, 120, 30), Qt::AlignCenter, marks[i]);
    }
    return picture;
}

}   // namespace

TGasOutflowWnd::TGasOutflowWnd(const TMapWindowSettings& settings, std::unique_ptr<TPipeOutflowMethod> method)
    : TMapCalcWnd(settings, std::move(method))
{
    Chart->BottomAxis.Title = QStringLiteral("Время, с");
    Chart->Legend.Visible = false;
    LegendPanel->hide();
    // The table has no zone colours to show in its first column.
    KVGrid->OnDrawColumnCell = nullptr;
}

void TGasOutflowWnd::HideInfoMenu()
{
    // A tool bar shows or hides its widgets through their actions.
    for (QToolBar* bar : findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)); button && button->text() == QStringLiteral("Доп. инф."))
                action->setVisible(false);
}

const TPipeOutflowMethod& TGasOutflowWnd::Outflow() const
{
    return static_cast<const TPipeOutflowMethod&>(Method());
}

void TGasOutflowWnd::AddInputs(QWidget* page, std::initializer_list<std::pair<const char*, const char*>> inputs)
{
    for (const auto& [column, label] : inputs)
        AddEdit(page, QLatin1String(column) + QStringLiteral("Edit"), QString::fromUtf8(label), QLatin1String(column));
}

void TGasOutflowWnd::AddGasPickers(QWidget* page)
{
    AddMenuButton(page, QStringLiteral("CalcKAct"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { AdiabadClick(tag); });
    AddMenuButton(page, QStringLiteral("CalcZAct"),
                  {{QStringLiteral("Определение коэффициента сжимаемости газа по ГОСТ 30319.3-2015"), 61},
                   {QStringLiteral("Определение коэффициента  сжимаемости газа по формуле Кобза ГОСТ 30319.2-2015"), 62}},
                  [this](int tag) { AdiabadClick(tag); });
    auto* density = new QPushButton(QStringLiteral("ρ..."), page);
    density->setObjectName(QStringLiteral("CalcPAct"));
    connect(density, &QPushButton::clicked, this, [this] { CalcPActExecute(); });
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), density);
}

QList<TGasOutflowWnd::TResultEdit> TGasOutflowWnd::TrunkFirstStage()
{
    return {{"K2", "Po, МПа:", "P _o \\ = \\ \\sqrt ( P _н ^2 \\ - \\ ( P _н ^2 \\ - \\ P _к ^2 ) L _1 / L )"},
            {"G", "Gкс, кг/с:", "G _кс \\ = \\ \\rho Q 10 ^6 / 86400"},
            {"K4", "Mкс1, кг:", "M _кс \\ = \\ G _кс t"},
            {"K5", "Mкс2, кг:"},
            {"G2_1", "Mг1, кг:", "M _г \\ = \\ L \\pi d _o ^2 P ^ср / ( 4 R Z _o ^ср T ^ср ) \\pm M _кс"},
            {"G2_2", "Mг2, кг:"},
            {"K6", "Mн1, кг:", "M _н \\ = \\ 2 M _г d _o / ( \\sqrt k \\lambda L ) ( \\sqrt ( \\lambda L / d _o + q/k ) - \\sqrt ( q/k ) )"},
            {"K7", "Mн2, кг:"},
            {"WIND_SPEED", "ao, м/с:", "a _o \\ = \\ \\sqrt ( k R Z _o ^ср T _o ^ср )"},
            {"K8", "Go, кг/с:"},
            {"TVO", "εL1, с:", "\\epsilon _L \\ = \\ 2 L / ( 3 a _o ) \\sqrt ( k \\lambda L / d _o )"},
            {"TMO", "εL2, с:"},
            {"TVE", "ηL1:", "\\eta _L \\ = \\ 2 M _г / ( G _o \\epsilon _L )"},
            {"TME", "ηL2:"}};
}

void TGasOutflowWnd::SetTrunkGridColumns()
{
    SetGridColumns(KVGrid, {{"VAR1", "t, c", "Время, с", 60},
                            {"VAR8", "G1(t<=tл), кг/с", "Расход газа G1(t) для первого аварийного участка, кг/с", 150},
                            {"VAR9", "G2(t<=tл), кг/с", "Расход газа G2(t) для второго аварийного участка, кг/с", 150},
                            {"VAR3", "G1(t>tл), кг/с", "Расход газа G1(t) для первого аварийного участка, кг/с", 150},
                            {"VAR4", "G2(t>tл), кг/с", "Расход газа G2(t) для второго аварийного участка, кг/с", 150}});
}

QWidget* TGasOutflowWnd::AddResultPage(const QString& title, const QList<TResultEdit>& results, int helpTag)
{
    QWidget* page = AddPage(title);
    for (const TResultEdit& result : results) {
        if (result.Formula)
            AddFormula(page, QLatin1String(result.Column) + QStringLiteral("Formula"), QString::fromUtf8(result.Formula));
        AddEdit(page, QLatin1String(result.Column) + QStringLiteral("Edit"), QString::fromUtf8(result.Label),
                QLatin1String(result.Column), true);
    }
    if (helpTag >= 0)
        AddHelpButton(page, helpTag);
    return page;
}

void TGasOutflowWnd::AddChartPage()
{
    QWidget* page = AddPage(QStringLiteral("Диаграмма"));
    auto* form = static_cast<QFormLayout*>(page->layout());
    form->addRow(ChartComboBox);
    form->addRow(Chart);
    Chart->setMinimumHeight(280);
    KVGrid->setParent(page);
    form->addRow(KVGrid);
    KVGrid->show();
}

void TGasOutflowWnd::AddSchemePage(const QStringList& captions, const QStringList& marks)
{
    QWidget* page = AddPage(QStringLiteral("Схема"));
    for (const QString& caption : captions) {
        static_cast<QFormLayout*>(page->layout())->addRow(new QLabel(caption, page));
        auto* picture = new QLabel(page);
        picture->setPixmap(SchemePicture(marks));
        static_cast<QFormLayout*>(page->layout())->addRow(picture);
    }
    AddHelpButton(page, 5);
}

void TGasOutflowWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select GL_FDIAMETER from B3009 where ID=?"), {pipelineId});
    if (!rows.empty() && !rows.front().value(0).isNull())
        HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(rows.front().value(0).toDouble() / 1000);
}

TMapCalcWnd::TChartItem TGasOutflowWnd::TrunkChartItem(int item)
{
    static const char* const columns[] = {"VAR8", "VAR9", "VAR3", "VAR4"};
    const int at = std::clamp(item, 0, 3);
    return {TrunkCharts[at], at % 2 == 0 ? QStringLiteral("G1(t), кг/с") : QStringLiteral("G2(t), кг/с"), QLatin1String(columns[at])};
}

void TGasOutflowWnd::ResizeColumns()
{
    StretchGridColumn(0, 40, 18);
}

void TGasOutflowWnd::CalcActExecute()
{
    if (!CheckAllParam())
        return;
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    TMethodRow row = CurrentRow();
    const QString stopped = Outflow().Calculate(row);
    StoreRow(row);
    if (!stopped.isEmpty()) {
        MessageBox(QStringLiteral("Предупреждение..."), stopped);
        return;
    }
    Outflow().WriteTable(CurrentRow());
    HELDRA_ADDONS->ReQueryAndRelocate(QStringLiteral("VAR1"));
    ResizeColumns();
    PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void TGasOutflowWnd::AdiabadClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The outside calculators read the values with their marks, unchanged.
    if (Libraries.VuraSetParam) {
        Libraries.VuraSetParam("T", ToWin1251(HELDRA_INFO->FieldByName(QStringLiteral("WIND_TEMP"))->AsString() + QStringLiteral(";27")).constData());
        if (HandPressure)
            Libraries.VuraSetParam("P", ToWin1251(HELDRA_INFO->FieldByName(QStringLiteral("P"))->AsString() + QStringLiteral(";22")).constData());
    }
    const double value = PickFromArchive(tag);
    if (value != 0)
        SetValue(tag == 61 || tag == 62 ? QStringLiteral("GMIN") : QStringLiteral("V"), value);
}

void TGasOutflowWnd::CalcPActExecute()
{
    ShowGasDensityCalc(DataSource.get(), 6);
}

// ---------------------------------------------------------------------------------------------
// The single pipeline

TMassConsumptionWnd::TMassConsumptionWnd()
    : TGasOutflowWnd(OutflowSettings("MassConsumptionWnd",
                                     QStringLiteral("Расчет интенсивности истечения и количества выбрасываемого газа при разрушении "
                                                    "одиночного трубопровода"),
                                     "odnonitochni_gazoprovod.htm", "gp2233512009.htm#pr26", "heldra_sto07.jdbr", TrunkCharts),
                     std::make_unique<TSinglePipeOutflowMethod>())
{
    HandPressure = true;
}

namespace {

// The inputs of a trunk pipeline between two compressor stations.
constexpr std::pair<const char*, const char*> TrunkInputs[] = {
    {"N", "λ - коэффициент гидравлического сопротивления:"},
    {"D", "do - внутренний диаметр магистрального газопровода, м:"},
    {"Q0", "Q - производительность газопровода в нормальном режиме, млн. м3/сут:"},
    {"K1", "ρ - плотность газа при нормальных условиях, кг/м3:"},
    {"V", "k - показатель адиабаты газа:"},
    {"K3", "R - газовая постоянная, Дж/(кг·К):"},
    {"WIND_TEMP", "Tоср - средняя температура газа до разрыва, К:"},
    {"GMIN", "Zоср - коэффициент сжимаемости газа до разрыва:"},
    {"K14", "Txср - средняя температура газа на отсеченном участке к моменту tл, К:"},
    {"X", "L - расстояние между КС, м:"},
    {"P", "Pн - давление в начале газопровода до разрыва, МПа:"},
    {"METEO_PPA", "Pк - давление в конце газопровода до разрыва, МПа:"},
    {"QE1", "P1ср - среднее давление на первом участке, МПа:"},
    {"QE2", "P2ср - среднее давление на втором участке, МПа:"},
    {"G1_1", "T1ср - средняя температура на первом участке, К:"},
    {"G1_2", "T2ср - средняя температура на втором участке, К:"},
    {"C0", "Tх1ср - средняя температура на отсеченной части первого участка, К:"},
    {"TOX", "Tх2ср - средняя температура на отсеченной части второго участка, К:"},
    {"Z1", "L1 - расстояние от места разрыва до КС1, м:"},
    {"Z2", "L2 - расстояние от места разрыва до КС2, м:"},
    {"XI", "x1 - расстояние от места разрыва до линейного крана первого участка, м:"},
    {"XJ", "x2 - расстояние от места разрыва до линейного крана второго участка, м:"},
    {"XT", "t21 - время закрытия крана на КС1, с:"},
    {"XT1", "t19 - время закрытия крана на КС2, с:"},
    {"ZI", "tл1 - время закрытия линейного крана Л1, с:"},
    {"ZI1", "tл2 - время закрытия линейного крана Л2, с:"},
    {"WIND_DEGREE", "Δt - шаг расчета (t>0.1), с:"},
    {"T", "t - продолжительность расчета, с:"}};

const QStringList TrunkMarks = {QStringLiteral("КС1 (t21)"), QStringLiteral("Л1 (tл1)"), QStringLiteral("x1 | x2"),
                                QStringLiteral("Л2 (tл2)"), QStringLiteral("КС2 (t19)")};

}   // namespace

void TMassConsumptionWnd::BuildPages()
{
    QWidget* inputs = AddPage(QStringLiteral("Исходные данные"));
    static_cast<QFormLayout*>(inputs->layout())->addRow(new QLabel(QStringLiteral("Разгерметизация одиночного газопровода"), inputs));
    auto* scheme = new QLabel(inputs);
    scheme->setPixmap(SchemePicture(TrunkMarks));
    static_cast<QFormLayout*>(inputs->layout())->addRow(scheme);
    for (const auto& input : TrunkInputs)
        AddInputs(inputs, {input});
    AddGasPickers(inputs);
    AddResultPage(QStringLiteral("Этап 1"),
                  TrunkFirstStage() + QList<TResultEdit>{{"SF", "M11, кг:"}, {"HISP", "M12, кг:"}}, 0);
    AddResultPage(QStringLiteral("Этап 2"),
                  {{"K9", "G1(tл1), кг/с:"},
                   {"K10", "G2(tл2), кг/с:"},
                   {"K13", "ax, м/с:", "a _x \\ = \\ \\sqrt ( T _x ^ср k R Z _o ^ср )"},
                   {"K11", "εx1, с:", "\\epsilon _x \\ = \\ 2 x / ( 3 a _x ) \\sqrt ( k \\lambda x / d _o )"},
                   {"K12", "εx2, с:"},
                   {"K15", "M21, кг:", "M \\ = \\ \\epsilon _x G ( t _л )"},
                   {"K16", "M22, кг:"},
                   {"K17", "M1, кг:"},
                   {"K18", "M2, кг:"}});
    AddChartPage();
    SetTrunkGridColumns();
}

TMapCalcWnd::TChartItem TMassConsumptionWnd::ChartItem(int item) const
{
    return TrunkChartItem(item);
}

QString TMassConsumptionWnd::PageHelpTopic(int tag) const
{
    static const QHash<int, QString> topics{{0, QStringLiteral("gp2233512009.htm#pr33")}, {1, QStringLiteral("gp2233512009.htm#pr34")},
                                            {2, QStringLiteral("gp2233512009.htm#pr35")}, {4, QStringLiteral("gp2233512009.htm#pr36")},
                                            {5, QStringLiteral("gp2233512009.htm#pr37")}};
    return topics.value(tag);
}

void TMassConsumptionWnd::FormatColumns()
{
    SetFieldFormats(HELDRA_INFO.get(),
                    {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10", "K11", "K12", "K13", "G", "G1_1", "G1_2",
                     "G2_1", "G2_2", "P", "GMIN", "D", "Q0", "TMO", "TVO", "TME", "TVE", "SF", "HISP"},
                    QStringLiteral("#0.000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"K14", "K15", "K16", "K17", "K18", "TOX"}, QStringLiteral("#0.00"), false);
    SetFieldFormats(HELDRA_ADDONS.get(), {"VAR3", "VAR4"}, QStringLiteral("#0.00"), false);
}

// ---------------------------------------------------------------------------------------------
// The multi-strand pipeline

TMultistrandPipeWnd::TMultistrandPipeWnd()
    : TGasOutflowWnd(OutflowSettings("MultistrandPipeWnd",
                                     QStringLiteral("Расчет интенсивности истечения и количества выбрасываемого газа при разрушении "
                                                    "многониточного трубопровода"),
                                     "mnogonitochi_gazoprovod.htm", "gp2233512009.htm#pr31", "heldra_sto08.jdbr", TrunkCharts),
                     std::make_unique<TMultistrandOutflowMethod>())
{
    HideInfoMenu();
}

void TMultistrandPipeWnd::BuildPages()
{
    AddSchemePage({QStringLiteral("Обобщенная схема многониточного газопровода:"),
                   QStringLiteral("Эквивалентная схема многониточного газопровода для расчета аварийного истечения:")},
                  TrunkMarks);
    QWidget* inputs = AddPage(QStringLiteral("Исходные данные"));
    static_cast<QFormLayout*>(inputs->layout())->addRow(new QLabel(QStringLiteral("Разгерметизация одиночного газопровода"), inputs));
    for (const auto& input : TrunkInputs)
        AddInputs(inputs, {input});
    AddInputs(inputs, {{"KATM", "N - количество ниток газопровода:"}});
    AddGasPickers(inputs);
    AddResultPage(QStringLiteral("Этап 1а"), TrunkFirstStage(), 0);
    AddResultPage(QStringLiteral("Gстац"),
                  {{"K19", "M1:"},
                   {"K20", "M2:"},
                   {"SF", "νп1, м/с:", "\\nu _п \\ = \\ M a _o"},
                   {"HISP", "νп2, м/с:"},
                   {"K21", "Gстац1, кг/с:", "G _стац \\ = \\ P _o \\pi d _o ^2 \\nu _п / ( 4 R Z _k T _o ^ср )"},
                   {"K22", "Gстац2, кг/с:"}});
    AddResultPage(QStringLiteral("Этап 1б"),
                  {{"DT", "Dэкв, м:", "D _экв \\ = \\ d _o \\sqrt N"},
                   {"K23", "εстац1, с:", "\\epsilon _стац \\ = \\ 2 N L _к / ( 3 a _o ) \\sqrt ( k \\lambda L _к / D _экв )"},
                   {"K24", "εстац2, с:"}});
    AddResultPage(QStringLiteral("Этап 2"),
                  {{"K9", "G1(tл1), кг/с:"},
                   {"K10", "G2(tл2), кг/с:"},
                   {"K11", "εx1, с:", "\\epsilon _x \\ = \\ 2 x / ( 3 a _x ) \\sqrt ( k \\lambda x / d _o )"},
                   {"K12", "εx2, с:"},
                   {"K13", "ax, м/с:"}});
    AddChartPage();
    SetTrunkGridColumns();
}

TMapCalcWnd::TChartItem TMultistrandPipeWnd::ChartItem(int item) const
{
    return TrunkChartItem(item);
}

QString TMultistrandPipeWnd::PageHelpTopic(int tag) const
{
    static const QHash<int, QString> topics{{0, QStringLiteral("gp2233512009.htm#pr27")}, {1, QStringLiteral("gp2233512009.htm#pr28")},
                                            {2, QStringLiteral("gp2233512009.htm#pr29")}, {4, QStringLiteral("gp2233512009.htm#pr30")},
                                            {5, QStringLiteral("gp2233512009.htm#pr32")}, {6, QStringLiteral("gp2233512009.htm#pr37")}};
    return topics.value(tag);
}

void TMultistrandPipeWnd::FormatColumns()
{
    SetFieldFormats(HELDRA_INFO.get(),
                    {"K1",  "K2",  "K3",  "K4",  "K5",  "K6",  "K7",  "K8",  "K9",   "K10",  "K11", "K12", "K13",
                     "K14", "K15", "K16", "K17", "K18", "K19", "K20", "K21", "K22",  "K23",  "K24", "K25", "G",
                     "G1_1", "G1_2", "G2_1", "G2_2", "P", "GMIN", "D", "Q0", "TMO", "TVO", "TME", "TVE", "SF", "HISP"},
                    QStringLiteral("#0.000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"TOX"}, QStringLiteral("#0.00"), false);
    SetFieldFormats(HELDRA_ADDONS.get(), {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"}, QStringLiteral("#0.00"), false);
}

// ---------------------------------------------------------------------------------------------
// The process line

TTechLinePipeWnd::TTechLinePipeWnd()
    : TGasOutflowWnd(OutflowSettings("TechLinePipeWnd",
                                     QStringLiteral("Расчет интенсивности истечения при разгерметизации технологической линии на "
                                                    "площадочных сооружениях (на примере КС)"),
                                     "plochadnie_soorygenia.htm", "gp2233512009.htm#pr40", "heldra_sto09.jdbr",
                                     {QStringLiteral("Расход газа G1(t) на первом этапе аварии"),
                                      QStringLiteral("Расход газа G2(t)  после закрытия запорного крана")}),
                     std::make_unique<TTechLineOutflowMethod>())
{
    HideInfoMenu();
}

void TTechLinePipeWnd::BuildPages()
{
    AddSchemePage({QStringLiteral("Эквивалентная схема основного потока газа на типовой КС"),
                   QStringLiteral("Эквивалентная схема аварии на площадочных сооружениях КС, ГРС и АГНКС")},
                  {QStringLiteral("МГ (Dмг, Lмг)"), QStringLiteral("крановый узел"), QStringLiteral("разрыв (L1)"),
                   QStringLiteral("обвязка")});
    QWidget* inputs = AddPage(QStringLiteral("Исходные данные"));
    AddInputs(inputs, {{"N", "λ - коэффициент гидравлического сопротивления:"},
                       {"D", "do - внутренний диаметр подводящей трубы, м:"},
                       {"V", "k - показатель адиабаты газа:"},
                       {"K3", "R - газовая постоянная, Дж/(кг·К):"},
                       {"K1", "ρ - плотность газа при нормальных условиях, кг/м3:"},
                       {"DT", "Dмг - внутренний диаметр магистрального газопровода, м:"},
                       {"ZI", "tзакрытия - время закрытия запорного крана, с:"},
                       {"Z1", "L1 - длина подводящей однородной трубы от узла подключения МГ до труб обвязки оборудования, м:"},
                       {"GMIN", "Zоср - коэффициент сжимаемости газа до разрыва:"},
                       {"WIND_TEMP", "To - средняя температура газа в МГ на входе площадочного сооружения, К:"},
                       {"K2", "Po - давление в МГ на входе площадочного сооружения до аварии, МПа:"},
                       {"X", "Lмг - длина магистрального газопровода, подводящего газ к площадочному объекту, м:"},
                       {"WIND_DEGREE", "Δt - шаг расчета, с:"},
                       {"T", "t - продолжительность расчета, с:"}});
    AddGasPickers(inputs);
    AddResultPage(QStringLiteral("Этап 1а"),
                  {{"G2_1", "Mг, кг:", "M _г \\ = \\ L _1 \\pi d _o ^2 P _o / ( 4 R Z _o ^ср T _o )"},
                   {"K6", "Mн, кг:", "M _н \\ = \\ 2 M _г d _o / ( \\sqrt k \\lambda L _1 ) ( \\sqrt ( \\lambda L _1 / d _o + q/k ) - \\sqrt ( q/k ) )"},
                   {"TVO", "εL, с:", "\\epsilon _L \\ = \\ 2 L _1 / ( 3 a _o ) \\sqrt ( k \\lambda L _1 / d _o )"},
                   {"TVE", "ηL:"},
                   {"WIND_SPEED", "ao, м/с:"},
                   {"K8", "Go, кг/с:"}},
                  0);
    AddResultPage(QStringLiteral("Gстац"),
                  {{"K19", "M:"},
                   {"SF", "νп, м/с:", "\\nu _п \\ = \\ M a _o"},
                   {"K21", "Gстац, кг/с:", "G _стац \\ = \\ P _o \\pi d _o ^2 \\nu _п / ( 4 R Z _k T _o )"}});
    AddResultPage(QStringLiteral("Этап 1б"),
                  {{"K23", "εстац, с:", "\\epsilon _стац \\ = \\ 2 L _мг / ( 3 a _o ) \\sqrt ( k \\lambda L _мг / D _мг )"}});
    AddResultPage(QStringLiteral("Этап 2"), {{"K11", "εx, с:"}, {"K9", "G1(tзакрытия), кг/с:"}}, 6);
    AddChartPage();
    SetGridColumns(KVGrid, {{"VAR1", "t, c", "Время, с", 60},
                            {"VAR8", "G1(t<=tзакрытия), кг/с", "Расход газа G1(t) для первого этапа истечения, кг/с", 150},
                            {"VAR3", "G2(t>tзакрытия), кг/с", "Расход газа G2(t) для второго этапа истечения, кг/с", 150}});
}

TMapCalcWnd::TChartItem TTechLinePipeWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Расход газа G2(t)  после закрытия запорного крана"), QStringLiteral("G2(t), кг/с"), QStringLiteral("VAR3")};
    return {FirstStageChart, QStringLiteral("G1(t), кг/с"), QStringLiteral("VAR8")};
}

QString TTechLinePipeWnd::PageHelpTopic(int tag) const
{
    static const QHash<int, QString> topics{{0, QStringLiteral("gp2233512009.htm#pr41")}, {1, QStringLiteral("gp2233512009.htm#pr43")},
                                            {2, QStringLiteral("gp2233512009.htm#pr44")}, {4, QStringLiteral("gp2233512009.htm#pr45")},
                                            {5, QStringLiteral("gp2233512009.htm#pr42")}, {6, QStringLiteral("gp2233512009.htm#pr46")}};
    return topics.value(tag);
}

void TTechLinePipeWnd::FormatColumns()
{
    SetFieldFormats(HELDRA_INFO.get(),
                    {"K1",  "K2",  "K3",  "K4",  "K5",  "K6",  "K7",  "K8",  "K9",  "K10", "K11", "K12", "K13", "K14", "K15",
                     "K16", "K17", "K18", "K19", "K20", "K22", "K23", "K24", "K25", "G",   "G1_1", "G1_2", "G2_1", "G2_2",
                     "P",   "D",   "Q0",  "TMO", "TVO", "TME", "TVE", "SF",  "HISP"},
                    QStringLiteral("#0.000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"K21"}, QStringLiteral("#0.000000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"GMIN"}, QStringLiteral("#0.0000"), false);
    SetFieldFormats(HELDRA_INFO.get(), {"TOX"}, QStringLiteral("#0.00"), false);
    SetFieldFormats(HELDRA_ADDONS.get(), {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"}, QStringLiteral("#0.00"), false);
}

void TTechLinePipeWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 3)
        return;
    const int client = KVGrid->viewport()->width();
    const int third = std::max(40, (client - 18) / 3);
    columns[0]->SetWidth(third);
    columns[1]->SetWidth(third);
    columns[2]->SetWidth(std::max(40, client - 2 * third - 18));
}

// ---------------------------------------------------------------------------------------------
// The entries

namespace {

template <class TWindow>
QString ShowOutflow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return RunMapWindow<TWindow>(waitForm, methodCode, accidentId, fourth, false, [&accidentId](TWindow& window) {
        window.CloseAct->setText(accidentId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
    });
}

}   // namespace

QString ShowMassConsumptionWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return ShowOutflow<TMassConsumptionWnd>(waitForm, methodCode, accidentId, fourth);
}

QString ShowMultistrandPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return ShowOutflow<TMultistrandPipeWnd>(waitForm, methodCode, accidentId, fourth);
}

QString ShowTechLinePipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return ShowOutflow<TTechLinePipeWnd>(waitForm, methodCode, accidentId, fourth);
}

}   // namespace heldra
