// The combustion methods' windows offscreen: the boiler window's row, fuel choices, rules and
// dialogs (flue gas volume, sulphur-oxide capture), the tube furnace's and the forge's windows, and
// their prints into PDF files.
//
// The picture docs/boiler-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='Combustion*'

#include "BooksFixture.h"

#include "modules/methods/ui/CurveChartView.h"
#include "modules/methods/ui/KuznForm.h"
#include "modules/methods/ui/OprN2Form.h"
#include "modules/methods/ui/RastKotForm.h"
#include "modules/methods/ui/RastVsgForm.h"
#include "modules/methods/ui/TrubPForm.h"

#include "platform/data/DataSource.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace combustion_windows {

constexpr std::int64_t Calculation = 7000000001;

class CombustionWindowTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        Exec({"insert into TYPETOPL (ID, TYPETOPL, NAME, KTOPL) values (10, 3, 'Мазут малосернистый', 0.355)",
              "insert into TYPETOPL (ID, TYPETOPL, NAME, KTOPL) values (31, 0, 'Каменный уголь', 0.355)",
              "insert into TYPETOPL (ID, TYPETOPL, NAME, KTOPL) values (40, 2, 'Природный газ', 0.345)",
              "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, QR, SR, AR, PL) values "
              "(1, 3, 10, 'Мазут', 'М100', 39.9, 0.5, 0.1, 0.95)",
              "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, QR, SR, AR, PL) values "
              "(2, 3, 10, 'Мазут', 'М40', 40.3, 0.3, 0.05, 0.93)",
              "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, MAR, QR, SR, AR, G3) values "
              "(3, 1, 31, 'Уголь кузнецкий', 'Д', 22.8, 0.4, 13.2, 2.1)",
              "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, QR, PL, G3) values (4, 2, 40, 'Газ', 33.5, 0.73, 2.5)",
              "insert into BOILER (ID, NAME) values (1, 'Камерная топка')",
              "insert into KFKOT (ID_BOILER, ID_TYPE, Q3, Q4, AUN, X) values (1, 31, 0.5, 5, 0.95, 0.0023)",
              "insert into TVHAR (ID, CR, SR, HR, OP, NR, WR) values (3, 85, 0.5, 11, 0.5, 0.3, 3)",
              "insert into SPRTIPG (KOD, TIP, MBT, FA, FB, FA1, FB1, FC) values (1, 'ГП', 2.5, 60, 10, 80, 12, 5)",
              "insert into SPRTOPL2 (KOD, VID, NAME, AKV) values (1, 0, 'Газ топливный', 1.3)"});
    }
    void TearDown() override
    {
        for (const char* table : {"PARKOT", "TOPLHAR", "TRUBP", "KUZN", "MARTOPL", "TYPETOPL", "BOILER", "KFKOT",
                                  "TVHAR", "SPRTIPG", "SPRTOPL2"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }

    static void Type(TDBEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->DataSource()->DataSet()->Edit();
        edit->Field()->SetAsString(text);
    }
    // Chooses the item of a box as the user does.
    static void Choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_F(CombustionWindowTest, ANewBoilerCalculationGetsItsRowAndTheFuelOfTheChosenType)
{
    TRastKotForm window(nullptr, Calculation);
    EXPECT_EQ(Value(QStringLiteral("select TEGV || '/' || TIPKOTL || '/' || GMETOD || '/' || ISQV from PARKOT where ID = %1")
                        .arg(Calculation)),
              "30/0/0/0");
    // Fuel oil: the boxes read "Мазут М100" and "Мазут М40", the first chosen.
    Choose(window.FuelTypeBox, window.FuelTypeBox->findText(QStringLiteral("Жидкое топливо")));
    EXPECT_EQ(window.FuelBox->count(), 2);
    EXPECT_EQ(window.FuelClass(), 5);
    for (const auto& [column, value] : {std::pair{"QIR", 39.9}, {"SRM", 0.5}, {"SRV", 0.5}, {"ART", 0.1}, {"ARG", 0.1},
                                        {"PLG", 0.95}})
        EXPECT_DOUBLE_EQ(window.Value(QLatin1String(column)), value) << column;
    EXPECT_TRUE(window.IsNull(QStringLiteral("R6")));

    // The period between cleanings only for a hot-water boiler on fuel oil.
    QComboBox* kind = window.findChild<QComboBox*>(QStringLiteral("TIPKOTLBox"));
    QComboBox* period = window.findChild<QComboBox*>(QStringLiteral("PERIODBox"));
    EXPECT_FALSE(period->isEnabled());
    Choose(kind, 1);
    EXPECT_TRUE(period->isEnabled());
    Choose(window.FuelTypeBox, window.FuelTypeBox->findText(QStringLiteral("Уголь")));
    EXPECT_FALSE(period->isEnabled());
    EXPECT_EQ(window.Value(QStringLiteral("R6")), 40);

    // Escape keeps what was typed.
    QTest::keyClicks(window.EditOf(QStringLiteral("RASTG")), QStringLiteral("123"));
    window.reject();
    EXPECT_EQ(Value(QStringLiteral("select cast(RASTG as integer) from PARKOT where ID = %1").arg(Calculation)), "123");
}

TEST_F(CombustionWindowTest, CaptureOutsideItsRangeIsRefusedWithoutCofiring)
{
    TRastKotForm window(nullptr, Calculation);
    window.EditRow();
    window.Row->FieldByName(QStringLiteral("NUTV"))->SetAsFloat(50);
    EXPECT_EQ(Errors, QStringList{"Общая степень улавливания твердых частиц должна быть в пределах от 65 до 85%"});
    EXPECT_TRUE(window.IsNull(QStringLiteral("NUTV")));
    window.SetValue(QStringLiteral("ISMTV"), 1);
    window.Row->FieldByName(QStringLiteral("NUTV"))->SetAsFloat(50);
    EXPECT_EQ(window.Value(QStringLiteral("NUTV")), 50);
}

TEST_F(CombustionWindowTest, TheFlueGasDialogKeepsOneCompositionRow)
{
    TRastKotForm window(nullptr, Calculation);
    Choose(window.FuelTypeBox, window.FuelTypeBox->findText(QStringLiteral("Уголь")));
    window.SetValue(QStringLiteral("KFA"), 1.4);
    window.SetValue(QStringLiteral("ISVSG"), 1);
    for (int opening = 0; opening < 2; ++opening) {
        WhenModal([](QWidget* dialog) { static_cast<TRastVsgForm*>(dialog)->CalcButton->click(); });
        window.VsgButton->click();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TOPLHAR where ID = %1").arg(Calculation)), "1");
    EXPECT_EQ(Value(QStringLiteral("select cast(CR as integer) from TOPLHAR where ID = %1").arg(Calculation)), "85");
    EXPECT_GT(window.Value(QStringLiteral("VSG")), 0);
}

TEST_F(CombustionWindowTest, TheCaptureNomogramReadsAgainOnAnotherCurve)
{
    TOprN2Form dialog(nullptr, 0, 0.05);
    EXPECT_EQ(dialog.Share(), 5);
    EXPECT_FALSE(dialog.ShareLabel->isHidden());
    dialog.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(dialog.Share(), 3);
    EXPECT_EQ(dialog.CurveIndex(), 1);

    TOprN2Form outside(nullptr, 0, 0.19);
    EXPECT_EQ(outside.Share(), 0);
    EXPECT_TRUE(outside.ShareLabel->isHidden());
    EXPECT_FALSE(outside.Chart->ReadRow());

    // The boiler keeps the curve and the share read for its reduced sulphur S / Q = 0.05.
    TRastKotForm window(nullptr, Calculation);
    window.SetValue(QStringLiteral("SRM"), 1);
    window.SetValue(QStringLiteral("QIR"), 20);
    WhenModal([](QWidget* opened) {
        auto* nomogram = static_cast<TOprN2Form*>(opened);
        nomogram->ComboBox1->setCurrentIndex(1);
        nomogram->Button1->click();
    });
    window.N2Button->click();
    EXPECT_EQ(Value(QStringLiteral("select INDSH || '/' || N2 from PARKOT where ID = %1").arg(Calculation)), "1/3");
}

TEST_F(CombustionWindowTest, ABoilerCalculationIsStoredAndPrinted)
{
    TRastKotForm window(nullptr, Calculation);
    Choose(window.BoilerBox, 0);
    Choose(window.FuelTypeBox, window.FuelTypeBox->findText(QStringLiteral("Уголь")));
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("AUN")), 0.95);   // the boiler's for the fuel kind
    for (const auto& [column, value] : {std::pair{"RASTG", 1000.0}, {"RASGS", 40.0}, {"PRKOTL", 10.0}, {"PRKOTLN", 10.0},
                                        {"KFA", 1.4}, {"QV", 200.0}, {"TEN", 150.0}, {"GMETOD", 1.0}, {"TMETOD", 1.0}})
        window.SetValue(QLatin1String(column), value);
    window.show();
    window.Pages->setCurrentIndex(BoilerBenzopyrenePage);
    window.CalcAct->trigger();
    EXPECT_EQ(Errors, QStringList{"Не задано зеркало горения"});
    EXPECT_EQ(window.Pages->currentIndex(), BoilerFuelPage);
    Errors.clear();
    window.SetValue(QStringLiteral("ZERGOR"), 12);
    window.UpdateActions();
    ASSERT_TRUE(window.OpAct->isEnabled());
    const QString printed = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Errors, QStringList());
    const QString ash = Value(QStringLiteral("select cast(SY as varchar(30)) from CALC_POLLUTANT where ID = %1 and CODE = 2908")
                                  .arg(Calculation));
    EXPECT_GT(ash.toDouble(), 0);
    EXPECT_TRUE(printed.contains(QStringLiteral("Камерная топка")) || printed.contains(QStringLiteral("Уголь")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Выбросы загрязняющих веществ")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Бенз(а)пирен")));
    EXPECT_TRUE(printed.contains(QStringLiteral("2908")));
    EXPECT_TRUE(printed.contains(FloatToStr(window.LastResult().Print.value(QStringLiteral("Mz")))));
    SavePicture(&window, "boiler-window.png");
}

TEST_F(CombustionWindowTest, GasAndFuelOilBoilersPrintTheirTemplates)
{
    const struct {
        const char* fuelType;
        std::vector<std::pair<const char*, double>> values;
        QStringList headings;
    } cases[] = {
        {"Газообразное топливо",
         {{"RASTG", 1000}, {"RASGS", 30}, {"PRKOTL", 10}, {"PRKOTLN", 10}, {"KFA", 1.1}, {"QV", 300}, {"GMETOD", 1},
          {"H2S", 0.01}},
         {"Оксиды азота", "Диоксид серы", "Оксид углерода", "при сжигании газа"}},
        {"Жидкое топливо",
         {{"RASTG", 1000}, {"RASGS", 30}, {"TIPKOTL", 1}, {"WORKTIME", 5000}, {"KFA", 1.1}, {"QV", 300}, {"INOX", 100},
          {"CEXP", 0.1}, {"TETV", 150}, {"ISVSG", 1}, {"VSG", 10}, {"NUTV", 70}, {"VANAD", 0.01}},
         {"водогрейных котлов", "Замер NOx", "Сажа",
          "Пятиокись ванадия", "при сжигании мазута"}},
    };
    std::int64_t calculation = Calculation;
    for (const auto& c : cases) {
        TRastKotForm window(nullptr, calculation++);
        Choose(window.FuelTypeBox, window.FuelTypeBox->findText(QString::fromUtf8(c.fuelType)));
        for (const auto& [column, value] : c.values)
            window.SetValue(QLatin1String(column), value);
        const QString printed = Printed([&] { window.OpAct->trigger(); });
        EXPECT_EQ(Errors, QStringList()) << c.fuelType;
        for (const QString& heading : c.headings)
            EXPECT_TRUE(printed.contains(heading)) << c.fuelType << ' ' << heading.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("Бенз(а)пирен, т/год"))) << c.fuelType;
    }
}

TEST_F(CombustionWindowTest, ATubeFurnaceTakesTheGasInEitherUnitAndPrints)
{
    TTrubPForm window(nullptr, Calculation);
    EXPECT_EQ(Value(QStringLiteral("select CIST || '/' || VIDT || '/' || cast(KFIZ * 10 as integer) from TRUBP where ID = %1").arg(Calculation)),
              "1/0/12");
    window.SetValue(QStringLiteral("PLOT"), 0.8);
    window.SetValue(QStringLiteral("RTG"), 80);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("RMG")), 100);
    Choose(window.BurnerBox, 0);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("MBT")), 2.5);
    Choose(window.GasBox, 0);
    for (const auto& [column, value] : {std::pair{"RMG", 1000.0}, {"VR", 8000.0}, {"CG", 2.0}, {"DI", 1.0}, {"VS", 30.0},
                                        {"TE", 300.0}})
        window.SetValue(QLatin1String(column), value);
    window.UpdateActions();
    ASSERT_TRUE(window.OpAct->isEnabled());
    const QString printed = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Errors, QStringList());
    EXPECT_DOUBLE_EQ(window.LastResult().Print.value(QStringLiteral("BG")), 100);
    EXPECT_TRUE(printed.contains(QStringLiteral("Газ топливный")));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1 and CODE = 410").arg(Calculation)), "1");
}

TEST_F(CombustionWindowTest, AForgeFollowsItsFuelKindAndPrints)
{
    TKuznForm window(nullptr, Calculation);
    Choose(window.TipToplBox, window.TipToplBox->findText(QStringLiteral("Газообразное топливо")));
    EXPECT_EQ(window.FuelClass(), 4);
    EXPECT_EQ(window.UnitLabel->text(), "тыс.м3/год");
    EXPECT_TRUE(window.CollectorPanel->isHidden());
    Choose(window.BoilerBox, 0);
    window.SetValue(QStringLiteral("RASTG"), 100);
    window.SetValue(QStringLiteral("VR"), 2000);
    window.SetValue(QStringLiteral("MDG"), 1000);
    window.SetValue(QStringLiteral("MAXMD"), 10);
    window.SetValue(QStringLiteral("VRD"), 4);
    window.PostRow();
    window.UpdateActions();
    ASSERT_TRUE(window.OpAct->isEnabled());
    const QString printed = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Errors, QStringList());
    EXPECT_TRUE(printed.contains(QStringLiteral("Термическая обработка")) ||
                printed.contains(QStringLiteral("термической обработки")));
    EXPECT_TRUE(printed.contains(QStringLiteral("2735")));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1 and CODE = 330").arg(Calculation)), "0");
}

TEST_F(CombustionWindowTest, ACopiedCalculationTakesItsInputRows)
{
    Exec({"insert into PARKOT (ID, RASTG, TEGV) values (7000000001, 1000, 30)",
          "insert into TOPLHAR (ID, CH4) values (7000000001, 98)",
          "insert into TRUBP (ID, RMG) values (7000000001, 50)",
          "insert into KUZN (ID, MDG) values (7000000001, 1000)",
          "execute procedure COPYMETODICS(11, 7000000001, 7000000002)",
          "execute procedure COPYMETODICS(7, 7000000001, 7000000002)",
          "execute procedure COPYMETODICS(19, 7000000001, 7000000002)"});
    EXPECT_EQ(Value(QStringLiteral("select cast(RASTG as integer) || '/' || TEGV from PARKOT where ID = 7000000002")),
              "1000/30");
    EXPECT_EQ(Value(QStringLiteral("select cast(CH4 as integer) from TOPLHAR where ID = 7000000002")), "98");
    EXPECT_EQ(Value(QStringLiteral("select cast(RMG as integer) from TRUBP where ID = 7000000002")), "50");
    EXPECT_EQ(Value(QStringLiteral("select MDG from KUZN where ID = 7000000002")), "1000");
}

}   // namespace combustion_windows
