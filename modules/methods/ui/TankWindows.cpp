/*
 * Creates the window of each tank and vessel method and adds to its toolbar the tools of methods
 * 32, 4 and 8; other methods get the plain form. A tool receives the window it belongs to, reads
 * the current row or list line, and writes its answer back through that window. Registration gives
 * the method window table one factory for each number in TankMethodNumbers.
 */
#include "modules/methods/ui/TankWindows.h"

#include "modules/methods/core/TankMethods.h"
#include "modules/methods/core/TransportTankCalc.h"
#include "modules/methods/ui/MethodPrint.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/OprKnKpForm.h"
#include "modules/methods/ui/RastPNGForm.h"
#include "modules/methods/ui/TankForm.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ObFunc.h"

#include <QAction>

namespace methodbook {

namespace {

void printChart(const QString& name)
{
    PrintTemplate(name, nullptr, QString());
}

// Reads Kn or Kp off the curve of the filling condition into the row.
void readCoefficient(TTankForm& window, ETransportCurve curve)
{
    // Text still sitting in an edit must reach the row first, since the condition and x below are
    // read from the row.
    window.TakeTypedValues();
    window.PostRow();
    const int condition = window.Int(QStringLiteral("USLNAL"));
    double x = window.Value(QStringLiteral("PIZ")) / 760;
    if (curve == ETransportCurve::Kn) {
        const double productivity = window.Value(QStringLiteral("PRU"));
        // Kn is looked up by OBEMK / PRU, so a PRU under 0.01 stops here, before the division.
        // OBEMK 50 with PRU 100 gives x = 0.5.
        if (productivity < 0.01)
            throw ECalcInput(QStringLiteral("Не задана производительность наливного устройства"), QStringLiteral("PRU"));
        x = window.Value(QStringLiteral("OBEMK")) / productivity;
    }
    TOprKnKpForm dialog(&window, curve, condition, x);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A Kn reading goes through FillingCoefficient with the condition and VS, while a Kp reading
    // is stored as it was read.
    if (curve == ETransportCurve::Kn)
        window.SetValue(QStringLiteral("KN"), FillingCoefficient(dialog.Coefficient(), condition, window.Value(QStringLiteral("VS"))));
    else
        window.SetValue(QStringLiteral("KP"), dialog.Coefficient());
    window.PostRow();
}

// The molar mass of the light (415) or heavy (416) hydrocarbons of the current row from the gas.
void gasMolarMass(TTankForm& window)
{
    const int kdzv = window.CurrentListCode();
    if (kdzv != 415 && kdzv != 416)
        return;
    TRastPNGForm dialog(&window, window.CalculationId());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Two decimals are kept, so 44.096 goes into the list as the text 44.1.
    const double molm = RoundDigits(kdzv == 415 ? dialog.Result().Light : dialog.Result().Heavy, 2);
    window.EnterListValue(kdzv, QStringLiteral("MOLM"), QString::number(molm));
}

}   // namespace

TTankForm* CreateTankWindow(int number, TListRastForm* list, std::int64_t id)
{
    // The number must be one that FindTankMethod knows: its result is dereferenced here, and the
    // window keeps a reference to the method.
    auto* window = new TTankForm(*FindTankMethod(number), list, id);
    switch (number) {
    case 32:
        window->AddTool(QStringLiteral("Кн по графику"), [](TTankForm& w) { readCoefficient(w, ETransportCurve::Kn); })
            ->setToolTip(QStringLiteral("Определение по графику"));
        window->AddTool(QStringLiteral("Кp по графику"), [](TTankForm& w) { readCoefficient(w, ETransportCurve::Kp); })
            ->setToolTip(QStringLiteral("Определение по графику"));
        window->AddTool(QStringLiteral("Плотность паров"), [](TTankForm&) { printChart(QStringLiteral("TrEmkGr.dbr")); });
        break;
    case 4:
        // The predicate repeats the codes gasMolarMass accepts. Change both together, or the
        // button could be enabled and do nothing.
        window->AddTool(QStringLiteral("Расчет мол. массы ПНГ"), gasMolarMass, [](const TTankForm& w) {
            return w.CurrentListCode() == 415 || w.CurrentListCode() == 416;
        });
        window->AddTool(
            QStringLiteral("Диаграмма"), [](TTankForm&) { printChart(QStringLiteral("RastetSeparZ.dbr")); },
            [](const TTankForm& w) { return w.Int(QStringLiteral("VARZ")) == 1; });
        break;
    case 8:
        window->AddTool(QStringLiteral("Номограммы"), [](TTankForm&) { printChart(QStringLiteral("RastetSeparPi.dbr")); });
        break;
    default: break;
    }
    return window;
}

void RegisterTankWindows()
{
    // The number is captured by value because the factory can run long after the loop has ended.
    for (int number : TankMethodNumbers())
        RegisterMethodWindow(number, [number](TListRastForm* list, std::int64_t id, int, int) { return CreateTankWindow(number, list, id); });
}

}   // namespace methodbook
