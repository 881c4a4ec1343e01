// The fuel-air explosion window's wave parameters, distance and probability charts and reports: the
// page "Волна давления" with its table and chart of a parameter of the incident or reflected wave,
// the chart pages "Диаграммы" and "Вероятности" sharing one chart, the saved charts and the three
// printed reports.
#include "modules/hazard/ui/explosion/BlastMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/BlastFactorsReport.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/explosion/FuelAirReports.h"
#include "modules/hazard/core/explosion/WaveParamTexts.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/explosion/BlastProbitTexts.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The cast is unchecked, so the page must already carry a QFormLayout. The callers here hand in
// ChartsPage and ProbabilityPage, which AddPage has made.
QFormLayout* formOf(QWidget* page)
{
    return static_cast<QFormLayout*>(page->layout());
}

// Makes a formula label at least 28 pixels high. The object name lets the label be found among the
// window's children; the text may stay empty when a later choice fills it, as ChangeChart does for
// MathLabel14 and MathLabel15.
TMathLabel* formulaLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new TMathLabel(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setMinimumHeight(28);
    // A long formula is cut rather than widen a narrow window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// A box whose long items do not widen the window.
void narrow(QComboBox* box)
{
    // With this policy the size hint comes from the minimum contents length set next, 20
    // characters, and not from the longest item. The probability captions are far longer than
    // that.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
}

// The order is fixed: entry i belongs to chart i + 2. ChartItem pairs it with the column of that
// chart and ChangeChart with the probit formula, so an item moved here must be moved there as
// well.
const QStringList ProbabilityItems{
    QStringLiteral("Вероятность повреждений стен промышленных зданий, при которых возможно восстановление зданий без их сноса"),
    QStringLiteral("Вероятность разрушений промышленных зданий, при которых здания подлежат сносу"),
    QStringLiteral("Вероятность длительной потери управляемости у людей (состояние нокдауна)"),
    QStringLiteral("Вероятность разрыва барабанных перепонок у людей"),
    QStringLiteral("Вероятность отброса людей волной давления")};

// The wave page's input pages of the input side: the fifth shows the wave page.
constexpr int WaveInputPage = 4;

}   // namespace

// ---------------------------------------------------------------------------------------------
// Building

void TBlastMapWnd::buildChartPages()
{
    // There is one chart and one grid for both result pages. They are put into ChartPanel here,
    // and PageControlChange later moves that panel to the page in front.
    ChartPanel = new QWidget(this);
    ChartPanel->setObjectName(QStringLiteral("ChartPanel"));
    auto* panel = new QVBoxLayout(ChartPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    Chart->setMinimumHeight(260);
    panel->addWidget(Chart, 1);
    panel->addWidget(KVGrid, 1);
    KVGrid->show();

    ChartsPage = AddPage(QStringLiteral("Диаграммы"));
    ChartsPage->setObjectName(QStringLiteral("ChartsPage"));
    ChartComboBox->setObjectName(QStringLiteral("ComboBox4"));
    formOf(ChartsPage)->addRow(ChartComboBox);
    formOf(ChartsPage)->addRow(ChartPanel);

    ProbabilityPage = AddPage(QStringLiteral("Вероятности"));
    ProbabilityPage->setObjectName(QStringLiteral("ProbabilityPage"));
    ComboBox6 = new QComboBox(ProbabilityPage);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    narrow(ComboBox6);
    ComboBox6->addItems(ProbabilityItems);
    // Charts 0 and 1 are the overpressure and the impulse, so the probabilities start at 2: the
    // fourth item, index 3, asks for chart 5, the eardrum rupture.
    connect(ComboBox6, &QComboBox::activated, this, [this](int item) {
        SaveAll();
        ChangeChart(item + 2);
    });
    formOf(ProbabilityPage)->addRow(ComboBox6);
    FormulaPanel = new QWidget(ProbabilityPage);
    FormulaPanel->setObjectName(QStringLiteral("FormulaPanel"));
    auto* formulas = new QVBoxLayout(FormulaPanel);
    formulas->setContentsMargins(0, 0, 0, 0);
    formulas->addWidget(new QLabel(QStringLiteral("Вероятность оценивается по соотношению:"), FormulaPanel));
    MathLabel14 = formulaLabel(FormulaPanel, QStringLiteral("MathLabel14"));
    MathLabel15 = formulaLabel(FormulaPanel, QStringLiteral("MathLabel15"));
    formulas->addWidget(MathLabel14);
    formulas->addWidget(MathLabel15);
    formOf(ProbabilityPage)->addRow(FormulaPanel);
    // Drops the connections from this signal to this window, so that a choice runs only the
    // handler connected next. The order matters: disconnecting afterwards would remove the new
    // handler too.
    disconnect(ChartComboBox, &QComboBox::activated, this, nullptr);
    connect(ChartComboBox, &QComboBox::activated, this, [this](int item) {
        SaveAll();
        ChangeChart(item);
    });
    // The result pages follow the map page in their order.
    int at = PageControl->indexOf(MapPage);
    // The title is read before removeTab because the text goes with the tab, while the page widget
    // itself survives. With the map page at 2 the charts go to 3 and the probabilities to 4. This
    // counts on both pages standing behind the map page; removing one in front of it would shift
    // the positions.
    for (QWidget* page : {ChartsPage, ProbabilityPage}) {
        const QString title = PageControl->tabText(PageControl->indexOf(page));
        PageControl->removeTab(PageControl->indexOf(page));
        PageControl->insertTab(++at, page, title);
    }
}

void TBlastMapWnd::buildWavePage()
{
    // The data source keeps a plain pointer to the data set. The header declares the data set
    // first, so the source is destroyed before it; keep that order.
    HELDRA_ADDITION = NewDetailData(QStringLiteral("HELDRA_ADDITION"));
    DataSourceAddition = std::make_unique<TDataSource>(HELDRA_ADDITION.get());
    WavePage = new QWidget(PageControl);
    WavePage->setObjectName(QStringLiteral("WavePage"));
    auto* form = new QFormLayout(WavePage);
    PageControl->addTab(WavePage, QStringLiteral("Волна давления"));

    MathLabel11 = formulaLabel(WavePage, QStringLiteral("MathLabel11"));
    form->addRow(MathLabel11);
    form->addRow(formulaLabel(WavePage, QStringLiteral("MathLabel12"), QStringLiteral("\\lambda \\ = \\ 100 R / E ^1/3")));
    form->addRow(new QLabel(QStringLiteral("R - расстояние от места взрыва, м"), WavePage));
    form->addRow(new QLabel(QStringLiteral("E - эффективный энергозапас горючей смеси "), WavePage));
    DPTypeComboBox = new QComboBox(WavePage);
    DPTypeComboBox->setObjectName(QStringLiteral("DPTypeComboBox"));
    narrow(DPTypeComboBox);
    DPTypeComboBox->addItems(WaveTypeItems());
    connect(DPTypeComboBox, &QComboBox::activated, this, [this] { DPTypeComboBoxChange(); });
    form->addRow(DPTypeComboBox);
    ParamComboBox = new QComboBox(WavePage);
    ParamComboBox->setObjectName(QStringLiteral("ParamComboBox"));
    narrow(ParamComboBox);
    // The list starts with the parameters of the incident wave, matching the first item of the
    // wave type box. DPTypeComboBoxChange adds and removes the one that exists for the reflected
    // wave only.
    ParamComboBox->addItems(WaveParamItems(TWaveType::Incident));
    connect(ParamComboBox, &QComboBox::activated, this, [this] { ParamComboBoxChange(); });
    form->addRow(ParamComboBox);

    auto* group = new QGroupBox(QStringLiteral("Расчет для"), WavePage);
    auto* rows = new QVBoxLayout(group);
    // Adds one row to the group and returns its layout for more widgets. A null radio button gives
    // a row without one, used for the time range that continues the row of the point.
    auto line = [&](QRadioButton* radio) {
        auto* widget = new QWidget(group);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        if (radio)
            layout->addWidget(radio);
        rows->addWidget(widget);
        return layout;
    };
    // Adds an edit bound to a column of the method row and, unless the text after it is empty, a
    // label with the unit. The caller sorts the edit into MomentEdits or PointEdits, which decides
    // when RadioButtonClick makes it read-only.
    auto edit = [&](QHBoxLayout* layout, const char* column, const char* after) {
        auto* field = new TKVDBEdit(group);
        field->setObjectName(QLatin1String(column) + QStringLiteral("Edit"));
        field->SetDataField(QLatin1String(column));
        field->SetDataSource(DataSource.get());
        field->setMaximumWidth(90);
        field->installEventFilter(this);
        layout->addWidget(field);
        if (*after)
            layout->addWidget(new QLabel(QString::fromUtf8(after), group));
        return field;
    };
    RadioButton1 = new QRadioButton(QStringLiteral("момента времени t"), group);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    QHBoxLayout* moment = line(RadioButton1);
    MomentEdits << edit(moment, "TMO", "с");
    moment->addStretch();
    RadioButton2 = new QRadioButton(QStringLiteral("точки на расстоянии"), group);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    QHBoxLayout* point = line(RadioButton2);
    PointEdits << edit(point, "ZI", "м от места взрыва,");
    point->addStretch();
    QHBoxLayout* times = line(nullptr);
    times->addWidget(new QLabel(QStringLiteral("начиная с"), group));
    PointEdits << edit(times, "TVE", "");
    times->addWidget(new QLabel(QStringLiteral("по"), group));
    PointEdits << edit(times, "TME", "");
    times->addWidget(new QLabel(QStringLiteral("с шагом"), group));
    PointEdits << edit(times, "TVO", "");
    times->addStretch();
    for (QRadioButton* radio : {RadioButton1, RadioButton2})
        connect(radio, &QRadioButton::clicked, this, [this] { RadioButtonClick(); });
    form->addRow(group);

    WavePanel = new QWidget(WavePage);
    WavePanel->setObjectName(QStringLiteral("WavePanel"));
    auto* sheet = new QHBoxLayout(WavePanel);
    sheet->setContentsMargins(0, 0, 0, 0);
    ParamsKVGrid = new TKVGrid(WavePanel);
    ParamsKVGrid->setObjectName(QStringLiteral("ParamsKVGrid"));
    ParamsKVGrid->SetDataSource(DataSourceAddition.get());
    ParamsKVGrid->ReadOnly = true;
    ParamsKVGrid->setMaximumWidth(380);
    sheet->addWidget(ParamsKVGrid);
    WaveDBChart = new TDBChart(WavePanel);
    WaveDBChart->setObjectName(QStringLiteral("WaveDBChart"));
    // This is the series ChangeWaveChart reaches as Series(0). VAL01, the distance, is only its
    // starting X column; for a curve over time that method switches it to VAL04.
    auto* series = WaveDBChart->AddSeries<TLineSeries>();
    series->DataSource = HELDRA_ADDITION.get();
    series->XValuesSource = QStringLiteral("VAL01");
    series->YValuesSource = QStringLiteral("VAL03");
    series->ValueFormat = QStringLiteral("#,##0.######");
    sheet->addWidget(WaveDBChart, 1);
    form->addRow(WavePanel);
    // setChecked does not emit clicked, so the handler is called by hand to set the read-only
    // state of the edits. It may also rebuild the grid columns and the chart, which is why it
    // comes after both have been created.
    RadioButton1->setChecked(true);
    RadioButtonClick();
    MathLabel11->setText(WaveFormulaLabel(TWaveType::Incident, TWaveParam::CompressionAmplitude));
}

void TBlastMapWnd::buildWaveInputs(QWidget* page)
{
    // Other edits for columns of the same method row. The column names do not tell the meaning:
    // the greatest distance is kept in V and the calculation step in WIND_TEMP.
    AddEdit(page, QStringLiteral("WaveQE1Edit"), QStringLiteral("E - эффективный энергозапас ТВС, МДж:"), QStringLiteral("QE1"), true);
    AddEdit(page, QStringLiteral("WaveMETEO_PPAEdit"), QStringLiteral("P0 - атмосферное давление, Па:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("WaveVEdit"), QStringLiteral("Максимальное удаление, м:"), QStringLiteral("V"));
    AddEdit(page, QStringLiteral("WaveStepEdit"), QStringLiteral("Шаг расчета, м:"), QStringLiteral("WIND_TEMP"));
}

// ---------------------------------------------------------------------------------------------
// The wave parameters

TWaveType TBlastMapWnd::WaveType() const
{
    // Only index 1 means the reflected wave. No selection, or a box not yet built, counts as the
    // incident wave.
    return DPTypeComboBox && DPTypeComboBox->currentIndex() == 1 ? TWaveType::Reflected : TWaveType::Incident;
}

TWaveParam TBlastMapWnd::WaveParameter() const
{
    // The index is cast straight to the enumeration, so the items must stand in the order of
    // TWaveParam. No selection, index -1, gives the first parameter.
    return static_cast<TWaveParam>(ParamComboBox ? std::max(ParamComboBox->currentIndex(), 0) : 0);
}

TWaveFormMode TBlastMapWnd::WaveFormMode() const
{
    // RadioButton2 alone decides the mode; before the page is built the answer is the moment.
    return RadioButton2 && RadioButton2->isChecked() ? TWaveFormMode::Point : TWaveFormMode::Moment;
}

// Works on the current method row: stores the mode, hands the row with its wave columns to the
// calculation, then reloads the table through UpdateParamsData. The reload also happens after the
// warning about a missing time range, so the page shows whatever the table then holds.
void TBlastMapWnd::CalcWaveParams()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // ParamComboBoxChange reads this number back to restore the radio buttons.
    SetValue(QStringLiteral("CHECKED_ITEM"), static_cast<int>(WaveFormMode()));
    TMethodRow row = CurrentRow();
    // Columns the data set lacks are skipped. A null field goes in as an empty QVariant, so the
    // calculation can tell a missing value from an entered 0.
    for (const QString& column : WaveParamColumns())
        if (TField* field = HELDRA_INFO->FindField(column))
            row.Values.insert(column, field->IsNull() ? QVariant() : QVariant(field->AsFloat()));
    // The heldra:: prefix is needed: inside the class the method of the same name hides the free
    // function.
    if (heldra::CalcWaveParams(row, WaveType(), WaveParameter(), WaveFormMode()) == TWaveTableOutcome::NoTimeRange)
        MessageBox(QStringLiteral("Предупреждение..."), QString::fromUtf8(WaveFormRangeWarning), true);
    UpdateParamsData();
}

// Loads the rows of the current method row for the chosen wave type and parameter, then fits the
// grid and chart to them. It calculates nothing. The first check covers calls made before
// buildWavePage has created the data set.
void TBlastMapWnd::UpdateParamsData()
{
    if (!HELDRA_ADDITION || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    HELDRA_ADDITION->Close();
    // DELTAT holds the number of the wave type and DELAYT that of the parameter. The parameters
    // below are set by position, so they must follow the order of the placeholders. Sorting by
    // VAL04 after VAL01 puts the rows of one distance in time order.
    HELDRA_ADDITION->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDITION where IDM=:ID and DELTAT=:T and DELAYT=:P "
                                                        "order by VAL01, VAL04"));
    HELDRA_ADDITION->Params()[0].SetValue(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ADDITION->Params()[1].SetValue(static_cast<int>(WaveType()));
    HELDRA_ADDITION->Params()[2].SetValue(static_cast<int>(WaveParameter()));
    HELDRA_ADDITION->Open();
    if (TField* field = HELDRA_ADDITION->FindField(QStringLiteral("VAL01")))
        field->DisplayFormat = QStringLiteral("#0.000");
    ChangeParamsKVGrid();
    ChangeWaveChart();
}

void TBlastMapWnd::ChangeParamsKVGrid()
{
    // Only the wave form at a point runs over time and shows VAL04 in the first column. For other
    // parameters the distance column stays, even with the point button checked. The taller panel
    // depends on the wave form alone, in either mode.
    const bool pointForm = WaveParameter() == TWaveParam::WaveForm && WaveFormMode() == TWaveFormMode::Point;
    WavePanel->setMinimumHeight(WaveParameter() == TWaveParam::WaveForm ? 250 : 157);
    // The column specifications take plain character pointers, so the bytes are held in a local
    // that lives until SetGridColumns returns.
    const QByteArray caption = WaveGridCaption(WaveType(), WaveParameter()).toUtf8();
    if (pointForm)
        SetGridColumns(ParamsKVGrid, {{"VAL04", "t, c", "Время от момента взрыва, с", 90},
                                      {"VAL03", caption.constData(), caption.constData(), 250}});
    else
        SetGridColumns(ParamsKVGrid, {{"VAL01", "R, м", "Расстояние от места взрыва, м", 90},
                                      {"VAL03", caption.constData(), caption.constData(), 250}});
}

void TBlastMapWnd::ChangeWaveChart()
{
    // Without a method row both texts stay empty, and the titles are still built.
    const QString moment = HELDRA_INFO->IsEmpty() ? QString() : HELDRA_INFO->FieldByName(QStringLiteral("TMO"))->AsString();
    const QString point = HELDRA_INFO->IsEmpty() ? QString() : HELDRA_INFO->FieldByName(QStringLiteral("ZI"))->AsString();
    const TWaveChartTexts texts = WaveChartTexts(WaveType(), WaveParameter(), WaveFormMode(), moment, point);
    WaveDBChart->Title.clear();
    WaveDBChart->Title << texts.Title;
    WaveDBChart->LeftAxis.Title = texts.LeftAxis;
    WaveDBChart->BottomAxis.Title = texts.BottomAxis;
    // The X column has to agree with the axis titles set above: VAL04 for time, VAL01 for
    // distance. RefreshData comes last so that the points are read from the column just chosen.
    WaveDBChart->Series(0)->XValuesSource = texts.TimeAxis ? QStringLiteral("VAL04") : QStringLiteral("VAL01");
    WaveDBChart->RefreshData();
}

// Shows the formula and the stored rows of the new parameter first, then runs the full calculation
// if there is a method row.
void TBlastMapWnd::ParamComboBoxChange()
{
    MathLabel11->setText(WaveFormulaLabel(WaveType(), WaveParameter()));
    if (HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty()) {
        // The 1 must stay the number of TWaveFormMode::Point, since CalcWaveParams stores the mode
        // as an integer. A button clicked without a calculation afterwards falls back to the
        // stored mode here.
        const bool point = Value(QStringLiteral("CHECKED_ITEM")) == 1;
        RadioButton2->setChecked(point);
        RadioButton1->setChecked(!point);
        RadioButtonClick();
    }
    UpdateParamsData();
    if (HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty())
        CalcActExecute();
}

// Keeps the parameter list in step with the wave type: eight items for the incident wave, nine for
// the reflected one. The count checks make choosing the same type twice harmless to the list, as a
// second ninth item is never added.
void TBlastMapWnd::DPTypeComboBoxChange()
{
    if (WaveType() == TWaveType::Reflected && ParamComboBox->count() == 8)
        ParamComboBox->addItem(WaveParamItems(TWaveType::Reflected).last());
    else if (WaveType() == TWaveType::Incident && ParamComboBox->count() == 9) {
        // The total time goes with the reflected wave; its table gives way to the first parameter.
        const bool totalTime = ParamComboBox->currentIndex() == 8;
        // The selection was noted beforehand because removing the current item makes the box
        // select another one.
        ParamComboBox->removeItem(8);
        if (totalTime)
            ParamComboBox->setCurrentIndex(0);
    }
    // setCurrentIndex does not emit activated, so ParamComboBoxChange has not run for a parameter
    // changed above. The formula and table are refreshed here, after the list is final.
    MathLabel11->setText(WaveFormulaLabel(WaveType(), WaveParameter()));
    UpdateParamsData();
    if (HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty())
        CalcActExecute();
}

// Opens the edits of the chosen mode and locks the others, then redraws the columns and chart for
// it. It neither stores the mode nor reloads or recalculates rows; CalcWaveParams stores it.
void TBlastMapWnd::RadioButtonClick()
{
    const bool point = RadioButton2->isChecked();
    for (TKVDBEdit* edit : MomentEdits)
        edit->setReadOnly(point);
    for (TKVDBEdit* edit : PointEdits)
        edit->setReadOnly(!point);
    if (HELDRA_ADDITION && HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty()) {
        ChangeParamsKVGrid();
        ChangeWaveChart();
    }
}

void TBlastMapWnd::ClcPageControlChange()
{
    // The fifth input page brings the wave page to the front, and the others bring the map page,
    // even if a chart page was open. UpdateParamsData is called directly because the tab widget
    // signals no change when the wave page is already in front.
    if (ClcPageControl->currentIndex() == WaveInputPage) {
        PageControl->setCurrentWidget(WavePage);
        UpdateParamsData();
    } else {
        PageControl->setCurrentWidget(MapPage);
    }
}

// ---------------------------------------------------------------------------------------------
// Charts

TMapCalcWnd::TChartItem TBlastMapWnd::ChartItem(int item) const
{
    // Indexed by chart number. The probability columns are not consecutive: charts 2 to 4 use VAR3
    // to VAR5, but 5 and 6 use VAR10 and VAR11.
    static const char* const columns[] = {"VAR8", "VAR9", "VAR3", "VAR4", "VAR5", "VAR10", "VAR11"};
    // Numbers out of range fall to the nearest chart, so 9 gives chart 6. For charts 0 and 1 the
    // captions come from the chart box, for the rest from ProbabilityItems: chart 5 takes entry 3
    // and VAR10.
    const int k = std::clamp(item, 0, 6);
    if (k == 0)
        return {ChartComboBox->itemText(0), QStringLiteral("Избыточное давление, кПа"), QLatin1String(columns[0])};
    if (k == 1)
        return {ChartComboBox->itemText(1), QStringLiteral("Импульс фазы сжатия, Па*с"), QLatin1String(columns[1])};
    return {ProbabilityItems.value(k - 2), QStringLiteral("Вероятность, %"), QLatin1String(columns[k])};
}

// Expects k from 0 to 6. ChartItem limits the number for itself, but the formula lookup below uses
// k as given.
void TBlastMapWnd::ChangeChart(int k)
{
    ShowChart(ChartItem(k));
    // Chart 4 is the knockdown probability, the one formula here with the body mass m in it, so
    // the title names the mass assumed.
    if (k == 4)
        Chart->Title << QStringLiteral("Расчет для человека массой 80 кг.");
    Chart->BottomAxis.Title = QStringLiteral("Расстояние, м");
    const bool probability = k >= 2;
    FormulaPanel->setVisible(probability);
    if (probability) {
        // Charts 2 to 5 take entries 0 to 3 of the four common formulas. The throw probit is kept
        // apart because it has two spellings, and chart 6 takes the one with stars.
        const TProbitFormulaText formula = k == 6 ? ThrowProbitFormula : BlastProbitFormulas[size_t(k - 2)];
        MathLabel14->setText(QString::fromUtf8(formula.first));
        MathLabel15->setText(QString::fromUtf8(formula.second));
    }
    Chart->update();
}

void TBlastMapWnd::PageControlChange()
{
    QWidget* page = PageControl->currentWidget();
    SaveChartAct->setEnabled(page == ChartsPage || page == ProbabilityPage);
    SaveWaveCargeAct->setEnabled(page == WavePage);
    if (page == MapPage || page == ChartsPage) {
        // Adding the panel to another page's form takes it out of the former one, so the single
        // chart follows the open page. The map page also sends it back to the charts page with the
        // overpressure, leaving no probability chart behind.
        formOf(ChartsPage)->addRow(ChartPanel);
        ChartComboBox->setCurrentIndex(0);
        ChangeChart(0);
    } else if (page == ProbabilityPage) {
        formOf(ProbabilityPage)->addRow(ChartPanel);
        // A visit to the page starts again at its first item. Setting the index does not emit
        // activated, so the chart is changed explicitly.
        ComboBox6->setCurrentIndex(0);
        ChangeChart(2);
    } else if (page == WavePage) {
        UpdateParamsData();
    }
    // Comes last, when the shared grid has reached its page and the columns are settled.
    ResizeColumns();
}

void TBlastMapWnd::SaveChartActExecute()
{
    // Only the first title line names the file, so the note on body mass added as a further line
    // stays out. With no title the name is just the extension.
    SaveChartPicture(this, *Chart, Chart->Title.value(0) + QStringLiteral(".bmp"), 1);
}

void TBlastMapWnd::SaveWaveCargeActExecute()
{
    SaveChartPicture(this, *WaveDBChart, Chart->Title.value(0) + QStringLiteral(".bmp"), 0);
}

// ---------------------------------------------------------------------------------------------
// Reports

void TBlastMapWnd::PrintItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TFuelAirReportInputs inputs;
    inputs.Kind = kind_;
    inputs.Regime = static_cast<int>(Value(QStringLiteral("T")));
    inputs.Concentration = Value(QStringLiteral("K1"));
    inputs.Stoichiometric = Value(QStringLiteral("K2"));
    // No selection counts as the first estimate.
    inputs.ZoneEstimate = std::max(ComboBox2->currentIndex(), 0);
    inputs.AccidentId = AccidentId;
    inputs.RowId = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    // The picture is set for the scale report alone, and before PrintTemplate runs. Both reports
    // get the same variables and differ in the template.
    if (tag == 0)
        SetPictureFromField();
    PrintTemplate(tag == 0 ? Settings().PrintTemplate : BlastFactorsTemplate(TBlastTableUnits::KilopascalsAndPascalSeconds),
                  FuelAirReportVariables(inputs));
}

void TBlastMapWnd::PrintWaveParamClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // Brings the chart titles up to the current moment and distance before printing. The rows
    // printed are those UpdateParamsData last loaded; nothing is calculated here.
    ChangeWaveChart();
    const QString moment = HELDRA_INFO->FieldByName(QStringLiteral("TMO"))->AsString();
    const QString point = HELDRA_INFO->FieldByName(QStringLiteral("ZI"))->AsString();
    // The data set is registered under its name before PrintTemplate starts the report.
    AddJavaReportDataSet(QStringLiteral("HELDRA_ADDITION"), HELDRA_ADDITION.get());
    PrintTemplate(WaveReportTemplate(WaveParameter(), WaveFormMode()),
                  WaveReportVariables(AccidentId, HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), WaveType(),
                                      WaveParameter(), WaveFormMode(), moment, point));
}

}   // namespace heldra
