// The demo enterprise's accident register as a user opens it: each accident of the last two years
// opens its calculation's window on the stored inputs, and an outflow calculated again keeps them.

#include "CalculationWindowEntries.h"
#include "DemoFixture.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/ui/calculators/AccidentWnd.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"
#include "modules/hazard/ui/HeldraShow.h"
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
        RegisterCalculationWindowEntries();
    }
    static void ShowLastTwoYears(TMainWnd& window)
    {
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
        window.UpdateData(QStringLiteral("FDATE"));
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
        {"900035", "20000"},        // the liquid's mass, kg
        {"900036", "151987,5"},     // the gas's pressure, Pa
        {"900037", "369,8"},        // last year's: the gas's temperature, K
        {"900038", "100000"},       // the tank's liquid mass, kg
        {"900051", "5000,00"},      // the gas pipeline's pressure, kPa
        {"900052", "800,000"},      // last year's: the gas outflow down the stream, kg/s
        {"900053", "500000,000"},   // the fire's heat release, kW
        {"900054", "46000"},        // the propane's heat of combustion, kJ/kg
    };
    TMainWnd window(0, QString(), QString());
    ShowLastTwoYears(window);
    EXPECT_EQ(window.RecordCount(), 24);   // with the oil-spill calculations of the pipes module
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

// The outflow and the pipeline and explosion map windows compute on "Расчет": the demo's stored results
// are what they compute again.
TEST_F(DemoRegisterWindow, CalculatedAgainTheyKeepTheirStoredResults)
{
    TMainWnd window(0, QString(), QString());
    ShowLastTwoYears(window);
    // The accident's calculation row and result lines as text, a null apart from an empty text and
    // numbers to 12 digits (a stored literal may differ from the computed number in its last one).
    const auto stored = [](const char* id) {
        QStringList lines;
        for (const char* sql : {"select * from HELDRA_INFO where IDM=?",
                                "select ID, NAME, VAL, EINAME, COLOR from HELDRA_DESCR where IDM=? order by ID"})
            for (const QVariantList& row : DM->GetRows(QLatin1String(sql), {QLatin1String(id)})) {
                QStringList values;
                for (const QVariant& value : row)
                    values << (value.isNull() ? QStringLiteral("<null>")
                               : value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 12)
                                                                     : value.toString());
                lines << values.join(QLatin1Char('|'));
            }
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    for (const char* id : {"900035", "900036", "900037", "900038", "900051", "900052", "900053", "900054"}) {
        SCOPED_TRACE(id);
        const auto before = stored(id);
        ASSERT_FALSE(before.empty());
        ASSERT_TRUE(window.LocateId(QLatin1String(id)));
        bool calculated = false;
        WhenModal([&calculated](QWidget* calculation) {
            if (auto* accident = dynamic_cast<TAccidentWnd*>(calculation)) {
                accident->CalcActExecute();
                calculated = true;
                accident->CloseButton->click();
            } else if (auto* map = dynamic_cast<TMapCalcWnd*>(calculation)) {
                map->CalcActExecute();
                calculated = true;
                map->close();
            } else {
                calculation->close();
            }
        });
        window.ShowCalculation();
        EXPECT_TRUE(calculated);
        EXPECT_EQ(stored(id), before);
    }
}



// The air module's task of accidental releases opens the register on the demo's chlorine and methane
// releases.
TEST_F(DemoRegisterWindow, TheAirReleaseTaskOpensTheRegisterOnItsMethods)
{
    int rows = -1;
    QStringList ids;
    WhenModal([&](QWidget* window) {
        auto* shown = dynamic_cast<TMainWnd*>(window);
        ASSERT_NE(shown, nullptr);
        rows = shown->RecordCount();
        for (const char* id : {"900008", "900010", "900001"})
            if (shown->LocateId(QLatin1String(id)))
                ids << QLatin1String(id);
        window->close();
    });
    RunShow(QStringLiteral("SYSDBA"), QString(), database->Path(), QStringLiteral("0000001"),
            QString::number(QDate::currentDate().year()), QStringLiteral("50"), QStringLiteral("2800;1;0"));
    if (!DM)
        CreateDM();
    EXPECT_EQ(ids, (QStringList{"900008", "900010"}));
    EXPECT_EQ(rows, 2);
}
