#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace heldra {

TMapWindowSettings ShockWaveSettings(const QString& name, const QString& caption)
{
    TMapWindowSettings settings;
    settings.Name = name;
    settings.Caption = caption;
    settings.Compass = false;
    settings.SiteTools = false;
    settings.ObjectMap = true;
    settings.CompassRedrawsZones = false;
    settings.SubstanceCaption = QStringLiteral("Горючее вещество:");
    settings.NamedMapFileErrors = true;
    settings.ZoneItems = {QStringLiteral("- области избыточного давления "), QStringLiteral("- изолинии избыточного давления")};
    return settings;
}

TMapWindowSettings ShockWaveMethodSettings(const QString& name, const QString& caption)
{
    TMapWindowSettings settings = ShockWaveSettings(name, caption);
    settings.ShockWaveFrame = true;
    return settings;
}

TWaveChart QuantityChart(const QString& title, const QString& leftAxis, const QString& column)
{
    TWaveChart chart;
    chart.Title = title;
    chart.LeftAxis = leftAxis;
    chart.Column = column;
    return chart;
}

QList<TWaveChart> DamageCharts()
{
    const QString axis = QStringLiteral("Вероятность, %");
    const QStringList titles = DamageChartTitles();
    return {{titles[0], axis, QStringLiteral("VAR13"), QStringLiteral("P_r1 \\ = \\ 5 \\ - \\ 0,26 ln(V_1 )"),
             QStringLiteral("V_1 \\ = \\ ( 17500 / \\Delta P )^8,4 \\ + \\ ( 290 / I )^9,3"), QString()},
            {titles[1], axis, QStringLiteral("VAR14"), QStringLiteral("P_r2 \\ = \\ 5 \\ - \\ 0,22 ln(V_2 )"),
             QStringLiteral("V_2 \\ = \\ ( 40000 / \\Delta P )^7,4 \\ + \\ ( 460 / I )^11,3"), QString()},
            {titles[2], axis, QStringLiteral("VAR5"), QStringLiteral("P_r3 \\ = \\ 5 \\ - \\ 5,74 ln(V_3 )"),
             QStringLiteral("V_3 \\ = \\ 4,2 / p^-  \\ + \\ 1,3 / i^- \\ где: \\ p^- \\ = \\ 1 \\ + \\ \\Delta P / P _o ; i^- \\ = "
                            "\\ I / ( P _o ^1/2 m ^1/3 )"),
             QStringLiteral("Расчет для человека массой 80 кг.")},
            {titles[3], axis, QStringLiteral("VAR10"), QStringLiteral("P_r4 \\ = \\ -12,6 \\ + \\ 1,524 ln( \\Delta P )"),
             QStringLiteral("\\Delta \\ P \\ - \\ уровень \\ перепада \\ давления \\ ВУВ"), QString()},
            {titles[4], axis, QStringLiteral("VAR11"), QStringLiteral("P_r5 \\ = \\ 5 \\ - \\ 2,44 ln( V _5 )"),
             QStringLiteral("V _5 \\ = \\ 7,38*10 ^3 / \\Delta P \\ + \\ 1,3*10^9 / \\Delta P * I"), QString()}};
}

QStringList DamageChartTitles()
{
    return {QStringLiteral("Вероятность повреждений стен промышленных зданий, при которых возможно восстановление зданий без "
                           "их сноса"),
            QStringLiteral("Вероятность разрушений промышленных зданий, при которых здания подлежат сносу"),
            QStringLiteral("Вероятность длительной потери управляемости у людей (состояние нокдауна)"),
            QStringLiteral("Вероятность разрыва барабанных перепонок у людей"),
            QStringLiteral("Вероятность отброса людей волной давления")};
}

TShockWaveWnd::TShockWaveWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method)
    : TMapCalcWnd(settings, std::move(method))
{
    PrintAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    // The shock-wave windows' own captions and hints of the shared map actions.
    LoadFromInternetAct->setText(QStringLiteral("Загрузить карту из интернета"));
    SaveChartAct->setToolTip(QStringLiteral("Сохранить выбранную диаграмму"));
    SetPointAct->setToolTip(QStringLiteral("Расположить на схеме"));
    DelPointAct->setToolTip(QStringLiteral("Удалить со схемы"));
    MovePointAct->setToolTip(QStringLiteral("Переместить по схеме"));
    if (!settings.SiteTools) {
        // The guide's forms (the windows without the site tools) name their file menu so and cut no map.
        LoadImageAct->setText(QStringLiteral("Загрузить карту-схему из файла"));
        SaveImageAct->setText(QStringLiteral("Сохранить карту схему"));
        CuttingAct->setVisible(false);
    }
    ChartComboBox->disconnect(this);
    connect(ChartComboBox, &QComboBox::activated, this, [this](int item) { ChangeChart(item); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    // The zone list only redraws: the table stays on the chart page.
    ZoneComboBox->disconnect(this);
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { DrowZones(true); });
}

TShockWaveWnd::~TShockWaveWnd() = default;

QWidget* TShockWaveWnd::AddInputPanel(const QString& title)
{
    InputPages = AddInputSide(QStringLiteral("InputPages"));
    InputPanel = new QWidget(InputPages);
    InputPanel->setObjectName(QStringLiteral("InputPanel"));
    (new QFormLayout(InputPanel))->setRowWrapPolicy(QFormLayout::WrapLongRows);
    InputPages->addTab(InputPanel, title);
    return InputPanel;
}

TMathLabel* TShockWaveWnd::AddFormula(QWidget* page, const QString& formula, const QString& label)
{
    auto* math = new TMathLabel(page);
    math->setText(formula);
    math->setMinimumHeight(26);
    static_cast<QFormLayout*>(page->layout())->addRow(label, math);
    return math;
}

TKVDBEdit* TShockWaveWnd::AddFormulaEdit(QWidget* page, const QString& objectName, const QString& formula,
                                         const QString& column, bool readOnly, const QString& legend)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    if (!legend.isEmpty())
        form->addRow(new QLabel(legend, page));
    // An empty caption leaves the row's label cell free for the formula.
    TKVDBEdit* edit = AddEdit(page, objectName, QString(), column, readOnly);
    int row = -1;
    QFormLayout::ItemRole role{};
    form->getWidgetPosition(edit, &row, &role);
    auto* math = new TMathLabel(page);
    math->setText(formula);
    math->setMinimumHeight(26);
    form->setWidget(row, QFormLayout::LabelRole, math);
    return edit;
}

void TShockWaveWnd::BuildResultPages(const QString& chartsTitle, bool probabilities, const QString& probitTopic)
{
    ChartPanel = new QWidget(this);
    ChartPanel->setObjectName(QStringLiteral("ChartPanel"));
    auto* chartLayout = new QVBoxLayout(ChartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(240);

    ChartsPage = new QWidget(PageControl);
    ChartsPage->setObjectName(QStringLiteral("ChartsPage"));
    auto* charts = new QVBoxLayout(ChartsPage);
    charts->addWidget(ChartComboBox);
    charts->addWidget(ChartPanel, 1);
    charts->addWidget(KVGrid, 1);
    KVGrid->show();
    PageControl->insertTab(PageControl->indexOf(MapPage) + 1, ChartsPage, chartsTitle);
    if (GridUnderMap)
        placeGrid(MapPage);
    if (!probabilities)
        return;
    ProbabilityPage = new QWidget(PageControl);
    ProbabilityPage->setObjectName(QStringLiteral("ProbabilityPage"));
    auto* layout = new QVBoxLayout(ProbabilityPage);
    ProbabilityComboBox = new QComboBox(ProbabilityPage);
    ProbabilityComboBox->setObjectName(QStringLiteral("ComboBox6"));
    ProbabilityComboBox->addItems(DamageChartTitles());
    connect(ProbabilityComboBox, &QComboBox::activated, this, [this](int item) { ChangeChart(item + 4); });
    layout->addWidget(ProbabilityComboBox);
    auto* help = new QPushButton(QStringLiteral("?"), ProbabilityPage);
    help->setObjectName(QStringLiteral("PrHelpButton"));
    help->setToolTip(QStringLiteral("Пробит-функции"));
    connect(help, &QPushButton::clicked, this, [probitTopic] { OpenModuleHelp(QStringLiteral("heldra"), probitTopic); });
    layout->addWidget(help, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("Вероятность оценивается по соотношению:"), ProbabilityPage));
    ProbitLabel1 = new TMathLabel(ProbabilityPage);
    ProbitLabel1->setObjectName(QStringLiteral("ProbitLabel1"));
    ProbitLabel2 = new TMathLabel(ProbabilityPage);
    ProbitLabel2->setObjectName(QStringLiteral("ProbitLabel2"));
    for (TMathLabel* label : {ProbitLabel1, ProbitLabel2}) {
        label->setMinimumHeight(26);
        layout->addWidget(label);
    }
    PageControl->insertTab(PageControl->indexOf(ChartsPage) + 1, ProbabilityPage, QStringLiteral("Вероятности"));
}

void TShockWaveWnd::placeGrid(QWidget* page)
{
    const bool underMap = page == MapPage;
    if (!underMap && page != ChartsPage && page != ProbabilityPage)
        return;
    QWidget* holder = underMap ? LegendPanel : page;
    KVGrid->setParent(holder);
    static_cast<QBoxLayout*>(holder->layout())->addWidget(KVGrid, 1);
    LegendPanel->setFixedHeight(underMap || MapGrid ? 220 : 64);
    KVGrid->show();
    ResizeColumns();
}

void TShockWaveWnd::pageChanged(int index)
{
    // One chart panel serves the chart page and the probability page.
    QWidget* page = PageControl->widget(index);
    const auto placed = qScopeGuard([this, page] {
        if (GridUnderMap && page)
            placeGrid(page);
    });
    if (!ChartPanel || (page != ChartsPage && page != ProbabilityPage) || !page)
        return;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    ChartPanel->setParent(page);
    layout->insertWidget(page == ChartsPage ? 1 : layout->count(), ChartPanel, 1);
    ChartPanel->show();
    if (page == ProbabilityPage)
        ChangeChart(std::max(ProbabilityComboBox->currentIndex(), 0) + 4);
    else
        ChangeChart(std::max(ChartComboBox->currentIndex(), 0));
}

void TShockWaveWnd::ChangeChart(int kind)
{
    chartKind_ = kind;
    PrepareCharts();
    const QList<TWaveChart> charts = Charts();
    if (kind < 0 || kind >= charts.size())
        return;
    const TWaveChart& chart = charts[kind];
    if (!chart.SecondTitle.isEmpty())
        Chart->Title << chart.SecondTitle;
    if (ProbitLabel1 && kind >= 4) {
        ProbitLabel1->setText(chart.Formula1);
        ProbitLabel2->setText(chart.Formula2);
    }
    Chart->update();
}

TMapCalcWnd::TChartItem TShockWaveWnd::ChartItem(int) const
{
    const QList<TWaveChart> charts = Charts();
    const TWaveChart chart = chartKind_ >= 0 && chartKind_ < charts.size() ? charts[chartKind_] : charts.value(0);
    return {chart.Title, chart.LeftAxis, chart.Column};
}

void TShockWaveWnd::CalcActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
    if (HELDRA_INFO->IsEmpty() || (KeepRowsOnRefusal && !CheckAllParam()))
        return;
    // The old rows go before the check, so a refused calculation shows none.
    DeleteWaveRows(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    if (!CheckAllParam()) {
        TMethodRow unchanged = CurrentRow();
        StoreRow(unchanged);
        return;
    }
    {
        const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
        TMethodRow row = CurrentRow();
        const QList<TWaveRow> rows = ComputeRows(row);
        WriteWaveRows(row.Id, rows);
        StoreRow(row);
    }
    ResetZones();
    ChangeChart(chartKind_);
    ResizeColumns();
    AfterCalculation();
    raise();
    activateWindow();
}

void TShockWaveWnd::ResetZones()
{
    ZoneComboBox->setCurrentIndex(DefaultZoneItem());
    DrowZones(true);
}

void TShockWaveWnd::StoreInput(const QString& column, double value)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(column, value);
}

void TShockWaveWnd::PickReference(const QString& table, const QList<std::pair<QString, QString>>& columnsToInputs)
{
    SetClassifierFactory(CurKODP);
    const QString code = Libraries.CatShowKl ? PickWithShowKl(Libraries.CatShowKl, table, 0, 1, QString(), QString()).trimmed()
                                             : QString();
    CloseClassifier();
    if (code.isEmpty() || HELDRA_INFO->IsEmpty())
        return;
    if (HELDRA_INFO->State() != dsEdit)
        HELDRA_INFO->Edit();
    // The table and column names are this window's own constants; the code is bound.
    for (const auto& [column, input] : columnsToInputs)
        HELDRA_INFO->FieldByName(input)->SetAsFloat(static_cast<double>(
            ParseNumberText(DM->GetSqlValue(QStringLiteral("select %1 from %2 where ID=?").arg(column, table), {code}), ENumberSigns::Kept)));
    HELDRA_INFO->Post();
}

void TShockWaveWnd::AddPrintItems(const QList<std::pair<QString, QString>>& items)
{
    QMenu* menu = nullptr;
    for (QObject* owner : PrintAct->associatedObjects())
        if (auto* found = qobject_cast<QMenu*>(owner))
            menu = found;
    PrintAct->disconnect(this);
    PrintAct->setText(items.value(0).first);
    const QString first = items.value(0).second;
    connect(PrintAct, &QAction::triggered, this, [this, first] { PrintReport(first); });
    for (int i = 1; i < items.size() && menu; ++i) {
        QAction* item = menu->addAction(items[i].first);
        connect(item, &QAction::triggered, this, [this, name = items[i].second] { PrintReport(name); });
        PrintItems << item;
    }
}

void TShockWaveWnd::PrintReport(const QString& templateName)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    Heldra.ReportType = QString::number(MethodCode);
    Heldra.ReportObject = AccidentId;
    PrintTemplate(templateName, PrintVariables(templateName));
}

QStringList TShockWaveWnd::PrintVariables(const QString& templateName) const
{
    QStringList variables{QStringLiteral("PID=") + AccidentId,
                          QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()};
    if (PrintsMethodCode)
        variables << QStringLiteral("TTYPE=") + QString::number(MethodCode);
    return variables + ExtraPrintVariables(templateName);
}

void TShockWaveWnd::FormatFields(TkvIBDataSet* data, const QStringList& columns, const QString& format)
{
    for (const QString& column : columns)
        if (TField* field = data->FindField(column)) {
            field->DisplayFormat = format;
            field->EditFormat = format;
        }
}

void TShockWaveWnd::SetResultColumns(std::initializer_list<TGridColumnSpec> columns)
{
    SetGridColumns(KVGrid, {{"VAR2", "", "", 20}});
    AddGridColumns(KVGrid, columns);
}

void TShockWaveWnd::SetWaveColumns(const char* durationTitle)
{
    SetResultColumns({{"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                      {"VAR4", "dP, Па", "Избыточное давление, Па", 80},
                      {"VAR9", "I+, кПа*с", "Импульс фазы сжаия", 70},
                      {"VAR3", durationTitle, "Длительность фазы сжатия", 60}});
    AddDamageColumns();
    AddMapGrid();
}

void TShockWaveWnd::AddMapGrid()
{
    MapGrid = new TKVGrid(LegendPanel);
    MapGrid->setObjectName(QStringLiteral("DBGrid"));
    MapGrid->SetDataSource(KVGrid->DataSource());
    MapGrid->ReadOnly = true;
    MapGrid->OnDrawColumnCell = KVGrid->OnDrawColumnCell;
    SetGridColumns(MapGrid, {{"VAR2", "", "", 20},
                             {"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                             {"VAR4", "dP, Па", "Избыточное давление, Па", 80},
                             {"VAR3", "т+, мс", "Длительность фазы сжатия", 60},
                             {"VAR9", "I+, кПа*с", "Импульс фазы сжаия", 70}});
    static_cast<QBoxLayout*>(LegendPanel->layout())->addWidget(MapGrid, 1);
    LegendPanel->setFixedHeight(220);
}

void TShockWaveWnd::AddDamageColumns()
{
    AddGridColumns(KVGrid, {{"VAR13", "Qd1, %", "Вероятность повреждений стен промышленных зданий, при которых возможно "
                                                "восстановление зданий без их сноса", 55},
                            {"VAR14", "Qd2, %", "Вероятность разрушений промышленных зданий, при которых здания подлежат сносу", 55},
                            {"VAR5", "Qd3, %", "Вероятность длительной потери управляемости у людей (состояние нокдауна)", 55},
                            {"VAR10", "Qd4, %", "Вероятность разрыва барабанных перепонок у людей", 55},
                            {"VAR11", "Qd5, %", "Вероятность отброса людей волной давления", 55}});
}

QList<TMapZone> TShockWaveWnd::RowZones(bool filled) const
{
    QList<TMapZone> zones;
    if (HELDRA_INFO->IsEmpty())
        return zones;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"),
                                               {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(row.value(0).toDouble());
        zone.Colour = ColourOfLabel(row.value(1).toInt());
        zone.Filled = filled;
        zones << zone;
    }
    return zones;
}

QList<TMapZone> TShockWaveWnd::Zones(int item) const
{
    return RowZones(item == 0);
}

void TShockWaveWnd::ResizeColumns()
{
    // The second column (the distance's main quantity) takes the width the others leave.
    StretchGridColumn(2, 60, 21);
    if (MapGrid)
        StretchGridColumn(2, 60, 20, MapGrid);
}

}   // namespace heldra
