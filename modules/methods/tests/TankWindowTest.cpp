// The tank and vessel windows offscreen: refinery tanks refuse a missing molar mass leaving no
// results, cut component shares to 100 and print by kind; depot, filling-station, separator, drain
// and transport tanks calculate and print, and so do their reference charts; their lists start,
// take over older packets and are copied with the calculation; the curve dialog reads Kn into the row.
//
// The picture docs/refinery-tank-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='TankWindow*'

#include "BooksFixture.h"

#include "modules/methods/core/TankCalc.h"
#include "modules/methods/core/TankMethods.h"
#include "modules/methods/ui/RastPNGForm.h"
#include "modules/methods/ui/TankForm.h"
#include "modules/methods/ui/TankWindows.h"
#include "modules/methods/ui/ValueTable.h"

#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace tank_window {

// Too large for 32 bits. Several SQL texts below spell the same number out, so a change here has
// to be made there too.
constexpr std::int64_t Calculation = 7200000001;

// Fixture for the tank and vessel windows. The tests seed reference tables, drive a TTankForm
// through its own methods and actions, and then check the stored results, the messages collected
// in Errors and the text of the printed PDF. The helpers below cover those three steps.
class TankWindowTest : public BooksDatabase
{
public:
    void TearDown() override
    {
        for (const char* table : {"TEHREZ", "TEHREZKOMP", "TEHREZNB", "TEHREZAZS", "PARSEPAR", "PARSEPARZV", "PARSEPARZVPNG",
                                  "DREMK", "DREMKZV", "TREMK", "METSPR1", "METSPR2", "METSPR3", "METSPR4", "METSPR5", "METSPR7",
                                  "METSPR8", "METSPRAZS1", "METSPRAZS3", "METSPRAZS4", "METSPRNB1", "METSPRNB2", "METSPRNB3",
                                  "TREMKSPR", "TREMKSPRZV", "METSPRSEPAR", "METODICS"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        // The seasonal diesel product has to survive: its test seeds a composition for it but not
        // the product row. The deletes are committed before the base class takes down the rest.
        db->Exec(QStringLiteral("delete from METSPRAZS2 where ID <> %1").arg(DieselFuelProduct));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // Fills several columns and posts the row once, after the last of them, so dependent values
    // aren't stored half entered.
    static void Set(TTankForm& window, std::initializer_list<std::pair<const char*, double>> values)
    {
        for (const auto& [column, value] : values)
            window.SetValue(QLatin1String(column), value);
        window.PostRow();
    }
    // The codes of the calculation's results.
    static QString Results()
    {
        // The inner query does the sorting, which gives lists such as 415,416 a fixed order to
        // compare with. No results read as an empty string.
        return Value(QStringLiteral("select list(CODE) from (select CODE from CALC_POLLUTANT where ID = %1 order by CODE)")
                         .arg(Calculation));
    }
    static double Emission(int code)
    {
        return Value(QStringLiteral("select SS from CALC_POLLUTANT where ID = %1 and CODE = %2").arg(Calculation).arg(code))
            .replace(',', '.')
            .toDouble();
    }
    // "Результаты расчета" once the window allows it, as the lines of the report's PDF.
    static QString PrintedResults(TTankForm& window)
    {
        // Refreshes the state of the actions by hand, since the test runs no event loop here to do
        // it.
        window.UpdateActions();
        EXPECT_TRUE(window.OpAct->isEnabled());
        // Triggering the print action calculates as well: several tests call this helper without
        // using CalcAct and then read the results.
        return Printed([&] { window.OpAct->trigger(); });
    }
    static QAction* Tool(TTankForm& window, const QString& text)
    {
        // Tools are looked up by their visible text. The first match is returned, or null if there
        // is none, so callers check it before use.
        for (QAction* act : window.findChildren<QAction*>())
            if (act->text() == text)
                return act;
        return nullptr;
    }
    // A number as the report writes it, with either decimal separator.
    static bool HasNumber(const QString& text, const QString& number)
    {
        // A substring match, so 0.05 is also found inside 0.055; choose numbers that are telling
        // enough. The copy is needed because replace changes the string it's called on.
        return text.contains(number) || text.contains(QString(number).replace('.', ','));
    }
};

TEST_F(TankWindowTest, RefineryOilVapoursStopWithoutMolarMassAndPrintTheirSplit)
{
    // The molar mass is seeded as 0 to provoke the refusal, and a result for 999 stands in for an
    // earlier calculation.
    Exec({"insert into METSPRAZS2 (ID, NAME, KAT, KAT2) values (1, 'Нефть сырая', 0, 0)",
          "insert into METSPRAZS3 (ID, KDZV, KONC) values (1, 415, 100)",
          "insert into METSPR3 (KAT, TE, MOLM) values (0, 40, 0)",
          "insert into METSPR4 (KAT, TE, KT) values (0, 30, 0.8)", "insert into METSPR4 (KAT, TE, KT) values (0, 10, 0.5)",
          "insert into METSPR5 (ATD, KB) values (300, 1)",
          "insert into CALC_POLLUTANT (ID, CODE, SS, SY) values (7200000001, 999, 1, 1)"});
    TTankForm window(RefineryTankMethod(), nullptr, Calculation);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет выбросов от технологических резервуаров на НПЗ"));
    window.Choose(QStringLiteral("TIPVBR"), 0);
    window.Choose(QStringLiteral("PROD"), 1);
    Set(window, {{"TEKIP", 40}, {"TEMAX", 30}, {"TEMIN", 10}, {"ATD", 300}, {"ATD38", 300}, {"OB", 1000}, {"OBSM", 100},
                 {"COUNTPR", 24000}, {"PLOT", 0.8}});
    window.CalcAct->trigger();
    ASSERT_EQ(Errors, QStringList{QStringLiteral("Не указана молекулярная масса")});
    // The refused calculation must also remove the old result of 999, or it would pass for the
    // result of the current input.
    EXPECT_EQ(Results(), QString());

    // Changed while the window is open: the next calculation has to read the reference again.
    Exec({"update METSPR3 set MOLM = 60"});
    window.CalcAct->trigger();
    EXPECT_EQ(Results(), QStringLiteral("415"));
    // 300 × 60 × 0.8 × 0.83 × 1 × 100 × 0.163 / 10^4, with the whole emission under 415.
    EXPECT_NEAR(Emission(415), 19.48176, 1e-9);
    const QString text = PrintedResults(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Нефть сырая"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("19.48176"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("0.83"))) << qPrintable(text);
    // Errors still holds the first refusal, so a size of 1 means that nothing was added since.
    EXPECT_EQ(Errors.size(), 1);
    SavePicture(&window, "refinery-tank-window.png");
}

TEST_F(TankWindowTest, RefineryComponentsCutTheSharesWriteTheDensityAndPrintAntoine)
{
    Exec({"insert into METSPR7 (ID, NZV, PL, MOLM, KDZV) values (1, 'Бензол', 0.7, 78.11, 602)",
          "insert into METSPR7 (ID, NZV, PL, MOLM, KDZV) values (2, 'Толуол', 0.9, 92.14, 621)",
          "insert into METSPR8 (ID, TEMIN, TEMAX, A, B, C) values (1, 0, 0, 6.9, 1211, 220.8)",
          "insert into METSPR8 (ID, TEMIN, TEMAX, A, B, C) values (2, 0, 0, 6.95, 1344, 219.5)"});
    TTankForm window(RefineryTankMethod(), nullptr, Calculation);
    window.Choose(QStringLiteral("TIPVBR"), 1);
    // The page follows the kind of calculation, so kind 1 opens the page with the component list.
    EXPECT_EQ(window.Pages->currentIndex(), 1);
    // The numbers are component IDs from METSPR7, not pollutant codes; TEHREZKOMP keeps them in
    // KDZV, as the query for KDZV = 2 below shows.
    window.AddListRow(1);
    window.AddListRow(2);
    window.EnterListValue(1, QStringLiteral("PR"), QStringLiteral("50"));
    window.EnterListValue(2, QStringLiteral("PR"), QStringLiteral("70"));
    // 50 + 70 is 20 above 100, so the share just entered is cut to 50 and the earlier one is left
    // alone.
    EXPECT_EQ(Value(QStringLiteral("select PR from TEHREZKOMP where ID = %1 and KDZV = 2").arg(Calculation)).toDouble(), 50);
    Set(window, {{"OB", 1000}, {"OBSM", 100}, {"COUNTPR", 24000}, {"TEMAX", 30}, {"TEMIN", 10}, {"PLOT", 0.5}});
    window.CalcAct->trigger();
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    // The typed 0.5 gives way to the mixture's density, 0.5 × 0.7 + 0.5 × 0.9.
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("PLOT")), 0.8);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(Calculation)), QStringLiteral("2"));
    const QString text = PrintedResults(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Константы уравнения Антуана"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Толуол"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1211"))) << qPrintable(text);

    // No pressure at the largest temperature: told once, not again while it stays so.
    Exec({"update METSPR8 set C = -30 where ID = 2"});
    window.CalcAct->trigger();
    window.CalcAct->trigger();
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Определите максимальную температуру закачки")});
}

TEST_F(TankWindowTest, SeasonalDieselShowsItsWinterBoxAndPrintsTheLargerConcentration)
{
    // The long ID has to equal DieselFuelProduct, which is chosen below; otherwise the product
    // would have no composition.
    Exec({"insert into METSPRAZS3 (ID, KDZV, KONC) values (23854885278762, 2754, 100)",
          "insert into METSPR4 (KAT, TE, KT) values (2, 30, 0.8)", "insert into METSPR4 (KAT, TE, KT) values (2, 10, 0.5)"});
    TTankForm window(RefineryTankMethod(), nullptr, Calculation);
    window.Choose(QStringLiteral("TIPVBR"), 2);
    window.Choose(QStringLiteral("PROD2"), static_cast<double>(DieselFuelProduct));
    // The window isn't shown in this test, so visibility is asked relative to the window;
    // isVisible would be false either way.
    EXPECT_FALSE(window.EditOf(QStringLiteral("KONC20Z"))->isVisibleTo(&window));
    window.Choose(QStringLiteral("DIZISDIF"), 1);
    EXPECT_TRUE(window.EditOf(QStringLiteral("KONC20Z"))->isVisibleTo(&window));
    EXPECT_EQ(window.LabelOf(QStringLiteral("KONC20"))->text(), QStringLiteral("в летний период"));
    Set(window, {{"OB", 1000}, {"OBSM", 100}, {"COUNTPR", 24000}, {"TEMAX", 30}, {"TEMIN", 10}, {"PLOT", 0.8}, {"KONC20", 3},
                 {"KONC20Z", 5}});
    const QString text = PrintedResults(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Концентрация зимой"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Дизельное топливо"))) << qPrintable(text);
    // The larger of 3 in summer and 5 in winter, left among the window's values by the print.
    EXPECT_DOUBLE_EQ(window.Values().value(QStringLiteral("KONCMAX")), 5);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(TankWindowTest, DepotTankTakesTheStorageVapoursAndPrintsThem)
{
    // The storage rows differ in volume, 400 and 500. The tank of 450 doesn't fit the first, so it
    // takes 2.25 from the second, the number looked for in the print.
    Exec({"insert into METSPRNB1 (ID, NAME, KNP, KDZV) values (1, 'Бензин автомобильный', 0.5, 2704)",
          "insert into METSPRNB2 (ID, ZONA, C1, Y2, Y3) values (1, 1, 360, 100, 200)",
          "insert into METSPRNB3 (ZONA, VID, SSV, VP, COUNTP) values (1, 0, 3, 400, 1)",
          "insert into METSPRNB3 (ZONA, VID, SSV, VP, COUNTP) values (1, 0, 3, 500, 2.25)"});
    TTankForm window(DepotTankMethod(), nullptr, Calculation);
    EXPECT_FALSE(window.EditOf(QStringLiteral("COUNTPR"))->isEnabled());   // only with heating
    window.Choose(QStringLiteral("PROD"), 1);
    // Has to agree with SSV 3 in the seeded storage rows, or no storage vapours would be found.
    window.Choose(QStringLiteral("SRSOKR"), 3);
    EXPECT_FALSE(window.BoxOf(QStringLiteral("PRODKONC"))->isVisibleTo(&window));
    Set(window, {{"OB", 450}, {"OBSM", 10}, {"COUNT_OZ", 1000}, {"COUNT_VL", 1000}});
    const QString text = PrintedResults(window);
    // The code comes from KDZV of the product itself; no composition is seeded.
    EXPECT_EQ(Results(), QStringLiteral("2704"));
    EXPECT_TRUE(text.contains(QStringLiteral("Нижний и боковой подогрев отсутствуют"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("2.25"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(TankWindowTest, FillingStationKindSetsTheDrainingTimeAndPrintsItsParts)
{
    Exec({"insert into METSPRAZS1 (ID, NAME) values (1, 'Бензины')", "insert into METSPRAZS1 (ID, NAME) values (3, 'Мазуты')",
          "insert into METSPRAZS4 (ID, ZONA, VID, KONCNAZ, KONCZAGL, KONCBAK) values (1, 1, 0, 500, 400, 0)",
          "insert into METSPRAZS4 (ID, ZONA, VID, KONCNAZ, KONCZAGL, KONCBAK) values (1, 1, 1, 300, 200, 900)",
          "insert into METSPRAZS4 (ID, ZONA, VID, KONCNAZ, KONCZAGL, KONCBAK) values (1, 1, 2, 600, 500, 1200)",
          "insert into METSPRAZS2 (ID, NAME, KAT, KAT2) values (5, 'Бензин АИ-92', 1, 0)",
          "insert into METSPRAZS3 (ID, KDZV, KONC) values (5, 415, 100)"});
    TTankForm window(StationTankMethod(), nullptr, Calculation);
    EXPECT_EQ(window.Int(QStringLiteral("VRSLIV")), 1200);
    // Choosing the group overwrites the draining time, and going back to group 1 restores 1200, so
    // a time typed by hand has to be entered after the group.
    window.Choose(QStringLiteral("PROD"), 3);
    EXPECT_EQ(window.Int(QStringLiteral("VRSLIV")), 3600);
    window.Choose(QStringLiteral("PROD"), 1);
    EXPECT_EQ(window.Int(QStringLiteral("VRSLIV")), 1200);
    // PROD is the group that sets the time and the spills, while PRODID is the product whose
    // composition splits the emission.
    window.Choose(QStringLiteral("PRODID"), 5);
    Set(window, {{"COUNTPR", 12}, {"COUNT_OZ", 100}, {"COUNT_VL", 300}});
    const QString text = PrintedResults(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Бензин АИ-92"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("0.05"))) << qPrintable(text);   // spills: 400 × 125 / 10^6
    // Set after the group was chosen, so the zero stays and reaches the calculation.
    Set(window, {{"VRSLIV", 0}});
    window.CalcAct->trigger();
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Не задано среднее время слива")});
}

TEST_F(TankWindowTest, SeparatorStartsItsMediumComputesZAndPrints)
{
    Exec({"insert into METSPRSEPAR (KDZV, NZV, MOLM, P, T, D0) values (415, 'Углеводороды C1-C5', 60, 40, 400, 0)",
          "insert into METSPRSEPAR (KDZV, NZV, MOLM, P, T, D0) values (416, 'Углеводороды C6-C10', 100, 30, 500, 0)"});
    TTankForm window(SeparatorMethod(), nullptr, Calculation);
    // A new calculation starts with both substances of the reference book in its list.
    ASSERT_EQ(window.ListTable->rowCount(), 2);
    EXPECT_EQ(window.ListTable->item(1, 1)->text(), QStringLiteral("Углеводороды C6-C10"));
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("M")), 0.1);
    // Pressure and temperature go in before the share, because entering the share computes Z from
    // them and stores it.
    Set(window, {{"CIST", 1}, {"OBAPP", 10}, {"OBJ", 2}, {"ATD", 20}, {"TE", 20}, {"VR", 8000}});
    window.EnterListValue(415, QStringLiteral("OB"), QStringLiteral("80"));
    // Temperature and pressure of the vessel, then T 400 and P 40 of the substance from the
    // reference row.
    const double z = SeparatorZ(20, 20, 400, 40);
    EXPECT_NEAR(Value(QStringLiteral("select Z from PARSEPARZV where ID = %1 and KDZV = 415").arg(Calculation)).replace(',', '.').toDouble(),
                z, 1e-9);
    const QString text = PrintedResults(window);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    // 416 was given no share, so it has no result although it's in the list.
    EXPECT_EQ(Results(), QStringLiteral("415"));
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет выбросов от сепараторов"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Углеводороды C1-C5"))) << qPrintable(text);
}

TEST_F(TankWindowTest, AnOlderPacketMovesIntoTheListOnce)
{
    // A packet in the older form: one XML document in METODICS describing its fields and holding a
    // single row, benzene with 50.
    Exec({"insert into METODICS (ID, NUM, DATA) values (7200000001, 1, '<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET "
          "Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"KDZV\" fieldtype=\"i4\"/><FIELD attrname=\"NZV\" "
          "fieldtype=\"string\" WIDTH=\"250\"/><FIELD attrname=\"OB\" fieldtype=\"r8\"/></FIELDS><PARAMS/></METADATA>"
          "<ROWDATA><ROW KDZV=\"602\" NZV=\"Бензол\" OB=\"50\"/></ROWDATA></DATAPACKET>')"});
    // Opened twice: the first opening moves the row into PARSEPARZV, and the second must not add
    // it again.
    for (int opening = 0; opening < 2; ++opening) {
        TTankForm window(SeparatorMethod(), nullptr, Calculation);
        EXPECT_EQ(window.ListTable->rowCount(), 1);
    }
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV || ':' || cast(OB as integer)) from PARSEPARZV where ID = %1").arg(Calculation)), QStringLiteral("602:50"));
    // The packet is deleted once it's moved, which is what keeps a later opening from repeating
    // the move.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METODICS")), QStringLiteral("0"));
}

TEST_F(TankWindowTest, GasMolarMassPrintsItsGroups)
{
    TRastPNGForm dialog(nullptr, Calculation);
    ASSERT_EQ(dialog.Composition->rowCount(), 11);
    // The whole gas is the first component, so the light part must equal that component's molar
    // mass, 16.043.
    dialog.Composition->Enter(0, QStringLiteral("100"));
    const QString text = Printed([&] { dialog.PrintResults(); });
    EXPECT_DOUBLE_EQ(dialog.Result().Light, 16.043);
    EXPECT_TRUE(text.contains(QStringLiteral("Молекулярная масса C1-C5"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("16.043"))) << qPrintable(text);
}

TEST_F(TankWindowTest, DrainTankCalculatesATraceButLeavesItOutOfThePrint)
{
    Exec({"insert into METSPRSEPAR (KDZV, NZV, MOLM, P, T, D0) values (415, 'Углеводороды C1-C5', 60, 0, 0, 0.1)",
          "insert into METSPRSEPAR (KDZV, NZV, MOLM, P, T, D0) values (416, 'Углеводороды C6-C10', 90, 0, 0, 0.08)"});
    // A stored row with 0 tanks: opening the window replaces the zero with the starting value 1.
    Exec({"insert into DREMK (ID, CIST) values (7200000001, 0)"});
    TTankForm window(DrainTankMethod(), nullptr, Calculation);
    ASSERT_EQ(window.ListTable->rowCount(), 2);
    EXPECT_EQ(window.Int(QStringLiteral("CIST")), 1);   // 0 counts as empty
    EXPECT_EQ(window.Int(QStringLiteral("TIP")), 0);
    Set(window, {{"DL", 3}, {"DI", 2}, {"OBAPP", 10}, {"OBJ", 5}, {"ZTR", 1000}, {"DTR", 50}, {"TE", 20}, {"VR", 8760}});
    window.EnterListValue(415, QStringLiteral("PR"), QStringLiteral("10"));
    window.EnterListValue(415, QStringLiteral("ATD"), QStringLiteral("100"));
    // Entered with a decimal comma, as a user would type it. The share is tiny but above zero, so
    // 416 is calculated and stored, yet the print leaves it out.
    window.EnterListValue(416, QStringLiteral("PR"), QStringLiteral("0,00005"));
    window.EnterListValue(416, QStringLiteral("ATD"), QStringLiteral("50"));
    window.CalcAct->trigger();
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    EXPECT_EQ(Results(), QStringLiteral("415,416"));
    const QString text = PrintedResults(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Углеводороды C1-C5"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("C6-C10"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Концентрации в выбросах"))) << qPrintable(text);
}

TEST_F(TankWindowTest, TransportTankReadsKnOffItsCurveAndPrintsTheMeasuredMaximum)
{
    Exec({"insert into TREMKSPR (ID, NAME) values (1, 'Бензин')", "insert into TREMKSPRZV (ID, KDZV, KONC) values (1, 415, 100)"});
    // The number is the method's code: 32 opens the transport tank window, 4 and 8 below the
    // separator and the drain tank. With no parent given, the pointer owns the window.
    std::unique_ptr<TTankForm> owned(CreateTankWindow(32, nullptr, Calculation));
    TTankForm& window = *owned;
    QAction* kn = Tool(window, QStringLiteral("Кн по графику"));
    ASSERT_NE(kn, nullptr);
    // An output of 0.005 counts as not given, so the tool reports it instead of opening the curve.
    Set(window, {{"PRU", 0.005}, {"OBEMK", 16.2}});
    kn->trigger();
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Не задана производительность наливного устройства")});
    Set(window, {{"PRU", 36}});
    // Accepts the dialog with the value it offers. Armed before the trigger, which waits for the
    // dialog to close.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    kn->trigger();
    // The curve is read at 16.2 / 36 = 0.45, where Kn is 0.66.
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("KN")), 0.66);

    window.Choose(QStringLiteral("PRODID"), 1);
    window.Choose(QStringLiteral("VARMOS"), 1);
    // With the measured maximum chosen, this pressure isn't needed and its field is hidden.
    EXPECT_FALSE(window.EditOf(QStringLiteral("PN3"))->isVisibleTo(&window));
    Set(window, {{"KONC", 5}, {"COUNTPR", 1000}, {"TESR", 20}, {"PPR", 3}, {"PN", 300}, {"KP", 0.8}});
    const QString text = PrintedResults(window);
    EXPECT_EQ(Results(), QStringLiteral("415"));
    // 5 × 36 / 3600, all of it under 415, whose share is 100.
    EXPECT_DOUBLE_EQ(Emission(415), 0.05);
    EXPECT_TRUE(text.contains(QStringLiteral("Налив сверху открытой струей"))) << qPrintable(text);
    EXPECT_TRUE(HasNumber(text, QStringLiteral("0.05"))) << qPrintable(text);
}

TEST_F(TankWindowTest, TheReferenceChartsPrintTheirTemplates)
{
    const struct {
        int method;
        const char* tool;
        const char* title;
    } charts[] = {{4, "Диаграмма", "Диаграмма коэффициента сжимаемости газа"},
                  {8, "Номограммы", "Номограммы для расчета выбросов из дренажных емкостей"},
                  {32, "Плотность паров", "Плотность паров нефтепродуктов"}};
    for (const auto& chart : charts) {
        std::unique_ptr<TTankForm> window(CreateTankWindow(chart.method, nullptr, Calculation));
        // The compressibility diagram is offered for one way of finding Z, so that one is chosen
        // before the actions are refreshed.
        if (chart.method == 4)
            window->Choose(QStringLiteral("VARZ"), 1);
        window->UpdateActions();
        QAction* tool = Tool(*window, QString::fromUtf8(chart.tool));
        ASSERT_NE(tool, nullptr) << chart.tool;
        EXPECT_TRUE(tool->isEnabled()) << chart.tool;
        const QString text = Printed([tool] { tool->trigger(); });
        EXPECT_TRUE(text.contains(QString::fromUtf8(chart.title))) << qPrintable(text);
    }
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(TankWindowTest, CopyingACalculationCopiesItsRowsAndLists)
{
    // The first argument of COPYMETODICS is the method: 6 copies the refinery tables and 8 the
    // drain tank ones, so it's called once for each. No window takes part, so the copying is
    // checked in the database alone.
    Exec({"insert into TEHREZ (ID, OB, TIPVBR) values (7200000001, 700, 1)",
          "insert into TEHREZKOMP (ID, KDZV, PR) values (7200000001, 3, 40)",
          "insert into DREMK (ID, DI) values (7200000001, 2)", "insert into DREMKZV (ID, KDZV, PR) values (7200000001, 415, 5)",
          "execute procedure COPYMETODICS(6, 7200000001, 7200000002)",
          "execute procedure COPYMETODICS(8, 7200000001, 7200000002)"});
    EXPECT_EQ(Value(QStringLiteral("select OB from TEHREZ where ID = 7200000002")).toDouble(), 700);
    // The list rows must follow their calculation to the new ID, not just the main row.
    EXPECT_EQ(Value(QStringLiteral("select PR from TEHREZKOMP where ID = 7200000002")).toDouble(), 40);
    EXPECT_EQ(Value(QStringLiteral("select PR from DREMKZV where ID = 7200000002")).toDouble(), 5);
}

}   // namespace tank_window
