/*
 * Runs the modal window for a charge given by its TNT equivalent. The controls write into the
 * current HELDRA_INFO row; a calculation takes that row as a TMethodRow, lets TCondensedMethod
 * fill the distance table and the zone radii, stores the row back and then refreshes the texts,
 * the map and the visible chart. The unit kept in CL03 decides how the charge is read and how
 * pressures and impulses are shown. The entry function at the end owns the single window and opens
 * the accident before it fills the controls from the row.
 */
#include "modules/hazard/ui/explosion/CondensedExplosiveWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/explosion/BlastFactorsReport.h"
#include "modules/hazard/core/explosion/CondensedExplosion.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/explosion/TntEquivalentWnd.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/AccidentCalc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace heldra {

namespace {

TMapWindowSettings condensedSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("CondensedExplosiveWnd");
    settings.Caption = QStringLiteral("Оценка последствий аварийных взрывов топливно-воздушных смесей");
    settings.HelpTopic = QStringLiteral("kww.htm");
    settings.StandardsTopic = QStringLiteral("kww.htm");
    settings.PageHelpTopic = QStringLiteral("kww.htm#p001");
    settings.PrintTemplate = QStringLiteral("heldra_calc034091.jdbr");
    settings.CompassRedrawsZones = true;
    // The order of these items has to match TLegend: the index of the legend box reaches Zones as
    // the item, so 0 draws the zone radii, 1 the filled areas and 2 the isolines.
    settings.ZoneItems = {QStringLiteral("- зоны разрушения"), QStringLiteral("- области избыточного давления "),
                          QStringLiteral("- изолинии избыточного давления")};
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Импульс фазы сжатия")};
    // Rows whose VAR8 is 777777 stay out of the table, and so do rows with a null VAR8, since the
    // comparison is then not true. Zones repeats this condition in its own query, so the rings on
    // the map match the rows in the grid.
    settings.DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where VAR8<>777777 and IDM=:ID order by VAR1");
    return settings;
}

// The titles of the overpressure and the impulse by the unit of the charge.
struct TUnitTitles
{
    // Plain pointers to UTF-8 literals let the table below be constexpr; SetScaleLabel converts
    // them with fromUtf8 when it uses them.
    const char* Charge;
    const char* WaveLabel;
    const char* PressureTitle;
    const char* PressureName;
    const char* ImpulseTitle;
    const char* ImpulseName;
};
// Indexed by unit() - 1, so the order is tied to the values of CL03: 2 picks the second entry,
// tonnes with kilopascals.
constexpr std::array<TUnitTitles, 3> UnitTitles{{
    {"кг", "С - тротиловый эквивалент, кг", "Изб. давл., Па", "Избыточное давление, Па", "I, Па*с",
     "Импульс волны давления, Па*с"},
    {"т", "С - тротиловый эквивалент, т", "Изб. давл., кПа", "Избыточное давление, кПа", "I, кПа*с",
     "Импульс волны давления, кПа*с"},
    {"кт", "С - тротиловый эквивалент, кт", "Изб. давл., мПа", "Избыточное давление, мПа", "I, мПа*с",
     "Импульс волны давления, мПа*с"},
}};

// The window of the entry, one at a time.
TCondensedExplosiveWnd* Instance = nullptr;

}   // namespace

TCondensedExplosiveWnd::TCondensedExplosiveWnd()
    : TMapCalcWnd(condensedSettings(), std::make_unique<TCondensedMethod>())
{
    HELDRA_ADDITION = NewDetailData(QStringLiteral("HELDRA_ADDITION"));
    // The source points at the data set. It is declared after it in the class and is therefore
    // destroyed before it.
    DataSourceAddition = std::make_unique<TDataSource>(HELDRA_ADDITION.get());
    // The frame's own handler is copied into the lambda before it is replaced, and runs first.
    // Dropping it would lose whatever the frame does on a change of row.
    HELDRA_INFO->AfterScroll = [previous = HELDRA_INFO->AfterScroll, this](TDataSet* data) {
        if (previous)
            previous(data);
        SyncInputs();
    };
}

TCondensedExplosiveWnd::~TCondensedExplosiveWnd() = default;

TCondensedMethod& TCondensedExplosiveWnd::condensed()
{
    // The cast holds because the constructor gives the frame a TCondensedMethod; handing it
    // another method would make this undefined.
    return static_cast<TCondensedMethod&>(MutableMethod());
}

const TCondensedMethod& TCondensedExplosiveWnd::condensed() const
{
    return static_cast<const TCondensedMethod&>(Method());
}

int TCondensedExplosiveWnd::unit() const
{
    const int chosen = static_cast<int>(Value(QStringLiteral("CL03")));
    // A value outside 1 to 3 counts as kilograms: 0 or 7 gives 1. That keeps unit() - 1 within the
    // three-entry tables that are indexed with it.
    return chosen >= 1 && chosen <= 3 ? chosen : 1;
}

TCondensedZoneMode TCondensedExplosiveWnd::zoneMode() const
{
    // The mode comes from the box, not from the row. A box that is not built yet or has nothing
    // selected gives -1, and so None.
    switch (ComboBox2 ? ComboBox2->currentIndex() : -1) {
    case 0:
        return TCondensedZoneMode::Rough;
    case 1:
        return TCondensedZoneMode::Table;
    default:
        return TCondensedZoneMode::None;
    }
}

void TCondensedExplosiveWnd::MethodRowDefaults()
{
    for (const auto& [column, value] : {std::pair{"METEO_PPA", 101325.0}, {"CL03", 1.0}, {"V", 2000.0}, {"X", 500.0},
                                        {"C0", 330.0}, {"CHECKED_ITEM", 0.0}})
        HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsFloat(value);
    // The sensitivity class of the accident's substance.
    const QString code = HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("KOD"))->AsString();
    // The query runs only when the accident has a substance code, and "first 1" limits the answer
    // to a single row.
    const QString sensitivity =
        code.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select first 1 CLASS from HELDRA_COMBMAT where KOD=?"), {code});
    bool number = false;
    const int value = sensitivity.trimmed().toInt(&number);
    // The class is stored only if the whole trimmed text is an integer: " 3 " gives 3, while an
    // empty or worded class gives 0.
    HELDRA_INFO->FieldByName(QStringLiteral("KATM"))->SetAsInteger(number ? value : 0);
}

void TCondensedExplosiveWnd::FormatColumns()
{
    for (const char* column : {"K1", "K2"})
        if (TField* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    // Editing keeps one more decimal than the display, so a charge of 0.125 can be entered and
    // seen in full in the editor although the cell shows two decimals.
    if (TField* field = HELDRA_INFO->FindField(QStringLiteral("K1")))
        field->EditFormat = QStringLiteral("#0.000");
    for (const char* column : {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"})
        if (TField* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    // The table keeps pascals; it shows the unit of the charge.
    for (const auto& [column, pressure] : {std::pair{"VAR8", true}, {"VAR9", false}})
        if (TField* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->OnGetText = [this, pressure = pressure](TField* sender, QString& text, bool) {
                // A null cell stays blank; without this it would go through the conversion and
                // show a number.
                if (sender->IsNull()) {
                    text.clear();
                    return;
                }
                // The unit is asked for each time a text is needed, not when the handler is set. A
                // change of unit therefore needs a repaint of the grid but no new calculation.
                const double value = pressure ? OverpressureInUnit(sender->AsFloat(), unit())
                                              : ImpulseInUnit(sender->AsFloat(), unit());
                text = FormatFloat(QStringLiteral("#0.####"), value);
            };
    UpdateParamsData();
}

// ---------------------------------------------------------------------------------------------
// The inputs

void TCondensedExplosiveWnd::SyncInputs()
{
    // The scroll hook is set in the constructor and can fire while the controls or the data are
    // not there yet.
    if (!UnitComboBox || !HELDRA_INFO->Active())
        return;
    // Blocked signals keep the filling of the controls from running their change handlers, which
    // would write the values back into the row being read.
    const QSignalBlocker unitBlock(UnitComboBox), groundBlock(GroundCheckBox), modeBlock(ComboBox2);
    UnitComboBox->setCurrentIndex(unit() - 1);
    GroundCheckBox->setChecked(Value(QStringLiteral("CL02")) == 1);
    // A null CL04 means that no zone mode was chosen and leaves the box without a selection, which
    // zoneMode() reads as None. A stored 2 selects index 1, the table mode.
    const bool chosen = !HELDRA_INFO->IsEmpty() && !HELDRA_INFO->FieldByName(QStringLiteral("CL04"))->IsNull();
    ComboBox2->setCurrentIndex(chosen ? static_cast<int>(Value(QStringLiteral("CL04"))) - 1 : -1);
    // Called directly, because the blocked unit box does not report its new index.
    SetScaleLabel();
}

void TCondensedExplosiveWnd::UnitComboBoxChange()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // Stored before the labels are set, as SetScaleLabel reads the unit from the row. K1 is not
    // converted here: a charge of 5 entered in kilograms then counts as 5 tonnes.
    SetValue(QStringLiteral("CL03"), UnitComboBox->currentIndex() + 1);
    SetScaleLabel();
}

void TCondensedExplosiveWnd::SetScaleLabel()
{
    const TUnitTitles& titles = UnitTitles[size_t(unit() - 1)];
    UnitLabel->setText(QString::fromUtf8(titles.Charge));
    WaveUnitLabel->setText(QString::fromUtf8(titles.WaveLabel));
    TDBGridColumns& columns = KVGrid->Columns();
    // The two columns are found by field name, so the loop does not depend on their position in
    // the grid.
    for (int i = 0; i < columns.Count(); ++i) {
        const QString field = columns[i]->FieldName();
        const bool pressure = field == QLatin1String("VAR8");
        if (!pressure && field != QLatin1String("VAR9"))
            continue;
        KVGrid->Column(i)->SetTitle(QString::fromUtf8(pressure ? titles.PressureTitle : titles.ImpulseTitle));
        KVGrid->Column(i)->FullName = QString::fromUtf8(pressure ? titles.PressureName : titles.ImpulseName);
    }
    // The cell texts are computed in OnGetText and the data did not change, so the grid has to be
    // told to paint them again.
    KVGrid->viewport()->update();
}

void TCondensedExplosiveWnd::GetKPRActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The calculator is given the row's ID and not its values, so pending edits are saved first.
    SaveAll();
    const double kilograms =
        ShowTntEquivalentCalc(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, TntEquivalentCalcKind);
    // The calculator posted its mass and heat into the row: read them back before K1 goes in.
    TMethodRow row = CurrentRow();
    // -1 means that the calculator gave no mass, and K1 keeps its value. Otherwise the kilograms
    // are divided by the unit: 2500 kg with tonnes chosen gives 2.5.
    if (kilograms != -1)
        row.Set(QStringLiteral("K1"), kilograms / ChargeUnitFactor(unit()));
    StoreRow(row);
}

void TCondensedExplosiveWnd::MassItemClick(int tag)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(QStringLiteral("K2"), tag == 0 ? 0.6 : 0.8);
}

// ---------------------------------------------------------------------------------------------
// Zones

void TCondensedExplosiveWnd::ShowZoneTexts()
{
    // Zone row i shows the column of CondensedZones entry i. The two lists run in parallel, and
    // ZoneRows must not become the longer one.
    for (int i = 0; i < ZoneRows.size(); ++i)
        ZoneRows[i].Text->setText(FixedResultText(Value(QLatin1String(CondensedZones[size_t(i)].Column))));
}

void TCondensedExplosiveWnd::storeRadii(bool warn)
{
    TMethodRow row = CurrentRow();
    // SetZones writes the radii into the row and answers the zones that fall beyond the range. The
    // caller decides through warn whether the user hears of them.
    const QList<int> beyond = condensed().SetZones(row, zoneMode());
    StoreRow(row);
    ShowZoneTexts();
    if (warn && !beyond.isEmpty())
        MessageBox(QStringLiteral("Сообщение..."), BeyondRangeText(beyond));
}

void TCondensedExplosiveWnd::ComboBox2Change()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SaveAll();
    // A change of mode stays silent about zones beyond the range; the full calculation is what
    // reports them.
    storeRadii(false);
    DrowZones(true);
    AddDescriptor();
}

void TCondensedExplosiveWnd::drowCircle()
{
    QList<double> radii;
    for (const TCondensedZone& zone : CondensedZones)
        radii << Value(QLatin1String(zone.Column));
    // With the ticked radii adding up to 0, as before a calculation, there is nothing to show and
    // the map is left as it is.
    if (CheckedRadiusSum(ZoneRows, radii) != 0)
        DrowZones(true);
}

QList<TMapZone> TCondensedExplosiveWnd::Zones(int item) const
{
    QList<TMapZone> zones;
    if (HELDRA_INFO->IsEmpty())
        return zones;
    // Gives a circle as an ellipse with equal half axes in map pixels; extra is added after the
    // conversion, so it does not depend on the scale.
    auto circle = [&](double metres, const QColor& colour, bool filled, int extra = 0) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(metres) + extra;
        zone.Colour = colour;
        zone.Filled = filled;
        return zone;
    };
    // The legend item takes its radii from the method row and skips the unticked ones. The sixth
    // ring gets 2 extra pixels, so it does not coincide with another ring of equal distance.
    if (item == ZoneLegend) {
        for (int i = 0; i < ZoneRows.size(); ++i)
            if (ZoneRows[i].Check->isChecked())
                zones << circle(Value(QLatin1String(CondensedZones[size_t(i)].Column)), PanelColour(ZoneRows[i].Panel), false,
                                i == 5 ? 2 : 0);
        return zones;
    }
    // The farthest ring first, so that the nearer ones stay on top.
    for (const QVariantList& line :
         DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? and VAR8<>777777 order by VAR1 desc"),
                     {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}))
        zones << circle(line.value(0).toDouble(), ColourOfLabel(line.value(1).toInt()), item == PressureAreas);
    return zones;
}

void TCondensedExplosiveWnd::legendChanged()
{
    // The frame moves the table below the map for the rings; the zone rows stand for the zones.
    ZonePanel->setVisible(ZoneComboBox->currentIndex() == ZoneLegend);
}

// ---------------------------------------------------------------------------------------------
// The calculation

void TCondensedExplosiveWnd::CalcActExecute()
{
    // Saving comes before the check and the reading of the row, so that both see what the user has
    // just typed.
    SaveAll();
    if (HELDRA_INFO->IsEmpty())
        return;
    if (CheckAllParam()) {
        QList<int> beyond;
        {
            // The wait window lives only in this block, so it is gone before the drawing below and
            // before the message about zones beyond the range.
            const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
            TMethodRow row = CurrentRow();
            condensed().CalcParams(row);
            // Follows CalcParams because the table mode needs the distance table that call has
            // just built.
            beyond = condensed().SetZones(row, zoneMode());
            StoreRow(row);
        }
        ShowZoneTexts();
        ResizeColumns();
        DrowZones(true);
        // Only the chart page in view is refreshed. The probability box starts at chart code 2,
        // since 0 and 1 are the overpressure and the impulse: its third item, index 2, becomes
        // code 4.
        if (PageControl->currentWidget() == ChartsPage)
            ChangeChart(ChartComboBox->currentIndex());
        else if (PageControl->currentWidget() == ProbabilityPage)
            ChangeChart(ProbabilityComboBox->currentIndex() + 2);
        AddDescriptor();
        if (!beyond.isEmpty())
            MessageBox(QStringLiteral("Сообщение..."), BeyondRangeText(beyond));
    }
    // Outside the check on purpose of control flow: the wave parameters are computed on their page
    // even when CheckAllParam refused the main calculation.
    if (PageControl->currentWidget() == WavePage)
        calcWaveParams();
}

void TCondensedExplosiveWnd::calcWaveParams()
{
    // An empty selection of -1 is raised to 0, so the cast receives the first parameter instead of
    // a negative value.
    condensed().CalcWaveParams(CurrentRow(), static_cast<TWaveParameter>(std::max(ParamComboBox->currentIndex(), 0)));
    UpdateParamsData();
    WaveChart->RefreshData();
}

// ---------------------------------------------------------------------------------------------
// Prints

void TCondensedExplosiveWnd::PrintFactorsClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The report prints the table as shown, in the unit of the charge.
    static constexpr std::array<TBlastTableUnits, 3> units{TBlastTableUnits::Pascals, TBlastTableUnits::Kilopascals,
                                                           TBlastTableUnits::Megapascals};
    // The template follows the unit of the grid, so unit 2 prints kilopascals; the accident and
    // the calculation row go along as PID and PIDM.
    PrintTemplate(BlastFactorsTemplate(units[size_t(unit() - 1)]),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

// ---------------------------------------------------------------------------------------------
// The entry

void ShowCondensedExplosiveWindow(QWidget* waitForm, const QString& accidentId, int methodKind)
{
    // The wait window belongs to this function from the call on, so it is deleted on this early
    // way out as well.
    if (accidentId.isEmpty()) {
        delete waitForm;
        return;
    }
    if (!Instance)
        Instance = new TCondensedExplosiveWnd();
    // The window goes with the entry, whatever ends it.
    const std::unique_ptr<TCondensedExplosiveWnd> window(Instance);
    // Declared after the owning pointer, so it runs before it: Instance is cleared first and the
    // window is destroyed next.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->OpenAccident(methodKind, accidentId, QString());
    window->SyncInputs();
    window->ProbabilityComboBox->setCurrentIndex(0);
    window->ZoneComboBox->setCurrentIndex(TCondensedExplosiveWnd::PressureIsolines);
    window->ComboBoxChange(0);
    window->ShowZoneTexts();
    // Has to go before exec(), which does not return until the user closes the window.
    delete waitForm;
    if (Heldra.PrintMode) {
        window->PrintItemClick();
    } else {
        window->setWindowState(Qt::WindowMaximized);
        window->exec();
    }
    // The marks are removed while the window still exists; it is destroyed when the function ends.
    window->DelMarks();
}

}   // namespace heldra
