// The demo enterprise's accident register as a user opens it: each accident of the last two years
// opens its calculation's window on the stored inputs.

#include "DemoFixture.h"

#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/fire/FireMapEntries.h"
#include "modules/hazard/ui/fire/PoolFireEntries.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/register/MainWnd.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QDate>
#include <QLineEdit>

using namespace heldra;

class DemoRegisterWindow : public HazardDemoFixture
{
public:
    static void SetUpTestSuite()
    {
        HazardDemoFixture::SetUpTestSuite();
        RegisterAccidentRegisterEntry();
        RegisterRoomCalculatorEntries();
        RegisterFireMapEntries();
        RegisterPoolFireEntries();
        RegisterMapWindowEntries();
        RegisterContaminationEntries();
        RegisterDangerZoneEntries();
        RegisterShockWaveEntries();
    }
};

TEST_F(DemoRegisterWindow, EachAccidentOpensItsCalculationOnTheStoredInputs)
{
    const struct
    {
        const char* id;
        const char* input;   // the text of an input the window shows
    } cases[] = {
        {"900001", "706"},          // the room's maximal explosion pressure, kPa
        {"900003", "800"},          // last year's: the room's free volume, m3
        {"900004", "5000"},         // the fireball's mass, kg
        {"900005", "300"},          // the spill's area, m2
        {"900006", "200"},          // last year's: the torch's emissive power, kW/m2
        {"900007", "2000,000"},     // the cloud's fuel mass, kg
        {"900009", "10000,00"},     // last year's: the tank's liquid mass, kg
        {"900010", "500,000"},      // the released gas's mass, kg
        {"900008", "1,553"},        // the chlorine's density, t/m3
        {"900031", "2763,000"},     // the gas's specific energy, kJ/kg
        {"900032", "1000,000"},     // last year's: the charge's mass, kg
        {"900033", "3404,000"},     // the mixture's heat of explosion, kJ/m3
        {"900034", "7800,000"},     // the tank wall's density, kg/m3
    };
    TMainWnd window(0, QString(), QString());
    window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
    window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
    window.UpdateData(QStringLiteral("FDATE"));
    EXPECT_EQ(window.RecordCount(), 14);
    for (const auto& c : cases) {
        ASSERT_TRUE(window.LocateId(QLatin1String(c.id))) << c.id;
        QStringList shown;
        WhenModal([&shown](QWidget* calculation) {
            for (const QLineEdit* edit : calculation->findChildren<QLineEdit*>())
                shown << edit->text();
            calculation->close();
        });
        window.ShowCalculation();
        EXPECT_TRUE(shown.contains(QLatin1String(c.input))) << c.id << ": " << qPrintable(shown.join(QLatin1Char(' ')));
    }
}
