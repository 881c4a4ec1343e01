/*
 * Calculates the mass of flammable liquid vapour that leaves a tank, either through its breathing
 * valves or by evaporation from the free surface. A common base binds the method's HELDRA_INFO
 * row, returns the mass and opens the substance classifier; two windows built on it add their
 * inputs and formulas. Open makes sure the row exists, binds it and then calls Opened, so each
 * window's own set-up works on a bound row. Inputs and results stay in columns of that row, and a
 * column can differ in meaning: N is a volume in one window and a time in the other. Both leave
 * the mass in K3, which OkExecute returns.
 */
#include "modules/hazard/ui/calculators/TankVapourWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

void WarnBox(QWidget* parent, const QString& text)
{
    QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, parent).exec();
}

// A method can come under its short code or the same code plus 1000: for 228 both 228 and 1228
// match. The result only decides which help page is opened.
bool RegisterCode(int code, int shortCode)
{
    return code == shortCode || code == shortCode + 1000;
}

}   // namespace

TTankVapourWnd::TTankVapourWnd(const QString& name, const QString& caption, const QString& resultName)
    : TCalculatorWnd(name, caption), resultName_(resultName)
{
    CancelValue = 0.0;
    EnterMovesFocusEverywhere = true;
    AddSubstanceLine(QStringLiteral("Горючее вещество:"), false);
    // Each derived window connects this button to ZVActExecute with its own needsCode. Any handler
    // set by AddSubstanceLine is dropped first, or one click would run both.
    disconnect(ZVButton, &QToolButton::clicked, nullptr, nullptr);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
}

void TTankVapourWnd::Open(TDataSource* source, int methodCode)
{
    Result = 0;
    MethodCode = methodCode;
    const TSourceOwner owner = OwnerOfSourceOrNew(source);
    OwnerId = owner.OwnerId;
    WriteResultLine = owner.StandAlone;
    // The row must exist before the query below looks for it by owner and method.
    EnsureMethodRow(OwnerId, MethodCode);
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:IDM and PKIND=:PKIND"), {OwnerId, MethodCode}, false);
    InfoId = Text(QStringLiteral("ID"));
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accident}));
    // Called last, because the derived windows read and set columns of the bound row here.
    Opened();
}

void TTankVapourWnd::OkExecute()
{
    PostRow();
    Result = Value(QStringLiteral("K3"));
    // Only a stand-alone calculation writes its mass to the accident as a descriptor; otherwise
    // the caller gets it through Result alone.
    if (WriteResultLine)
        WriteDescriptor(OwnerId, {resultName_, QStringLiteral("кг"), Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

void TTankVapourWnd::SubstanceInfoExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

// Opens the classifier at the accident's substance, or drops down the button's menu when there is
// no accident row. With needsCode an empty or "0" code also leads to the menu; without it the
// classifier opens even then.
void TTankVapourWnd::ZVActExecute(bool needsCode)
{
    const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {OwnerId});
    const QString kod = rows.empty() ? QString() : rows.front().value(0).toString().trimmed();
    if (rows.empty() || (needsCode && (kod.isEmpty() || kod == QLatin1String("0")))) {
        ZVPopupMenu->popup(ZVButton->mapToGlobal(QPoint(0, ZVButton->height())));
        return;
    }
    // The enterprise's own substances are found in their list by code and enterprise.
    const bool own = rows.front().value(1).toString() == QLatin1String("*");
    const QString quote = QStringLiteral("'");
    // The two lists have different keys. For code 123 and enterprise 7 an own substance is sought
    // as '*123';'7', an ordinary one as ' 123' with a leading space.
    const QString current = own ? quote + QStringLiteral("*") + kod + quote + QStringLiteral(";") + quote + CurKODP + quote
                                : quote + QStringLiteral(" ") + kod + quote;
    PickClassifierCode(own ? QStringLiteral("KLSV-1") : QStringLiteral("KLSV_-1"), current);
}

// ---- breathing valves ----

TLocalCalc10Wnd::TLocalCalc10Wnd()
    : TTankVapourWnd(QStringLiteral("LocalCalc10Wnd"), QStringLiteral("Масса паров ЛВЖ, выходящих через дыхательную арматуру"),
                     QStringLiteral("Масса выходящих паров ЛВЖ:"))
{
    connect(ZVButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ZVActExecute(false); }));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("m _v \\ = \\ \\rho _v \\cdot V _R \\cdot P _н / P _о"));
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("ρv - плотность паров"), QStringLiteral("K4"), QStringLiteral("кг/м3"));
    AddLineButton(QStringLiteral("LocalCalcAct"), QStringLiteral("..."), [this] {
        const double density = ShowGasDensityCalc(Source(), 1);
        // Zero or a negative density is not taken over, so K4 keeps its former value.
        if (density > 0) {
            SetValue(QStringLiteral("K4"), density);
            PostRow();
        }
    })->setToolTip(QStringLiteral("Расчет плотности газа"));
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("Pн - давление насыщенного пара при расчетной температуре"), QStringLiteral("K6"),
            QStringLiteral("кПа"));
    AddLineButton(QStringLiteral("GetPnasAct"), QStringLiteral("..."), [this] { GetPnasActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("VR - геометрический объем паровоздушного пространства резервуара"),
            QStringLiteral("N"), QStringLiteral("м3"));
    AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("Pо - атмосферное давление"), QStringLiteral("METEO_PPA"), QStringLiteral("кПа"));
    AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("mv - масса паров ЛВЖ"), QStringLiteral("K3"), QStringLiteral("кг"), true);
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc40413.jdbr"), PrintVariables(MethodCode, InfoId, OwnerId));
            }));
    connect(NMDButton, &QPushButton::clicked, this,
            [this] { OpenHelp(RegisterCode(MethodCode, 228) ? QStringLiteral("p533.htm#p0002") : QStringLiteral("P404.htm#sub_13202")); });
}

void TLocalCalc10Wnd::Opened()
{
    // A zero pressure counts as not given and becomes 101 kPa, so a new row can be calculated
    // without entering it.
    if (HasRow() && Value(QStringLiteral("METEO_PPA")) == 0) {
        SetValue(QStringLiteral("METEO_PPA"), 101);
        PostRow();
    }
}

void TLocalCalc10Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    PostRow();
    const double atmosphere = Value(QStringLiteral("METEO_PPA"));
    // The formula divides by the atmospheric pressure, so zero is refused and the former mass
    // stays in K3.
    if (atmosphere == 0) {
        WarnBox(this, QStringLiteral("Необходимо указать атмосферное давление"));
        return;
    }
    // By the displayed formula, a density of 2 kg/m3, a vapour pressure of 10 kPa, a volume of 100
    // m3 and an atmosphere of 101 kPa give 2 * 100 * 10 / 101 = 19.8 kg. Note the argument order:
    // pressure comes before volume.
    SetValue(QStringLiteral("K3"), BreathingValveVapour(Value(QStringLiteral("K4")), Value(QStringLiteral("K6")),
                                                        Value(QStringLiteral("N")), atmosphere));
    PostRow();
}

void TLocalCalc10Wnd::GetPnasActExecute()
{
    if (!HasRow())
        return;
    const double pressure = AskVapourPressure(InfoId, ZV_Edit->text());
    // Zero is accepted as a pressure here, unlike the density above; only a negative answer leaves
    // K6 as it was.
    if (pressure >= 0) {
        SetValue(QStringLiteral("K6"), pressure);
        PostRow();
    }
}

void TLocalCalc10Wnd::ReferenceFillExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    const QString code = DM->GetAccidentSubstanceCode(accident);
    // Each entry names the reference parameter, its qualifier and the column to fill. The two are
    // looked up separately, so if one value is not found the other is still stored.
    for (const auto& [parameter, qualifier, column] : {std::tuple{312, 107, "K4"}, std::tuple{912, 22, "K6"}})
        if (const auto value = ReferenceNumber(code, QString(), parameter, qualifier)) {
            SetValue(QString::fromLatin1(column), *value);
            PostRow();
        }
}

// ---- free surface in the tank ----

TLocalCalc11Wnd::TLocalCalc11Wnd()
    : TTankVapourWnd(QStringLiteral("LocalCalc11Wnd"), QStringLiteral("Масса паров ЛВЖ при испарении со свободной поверхности в резервуаре"),
                     QStringLiteral("Масса паров ЛВЖ при испарении со свободной поверхности в резервуаре :"))
{
    connect(ZVButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ZVActExecute(true); }));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("m _v \\ = \\ G _v \\cdot \\tau _Е , \\ G _v \\ = \\ F _R \\cdot W"));
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("τЕ - время поступления паров из резервуара"), QStringLiteral("N"), QStringLiteral("с"));
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("FR - максимальная площадь поверхности испарения жидкости в резервуаре"),
            QStringLiteral("K6"), QStringLiteral("м2"));
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("W - интенсивность испарения"), QStringLiteral("HISP"), QStringLiteral("кг/(м2·с)"));
    QToolButton* intensity = AddLineButton(QStringLiteral("WAct"), QStringLiteral("..."), {});
    intensity->setToolTip(QStringLiteral("Расчет плотности газа"));
    // The click has to open a menu of two calculators, so whatever AddLineButton connected is
    // removed before the handler below is attached.
    disconnect(intensity, &QToolButton::clicked, nullptr, nullptr);
    WPopupMenu = new QMenu(this);
    WPopupMenu->setObjectName(QStringLiteral("WPopupMenu"));
    connect(WPopupMenu->addAction(QStringLiteral("Интенсивность испарения для ненагретых жидкостей")), &QAction::triggered, this,
            ShowingErrors(this, [this] { WClick(1); }));
    connect(WPopupMenu->addAction(QStringLiteral("Интенсивность испарения жидкости со свободной поверхности ")), &QAction::triggered,
            this, ShowingErrors(this, [this] { WClick(2); }));
    connect(intensity, &QToolButton::clicked, this, [this, intensity] {
        // Both calculators in the menu are given InfoId, so without a row id there is nothing to
        // start them on.
        if (InfoId.isEmpty()) {
            WarnBox(this, QStringLiteral("Заполните предшествующие поля"));
            return;
        }
        WPopupMenu->popup(intensity->mapToGlobal(QPoint(0, intensity->height())));
    });
    AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("Gv - расход паров"), QStringLiteral("K4"), QStringLiteral("кг/с"));
    AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("mv - масса паров ЛВЖ"), QStringLiteral("K3"), QStringLiteral("кг"), true);
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc40414.jdbr"), PrintVariables(MethodCode, InfoId, OwnerId));
            }));
    connect(NMDButton, &QPushButton::clicked, this,
            [this] { OpenHelp(RegisterCode(MethodCode, 229) ? QStringLiteral("p533.htm#p0002") : QStringLiteral("P404.htm#sub_13203")); });
}

void TLocalCalc11Wnd::Opened()
{
    // N is the inflow time in seconds in this window, shown with three decimals.
    SetFormat({QStringLiteral("N")}, QStringLiteral("#0.000"));
}

void TLocalCalc11Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    PostRow();
    // The flow already in K4 is passed in beside area and intensity, and the outcome is written
    // back over it. K4 is therefore both an input and a result, and has to be read before it is
    // set.
    const double flow = TankVapourFlow(Value(QStringLiteral("K6")), Value(QStringLiteral("HISP")), Value(QStringLiteral("K4")));
    SetValue(QStringLiteral("K4"), flow);
    // Mass is flow times time: 0.01 kg/s over 3600 s gives 36 kg.
    SetValue(QStringLiteral("K3"), flow * Value(QStringLiteral("N")));
    PostRow();
}

// Runs the calculator chosen in the menu and takes over its intensity. Flow and mass do not follow
// by themselves; they change at the next CalcActExecute.
void TLocalCalc11Wnd::WClick(int tag)
{
    if (!HasRow())
        return;
    // Pending edits are posted first, because the calculator for unheated liquids works on this
    // same row and the row is reloaded afterwards.
    PostRow();
    double intensity = -1;
    if (tag == 1) {
        intensity = ShowUnheatedLiquidEvaporationCalc(InfoId, QString(), MethodCode);
        Data()->Refresh();   // that calculator kept its inputs in this row
    } else {
        intensity = ShowFreeSurfaceEvaporationCalc(QString(), InfoId, 1049);
    }
    // The starting value -1 and any answer that is not positive leave HISP unchanged.
    if (intensity > 0) {
        SetValue(QStringLiteral("HISP"), intensity);
        PostRow();
    }
}

void TLocalCalc11Wnd::ReferenceFillExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    // Only the intensity can be filled from reference data here. If none is found, the value in
    // the row stays.
    if (const auto value = ReferenceNumber(DM->GetAccidentSubstanceCode(accident), QString(), 312, 25)) {
        SetValue(QStringLiteral("HISP"), *value);
        PostRow();
    }
}

}   // namespace heldra
