// The demo enterprise's accident register as a user opens it: each accident of the last two years
// opens its calculation's window on the stored inputs.

#include "DemoFixture.h"

#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireMapEntries.h"
#include "modules/hazard/ui/register/MainWnd.h"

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
    }
};

TEST_F(DemoRegisterWindow, EachAccidentOpensItsCalculationOnTheStoredInputs)
{
    const struct
    {
        const char* id;
        const char* input;   // the text of an input the window shows
    } cases[] = {
        {"900001", "706"},    // the room's maximal explosion pressure, kPa
        {"900003", "800"},    // last year's: the room's free volume, m3
        {"900004", "5000"},   // the fireball's mass, kg
    };
    TMainWnd window(0, QString(), QString());
    window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
    window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
    window.UpdateData(QStringLiteral("FDATE"));
    EXPECT_EQ(window.RecordCount(), 4);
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
