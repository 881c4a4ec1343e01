#include "modules/hazard/ui/shockwave/RuptureWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Isoline rows the calculation wrote itself (one per distance) carry this mark; the user's rows none.
constexpr int WrittenByCalculation = 1;

TMapWindowSettings ruptureSettings(const TRuptureKind& kind)
{
    TMapWindowSettings settings = ShockWaveSettings(
        kind.Code() == PipelineRuptureCode ? QStringLiteral("AnaliticMet01Wnd") : QStringLiteral("AnaliticMet02Wnd"),
        QStringLiteral("Основа"));
    settings.Compass = true;
    settings.SiteTools = true;
    settings.SituationPlanInfo = true;
    settings.ObjectMap = false;
    settings.NamedMapFileErrors = false;
    settings.StandardsTopic = QStringLiteral("pr454_22122022.htm#Par7410");
    settings.ZoneItems.clear();
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Импульс фазы сжатия"),
                           QStringLiteral("Длительность положительной фазы сжатия"),
                           QStringLiteral("Безразмерное избыточное давление")};
    settings.DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where VAR8<>777777 and IDM=:ID order by VAR1");
    return settings;
}

QPushButton* helpButton(QWidget* page, const QString& topic)
{
    auto* help = new QPushButton(QStringLiteral("?"), page);
    QObject::connect(help, &QPushButton::clicked, page, [topic] { OpenModuleHelp(QStringLiteral("heldra"), topic); });
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), help);
    return help;
}

}   // namespace

TAnaliticMetWnd::TAnaliticMetWnd(std::unique_ptr<TRuptureKind> kind)
    : TShockWaveWnd(ruptureSettings(*kind), std::make_unique<TRuptureMethod>(std::move(kind)))
{
    HELDRA_ADDITION = NewDetailData(QStringLiteral("HELDRA_ADDITION"));
    DataSourceIso = std::make_unique<TDataSource>(HELDRA_ADDITION.get());
    LegendPanel->hide();
    PrintsMethodCode = false;
    buildPlanMenu();
}

void TAnaliticMetWnd::buildPlanMenu()
{
    // The method takes no substance values: the fill item stays disabled beside the substance information.
    AddSubstanceMenu()->addAction(QStringLiteral("Заполнить параметры для расчета"))->setEnabled(false);
    ShowSignAct->setText(QStringLiteral("Показать схему аварии"));
    FillFromSPAct = new QAction(QStringLiteral("Заполнить параметры расчета из ситуационного плана"), this);
    FillFromSPAct->setObjectName(QStringLiteral("FillFromSPAct"));
    connect(FillFromSPAct, &QAction::triggered, this, [this] { FillFromSPActExecute(); });
    for (auto* button : findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Доп. инф.")) {
            auto* menu = new QMenu(this);
            menu->addActions({ShowSignAct, FillFromSPAct});
            button->setMenu(menu);
        }
}

void TAnaliticMetWnd::FillFromSPActExecute()
{
    // The plan gives these windows nothing to load yet: the question is asked and every answer keeps the inputs.
    QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос..."),
                QStringLiteral("Загрузить карту схему и количество выброшенного\r\n(разлитого) вещества из ситуационного плана?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
        .exec();
}

TAnaliticMetWnd::~TAnaliticMetWnd() = default;

const TRuptureKind& TAnaliticMetWnd::Kind() const
{
    return static_cast<const TRuptureMethod&>(Method()).Kind();
}

QString TAnaliticMetWnd::infoId() const
{
    return HELDRA_INFO->IsEmpty() ? QString() : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
}

void TAnaliticMetWnd::SetCaptionForCode(int methodCode)
{
    const int own = Kind().Code();
    setWindowTitle(methodCode == own || methodCode == 1000 + own ? Kind().Caption() : QStringLiteral("Основа"));
}

void TAnaliticMetWnd::BuildPages()
{
    buildInputPage();
    buildFormulaPages();
    SetResultColumns({{"VAR1", "R, м",
                       Kind().Code() == PipelineRuptureCode ? "Расстояние, м" : "Расстояние от центра облака, м", 60},
                      {"VAR8", "Изб. давл., мПа", "Избыточное давление, мПа", 90},
                      {"VAR9", Kind().Code() == PipelineRuptureCode ? "I, кПа*с" : "I, мПа*с",
                       Kind().Code() == PipelineRuptureCode ? "Импульс волны давления, кПа*с" : "Импульс волны давления, мПа*с", 70},
                      {"VAR3", "t, c", "длительность положительной фазы сжатия, с", 60},
                      {"VAR4", "Безразм. изб. давл.", "Безразмерное избыточное давление", 90}});
    AddDamageColumns();
    BuildResultPages(QStringLiteral("Диаграммы ВУВ, ВУС"), true, QStringLiteral("pr387_20052025.htm#P682"));
    AddPrintItems({{QStringLiteral("Расчет масштаба поражения"), Kind().ScaleTemplate()},
                   {QStringLiteral("Величины поражающих факторов"), QStringLiteral("BlastMapRM.jdbr")}});
    buildIsolinePanel();
}

void TAnaliticMetWnd::buildInputPage()
{
    const bool pipeline = Kind().Code() == PipelineRuptureCode;
    QWidget* page = AddInputPanel();
    auto* form = static_cast<QFormLayout*>(page->layout());
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Атмосферное давление, Pатм, мПа"), QStringLiteral("METEO_PPA"));
    if (pipeline) {
        AddFormula(page, QStringLiteral("E \\ = \\ p \\pi d ^2 / 4 ( \\gamma \\ - \\ 1 )"),
                   QStringLiteral("Удельная внутренняя энергия сжатого газа:"));
        AddEdit(page, QStringLiteral("PEdit"), QStringLiteral("Давление в газопроводе до аварии, p, мПа"), QStringLiteral("P"));
        AddEdit(page, QStringLiteral("DEdit"), QStringLiteral("Внутренний диаметр трубопровода, d, м"), QStringLiteral("D"));
    } else {
        AddFormula(page, QStringLiteral("E \\ = \\ p V / ( \\gamma \\ - \\ 1 )"), QStringLiteral("Внутренняя энергия сжатого газа:"));
        AddEdit(page, QStringLiteral("PEdit"), QStringLiteral("Давление в емкости до аварии, p: мПа"), QStringLiteral("P"));
        AddEdit(page, QStringLiteral("DEdit"), QStringLiteral("Объем емкости, V: м3"), QStringLiteral("D"));
    }
    AddEdit(page, QStringLiteral("G2_1Edit"), QStringLiteral("Постоянная адиабаты сжатого газа, γ"), QStringLiteral("G2_1"));
    AddMenuButton(page, QStringLiteral("GetGammaButton"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { StoreInput(QStringLiteral("G2_1"), PickFromArchive(tag)); });
    AddEdit(page, QStringLiteral("QE1Edit"), pipeline ? QStringLiteral("E, mДж/м") : QStringLiteral("E, мДж/м"), QStringLiteral("QE1"),
            true);
    AddFormula(page, QStringLiteral("M \\ = \\ 1,9 \\eta E / Q _тнт"), QStringLiteral("Масса тротилового эквивалента:"));
    auto* tnt = new QLabel(QStringLiteral("4.240"), page);
    tnt->setObjectName(QStringLiteral("QTntLabel"));
    form->addRow(QStringLiteral("Удельная теплота взрыва тротила, Qтнт, мДж/кг"), tnt);
    if (pipeline) {
        CheckBox1 = new QCheckBox(QStringLiteral("газопровод на эстакаде"), page);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { CheckBox1Click(checked); });
        form->addRow(QString(), CheckBox1);
        AddEdit(page, QStringLiteral("C0Edit"), QStringLiteral("Затраты энергии на выброс грунта, C0, %"), QStringLiteral("C0"));
        auto* note = new QLabel(QStringLiteral("При глубине прокладки газопровода не более 1 м допускается учитывать, что затраты "
                                               "энергии (E) на выброс грунта составляют около 30%."),
                                page);
        note->setWordWrap(true);
        form->addRow(note);
    }
    AddEdit(page, QStringLiteral("VEdit"), QStringLiteral("Удельная энергия, затрачиваемая на образование ВУВ, η"), QStringLiteral("V"));
    AddMenuButton(page, QStringLiteral("GetEtaButton"),
                  {{QStringLiteral("0,65 - для слабосвязанных и средних грунтов"), 65}, {QStringLiteral("0,8 - для плотных суглинков и глин"), 80}},
                  [this](int tag) { StoreInput(QStringLiteral("V"), tag / 100.0); });
    AddEdit(page, QStringLiteral("QE2Edit"), QStringLiteral("M, кг"), QStringLiteral("QE2"), true);
    auto* start = new QLabel(QStringLiteral("0"), page);
    start->setObjectName(QStringLiteral("StartLabel"));
    form->addRow(QStringLiteral("Расчет от расстояния, м"), start);
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("до расстояния, м"), QStringLiteral("T"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("с шагом, м"), QStringLiteral("WIND_DEGREE"));
}

void TAnaliticMetWnd::buildFormulaPages()
{
    SadovskyPage = new QWidget(InputPages);
    SadovskyPage->setObjectName(QStringLiteral("SadovskyPage"));
    new QFormLayout(SadovskyPage);
    AddFormula(SadovskyPage, QStringLiteral("\\Delta P \\ = \\ 0,084 / r^- \\ + \\ 0,27 / r^- ^2 \\ + \\ 0,7 / r^- ^3"),
               QStringLiteral("Избыточное давление на фронте ВУВ, мПа:"));
    AddFormula(SadovskyPage, QStringLiteral("I \\ = \\ 0,4 M ^2/3 / r"), QStringLiteral("Импульс волны давления:"));
    AddFormula(SadovskyPage, QStringLiteral("\\tau \\ = \\ 0,0015 M ^1/6 \\sqrt r"), QStringLiteral("Длительность положительной фазы:"));
    helpButton(SadovskyPage, QStringLiteral("pr454_22122022.htm#p001"));
    InputPages->addTab(SadovskyPage, QStringLiteral("Избыточное давление на фронте ВУВ"));

    DimensionlessPage = new QWidget(InputPages);
    DimensionlessPage->setObjectName(QStringLiteral("DimensionlessPage"));
    new QFormLayout(DimensionlessPage);
    AddFormula(DimensionlessPage, QStringLiteral("p^- \\ = \\ k _1 r^- ^b _1 , \\ r _1 \\le r^- < r _2"),
               QStringLiteral("Безразмерное избыточное давление:"));
    AddFormula(DimensionlessPage, QStringLiteral("p^- \\ = \\ k _2 r^- ^b _2 , \\ r _2 \\le r^- < r _3"));
    AddEdit(DimensionlessPage, QStringLiteral("K1Edit"), QStringLiteral("r1"), QStringLiteral("K1"), true);
    auto* r3 = new QLabel(QStringLiteral("2"), DimensionlessPage);
    r3->setObjectName(QStringLiteral("R3Label"));
    static_cast<QFormLayout*>(DimensionlessPage->layout())->addRow(QStringLiteral("r3"), r3);
    helpButton(DimensionlessPage, QStringLiteral("pr454_22122022.htm#p002"));
    InputPages->addTab(DimensionlessPage, QStringLiteral("Безразмерное избыточное давление"));

    // The pipeline shows the dimensionless scheme, the vessel the spherical-wave formulas.
    QWidget* hidden = Kind().Code() == PipelineRuptureCode ? SadovskyPage : DimensionlessPage;
    InputPages->setTabVisible(InputPages->indexOf(hidden), false);
}

void TAnaliticMetWnd::buildIsolinePanel()
{
    auto* panel = new QWidget(MapPage);
    panel->setObjectName(QStringLiteral("IsolinePanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(panel);
    LocalAddAct = tools->addAction(QStringLiteral("Ввод"), this, [this] { LocalAddActExecute(); });
    LocalDelAct = tools->addAction(QStringLiteral("Удалить"), this, [this] { LocalDelActExecute(); });
    SetcolorAct = tools->addAction(QStringLiteral("Цвет"), this, [this] { SetcolorActExecute(); });
    SetcolorAct->setToolTip(QStringLiteral("Задать цвет изолинии"));
    layout->addWidget(tools);
    layout->addWidget(new QLabel(QStringLiteral("Укажите величины избыточного давления, для которых необходимо построить изолинии"), panel));
    ParamsKVGrid = new TKVGrid(panel);
    ParamsKVGrid->setObjectName(QStringLiteral("ParamsKVGrid"));
    ParamsKVGrid->SetDataSource(DataSourceIso.get());
    SetGridColumns(ParamsKVGrid, {{"VAL03", "Изб. давл. мПа", "Изб. давл. мПа", 140},
                                  {"VAL01", "R, м", "Расстояние от места взрыва, м", 100},
                                  {"COLOR", "Цвет изолинии", "Цвет изолинии", 90}});
    ParamsKVGrid->Columns()[1]->SetReadOnly(true);
    ParamsKVGrid->Columns()[2]->SetReadOnly(true);
    ParamsKVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 2 || !HELDRA_ADDITION->Active() || HELDRA_ADDITION->IsEmpty())
            return;
        TField* colour = HELDRA_ADDITION->FieldByName(QStringLiteral("COLOR"));
        if (!colour->IsNull())
            painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(colour->AsInteger()));
    };
    ParamsKVGrid->setMaximumHeight(160);
    layout->addWidget(ParamsKVGrid);
    MapPage->layout()->addWidget(panel);
}

void TAnaliticMetWnd::OpenIsolines()
{
    HELDRA_ADDITION->Close();
    HELDRA_ADDITION->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDITION where IDM=:ID"));
    HELDRA_ADDITION->Params()[0].SetValue(infoId());
    HELDRA_ADDITION->Open();
    FormatFields(HELDRA_ADDITION.get(), {QStringLiteral("VAL01")}, QStringLiteral("#0.000"));
    if (CheckBox1) {
        CheckBox1->setChecked(Value(QStringLiteral("CL02")) == 1);
        SetView();
    }
}

void TAnaliticMetWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(Kind().DefaultAmbientPressure());
    if (Kind().Code() == VesselRuptureCode) {
        HELDRA_INFO->FieldByName(QStringLiteral("X"))->SetAsFloat(500);
        HELDRA_INFO->FieldByName(QStringLiteral("C0"))->SetAsFloat(330);
        HELDRA_INFO->FieldByName(QStringLiteral("CHECKED_ITEM"))->SetAsInteger(0);
    }
}

void TAnaliticMetWnd::FormatColumns()
{
    FormatFields(HELDRA_INFO.get(), {QStringLiteral("P"), QStringLiteral("QE1"), QStringLiteral("QE2"), QStringLiteral("K1"), QStringLiteral("K2")},
                 QStringLiteral("#0.000"));
    FormatFields(HELDRA_ADDONS.get(),
                 {QStringLiteral("VAR13"), QStringLiteral("VAR14"), QStringLiteral("VAR5"), QStringLiteral("VAR10"), QStringLiteral("VAR11")},
                 QStringLiteral("#0.00"));
}

QList<TWaveChart> TAnaliticMetWnd::Charts() const
{
    const QStringList& titles = Settings().ChartItems;
    QList<TWaveChart> charts{QuantityChart(titles[0], QStringLiteral("Избыточное давление, мПа"), QStringLiteral("VAR8")),
                             QuantityChart(titles[1], QStringLiteral("Импульс фазы сжатия, кПа*с"), QStringLiteral("VAR9")),
                             QuantityChart(titles[2], QStringLiteral("Длительность положительной фазы сжатия, с"), QStringLiteral("VAR3")),
                             QuantityChart(titles[3], QStringLiteral("Безразмерное избыточное давление"), QStringLiteral("VAR4"))};
    return charts + DamageCharts();
}

void TAnaliticMetWnd::CalcActExecute()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
    if (HELDRA_INFO->IsEmpty() || !CheckAllParam())
        return;
    TShockWaveWnd::CalcActExecute();
}

QList<TWaveRow> TAnaliticMetWnd::ComputeRows(TMethodRow& row)
{
    Method().RecomputeForRisk(row);
    TRuptureTable table = RuptureTable(Kind(), row);
    for (int i = 0; i < table.Rows.size(); ++i)
        table.Rows[i].Colour = table.Isolines[i].Colour;
    writeIsolines(row, table);
    return table.Rows;
}

void TAnaliticMetWnd::writeIsolines(const TMethodRow& row, const TRuptureTable& table)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDITION where IDM=? and DELTAT=?"), {row.Id, WrittenByCalculation});
    const auto own = DM->GetRows(QStringLiteral("select ID, VAL03 from HELDRA_ADDITION where IDM=?"), {row.Id});
    if (own.empty()) {
        for (const TIsoline& isoline : table.Isolines)
            DM->ExecSql(QStringLiteral("insert into HELDRA_ADDITION (ID, IDM, VAL01, VAL03, COLOR, DELTAT) values (?, ?, ?, ?, ?, ?)"),
                        {DM->NewId(), row.Id, isoline.Radius, isoline.Overpressure, isoline.Colour, WrittenByCalculation});
        return;
    }
    const TRuptureEnergy energy = Kind().EnergyOf(row);
    for (const QVariantList& isoline : own)
        DM->ExecSql(QStringLiteral("update HELDRA_ADDITION set VAL01=? where ID=?"),
                    {RadiusForOverpressure(Kind(), energy, row.Value(QStringLiteral("METEO_PPA")), table.Rows,
                                           isoline.value(1).toDouble()),
                     isoline.value(0)});
}

void TAnaliticMetWnd::AfterCalculation()
{
    OpenIsolines();
    // The report lines follow the calculation; closing rewrites them only after a change of the row.
    AddDescriptor();
}

QList<TMapZone> TAnaliticMetWnd::Zones(int) const
{
    QList<TMapZone> zones;
    const auto rows = DM->GetRows(QStringLiteral("select VAL01, COLOR from HELDRA_ADDITION where IDM=?"), {infoId()});
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(row->value(0).toDouble());
        zone.Colour = ColourOfLabel(row->value(1).toInt());
        zone.Filled = false;
        zones << zone;
    }
    return zones;
}

QImage TAnaliticMetWnd::DescriptorPicture() const
{
    const double radius =
        DM->GetSqlValue(QStringLiteral("select max(VAL01) from HELDRA_ADDITION where IDM=?"), {infoId()}).toDouble();
    return PictureAround(radius > 0 ? radius : 200);
}

QStringList TAnaliticMetWnd::ExtraPrintVariables(const QString& templateName) const
{
    if (templateName == Kind().ScaleTemplate() && CheckBox1 && Value(QStringLiteral("CL02")) == 1)
        return {QStringLiteral("_ГазопроводНаЭстакаде=Газопровод на эстакаде")};
    return {};
}

void TAnaliticMetWnd::LocalAddActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    HELDRA_ADDITION->Insert();
    ParamsKVGrid->setFocus();
}

void TAnaliticMetWnd::LocalDelActExecute()
{
    if (HELDRA_ADDITION->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить текущую запись?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        HELDRA_ADDITION->Delete();
}

void TAnaliticMetWnd::SetcolorActExecute()
{
    if (HELDRA_ADDITION->IsEmpty()) {
        QMessageBox(QMessageBox::Question, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Укажите избыточное давление для которого необходимо построить изолинию"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
            .exec();
        return;
    }
    TField* colour = HELDRA_ADDITION->FieldByName(QStringLiteral("COLOR"));
    QColorDialog dialog(colour->IsNull() ? QColor(Qt::red) : ColourOfLabel(colour->AsInteger()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (HELDRA_ADDITION->State() != dsEdit && HELDRA_ADDITION->State() != dsInsert)
        HELDRA_ADDITION->Edit();
    colour->SetAsInteger(LabelOfColour(dialog.selectedColor()));
    HELDRA_ADDITION->Post();
}

void TAnaliticMetWnd::CheckBox1Click(bool checked)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (HELDRA_INFO->State() != dsEdit && HELDRA_INFO->State() != dsInsert)
        HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("CL02"))->SetAsFloat(checked ? 1 : 0);
    if (checked)
        HELDRA_INFO->FieldByName(QStringLiteral("C0"))->Clear();
    HELDRA_INFO->Post();
    SetView();
}

void TAnaliticMetWnd::SetView()
{
    auto* soil = findChild<QWidget*>(QStringLiteral("C0Edit"));
    if (!soil)
        return;
    const bool trestle = Value(QStringLiteral("CL02")) == 1;
    soil->setProperty("readOnly", trestle);
    soil->setBackgroundRole(trestle ? QPalette::Button : QPalette::Base);
}

namespace {

QString showRupture(std::unique_ptr<TRuptureKind> kind, QWidget* waitForm, int methodCode, const QString& accidentId)
{
    // The rupture windows open existing accidents only.
    if (accidentId.isEmpty()) {
        delete waitForm;
        return QString();
    }
    return ShowShockWaveWindow(std::make_unique<TAnaliticMetWnd>(std::move(kind)), waitForm, methodCode, accidentId, QString());
}

}   // namespace

QString ShowGasPipelineRuptureWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString&)
{
    return showRupture(std::make_unique<TGasPipelineRupture>(), waitForm, methodCode, accidentId);
}

QString ShowPressureVesselRuptureWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString&)
{
    return showRupture(std::make_unique<TPressureVesselRupture>(), waitForm, methodCode, accidentId);
}

int CalcGasPipelineRuptureWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                        double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRuptureRiskField(std::make_unique<TGasPipelineRupture>(), methodCode, accidentId, objectId, frequency, message);
    });
}

int CalcPressureVesselRuptureWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId,
                                           const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRuptureRiskField(std::make_unique<TPressureVesselRupture>(), methodCode, accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
