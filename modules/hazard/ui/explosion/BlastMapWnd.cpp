#include "modules/hazard/ui/explosion/BlastMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/explosion/SelectorPlaseWnd.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/AccidentCalc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

const QString FuelAirCaption = QStringLiteral("Оценка последствий аварийных взрывов топливно-воздушных смесей");

QString standardsTopic(int kind)
{
    const int base = kind >= 1000 ? kind - 1000 : kind;
    const QString task = QString::number(Heldra.TaskNumber);
    switch (base) {
    case 1:
        return task.startsWith(QLatin1String("777")) ? QStringLiteral("addition005.htm#p001") : QStringLiteral("RD0340901N.htm");
    case 85:
        return task.startsWith(QLatin1String("777")) ? QStringLiteral("addition005.htm#a13") : QStringLiteral("RD0340901N.htm");
    case 5:
        if (Heldra.TaskNumber == 5051)
            return QStringLiteral("GOST047_12.htm#p14");
        return Heldra.TaskNumber == 8051 ? QStringLiteral("404_649.htm#sub_13400") : QStringLiteral("GOST047_12.htm#p32");
    case 150:
        return QStringLiteral("p159.htm");
    case 218:
    case 220:
        return QStringLiteral("p533.htm");
    default:
        return QString();
    }
}

TMapWindowSettings blastSettings(int kind, bool riskRun)
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("BlastMapWnd");
    settings.Caption = FuelAirCaption;
    if (IsGasCloudCombustionKind(kind) || (!riskRun && IsCloudCombustionKind(kind)))
        settings.Caption = riskRun ? QStringLiteral("Определение параметров волны давления при сгорании газо-, паро- или "
                                                    "пылевоздушного облака (Приложение к Приказу МЧС РФ от 10.07.2009 г. N 404)")
                                   : QStringLiteral("Определение параметров волны давления при сгорании газо-, паро- или "
                                                    "пылевоздушного облака (ГОСТ Р 12.3.047-2012)");
    if (IsFuelAirKind(kind))
        settings.HelpTopic = QStringLiteral("um05.htm");
    else if (IsGasCloudCombustionKind(kind))
        settings.HelpTopic = QStringLiteral("prikaz404_p3_4.htm");
    settings.StandardsTopic = standardsTopic(kind);
    settings.PrintTemplate = QStringLiteral("heldra_calc034091.jdbr");
    settings.ZoneItems = {QStringLiteral("- зоны разрушения"), QStringLiteral("- области избыточного давления "),
                          QStringLiteral("- изолинии избыточного давления"),
                          QStringLiteral("- изолинии заданного избыточного давления")};
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Импульс фазы сжатия")};
    settings.DetailSelect = QStringLiteral("select * from HELDRA_ADDONS where VAR8<>777777 and IDM=:ID order by VAR1");
    return settings;
}

// The window of an entry, one at a time.
TBlastMapWnd* Instance = nullptr;

}   // namespace

QString TerritoryClassText(int territoryClass)
{
    static const char* const numerals[] = {"I", "II", "III", "IV"};
    if (territoryClass < 1 || territoryClass > 4)
        return QStringLiteral("не указано");
    return QLatin1String(numerals[territoryClass - 1]) + QStringLiteral(" класс загроможденности окружающего пространства");
}

QString ExplosionTypeText(int regime)
{
    if (regime == 1)
        return QStringLiteral("Детонация");
    return regime >= 2 && regime <= 6 ? QStringLiteral("Дефлаграция") : QStringLiteral("Не определен");
}

QString FlameSpeedText(int regime, double flameSpeed)
{
    switch (regime) {
    case 1:
        return QStringLiteral(">500");
    case 2:
        return QStringLiteral("300-500");
    case 3:
        return QStringLiteral("200-300");
    case 4:
        return QStringLiteral("150-200");
    case 5:
    case 6:
        return QString::number(flameSpeed);
    default:
        return QStringLiteral("Не определен");
    }
}

QString EnergyFormulaText(int kind, bool ground, bool rich)
{
    const QString source = IsGasCloudCombustionKind(kind) ? QStringLiteral("M _т \\cdot Е _уд ")
                                                          : QStringLiteral("M _г \\cdot q _г ");
    return QStringLiteral("Е = ") + (ground ? QStringLiteral("2 \\cdot ") : QString()) + source
           + (rich ? QStringLiteral("\\cdot C _ст / C _г ") : QString());
}

TBlastMapWnd::TBlastMapWnd(int kind, bool riskRun)
    : TMapCalcWnd(blastSettings(kind, riskRun), std::make_unique<TFuelAirMethod>(kind)), kind_(kind)
{
    HELDRA_ANIMATION = NewDetailData(QStringLiteral("HELDRA_ANIMATION"));
    DataSourceAnim = std::make_unique<TDataSource>(HELDRA_ANIMATION.get());
    const auto scrolled = HELDRA_INFO->AfterScroll;
    HELDRA_INFO->AfterScroll = [this, scrolled](TDataSet* data) {
        if (scrolled)
            scrolled(data);
        SyncInputs();
    };
}

TBlastMapWnd::~TBlastMapWnd() = default;

TFuelAirMethod& TBlastMapWnd::fuelAir()
{
    return static_cast<TFuelAirMethod&>(MutableMethod());
}

const TFuelAirMethod& TBlastMapWnd::fuelAir() const
{
    return static_cast<const TFuelAirMethod&>(Method());
}

void TBlastMapWnd::MethodRowDefaults()
{
    for (const auto& [column, value] : {std::pair{"V", 2000}, {"X", 500}, {"C0", 330}, {"CHECKED_ITEM", 0}})
        HELDRA_INFO->FieldByName(QLatin1String(column))->SetAsInteger(value);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101325);
    const QString code = DM->GetSqlValue(QStringLiteral("select KOD from HELDRA_FAILURE where ID=?"), {AccidentId});
    if (!code.trimmed().isEmpty()) {
        bool number = false;
        const int sensitivity =
            DM->GetSqlValue(QStringLiteral("select CLASS from HELDRA_COMBMAT where KOD=?"), {code.trimmed()}).toInt(&number);
        HELDRA_INFO->FieldByName(QStringLiteral("KATM"))->SetAsInteger(number ? sensitivity : 0);
    }
}

void TBlastMapWnd::FormatColumns()
{
    for (const auto& [column, format] : {std::pair{"Q0", "#0.000"}, {"K3", "#0.000"}, {"QE1", "#0.000000"},
                                         {"CP", "#0.000000"}})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
    for (const char* column : {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    openAnimation();
    showZoneTexts();
    SyncInputs();
    UpdateParamsData();
}

void TBlastMapWnd::openAnimation()
{
    if (!HELDRA_ANIMATION)
        return;
    HELDRA_ANIMATION->Close();
    HELDRA_ANIMATION->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ANIMATION where IDM=:ID order by G"));
    HELDRA_ANIMATION->Params()[0].SetValue(HELDRA_INFO->IsEmpty() ? QString()
                                                                  : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ANIMATION->Open();
    if (auto* field = HELDRA_ANIMATION->FindField(QStringLiteral("SF")))
        field->DisplayFormat = QStringLiteral("#0.0");
    if (auto* field = HELDRA_ANIMATION->FindField(QStringLiteral("G")))
        field->DisplayFormat = QStringLiteral("#0.000");
}

void TBlastMapWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 2)
        return;
    int others = 0;
    for (int i = 0; i < columns.Count(); ++i)
        if (i != 1)
            others += columns[i]->Width();
    columns[1]->SetWidth(std::max(60, KVGrid->viewport()->width() - others - 24));
    if (DPGrid && DPGrid->Columns().Count() >= 2)
        DPGrid->Columns()[1]->SetWidth(std::max(60, DPGrid->viewport()->width() - DPGrid->Columns()[0]->Width() - 16));
}

void TBlastMapWnd::SyncInputs()
{
    if (!ComboBox1 || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    const QSignalBlocker b1(ComboBox1), b2(ComboBox2), b3(ComboBox3), b4(GroundCheckBox);
    ComboBox1->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
    GroundCheckBox->setChecked(Value(QStringLiteral("CL02")) == 1);
    ComboBox2->setCurrentIndex(std::max(0, static_cast<int>(Value(QStringLiteral("CL04"))) - 1));
    ComboBox3->setCurrentIndex(static_cast<int>(Value(QStringLiteral("KATM"))) - 1);
    const int regime = static_cast<int>(Value(QStringLiteral("T")));
    TerritoryLabel->setText(TerritoryClassText(static_cast<int>(Value(QStringLiteral("CL03")))));
    ExplosiveTypeLabel->setText(ExplosionTypeText(regime));
    FlameSpeedLabel->setText(FlameSpeedText(regime, Value(QStringLiteral("SF"))));
    MathLabel9->setText(EnergyFormulaText(kind_, Value(QStringLiteral("CL02")) == 1,
                                          Value(QStringLiteral("K2")) < Value(QStringLiteral("K1"))));
    if (RadioButton2) {
        const bool point = Value(QStringLiteral("CHECKED_ITEM")) == 1;
        RadioButton2->setChecked(point);
        RadioButton1->setChecked(!point);
        RadioButtonClick();
    }
}

void TBlastMapWnd::showZoneTexts()
{
    if (!ZoneTexts[0])
        return;
    for (size_t i = 0; i < ZoneTexts.size(); ++i) {
        const double radius = Value(QLatin1String(FuelAirZoneColumns[i]));
        ZoneTexts[i]->setText(FixedResultText(radius));
    }
}

void TBlastMapWnd::storeValue(const QString& column, double value)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(column, value);
    SyncInputs();
}

// ---------------------------------------------------------------------------------------------
// The calculation

void TBlastMapWnd::CalcActExecute()
{
    SaveAll();
    if (!CheckAllParam())
        return;
    {
        const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
        TMethodRow row = CurrentRow();
        fuelAir().TotallCalc(row, static_cast<TZoneEstimate>(std::max(0, ComboBox2->currentIndex())));
        StoreRow(row);
    }
    LocalCalc(true);
    showZoneTexts();
    SyncInputs();
    DrowZones(true);
    PrepareCharts();
    AddDescriptor();
    if (PageControl->currentWidget() == WavePage)
        CalcWaveParams();
}

void TBlastMapWnd::LocalCalc(bool show)
{
    SaveAll();
    TMethodRow row = CurrentRow();
    const QStringList missing = fuelAir().LocalCheckParam(row);
    if (!missing.isEmpty()) {
        if (show)
            MessageBox(QStringLiteral("Предупреждение..."), CheckFailureText(missing));
        return;
    }
    if (const auto wave = fuelAir().CalcOneStep(row, row.Value(QStringLiteral("X")))) {
        row.Set(QStringLiteral("G1"), wave->Overpressure);
        row.Set(QStringLiteral("G2"), wave->Impulse);
        StoreRow(row);
    }
}

void TBlastMapWnd::ComboBox2Change()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    fuelAir().SetZones(row, static_cast<TZoneEstimate>(std::max(0, ComboBox2->currentIndex())));
    StoreRow(row);
    showZoneTexts();
    DrowZones(true);
}

void TBlastMapWnd::SelectTerritory()
{
    const int chosen = SelectTerritoryType(static_cast<int>(Value(QStringLiteral("CL03"))) - 1, 1, this);
    if (chosen < 0 || HELDRA_INFO->IsEmpty())
        return;
    SetValue(QStringLiteral("CL03"), chosen + 1);
    SetValue(QStringLiteral("T"), fuelAir().GetExplType(CurrentRow()));
    SyncInputs();
}

void TBlastMapWnd::GetMeteoActExecute()
{
    if (!HELDRA_INFO->Active() || !Libraries.ClimateShowKl)
        return;
    const QString date = DM->GetSqlValue(QStringLiteral("select FDATE from HELDRA_FAILURE where ID=?"), {AccidentId});
    const QString filter = CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';') + QString::number(CurYear)
                           + QLatin1Char(';') + date + QLatin1Char(';');
    const QString id = PickWithShowKl(Libraries.ClimateShowKl, QStringLiteral("CLIMATE_TMONITOR"), 0, 1, filter,
                                      HELDRA_INFO->FieldByName(QStringLiteral("METEO_INFO"))->AsString());
    if (id.trimmed().isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Заполнить атмосферное давление по данным метеорологического мониторинга?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        ApplyMeteoRow(id.trimmed());
}

bool TBlastMapWnd::ApplyMeteoRow(const QString& monitoringId)
{
    const auto rows = DM->GetRows(QStringLiteral("select P from CLIMATE_TMONITOR where ID=?"), {monitoringId});
    if (rows.empty() || HELDRA_INFO->IsEmpty())
        return false;
    const double mmHg = rows.front().value(0).toDouble();
    if (HELDRA_INFO->State() != dsEdit)
        HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_INFO"))->SetAsString(monitoringId);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PMM"))->SetAsFloat(mmHg);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(mmHg * 101325 / 760);
    HELDRA_INFO->Post();
    CalcActExecute();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zones and charts

QList<TMapZone> TBlastMapWnd::Zones(int item) const
{
    QList<TMapZone> zones;
    if (HELDRA_INFO->IsEmpty())
        return zones;
    const QString id = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    auto circle = [&](int pixels, const QColor& colour, bool filled) {
        TMapZone zone;
        zone.A = zone.B = pixels;
        zone.Colour = colour;
        zone.Filled = filled;
        return zone;
    };
    if (item == 0) {
        for (size_t i = 0; i < ZoneChecks.size(); ++i)
            if (ZoneChecks[i] && ZoneChecks[i]->isChecked())
                // The sixth circle stands 2 pixels out so that it shows beside the first of equal radius.
                zones << circle(MetresToMapPixels(Value(QLatin1String(FuelAirZoneColumns[i]))) + (i == 5 ? 2 : 0),
                                ColourOfLabel(fuelAir().ZoneColours[i]), false);
        return zones;
    }
    if (item == 3) {
        const int perCm = PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX());
        const double step = Value(QStringLiteral("MAP_STEP"));
        for (const QVariantList& row :
             DM->GetRows(QStringLiteral("select SF, COLOR from HELDRA_ANIMATION where IDM=? order by G desc"), {id}))
            zones << circle(static_cast<int>(std::lround(row.value(0).toDouble() / 1000 / (step / perCm))),
                            ColourOfLabel(row.value(1).toInt()), false);
        return zones;
    }
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {id}))
        zones << circle(MetresToMapPixels(row.value(0).toDouble()), ColourOfLabel(row.value(1).toInt()), item == 1);
    return zones;
}

// ---------------------------------------------------------------------------------------------
// Entries

void ShowBlastMapWindow(QWidget* waitForm, const QString& accidentId, int methodKind)
{
    if (accidentId.isEmpty()) {
        delete waitForm;
        return;
    }
    if (!Instance)
        Instance = new TBlastMapWnd(methodKind);
    // The window goes with the entry, whatever ends it.
    const std::unique_ptr<TBlastMapWnd> window(Instance);
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->OpenAccident(methodKind, accidentId, QString());
    delete waitForm;
    // The print mode prints the incident wave's compression amplitude without showing the window.
    if (Heldra.PrintMode) {
        window->CalcWaveParams();
        window->PrintWaveParamClick();
    } else {
        window->setWindowState(Qt::WindowMaximized);
        window->exec();
    }
    window->DelMarks();
}

int CalcBlastMapRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    delete waitForm;
    if (accidentId.isEmpty())
        return 0;
    CreateDM();
    const TFuelAirMethod method(AccidentKind(accidentId, 1085));
    QString message;
    const int result = RunRiskField(method, accidentId, objectId, frequency, &message);
    if (result == 0 && !message.isEmpty() && !Heldra.Risk.HideMessageBoxes)
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), message).exec();
    return result;
}

}   // namespace heldra
