/*
 * Calculates the mass taking part in an explosion and the radii of its damage zones, and shows
 * them on the map, in charts and in prints. Inputs are stored in the HELDRA_INFO row at once;
 * TExplodingMassMethod works on a TMethodRow taken from it, and the stored result feeds the
 * drawing. What the map shows depends on drawType_, which has to be set before each redraw because
 * Zones and DrawOverlay both choose by it. The grid and the chart panel are single widgets that
 * move between the pages. The last function computes a risk field without a window.
 */
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/BlastFactorsReport.h"
#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/core/register/ArchivePicks.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/explosion/BlastProbitTexts.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/explosion/SelectorPlaseWnd.h"
#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

const QString Caption = QStringLiteral("Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. Методика, "
                                       "учитывающая тип взрывного превращения при воспламенении ТВС");

// Kinds from 1000 up are the same methods with an offset, so 1107 and 107 both give 107. The topic
// and template choices below compare this base only.
int baseKind(int kind)
{
    return kind >= 1000 ? kind - 1000 : kind;
}

// The archive item takes these kinds' masses.
constexpr int ArchiveMassTag = 69;

TMapWindowSettings v2Settings(int kind)
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("MassAndRadiusCalcV2Wnd");
    settings.Caption = Caption;
    settings.HelpTopic = QStringLiteral("Vzrivnoe prevractenie.htm");
    // The topic depends on the kind and the task number at the moment the window is built, and is
    // not renewed afterwards.
    settings.StandardsTopic = MassAndRadiusV2StandardsTopic(kind, Heldra.TaskNumber);
    settings.ChartItems = {QStringLiteral("Избыточное давление на фронте волны"),
                           QStringLiteral("Импульс положительной фазы сжатия")};
    settings.DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where IDM=:ID order by var1");
    return settings;
}

TMassAndRadiusCalcV2Wnd* Instance = nullptr;

}   // namespace

// Tag 0 prints the table of factors whatever the other arguments are. For other tags the regime
// and the cloud decide, and a regime other than 1 or 2 gives an empty name.
QString MassAndRadiusV2Template(int tag, int kind, int regime, int cloud)
{
    if (tag == 0)
        return BlastFactorsTemplate(TBlastTableUnits::Megapascals);
    // Cloud 2 is tested before the kind: kind 1190 with cloud 1 takes the 9605 template, but with
    // cloud 2 it takes 9602 like the other kinds.
    if (regime == 1)
        return cloud == 2 ? QStringLiteral("heldra_calc9602.jdbr")
                          : (baseKind(kind) == 190 ? QStringLiteral("heldra_calc9605.jdbr") : QStringLiteral("heldra_calc9601.jdbr"));
    if (regime == 2)
        return cloud == 2 ? QStringLiteral("heldra_calc9604.jdbr") : QStringLiteral("heldra_calc9603.jdbr");
    return QString();
}

QString MassAndRadiusV2StandardsTopic(int kind, int taskNumber)
{
    switch (baseKind(kind)) {
    // Only the leading digits of the task number count, so 777 and 7771 both choose the first
    // topic.
    case 107:
        return QString::number(taskNumber).startsWith(QLatin1String("777")) ? QStringLiteral("addition001.htm#p0001")
                                                                             : QStringLiteral("p96.htm#sub_130002");
    case 149:
        return QStringLiteral("p480#Par04");
    case 151:
        return QStringLiteral("p137#sub_13205");
    case 153:
        return QStringLiteral("p480#Par01");
    case 190:
        return QStringLiteral("pr553#sub_13200");
    default:
        return QString();
    }
}

// Tags 0 to 2 choose by the base kind, 5 and 6 have one topic for all kinds. An empty answer means
// that there is no help, and HlpActExecute then opens nothing.
QString MassAndRadiusV2HelpTopic(int tag, int kind)
{
    const int base = baseKind(kind);
    switch (tag) {
    case 0:
        return base == 151 ? QStringLiteral("p137.htm#sub_1300")
                           : (base == 190 ? QStringLiteral("pr533.htm#sub_13201") : QStringLiteral("pr96.htm#sub_130021"));
    case 1:
        return base == 151 ? QStringLiteral("p137.htm#sub_13040") : QStringLiteral("pr96.htm#sub_13300");
    case 2:
        return base == 151 ? QStringLiteral("p137.htm#sub_1500") : QStringLiteral("pr96.htm#sub_130022");
    case 5:
        return QStringLiteral("pr533.htm#sub_132011");
    case 6:
        return QStringLiteral("404_649.htm#sub_13404");
    default:
        return QString();
    }
}

// The kind goes to the frame's settings and to the method, and is kept in kind_ for the later
// choice of help topics and print templates.
TMassAndRadiusCalcV2Wnd::TMassAndRadiusCalcV2Wnd(int kind)
    : TMapCalcWnd(v2Settings(kind), std::make_unique<TExplodingMassMethod>(kind)), kind_(kind)
{
    // The frame's handler is kept and called first; SyncCombos then shows the values of the row
    // that has become current.
    const auto scrolled = HELDRA_INFO->AfterScroll;
    HELDRA_INFO->AfterScroll = [this, scrolled](TDataSet* data) {
        if (scrolled)
            scrolled(data);
        SyncCombos();
    };
}

TMassAndRadiusCalcV2Wnd::~TMassAndRadiusCalcV2Wnd() = default;

TExplodingMassMethod& TMassAndRadiusCalcV2Wnd::method()
{
    // Valid because the constructor hands the frame a TExplodingMassMethod.
    return static_cast<TExplodingMassMethod&>(MutableMethod());
}

const TExplodingMassMethod& TMassAndRadiusCalcV2Wnd::method() const
{
    return static_cast<const TExplodingMassMethod&>(Method());
}

void TMassAndRadiusCalcV2Wnd::MethodRowDefaults()
{
    // The choices are stored counting from 1, so 1 means the first item of the regime and the
    // cloud boxes; SyncCombos subtracts 1 again.
    HELDRA_INFO->FieldByName(QStringLiteral("CL02"))->SetAsInteger(1);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(0.101);
    HELDRA_INFO->FieldByName(QStringLiteral("C0"))->SetAsInteger(330);
}

void TMassAndRadiusCalcV2Wnd::PipelineObjectDefaults(const QString& pipelineId)
{
    // The object's texts that are no numbers count as 0.
    auto number = [&](const char* sql) {
        return static_cast<double>(ParseNumberText(DM->GetSqlValue(QLatin1String(sql), {pipelineId}), ENumberSigns::Kept));
    };
    // The diameter and the pressure go into the row as they are read, without a conversion of
    // units.
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(number("select FDIAMETER from B3009 where ID=?"));
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsFloat(number("select GL_FOPRESSURE from B3009 where ID=?"));
}

void TMassAndRadiusCalcV2Wnd::FormatColumns()
{
    for (const char* column : {"K4", "K3", "K1", "K2", "K5", "K6", "K7", "G1_1", "G1_2", "G2_1", "G2_2"})
        if (TField* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000");
    if (TField* field = HELDRA_INFO->FindField(QStringLiteral("K8")))
        field->DisplayFormat = QStringLiteral("#0");
    for (const char* column : {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"})
        if (TField* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    // A freshly opened data set needs more than formats: the page for its method and the boxes are
    // brought in line with the row here.
    ShowMethod();
    SyncCombos();
}

void TMassAndRadiusCalcV2Wnd::SyncCombos()
{
    // The scroll hook can fire before the boxes are built or while there is no row.
    if (!RegimeComboBox || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    // Without the blockers, setting an index would run the change handlers and store values into
    // the row while it is being read.
    const QSignalBlocker b1(RegimeComboBox), b2(CloudComboBox), b3(ClassComboBox), b4(ComboBox4);
    RegimeComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    CloudComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL02"))) - 1);
    ClassComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("KATM"))) - 1);
    // A null CL04 leaves this box as it stands. The boxes above have no such test, so a stored 0
    // gives them the index -1 and clears their selection.
    if (!HELDRA_INFO->FieldByName(QStringLiteral("CL04"))->IsNull())
        ComboBox4->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL04"))) - 1);
    TerritoryMemo->setText(SpaceKindText(static_cast<int>(Value(QStringLiteral("CL03")))));
}

void TMassAndRadiusCalcV2Wnd::storeValue(const QString& column, double value)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(column, value);
}

void TMassAndRadiusCalcV2Wnd::updateClass()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    // The method works on a separate row, and only K8 and K4 are carried back. Whatever else it
    // may change there is dropped.
    method().UpdateClass(row);
    storeValue(QStringLiteral("K8"), row.Value(QStringLiteral("K8")));
    storeValue(QStringLiteral("K4"), row.Value(QStringLiteral("K4")));
}

// ---------------------------------------------------------------------------------------------
// The calculation

void TMassAndRadiusCalcV2Wnd::CalcActExecute()
{
    // Happens before the check, so the box goes back to its first item even if the calculation is
    // then refused.
    ComboBox5->setCurrentIndex(0);
    if (!CheckAllParam())
        return;
    if (!SaveAll())
        return;
    TMethodRow row = CurrentRow();
    method().Calculate(row);
    // Must come before GetBRezults, which reads the current row anew and would otherwise work from
    // the old values.
    StoreRow(row);
    // This also draws the destruction zones, but the later DrowZones call replaces them, so the
    // map ends up with the damage radii.
    GetBRezults();
    ChartComboBox->setCurrentIndex(0);
    // Called explicitly because a chart box that already stands at 0 reports no change.
    PrepareCharts(0);
    DrowZones(true, DrawRadii);
    AddDescriptor();
    ResizeColumns();
}

void TMassAndRadiusCalcV2Wnd::Calc03ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // K3 is the plain product of the two inputs: with M = 100 and Q0 = 44 it becomes 4400.
    storeValue(QStringLiteral("K3"), Value(QStringLiteral("M")) * Value(QStringLiteral("Q0")));
}

void TMassAndRadiusCalcV2Wnd::ComboBoxChange(int tag, int item)
{
    // The tag is the index into this list. Entry 0 is empty because tag 0 is a chart box and has
    // no column in the row.
    static const char* const columns[] = {nullptr, "CL01", "CL02", "KATM"};
    if (tag >= 1 && tag <= 3) {
        storeValue(QLatin1String(columns[tag]), item + 1);
        ShowMethod();
    } else if (tag == 0) {
        PrepareCharts(item);
    } else if (tag == 4) {
        // The probability box follows the two charts of the first box, so its item 1 is chart 3,
        // which ChartItem maps to VAR4.
        PrepareCharts(item + 2);
    }
    updateClass();
}

void TMassAndRadiusCalcV2Wnd::SelActExecute()
{
    // The dialog counts from 0 and CL03 from 1, hence the shift in both directions. A negative
    // answer means that nothing was chosen.
    const int chosen = SelectTerritoryType(static_cast<int>(Value(QStringLiteral("CL03"))) - 1, 0, this);
    if (chosen < 0 || HELDRA_INFO->IsEmpty())
        return;
    storeValue(QStringLiteral("CL03"), chosen + 1);
    // Needs the new CL03 in the row, so it follows the store; SyncCombos then renews the text that
    // describes the territory.
    updateClass();
    SyncCombos();
}

void TMassAndRadiusCalcV2Wnd::GetBRezults()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    // The result depends on the item selected in ComboBox4 as well as on the row, so a change of
    // that box calls for running this again.
    method().GetBRezults(row, ComboBox4->currentIndex());
    StoreRow(row);
    DrowZones(true, DrawDestruction);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TMassAndRadiusCalcV2Wnd::DrowZones(bool reload, TDrawType type)
{
    // Set before the frame draws, because Zones reads it to pick the circles. It also stays in
    // force for later repaints.
    drawType_ = type;
    TMapCalcWnd::DrowZones(reload);
}

QList<TMapZone> TMassAndRadiusCalcV2Wnd::Zones(int) const
{
    QList<TMapZone> zones;
    if (HELDRA_INFO->IsEmpty())
        return zones;
    // Adds a circle as an ellipse with equal half axes, converted from metres to map pixels at the
    // present scale.
    auto circle = [&](double metres, const QColor& colour, bool filled) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(metres);
        zone.Colour = colour;
        zone.Filled = filled;
        zones << zone;
    };
    if (drawType_ == DrawRadii) {
        // Column k of the damage radii belongs to colour k of the method, so both lists have to
        // keep the same order.
        for (size_t k = 0; k < heldra::DamageRadii.size(); ++k)
            circle(Value(QLatin1String(heldra::DamageRadii[k].Column)), ColourOfLabel(method().ZoneColours[k]), false);
    } else if (drawType_ == DrawDestruction) {
        // The first five swatches belong to the damage radii, so destruction zone 0 takes its
        // colour from swatch 5.
        for (size_t k = 0; k < DestructionColumns.size(); ++k)
            circle(Value(QLatin1String(DestructionColumns[k])), PanelColour(Swatches[5 + k]), false);
    } else if (ComboBox5->currentIndex() == 1) {
        for (const auto& [metres, colour] : tableRings())
            circle(metres, ColourOfLabel(colour), false);
    }
    // A zero radius draws nothing.
    zones.removeIf([](const TMapZone& zone) { return zone.A <= 0; });
    return zones;
}

std::vector<std::pair<double, int>> TMassAndRadiusCalcV2Wnd::tableRings() const
{
    std::vector<std::pair<double, int>> rings;
    // The farthest ring comes first. DrawOverlay relies on this order, as its filled discs would
    // otherwise hide the nearer ones.
    for (const QVariantList& line : DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"),
                                                {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}))
        rings.emplace_back(line.value(0).toDouble(), line.value(1).toInt());
    return rings;
}

void TMassAndRadiusCalcV2Wnd::DrawOverlay(QPainter& painter, const QPoint& point) const
{
    // The counterpart of the last branch in Zones: with ComboBox5 at 1 the rings are outlines
    // drawn by the frame, otherwise they are the filled discs drawn here, so one table is not
    // drawn in both ways.
    if (drawType_ != DrawOverpressure || ComboBox5->currentIndex() == 1 || HELDRA_INFO->IsEmpty())
        return;
    // Each nearer disc covers the middle of the farther ones.
    for (const auto& [metres, colour] : tableRings()) {
        const int radius = MetresToMapPixels(metres);
        painter.setPen(QPen(ColourOfLabel(colour), 2));
        painter.setBrush(ColourOfLabel(colour));
        painter.drawEllipse(point, radius, radius);
    }
}

QImage TMassAndRadiusCalcV2Wnd::DescriptorPicture() const
{
    double largest = 0;
    for (const TDamageRadius& radius : heldra::DamageRadii)
        largest = std::max(largest, Value(QLatin1String(radius.Column)));
    // The picture is framed by the largest damage radius. With all of them at 0, as before a
    // calculation, 200 is used so that the picture still has an extent.
    return PictureAround(largest == 0 ? 200 : largest);
}

void TMassAndRadiusCalcV2Wnd::ColorPanelClick(int swatch)
{
    QPushButton* panel = Swatches[size_t(swatch)];
    const QColor chosen = QColorDialog::getColor(PanelColour(panel), this);
    if (chosen.isValid()) {
        SetPanelColour(panel, chosen);
        // The method keeps colours for the first five swatches only, which also bounds this index.
        // The colour of a later swatch lives on its button, from where Zones reads it.
        if (swatch < 5)
            method().ZoneColours[size_t(swatch)] = LabelOfColour(chosen);
    }
    DrowCircle();
    // The colours are stored under the ID of the calculation row, so there has to be one.
    if (!HELDRA_INFO->IsEmpty())
        StoreZoneColours(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), method().ZoneColours);
}

void TMassAndRadiusCalcV2Wnd::DrowCircle()
{
    QWidget* page = BottomPageControl->currentWidget();
    if (page == ZonesPage) {
        double sum = 0;
        for (const TDamageRadius& radius : heldra::DamageRadii)
            sum += Value(QLatin1String(radius.Column));
        // Radii that add up to 0 mean there is nothing to draw, and the map stays as it is. The
        // destruction page below has no such condition.
        if (sum != 0)
            DrowZones(true, DrawRadii);
    } else if (page == DestructionPage) {
        DrowZones(true, DrawDestruction);
    }
}

// ---------------------------------------------------------------------------------------------
// Charts and pages

TMapCalcWnd::TChartItem TMassAndRadiusCalcV2Wnd::ChartItem(int item) const
{
    static const char* const columns[] = {"VAR8", "VAR9", "VAR3", "VAR4", "VAR5", "VAR10", "VAR11"};
    // An index outside the list is pulled to its nearest end: -1 shows the overpressure and 9 the
    // last probability.
    const int index = std::clamp(item, 0, 6);
    if (index == 0)
        return {QStringLiteral("Избыточное давление на фронте волны"), QStringLiteral("dP, МПа"), QLatin1String(columns[0])};
    if (index == 1)
        return {QStringLiteral("Импульс положительной фазы сжатия"), QStringLiteral("I+, КПа*с"), QLatin1String(columns[1])};
    // Probabilities start at index 2, so index 4 takes item 2 of the box for its title and VAR5
    // for its values. The title is empty while the box does not exist.
    return {ProbabilityComboBox ? ProbabilityComboBox->itemText(index - 2) : QString(), QStringLiteral("Вероятность, %"),
            QLatin1String(columns[index])};
}

void TMassAndRadiusCalcV2Wnd::PrepareCharts(int index)
{
    // Comes first because the lines below adjust the title and the axis of the chart it has just
    // set up.
    ShowChart(ChartItem(index));
    if (index == 4)
        Chart->Title.prepend(QStringLiteral("Расчет для человека массой 80 кг."));
    if (index >= 2) {
        Chart->BottomAxis.Title = QStringLiteral("Расстояние, м");
        // Indexes 2 to 5 take entries 0 to 3 of the blast formulas and 6 has a formula of its own.
        // The two formula labels are not touched for the overpressure and the impulse.
        const TProbitFormulaText formula = index == 6 ? ThrowProbitFormula : BlastProbitFormulas[size_t(index - 2)];
        MathLabel14->setText(QString::fromUtf8(formula.first));
        MathLabel15->setText(QString::fromUtf8(formula.second));
    }
    Chart->update();
}

void TMassAndRadiusCalcV2Wnd::PageControlChange()
{
    QWidget* page = PageControl->currentWidget();
    SaveChartAct->setEnabled(page == ChartsPage || page == ProbabilityPage);
    if (page == MapPage) {
        // Adding the grid to another page's layout takes it away from its former one, so each
        // change of page has to fetch it again.
        OverpressurePage->layout()->addWidget(KVGrid);
    } else if (page == ChartsPage || page == ProbabilityPage) {
        // The chart panel is shared by both chart pages in the same way, and the grid travels
        // inside it.
        page->layout()->addWidget(ChartPanel);
        ChartPanel->layout()->addWidget(KVGrid);
    }
    // Qt may hide a widget when it gets a new parent, so it is shown explicitly.
    KVGrid->show();
    ResizeColumns();
}

void TMassAndRadiusCalcV2Wnd::BottomPageControlChange()
{
    QWidget* page = BottomPageControl->currentWidget();
    if (page == ZonesPage) {
        DrowZones(true, DrawRadii);
    } else if (page == DestructionPage) {
        // The destruction zones are computed again here, since GetBRezults both stores them and
        // draws them.
        GetBRezults();
    } else if (page == OverpressurePage) {
        // The grid may still sit in the chart panel from an earlier visit to a chart page.
        OverpressurePage->layout()->addWidget(KVGrid);
        DrowZones(true, DrawOverpressure);
    }
}

void TMassAndRadiusCalcV2Wnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    // The widths below address columns up to index 8, which a grid that has not been set up yet
    // does not have.
    if (columns.Count() < 9)
        return;
    const int client = KVGrid->viewport()->width();
    // Columns 4 to 8 are taken to be as wide as column 4, and 20 pixels stay in reserve. A view of
    // 900 with widths 60, 40 and 80 leaves 900 - 100 - 400 - 20 = 380, so columns 2 and 3 get 190
    // each.
    const int rest = client - columns[0]->Width() - columns[1]->Width() - 5 * columns[4]->Width() - 20;
    // A narrow grid keeps both columns readable.
    const int second = std::max(60, rest / 2);
    columns[2]->SetWidth(second);
    columns[3]->SetWidth(std::max(60, rest - second));
}

// ---------------------------------------------------------------------------------------------
// Inputs from elsewhere

void TMassAndRadiusCalcV2Wnd::MassItemClick(int tag)
{
    // A negative tag stands for the archive item of the menu; the others name a calculator.
    if (tag < 0) {
        N37Click();
        return;
    }
    if (HELDRA_INFO->IsEmpty())
        return;
    const double mass = CalculateMassOfItem(tag, DataSource.get(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                                            HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString(), MethodCode);
    // The calculator works on the same data source and can leave the row in edit, so that edit is
    // closed before the mass is stored.
    if (HELDRA_INFO->State() == dsEdit)
        HELDRA_INFO->Post();
    // Zero or less counts as no result and leaves M unchanged.
    if (mass > 0)
        storeValue(QStringLiteral("M"), mass);
}

void TMassAndRadiusCalcV2Wnd::N37Click()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const QString chosen =
        PickCalculationFromArchive(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, ArchiveMassTag,
                                   QString(), QString());
    if (chosen.isEmpty())
        return;
    storeValue(QStringLiteral("M"), ArchivedFuelMass(chosen));
}

void TMassAndRadiusCalcV2Wnd::QClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // Tag 0 opens the heat calculator, 3 looks into the reference book, and another tag goes to
    // the archive picker under that number.
    if (tag == 0) {
        const double heat = ShowGasCombustionHeatCalc(DataSource.get(), 2, 2);
        if (HELDRA_INFO->State() == dsEdit)
            HELDRA_INFO->Post();
        if (heat > 0)
            storeValue(QStringLiteral("Q0"), heat);
    } else if (tag == 3) {
        GetFromSpr();
    } else {
        const double value = PickFromArchive(tag);
        // A zero from the picker keeps the old heat. Otherwise the value is scaled down by 1000,
        // so 44000 is stored as 44; the calculator's result above goes in unscaled.
        if (value != 0)
            storeValue(QStringLiteral("Q0"), value / 1000);
    }
}

void TMassAndRadiusCalcV2Wnd::GetFromSpr()
{
    // Set ahead of the row test, so the classifier is selected even if the method leaves without a
    // value.
    SetClassifierFactory(CurKODP);
    if (HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString().isEmpty())
        return;
    const std::optional<double> heat =
        SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId), ReferenceConditionsCold, 543, 17);
    // The row may already be in edit; a second Edit is avoided, and the Post below ends the edit
    // whether or not a heat was found.
    if (HELDRA_INFO->State() != dsEdit)
        HELDRA_INFO->Edit();
    if (heat)
        HELDRA_INFO->FieldByName(QStringLiteral("Q0"))->SetAsFloat(*heat / 1000);
    HELDRA_INFO->Post();
}

void TMassAndRadiusCalcV2Wnd::HlpActExecute(int tag)
{
    const QString topic = MassAndRadiusV2HelpTopic(tag, kind_);
    if (!topic.isEmpty())
        OpenModuleHelp(QStringLiteral("heldra"), topic);
}

void TMassAndRadiusCalcV2Wnd::PrintItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // Precedes the print so that the picture is set from the row being printed.
    SetPictureFromField();
    // CL01 and CL02 of the row choose the template, while the building type is passed as the text
    // now shown in ComboBox4.
    PrintTemplate(MassAndRadiusV2Template(tag, kind_, static_cast<int>(Value(QStringLiteral("CL01"))),
                                          static_cast<int>(Value(QStringLiteral("CL02")))),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                   QStringLiteral("_ТипЗданий=") + ComboBox4->currentText()});
}

// ---------------------------------------------------------------------------------------------
// Entries

QString ShowMassAndRadiusCalcV2Window(QWidget* waitForm, int methodCode, const QString& accidentId,
                                      const QString& declarationOrCopyId)
{
    if (!Instance)
        Instance = new TMassAndRadiusCalcV2Wnd(methodCode);
    const std::unique_ptr<TMassAndRadiusCalcV2Wnd> window(Instance);
    // Runs before the owning pointer deletes the window, so Instance is already null by then and
    // the next call builds a new one for its own kind.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    // The last argument has two meanings. With an accident given it is the declaration; without
    // one it names the accident to copy, and the declaration is passed on empty.
    const bool copy = accidentId.isEmpty() && !declarationOrCopyId.isEmpty();
    window->OpenAccident(methodCode, accidentId, copy ? QString() : declarationOrCopyId,
                         copy ? declarationOrCopyId : QString());
    window->ProbabilityComboBox->setCurrentIndex(0);
    window->PrepareCharts(0);
    window->PrepareView();
    window->PageControl->setCurrentWidget(window->MapPage);
    window->BottomPageControl->setCurrentWidget(window->ZonesPage);
    window->ComboBox4->setCurrentIndex(0);
    window->ComboBox5->setCurrentIndex(0);
    window->HELDRA_INFO->First();
    window->SyncCombos();
    // The page and box changes above may redraw in another type, so the damage radii are asked for
    // once they are all made.
    window->DrowZones(false, TMassAndRadiusCalcV2Wnd::DrawRadii);
    window->DrowCompas();
    delete waitForm;
    window->setWindowState(Qt::WindowMaximized);
    window->exec();
    window->DelMarks();
    // The ID is read from the window and not from the argument, as a new or copied accident had
    // none on entry. It is copied out before the window is destroyed.
    return window->AccidentId;
}

int CalcMassAndRadiusV2RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    // Works without building the window: the method is created inside the callback and handed to
    // the grid calculation together with the object and the frequency.
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        // An accident without a numeric kind takes the fuel-air kind of this method.
        const TExplodingMassMethod method(AccidentKind(accidentId, 1107));
        return RunRiskField(method, accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
