#include "modules/ecopassport/ui/SectionWindows.h"

#include "modules/ecopassport/core/tables/CostTables.h"
#include "modules/ecopassport/core/tables/PaymentTables.h"
#include "modules/ecopassport/core/tables/ResourceTables.h"
#include "modules/ecopassport/core/tables/WaterUseTable.h"
#include "modules/ecopassport/ui/GeneralInfoWnd.h"
#include "modules/ecopassport/ui/pages/DeveloperInfo.h"
#include "modules/ecopassport/ui/pages/TextSection.h"
#include "modules/ecopassport/ui/pages/TitlePage.h"
#include "modules/ecopassport/ui/tables/AirEmissionWnd.h"
#include "modules/ecopassport/ui/tables/AirSourcesWnd.h"
#include "modules/ecopassport/ui/tables/BathTableWnd.h"
#include "modules/ecopassport/ui/tables/ControlPlanWnd.h"
#include "modules/ecopassport/ui/tables/EquipmentTableWnd.h"
#include "modules/ecopassport/ui/tables/EquipmentWaterWnd.h"
#include "modules/ecopassport/ui/tables/FertiliserTableWnd.h"
#include "modules/ecopassport/ui/tables/GasCleaningWnd.h"
#include "modules/ecopassport/ui/tables/MaterialsTableWnd.h"
#include "modules/ecopassport/ui/tables/MeasuresWnd.h"
#include "modules/ecopassport/ui/tables/PermitsWnd.h"
#include "modules/ecopassport/ui/tables/ProductionStructureWnd.h"
#include "modules/ecopassport/ui/tables/ProductionsWnd.h"
#include "modules/ecopassport/ui/tables/ProductsWnd.h"
#include "modules/ecopassport/ui/tables/ReductionMeasuresWnd.h"
#include "modules/ecopassport/ui/tables/SoilPollutionWnd.h"
#include "modules/ecopassport/ui/tables/SourcePollutantsWnd.h"
#include "modules/ecopassport/ui/tables/SurfaceSourcesWnd.h"
#include "modules/ecopassport/ui/tables/StationaryFeeWnd.h"
#include "modules/ecopassport/ui/tables/VehiclesWnd.h"
#include "modules/ecopassport/ui/tables/WaterSourcesWnd.h"
#include "modules/ecopassport/ui/tables/WellsWnd.h"
#include "modules/ecopassport/ui/tables/YearTableWnd.h"
// livestock and energy tables
#include "modules/ecopassport/ui/tables/EnergyTablesWnd.h"
#include "modules/ecopassport/ui/tables/FuelTableWnd.h"
#include "modules/ecopassport/ui/tables/LivestockTableWnd.h"

#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace naturecard {

namespace {

QHash<int, TWindowFactory>& Factories()
{
    static QHash<int, TWindowFactory> factories;
    return factories;
}

}   // namespace

void RegisterSectionWindow(int command, TWindowFactory create)
{
    Factories().insert(command, std::move(create));
}

void UnregisterSectionWindow(int command)
{
    Factories().remove(command);
}

bool HasSectionWindow(int command)
{
    return Factories().contains(command);
}

QWidget* CreateSectionWindow(int command)
{
    const auto found = Factories().constFind(command);
    return found == Factories().constEnd() ? nullptr : (*found)();
}

void RegisterPassportWindows()
{
    const std::pair<int, TYearTableSpec (*)()> yearTables[] = {
        {201, Table21Spec},   {202, Table22Spec},   {203, Table23Spec},  {204, Table24Spec},
        {205, Table25Spec},   {501, Table51Spec},   {6011, Table61Spec}, {6021, Table62Spec},
        {6031, Table63Spec},  {6032, Table632Spec}, {6051, Table651Spec},
    };
    for (const auto& table : yearTables)
        RegisterSectionWindow(table.first, [spec = table.second] { return new TYearTableWnd(spec()); });
    RegisterSectionWindow(6041, [] { return new TwT641; });
    RegisterSectionWindow(301, [] { return new TPASP_T31F; });
    RegisterSectionWindow(401, [] { return new TwT41; });
    RegisterSectionWindow(402, [] { return new TwT42; });
    RegisterSectionWindow(403, [] { return new TwT43; });
    RegisterSectionWindow(404, [] { return new TwT44; });
    RegisterSectionWindow(405, [] { return new TwT45; });
    RegisterSectionWindow(406, [] { return new TwT46; });
    RegisterSectionWindow(407, [] { return new TwT47; });
    // livestock and energy tables
    RegisterSectionWindow(408, [] { return new TwT48; });
    RegisterSectionWindow(502, [] { return new TwT52; });
    RegisterSectionWindow(503, [] { return new TwT53; });
    RegisterSectionWindow(504, [] { return new TwT54; });
    RegisterSectionWindow(505, [] { return new TwT55; });
    RegisterSectionWindow(506, [] { return new TwT56; });
    RegisterSectionWindow(801, [] { return new TPASP_T81F; });
    RegisterSectionWindow(901, [] { return new TPASP_T91F; });
    RegisterSectionWindow(10, [] { return new TPASP_TITF; });
    RegisterSectionWindow(20, [] { return new TEditTextWnd(0); });
    RegisterSectionWindow(30, [] { return new TPASP_ISF; });
    RegisterSectionWindow(40, [] { return new TEditTextWnd(1); });
    RegisterSectionWindow(101, [] { return new TSvedPredprForm(QStringLiteral("ObSvedPrEc.dbr")); });
    // Section 6.4, air protection, and 6.5, water supply.
    RegisterSectionWindow(6042, [] { return new TwT642; });
    RegisterSectionWindow(6043, [] { return new TwT643; });
    RegisterSectionWindow(6044, [] { return new TwT644; });
    RegisterSectionWindow(6045, [] { return new TwT645; });
    RegisterSectionWindow(6046, [] { return new TwT646; });
    RegisterSectionWindow(6047, [] { return new TwT647; });
    RegisterSectionWindow(60482, [] { return new TwT648; });
    RegisterSectionWindow(60481, [] { return new TwT6481; });
    RegisterSectionWindow(6049, [] { return new TwT649; });
    RegisterSectionWindow(60410, [] { return new TwT6410; });
    RegisterSectionWindow(60411, [] { return new TwT6411; });
    RegisterSectionWindow(6052, [] { return new TwT652; });
    RegisterSectionWindow(6053, [] { return new TwT653; });
    RegisterSectionWindow(6054, [] { return new TwT654; });
    RegisterSectionWindow(6055, [] { return new TwT655; });
    RegisterSectionWindow(6056, [] { return new TwT656; });
}

int TableTaskCommand(int task)
{
    if (task >= 5001 && task <= 5006)
        return task - 4500;
    if (task == 6042)
        return 60411;
    return task;
}

void ShowWindowModally(QWidget* window)
{
    QPointer<QWidget> guard(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
    } else {
        QEventLoop loop;
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->show();
        window->raise();
        loop.exec();
    }
    delete guard.data();
}

}   // namespace naturecard
