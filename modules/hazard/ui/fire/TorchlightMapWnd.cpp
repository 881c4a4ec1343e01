#include "modules/hazard/ui/fire/TorchlightMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/fire/JetFire.h"
#include "modules/hazard/core/fire/JetFireMethod.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/fire/JetFlameZones.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

TMapWindowSettings TorchlightSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("TorchlightMapWnd");
    settings.Caption = QStringLiteral("Размеры факела при струйном горении");
    settings.HelpTopic = QStringLiteral("Dlina fakela.htm");
    settings.ZoneItems = {QStringLiteral("Факел"), QStringLiteral("Изолинии")};
    // one chart: its selector stays hidden, its item names the saved picture
    settings.ChartItems = {QStringLiteral("Интенсивность теплового излучения факула")};
    settings.ProjectNumber = true;
    settings.Ruler = true;
    settings.ArchiveAction = true;
    settings.HeaderPickers = true;
    return settings;
}

int BaseCode(int code)
{
    return code > 1000 ? code - 1000 : code;
}

TTorchlightMapWnd* Instance = nullptr;

}   // namespace

TTorchlightMapWnd::TTorchlightMapWnd() : TMapCalcWnd(TorchlightSettings(), std::make_unique<TJetFireMethod>()) {}

const TJetFireMethod& TTorchlightMapWnd::jetMethod() const
{
    return static_cast<const TJetFireMethod&>(Method());
}

void TTorchlightMapWnd::BuildPages()
{
    if (Panel1)
        return;
    auto* inputs = AddInputSide(QStringLiteral("InputPages"));
    auto* side = new QWidget(inputs);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    inputs->addTab(side, QStringLiteral("Исходные данные для расчета"));

    Panel1 = new QWidget(side);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* upper = new QFormLayout(Panel1);
    upper->setRowWrapPolicy(QFormLayout::WrapLongRows);
    sideLayout->addWidget(Panel1);
    ComboBox = new QComboBox(Panel1);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("горизонтальный"), QStringLiteral("вертикальный")});
    connect(ComboBox, &QComboBox::activated, this, [this] { ComboBoxChange(0); });
    upper->addRow(QStringLiteral("Вид факела:"), ComboBox);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("истечение сжатого газа"), QStringLiteral("истечение паровой фазы СУГ или СПГ"),
                         QStringLiteral("истечение жидкой фазы СУГ или СПГ")});
    // Codes 33 and 1033 know no outflow of a combustible liquid.
    if (!IsJetWithoutWidth(MethodCode))
        ComboBox1->addItem(QStringLiteral("истечение горючей жидкости"));
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBoxChange(1); });
    upper->addRow(QStringLiteral("Агрегатное состояние:"), ComboBox1);
    auto* lengthCaption = new QLabel(QStringLiteral("Длина факела "), Panel1);
    auto* label4 = new QLabel(QStringLiteral("при струйном горении определяется по формуле:"), Panel1);
    label4->setObjectName(QStringLiteral("Label4"));
    upper->addRow(lengthCaption, label4);
    auto* mathLabel2 = new TMathLabel(Panel1);
    mathLabel2->setObjectName(QStringLiteral("MathLabel2"));
    mathLabel2->setMinimumHeight(26);
    mathLabel2->setText(QStringLiteral("L _f \\ = \\ K \\cdot G ^0.4"));
    upper->addRow(mathLabel2);
    AddHelpButton(Panel1, 0);
    AddEdit(Panel1, QStringLiteral("KVDBEdit1"), QStringLiteral("K - эмпирический коэффициент:"), QStringLiteral("N"), true);
    AddEdit(Panel1, QStringLiteral("KVDBEdit2"), QStringLiteral("G - расход продукта, кг/с:"), QStringLiteral("K1"));
    // The pipeline outflows, then the tank outflows of the 2024 order.
    TMenuItems outflows = GasOutflowMenu();
    outflows << std::pair{QStringLiteral("Истечение сжатого газа. Приложение N 3 п.4 Приказ МЧС РФ от 26.06.2024 г. N 533"), 65}
             << std::pair{QStringLiteral("Истечение сжиженного газа. Приложение N 3 п.5 Приказ МЧС РФ от 26.06.2024 г. N 533"), 66}
             << std::pair{QStringLiteral("Истечение жидкости из резервуара. Приложение N 3 п.1 Приказ МЧС РФ от 26.06.2024 г., N 533"), 67};
    auto* gButton = AddMenuButton(Panel1, QStringLiteral("SpeedButton8"), outflows,
        [this](int tag) { GCalcClick(tag); });
    const QList<QAction*> gItems = gButton->menu()->actions();
    gButton->menu()->insertSeparator(gItems.value(5));
    gButton->menu()->insertSeparator(gItems.value(8));
    M533Items = gItems.mid(8);
    AddEdit(Panel1, QStringLiteral("KVDBEdit3"), QStringLiteral("Lf - длина факела, м:"), QStringLiteral("QE1"), true);
    FlameWidthRow = new QWidget(Panel1);
    FlameWidthRow->setObjectName(QStringLiteral("FlameWidthRow"));
    auto* width = new QFormLayout(FlameWidthRow);
    width->setContentsMargins(0, 0, 0, 0);
    width->addRow(new QLabel(QStringLiteral("Ширина факела "), FlameWidthRow));
    auto* mathLabel5 = new TMathLabel(FlameWidthRow);
    mathLabel5->setObjectName(QStringLiteral("MathLabel5"));
    mathLabel5->setMinimumHeight(26);
    mathLabel5->setText(QStringLiteral("D _f \\ = \\ 0.15 \\cdot L _f"));
    width->addRow(mathLabel5);
    auto* df = new TKVDBEdit(FlameWidthRow);
    df->setObjectName(QStringLiteral("KVDBEdit4"));
    df->SetDataField(QStringLiteral("QE2"));
    df->SetDataSource(DataSource.get());
    df->setReadOnly(true);
    width->addRow(QStringLiteral("Df - ширина факела, м:"), df);
    AddHelpButton(FlameWidthRow, 1);
    upper->addRow(FlameWidthRow);
    FlameWidthRow->setVisible(!IsJetWithoutWidth(MethodCode));
    for (const char* note :
         {"- поражение человека в горизонтальном факеле происходит в 30° секторе с радиусом, равным длине факела;",
          "- воздействие горизонтального факела на соседнее оборудование, приводящее к его разрушению (каскадному "
          "развитию аварии), происходит в 30° секторе, ограниченном радиусом, равным  Lf;",
          "- за пределами указанного сектора на расстояниях от Lf до 1,5 Lf тепловое излучение от горизонтального факела "
          "составляет 10 кВт/м2;"}) {
        auto* label = new QLabel(QString::fromUtf8(note), Panel1);
        label->setWordWrap(true);
        upper->addRow(label);
        HorizontalNotes << label;
    }

    ClcPageControl = new QTabWidget(side);
    ClcPageControl->setObjectName(QStringLiteral("ClcPageControl"));
    sideLayout->addWidget(ClcPageControl, 1);
    auto* fire = new QWidget(ClcPageControl);
    new QFormLayout(fire);
    ClcPageControl->addTab(fire, QStringLiteral("Параметры пожара"));
    auto* qFormula = new TMathLabel(fire);
    qFormula->setMinimumHeight(26);
    qFormula->setText(QStringLiteral("q \\ = \\ E _f \\cdot F _q \\cdot \\tau"));
    static_cast<QFormLayout*>(fire->layout())->addRow(qFormula);
    AddEdit(fire, QStringLiteral("KVDBEdit16"), QStringLiteral("Ef, кВт/м2:"), QStringLiteral("V"));
    AddMenuButton(fire, QStringLiteral("SpeedButton11"),
                  {{QStringLiteral("Расчет Ef для нефти и нефтепродуктов"), 0},
                   {QStringLiteral("Расчет Ef для однокомпонентной жидкости"), 1},
                   {QStringLiteral("Расчет Ef для многокомпонентной жидкости или смеси"), 2},
                   {QStringLiteral("Выбор из справочника"), 3}},
                  [this](int tag) { EfClick(tag); });
    static_cast<QFormLayout*>(fire->layout())->addRow(new QLabel(QStringLiteral("Принимаем L равным Lf, а d равным Df"), fire));
    AddEdit(fire, QStringLiteral("KVDBEdit5"), QStringLiteral("L, м:"), QStringLiteral("QE1"), true);
    AddEdit(fire, QStringLiteral("KVDBEdit6"), QStringLiteral("d, м:"), QStringLiteral("QE2"), true);
    auto* radiation = new QWidget(ClcPageControl);
    auto* radiationLayout = new QFormLayout(radiation);
    ClcPageControl->addTab(radiation, QStringLiteral("Интенсивность теплового излучения"));
    for (const char* text : {"F _q \\ = \\ \\sqrt(F _v ^2 + F _H ^2)", "\\tau \\ = \\ exp(-7.0 \\cdot 10 ^-4 (r - 0.5 d))"}) {
        auto* label = new TMathLabel(radiation);
        label->setMinimumHeight(26);
        label->setText(QString::fromUtf8(text));
        radiationLayout->addRow(label);
    }
    for (int tag = 2; tag <= 6; ++tag)
        AddHelpButton(radiation, tag);

    // The flame's bearing (the compass's too) with its up-down control, its inclination beside it.
    AngleEdit->setToolTip(QStringLiteral("Направление факела"));
    auto* incline = new QWidget(LegendPanel);
    auto* inclineRow = new QHBoxLayout(incline);
    inclineRow->setContentsMargins(0, 0, 0, 0);
    auto* direction = new QLabel(QStringLiteral("Направление факела, °:"), incline);
    direction->setObjectName(QStringLiteral("Label10"));
    inclineRow->addWidget(direction);
    auto* bearing = new TKVDBEdit(incline);
    bearing->setObjectName(QStringLiteral("KVDBEdit50"));
    bearing->setToolTip(QStringLiteral("Направление факела"));
    bearing->SetDataField(QStringLiteral("ANGLE_DELTA"));
    bearing->SetDataSource(DataSource.get());
    bearing->installEventFilter(this);
    bearing->setMaximumWidth(70);
    CompassEdits << bearing;
    inclineRow->addWidget(bearing);
    AddUpDownButtons(incline, inclineRow, QStringLiteral("50"));
    inclineRow->addWidget(new QLabel(QStringLiteral("Угол наклона к горизонту, °:"), incline));
    auto* tilt = new TKVDBEdit(incline);
    tilt->setObjectName(QStringLiteral("KVDBEdit43"));
    tilt->SetDataField(QStringLiteral("WIND_SPEED"));
    tilt->SetDataSource(DataSource.get());
    tilt->installEventFilter(this);
    CompassEdits << tilt;
    inclineRow->addWidget(tilt);
    for (const auto& [name, caption, isFire] : {std::tuple{"ZP02", "Цвет очага пожара:", true}, {"ZP01", "Цвет изолиний:", false}}) {
        auto* panel = new QPushButton(QString::fromUtf8(caption), incline);
        panel->setObjectName(QLatin1String(name));
        connect(panel, &QPushButton::clicked, this, [this, isFire = isFire] {
            QColor& colour = isFire ? FireColour : IsolineColour;
            const QColor chosen = QColorDialog::getColor(colour, this);
            if (chosen.isValid()) {
                colour = chosen;
                DrowZones(true);
            }
        });
        inclineRow->addWidget(panel);
    }
    inclineRow->addStretch();
    LegendPanel->layout()->addWidget(incline);
    // "Показать на карте схеме:" the flame or the isolines.
    auto* view = new QWidget(LegendPanel);
    auto* viewRow = new QHBoxLayout(view);
    viewRow->setContentsMargins(0, 0, 0, 0);
    viewRow->addWidget(new QLabel(QStringLiteral("Показать на карте схеме:"), view));
    ZoneComboBox->setParent(view);
    viewRow->addWidget(ZoneComboBox);
    viewRow->addStretch();
    static_cast<QVBoxLayout*>(LegendPanel->layout())->insertWidget(0, view);
    // The caption's legend of the 10 kW/m2 zone beside the accident's mark.
    HeatZoneLegend = new QWidget(ObjectCodeLabel->parentWidget());
    HeatZoneLegend->setObjectName(QStringLiteral("Label40"));
    auto* heatRow = new QHBoxLayout(HeatZoneLegend);
    heatRow->setContentsMargins(0, 0, 0, 0);
    auto* square = new QLabel(HeatZoneLegend);
    square->setObjectName(QStringLiteral("Shape1"));
    square->setFixedSize(12, 12);
    square->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0); border: 1px solid black"));
    heatRow->addWidget(square);
    heatRow->addWidget(new QLabel(QStringLiteral("- зона с q=10 кВт/м2"), HeatZoneLegend));
    auto* caption = static_cast<QHBoxLayout*>(ObjectCodeLabel->parentWidget()->layout());
    for (int i = 0; i < caption->count(); ++i)
        if (auto* mark = qobject_cast<QLabel*>(caption->itemAt(i)->widget()); mark && mark->text() == QStringLiteral("- место аварии")) {
            caption->insertWidget(i + 1, HeatZoneLegend);
            break;
        }
    HeatZoneLegend->hide();
    disconnect(ZoneComboBox, nullptr, this, nullptr);
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { DrowZones(true); });

    TablePanel = new QWidget(MapPage);
    TablePanel->setObjectName(QStringLiteral("TablePanel"));
    auto* tableLayout = new QVBoxLayout(TablePanel);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Произвести расчет интенсивности излучения q для расстояний r, м:"), TablePanel));
    AddRowEdits(TablePanel, range,
                {{"KVDBEdit17", "начиная с:", "WIND_TEMP"}, {"KVDBEdit18", "по:", "T"}, {"KVDBEdit19", "с шагом:", "WIND_DEGREE"},
                 {"KVDBEdit20", "Шаг изменения цвета:", "CL03"}});
    tableLayout->addLayout(range);
    KVGrid->setParent(TablePanel);
    tableLayout->addWidget(KVGrid);
    KVGrid->setMinimumHeight(120);
    // The table has no zone colours.
    KVGrid->OnDrawColumnCell = nullptr;
    KVGrid->show();
    static_cast<QVBoxLayout*>(MapPage->layout())->addWidget(TablePanel);
    SetGridColumns(KVGrid, {{"VAR1", "r, м", "Расстояние, м", 70},
                            {"VAR4", "Коэфф. пропускания атм.", "Коэффициент пропускания атмосферы", 160},
                            {"VAR5", "q, кВт/м2", "Интенсивность теплового излучения, кВт/м2", 90}});

    ChartPage = new QWidget(PageControl);
    ChartPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* chartLayout = new QVBoxLayout(ChartPage);
    // One chart only: its selector stays hidden.
    chartLayout->addWidget(ChartComboBox);
    ChartComboBox->hide();
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(300);
    PageControl->addTab(ChartPage, QStringLiteral("Диаграммы"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == ChartPage)
            PrepareCharts();
    });

    // The lists follow the row.
    HELDRA_INFO->AfterScroll = [this, frame = HELDRA_INFO->AfterScroll](TDataSet* data) {
        if (frame)
            frame(data);
        if (!data->IsEmpty())
            SetListsFromRow();
    };
    PrintAct->setText(QStringLiteral("Размер факела при струйном горении"));
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
    HRItem = new QAction(QStringLiteral("Интенсивность теплового излучения от вертикального факела"), this);
    HRItem->setObjectName(QStringLiteral("HRItem"));
    connect(HRItem, &QAction::triggered, this, [this] { HRItemClick(); });
    for (QObject* holder : PrintAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            menu->addAction(HRItem);
}

void TTorchlightMapWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
    HELDRA_INFO->FieldByName(QStringLiteral("CL02"))->SetAsInteger(1);
    HELDRA_INFO->FieldByName(QStringLiteral("CL03"))->SetAsInteger(1000);
    HELDRA_INFO->FieldByName(QStringLiteral("N"))->SetAsFloat(12.5);
    HELDRA_INFO->FieldByName(QStringLiteral("ANGLE_DELTA"))->SetAsFloat(0);
    if (HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->IsNull())
        HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(100000);
}

void TTorchlightMapWnd::FormatColumns()
{
    for (const char* column : {"Q0", "QE1", "QE2", "CP"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column))) {
            field->DisplayFormat = QStringLiteral("#0.000");
            field->EditFormat = QStringLiteral("#0.000");
        }
    for (const auto& [column, format] : {std::pair{"VAR4", "#0.0000"}, {"VAR5", "#0.000"}})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
}

void TTorchlightMapWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 3)
        return;
    columns[1]->SetWidth(std::max(60, KVGrid->viewport()->width() - columns[0]->Width() - columns[2]->Width() - 18));
}

void TTorchlightMapWnd::SetListsFromRow()
{
    ComboBox->setCurrentIndex(static_cast<int>(std::lround(Value(QStringLiteral("CL01")))) - 1);
    const int kind = static_cast<int>(std::lround(Value(QStringLiteral("CL02"))));
    ComboBox1->setCurrentIndex(kind >= 1 && kind <= ComboBox1->count() ? kind - 1 : -1);
}

void TTorchlightMapWnd::SetRadiationBlock()
{
    const bool shown = std::lround(Value(QStringLiteral("CL01"))) == 2 && IsJetRadiationCode(MethodCode);
    ClcPageControl->setVisible(shown);
    TablePanel->setVisible(shown);
    PageControl->setTabVisible(PageControl->indexOf(ChartPage), shown);
    GetInfoFromMapAct->setVisible(shown);
    GetInfoFromMapAct->setEnabled(shown);
    HRItem->setVisible(shown);
    HRItem->setEnabled(shown);
}

void TTorchlightMapWnd::SetMode()
{
    const bool order533 = BaseCode(MethodCode) == 222;
    for (QAction* item : M533Items)
        item->setVisible(order533);
    MutableSettings().StandardsTopic = order533                        ? QStringLiteral("p533.htm#Par1701")
                                       : IsJetWithoutWidth(MethodCode) ? QStringLiteral("182.htm#sub_3700")
                                                                       : QStringLiteral("404_649.htm#sub_13900");
    const int torch = static_cast<int>(std::lround(Value(QStringLiteral("CL01"))));
    if (torch == 2 && Value(QStringLiteral("WIND_SPEED")) != 90)
        SetValue(QStringLiteral("WIND_SPEED"), 90);
    if (torch == 1 || torch == 2)
        DrowZones(true);
    const int kind = static_cast<int>(std::lround(Value(QStringLiteral("CL02"))));
    auto* length = findChild<TKVDBEdit*>(QStringLiteral("KVDBEdit3"));
    auto* label4 = findChild<QLabel*>(QStringLiteral("Label4"));
    const bool typed = kind == 5;
    if (kind < 1 || kind > 5)
        return;
    length->setReadOnly(!typed);
    for (const char* name : {"MathLabel2", "KVDBEdit1", "KVDBEdit2", "SpeedButton8"})
        if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
            widget->setVisible(!typed);
    label4->setText(typed ? QStringLiteral("при струйном горении равна дальности струи")
                          : QStringLiteral("при струйном горении определяется по формуле:"));
}

void TTorchlightMapWnd::ComboBoxChange(int tag)
{
    if (tag == 0) {
        const int torch = ComboBox->currentIndex() + 1;
        if (torch != std::lround(Value(QStringLiteral("CL01"))))
            MessageBox(QStringLiteral("Внимание..."),
                       QStringLiteral("При изменении вида факела необходимо проверить исходные данные и нажать кнопку "
                                      "\"Расчет\""),
                       true);
        SetValue(QStringLiteral("CL01"), torch);
        SetRadiationBlock();
        // The notes on the horizontal torch's sectors.
        for (QLabel* note : HorizontalNotes)
            note->setVisible(torch == 1 && IsJetRadiationCode(MethodCode));
    } else if (ComboBox1->currentIndex() >= 0) {
        const int kind = ComboBox1->currentIndex() + 1;
        if (HELDRA_INFO->State() != dsEdit)
            HELDRA_INFO->Edit();
        HELDRA_INFO->FieldByName(QStringLiteral("CL02"))->SetAsInteger(kind);
        HELDRA_INFO->FieldByName(QStringLiteral("N"))->SetAsFloat(JetLengthCoefficient(kind));
        HELDRA_INFO->Post();
    } else if (HELDRA_INFO->State() == dsEdit) {
        HELDRA_INFO->Post();
    }
    SetMode();
}

void TTorchlightMapWnd::CalcActExecute()
{
    RulerOff();
    if (!SaveAll())
        return;
    TMethodRow row = CurrentRow();
    const TJetTableOutcome outcome = jetMethod().jet.Calculate(row);
    StoreRow(row);
    if (outcome == TJetTableOutcome::CheckFailed)
        MessageBox(QStringLiteral("Предупреждение..."), TJetFire::CheckParamsText(jetMethod().jet.CheckParams(row)), true);
    else if (outcome == TJetTableOutcome::NegativeStep)
        MessageBox(WarningCaption, NegativeStepText, true);
    HELDRA_ADDONS->Close();
    HELDRA_ADDONS->Open();
    FormatColumns();
    if (PageControl->currentWidget() == ChartPage)
        PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void TTorchlightMapWnd::DrowZones(bool redraw)
{
    if (!HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    if (redraw) {
        LoadImage();
        SetMarks();
    }
    const TMethodRow row = CurrentRow();
    HeatZoneLegend->setVisible(TJetFire().ShowsHeatZone(row));
    const int ppcm = PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX());
    if (ZoneComboBox->currentIndex() == 1) {
        std::vector<double> distances;
        for (const QVariantList& line : DM->GetRows(QStringLiteral("select VAR1 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id}))
            distances.push_back(line.value(0).toDouble());
        PaintOnMap([&](QImage& map) { DrowJetLines(map, row, distances, ppcm, FireColour, IsolineColour); });
    } else {
        PaintOnMap([&](QImage& map) { DrowJetZones(map, row, ppcm, FireColour); });
    }
    SetMarks();
}

void TTorchlightMapWnd::EfClick(int tag)
{
    if (HELDRA_FAILURE->IsEmpty() || HELDRA_FAILURE->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        return;
    const int offset = MethodCode > 1000 ? 1000 : 0;
    double ef = 0;
    switch (tag) {
    case 0:
        ef = ShowEfOilProductsCalc(AccidentId, 73 + offset, 0, Value(QStringLiteral("QE2")));
        break;
    case 1:
        ef = ShowEfOneComponentLiquidCalc(AccidentId, 74 + offset, 0, Value(QStringLiteral("QE2")), 0, Value(QStringLiteral("QE1")));
        break;
    case 2:
        MessageBox(QStringLiteral("Информация..."),
                   QStringLiteral("Для многокомпонентных смесей жидкостей допускается определение значений Ef и m'\r\n"
                                  "по компонентам, для которых величины Ef и m' максимальны"));
        return;
    default:
        GetFlameEf(QStringLiteral("(ID<21 or ID>25)"));
        return;
    }
    if (ef != 0)
        SetValue(QStringLiteral("V"), ef);
}

void TTorchlightMapWnd::GCalcClick(int tag)
{
    SetValue(QStringLiteral("K1"), PickFromArchive(tag));
}

TMapCalcWnd::TChartItem TTorchlightMapWnd::ChartItem(int) const
{
    return {QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ"), QStringLiteral("q, кВт/м2"),
            QStringLiteral("VAR5")};
}

QString TTorchlightMapWnd::PageHelpTopic(int tag) const
{
    switch (BaseCode(MethodCode)) {
    case 12:
        if (tag == 0)
            return QStringLiteral("404_649.htm#sub_281");
        if (tag == 1)
            return QStringLiteral("404_649.htm#sub_282");
        return tag == 6 ? QStringLiteral("404_649.htm#b06") : QStringLiteral("404_649.htm#b02");
    case 33:
        return tag <= 1 ? QStringLiteral("182.htm#sub_3700") : QString();
    default:
        return QStringLiteral("p533.htm#Par1701");
    }
}

void TTorchlightMapWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetPictureFromField();
    PrintTemplate(BaseCode(MethodCode) == 33 ? QStringLiteral("heldra_calc40433.jdbr") : QStringLiteral("heldra_calc40405.jdbr"),
                  {QStringLiteral("PID=") + AccidentId});
}

void TTorchlightMapWnd::HRItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetPictureFromField();
    PrintTemplate(QStringLiteral("heldra_calc40435.jdbr"),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

QString ShowTorchlightMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    if (!Instance)
        Instance = new TTorchlightMapWnd;
    const std::unique_ptr<TTorchlightMapWnd> window(Instance);
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->MethodCode = methodCode;
    window->OpenByEntry(methodCode, accidentId, copyFromId, false);
    window->ZoneComboBox->setCurrentIndex(0);
    window->SetListsFromRow();
    window->SetRadiationBlock();
    window->SetMode();
    delete waitForm;
    return window->RunEntry();
}

}   // namespace heldra
