// The process-plant method windows offscreen: the asphalt plant's operations, lists and prints,
// the paint materials with the names the database gives them, the household-waste components kept
// within 100 %, the coverage steps and object lists of the water windows, the smokestack's
// settling item, the vacuum print, and the copies of a calculation's inputs.
//
// The picture docs/asphalt-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='PlantWindow*'

#include "BooksFixture.h"

#include "modules/methods/ui/AbzForm.h"
#include "modules/methods/ui/LacKrForm.h"
#include "modules/methods/ui/OprN2Form.h"
#include "modules/methods/ui/RefineryForms.h"
#include "modules/methods/ui/TBOForm.h"
#include "modules/methods/ui/WaterForms.h"

#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace plant_window {

// The SQL literals in the tests spell this number out, so a change here must be made there too. It
// doesn't fit 32 bits, hence the 64-bit type.
constexpr std::int64_t Calculation = 7300000001;

// Each test fills the reference tables and the input rows first and opens its window afterwards,
// because the window loads its lists and its calculation from them. The results are then read back
// from three places: the window, the database and the printed text.
class PlantWindowTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        // TearDown's list doesn't name KLZAV, so these rows may already be there when the next
        // test starts; "update or insert" overwrites them where a plain insert would hit a
        // duplicate.
        Exec({"update or insert into KLZAV (KDZV, NAMEK) values ('2907', 'Пыль неорганическая >70% SiO2')",
              "update or insert into KLZAV (KDZV, NAMEK) values ('2908', 'Пыль неорганическая 70-20% SiO2')",
              "update or insert into KLZAV (KDZV, NAMEK) values ('2909', 'Пыль неорганическая <20% SiO2')",
              "update or insert into KLZAV (KDZV, NAMEK) values ('2754', 'Углеводороды предельные C12-C19')",
              "update or insert into KLZAV (KDZV, NAMEK) values ('333', 'Сероводород')"});
    }
    void TearDown() override
    {
        // Inputs, component tables and reference books alike. A test that fills a further table
        // has to add it here, or its rows reach the next test and upset checks that count on a
        // single reference row.
        for (const char* table : {"ABZ", "LACKR", "LACKRKOMP", "TBO", "TBOKOMP", "FILTRATION", "WATEROB", "SMOKESTACK",
                                  "VAKUUM", "MARTOPL", "ABZDROBOBSPR", "ABZMATSPR", "METSPRLK11",
                                  "METSPRLK12", "METSPRLK2", "SPRTBO", "FILTRK1SPR", "FILTROBJSPR", "FILTRKONCSPR",
                                  "WATEROBUDSPR", "WATEROBKONCSPR", "SMOKESTACKUST", "SMOKESTACKEKV", "VAKUUMGRP"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        // The deletes are committed before the base class tears down, so that they don't hang on
        // an open transaction.
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // The stored pollutant codes as one comma-separated list. The inner select sorts them, which
    // makes the text independent of the order of writing; a calculation without pollutants gives
    // an empty string.
    static QString Codes()
    {
        return Value(QStringLiteral("select list(CODE, ',') from (select CODE from CALC_POLLUTANT where ID = %1 order by CODE)")
                         .arg(Calculation));
    }
    // Finds the position that Choose expects for a row known by its column value. The exact
    // comparison of doubles suits whole codes such as VAL 8. With no such row it returns -1, which
    // the callers here pass on unchecked.
    static int IndexOf(const TRowLookup& lookup, const QString& key, double value)
    {
        for (int i = 0; i < static_cast<int>(lookup.Rows.size()); ++i)
            if (lookup.Rows[i].value(key).toDouble() == value)
                return i;
        return -1;
    }
};

TEST_F(PlantWindowTest, AsphaltPlantShowsItsOperationAndKeepsOnlyTheNewOperationsPollutants)
{
    Exec({"insert into MARTOPL (ID, TYPETOPL, NAME, MAR, QR, SR, AR) values (1, 3, 'Мазут', 'М100', 40, 2, 0.1)",
          "insert into ABZDROBOBSPR (KOD, NAME, V, KONC1, KONC2) values (1, 'СМД-108', 36, 10, 30)",
          "insert into ABZMATSPR (VID, NAME) values (3, 'Песок')",
          "insert into ABZ (ID, TEHOP, TYPETOPL, TOPL, KNO2, RASTG, DAYYEAR, HOURDAY) values (7300000001, 5, 3, 1, 0.08, "
          "100, 250, 8)"});
    // The stored row decides how the window opens: TEHOP 5 brings up page 3, KNO2 0.08 shows as
    // "50" in its box, and the fuel's caption joins NAME and MAR.
    TAbzForm window(nullptr, Calculation);
    EXPECT_EQ(window.Kno2Box->currentText(), QStringLiteral("50"));
    EXPECT_EQ(window.Pages->currentIndex(), 3);
    EXPECT_EQ(window.Fuel->Name(), QStringLiteral("Мазут М100"));
    window.CalcAct->trigger();
    EXPECT_EQ(Codes(), QStringLiteral("301,328,330,337,2904"));
    SavePicture(&window, "asphalt-window.png");

    // Wet collectors: the nomogram reads the fuel's S/Q into N2 as a fraction; unticking clears it.
    auto* wet = window.findChild<QCheckBox*>(QStringLiteral("ISMOKRZVCheck"));
    // findChild gives null when no child has this object name, and the pointer is used right
    // below, so the test has to stop here rather than carry on.
    ASSERT_NE(wet, nullptr);
    wet->setChecked(true);
    EXPECT_FALSE(window.N2Panel->isHidden());
    // Armed before the click, since the button opens a modal dialog and the click doesn't return
    // until that is closed.
    WhenModal([](QWidget* dialog) { static_cast<TOprN2Form*>(dialog)->Button1->click(); });
    window.SeraButton->click();
    // The fuel inserted above has SR 2 and QR 40, so 2 / 40 = 0.05.
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("N2")), 0.05);
    EXPECT_EQ(window.Int(QStringLiteral("INDSH")), 0);
    wet->setChecked(false);
    EXPECT_TRUE(window.N2Panel->isHidden());
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("N2")), 0);

    // The operation is looked up by its VAL rather than by a fixed position, so reordering the
    // list doesn't break the test.
    window.Operation->Choose(IndexOf(*window.Operation, QStringLiteral("VAL"), 8));
    EXPECT_EQ(window.Pages->currentIndex(), 6);
    EXPECT_EQ(window.Int(QStringLiteral("KDZV")), 2907);
    window.Crusher->Choose(0);
    window.SetValue(QStringLiteral("PORODA"), 1);
    window.SetValue(QStringLiteral("VR"), 1000);
    window.PostRow();
    // PORODA was set in the row and not through its combo box, so the controls are refreshed
    // before the caption is compared.
    window.RefreshControls();
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("PORODABox"))->currentText(), QStringLiteral("Карбонатные породы"));
    window.CalcAct->trigger();
    // The five codes of the first calculation are gone: a new calculation replaces the stored
    // pollutants instead of adding to them.
    EXPECT_EQ(Codes(), QStringLiteral("2907"));
    // The crusher's V of 36 times its KONC2 of 30 is 1080, and over 3600 that makes 0.3; KONC1 of
    // 10 would give 0.1. The 3600.0 keeps the division out of integers, where it would yield 0.
    EXPECT_DOUBLE_EQ(window.LastResult().Pollutants.at(0).GramsPerSecond, 36 * 30 / 3600.0);
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Карбонатные породы"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("СМД-108"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Дробление"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));

    // Conveying: a material names the dust, and without one the calculation stops.
    window.Operation->Choose(IndexOf(*window.Operation, QStringLiteral("VAL"), 1));
    // Clearing the dust code by hand produces the state without a dust, whatever the change of
    // operation left in it.
    window.SetValue(QStringLiteral("KDZV"), 0);
    window.PostRow();
    window.CalcAct->trigger();
    // Errors was empty at the check above, so the first entry belongs to this calculation.
    // value(0) gives an empty string if nothing was reported, and the test then fails without
    // reading past the end.
    EXPECT_EQ(Errors.value(0), QStringLiteral("Не выбран вид пыли."));
    window.Materials[0]->Choose(0);
    EXPECT_EQ(window.Int(QStringLiteral("KDZV")), 2908);
    // The caption starts with the four-digit code, and only that part is compared, not the name
    // after it.
    EXPECT_EQ(window.Dusts[0]->Name().left(4), QStringLiteral("2908"));
}

TEST_F(PlantWindowTest, PaintMaterialsTakeTheirNameAndPrintTheirShares)
{
    Exec({"insert into METSPRLK11 (ID, PARID, MAR, FP) values (1, 2, 'Эмаль ПФ-115', 45)",
          "insert into METSPRLK12 (ID, KDZV, QX) values (1, 616, 50)",
          "insert into METSPRLK2 (ID, NAME, QA, QP1, QP2) values (1, 'Пневматический', 30, 25, 75)",
          "update or insert into KLZAV (KDZV, NAMEK) values ('616', 'Ксилол')",
          "update or insert into KLZAV (KDZV, NAMEK) values ('2902', 'Взвешенные вещества')"});
    // No LACKR row was inserted, so this opens a new calculation, and CIST 1 is its starting
    // value.
    TLacKrForm window(nullptr, Calculation);
    EXPECT_EQ(window.Int(QStringLiteral("CIST")), 1);
    // Called directly, so that the check sees the current state of the actions without waiting for
    // the window to refresh them.
    window.UpdateActions();
    EXPECT_FALSE(window.OpAct->isEnabled());
    window.Method->Choose(0);
    TkvIBDataSet* materials = window.Materials->Data.get();
    materials->Append();
    materials->FieldByName(QStringLiteral("KOMP"))->SetAsInteger(1);
    materials->FieldByName(QStringLiteral("RASKGT"))->SetAsFloat(2);
    materials->FieldByName(QStringLiteral("RASKGG"))->SetAsFloat(1000);
    // Posting the row fills in the name and FP: the test sets only KOMP 1 and the two amounts, and
    // "Эмаль ПФ-115" with 45 comes from the METSPRLK11 row with that ID.
    materials->Post();
    EXPECT_EQ(materials->FieldByName(QStringLiteral("NAMEKOMP"))->AsString(), QStringLiteral("Эмаль ПФ-115"));
    EXPECT_DOUBLE_EQ(materials->FieldByName(QStringLiteral("FP"))->AsFloat(), 45);

    // STOT is held between 0 and 1 as it is set: 1.3 becomes 1, and -0.2 further down becomes 0.
    window.SetValue(QStringLiteral("STOT"), 1.3);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("STOT")), 1);
    window.CalcAct->trigger();
    EXPECT_EQ(Codes(), QString());   // all caught
    window.SetValue(QStringLiteral("STOT"), -0.2);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("STOT")), 0);
    window.PostRow();
    window.UpdateActions();
    EXPECT_TRUE(window.OpAct->isEnabled());
    // CalcAct isn't triggered after STOT went back to 0, and the last calculation stored no codes.
    // Finding 616 and 2902 afterwards shows that printing calculates first.
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Codes(), QStringLiteral("616,2902"));
    EXPECT_TRUE(text.contains(QStringLiteral("Эмаль ПФ-115"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Пневматический"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Ксилол"))) << qPrintable(text);

    auto* mode = window.findChild<QComboBox*>(QStringLiteral("REJIMBox"));
    ASSERT_NE(mode, nullptr);
    // The mode's constant serves directly as the position in the box, so the items have to stay in
    // the order of the constants. Drying leaves only the solvent's 616; 2902 drops out.
    mode->setCurrentIndex(PaintDrying);
    EXPECT_FALSE(window.EditOf(QStringLiteral("DLVOZ"))->isEnabled());
    window.CalcAct->trigger();
    EXPECT_EQ(Codes(), QStringLiteral("616"));
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, HouseholdWasteKeepsItsComponentsWithinAHundredAndPrintsTheMix)
{
    Exec({"insert into SPRTBO (ID, NAME, C, H, O, N, S, A, W, QDG) values (1, 'Бумага', 40, 5, 30, 0.5, 0.5, 10, 14, 12)",
          "insert into SPRTBO (ID, NAME, C, H, O, N, S, A, W, QDG) values (2, 'Пищевые отходы', 20, 3, 10, 1, 0.5, 20, 40, 8)",
          "insert into SPRTBO (ID, NAME, C, QDG) values (3, 'Пластмасса', 60, 30)",
          "insert into TBO (ID, B, O2, TR, T) values (7300000001, 2, 11, 200, 5000)"});
    TTBOForm window(nullptr, Calculation);
    // The inserted TBO row names neither AUN nor Q4, so both values are defaults filled in for it.
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("AUN")), 0.1);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("Q4")), 4);
    TkvIBDataSet* components = window.Components->Data.get();
    // 70 and 50 would make 120, so posting the second component cuts it to the 30 that is left.
    // Only the first pair spells out its type; the other takes it from there.
    for (const auto& [component, share] : {std::pair{1, 70.0}, {2, 50.0}}) {
        components->Append();
        components->FieldByName(QStringLiteral("KOMP"))->SetAsInteger(component);
        components->FieldByName(QStringLiteral("PR"))->SetAsFloat(share);
        components->Post();
    }
    EXPECT_DOUBLE_EQ(window.ShareSum(), 100);
    EXPECT_EQ(Value(QStringLiteral("select PR from TBOKOMP where ID = %1 and KOMP = 2").arg(Calculation)), "30");
    EXPECT_EQ(components->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Пищевые отходы"));
    // The picker offers only the components the calculation has not got yet.
    TLookupList* list = nullptr;
    // The grid's handler is called directly, as no cell is being edited here, and it hands the
    // list back through the reference. Of three components two are taken, which leaves one.
    window.Components->Grid->OnSelectedList(window.Components->Grid, list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListForm()->ListDS->RecordCount(), 1);
    EXPECT_EQ(ListForm()->ListDS->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Пластмасса"));

    window.UpdateActions();
    EXPECT_TRUE(window.OpAct->isEnabled());
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Codes(), QStringLiteral("110,301,316,330,337,342,2902"));
    const double q = window.LastResult().Mix.Waste.Q;
    EXPECT_DOUBLE_EQ(window.LastResult().Mix.Burnt.Q, q);
    EXPECT_TRUE(text.contains(QStringLiteral("Бумага"))) << qPrintable(text);
    // The decimal mark may be a comma or a point, so either form of the number is accepted.
    EXPECT_TRUE(text.contains(QString::number(q).replace('.', ',')) || text.contains(QString::number(q)))
        << qPrintable(text);

    // 17 is the household waste's method number. The copy has to bring both component rows along
    // with the main one.
    Exec({"execute procedure COPYMETODICS(17, 7300000001, 7300000002)"});
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TBOKOMP where ID = 7300000002")), "2");
    EXPECT_EQ(Value(QStringLiteral("select B from TBO where ID = 7300000002")), "2");

    // Deleting a component asks first; only "Да" deletes, and the sum follows.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // The first box is closed without a "Да", so the sum stays at 100. The second try deletes the
    // current row, the component of 30, and 70 remains.
    window.Components->DelAct->trigger();
    EXPECT_EQ(seen.Text, QStringLiteral("Удалить запись?"));
    EXPECT_DOUBLE_EQ(window.ShareSum(), 100);
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    window.Components->DelAct->trigger();
    EXPECT_DOUBLE_EQ(window.ShareSum(), 70);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, TreatmentFacilitiesStoreTheCoverageInStepsAndFollowTheSystem)
{
    Exec({"insert into FILTRK1SPR (PR, K1) values (10, 0.456)",
          "insert into FILTROBJSPR (TIP, ID, NAME, K3) values (0, 1, 'Песколовка', 0.3)",
          "insert into FILTROBJSPR (TIP, ID, NAME, K3) values (1, 2, 'Аэротенк', 0.2)",
          "insert into FILTRKONCSPR (TIP, OBJ, KDZV, KONC) values (1, 0, 2754, 90)",
          "insert into FILTRKONCSPR (TIP, OBJ, KDZV, KONC) values (1, 0, 333, 10)",
          "insert into FILTRKONCSPR (TIP, OBJ, KDZV, KONC) values (0, 0, 2754, 100)"});
    TFiltrationForm window(nullptr, Calculation);
    // The stored composition is looked up under TIP 1 for this choice. Only that one holds 333, so
    // its presence in the codes shows which rows were read.
    window.TipBox->setCurrentIndex(2);
    for (const auto& [column, value] : {std::pair{"PL", 100.0}, {"VR", 8000.0}, {"STUKR", 12.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    // 12 is stored as 10, the PR of the one FILTRK1SPR row; its K1 of 0.456 then comes out rounded
    // to 0.46.
    EXPECT_EQ(Value(QStringLiteral("select STUKR from FILTRATION where ID = %1").arg(Calculation)), "10");
    window.CalcAct->trigger();
    EXPECT_EQ(Codes(), QStringLiteral("333,2754"));   // the composition of system 1
    EXPECT_DOUBLE_EQ(window.LastResult().Qi, 0.167);
    EXPECT_DOUBLE_EQ(window.LastResult().K1, 0.46);
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Сернисто-щелочных стоков"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Сероводород"))) << qPrintable(text);

    // The objects page lists the objects of its system and keeps OBJ on one of them.
    window.VidBox->setCurrentIndex(TreatmentMechanical);
    EXPECT_EQ(window.Pages->currentIndex(), 1);
    window.TipBox2->setCurrentIndex(0);
    window.RefreshObjects();
    EXPECT_EQ(window.Object->Name(), QStringLiteral("Песколовка"));
    window.TipBox2->setCurrentIndex(1);
    window.RefreshObjects();
    EXPECT_EQ(window.Object->Name(), QStringLiteral("Аэротенк"));
    // Object 1 belongs to the other system, so OBJ has moved to the one object this system has.
    EXPECT_EQ(window.Int(QStringLiteral("OBJ")), 2);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, RecycledWaterBlocksPrintTheCoolingTowers)
{
    Exec({"insert into WATEROBUDSPR (TIP, NAME, Q1, Q2) values (1, 'Система 1', 0.2, 0.05)",
          "insert into WATEROBKONCSPR (TIP, VID, KDZV, KONC) values (1, 1, 2754, 100)"});
    TWaterObForm window(nullptr, Calculation);
    window.System->Choose(0);
    window.SetValue(QStringLiteral("STUKR"), 23);
    window.PostRow();
    // Posting brings 23 to the step of 25, so the value is compared only after PostRow.
    EXPECT_EQ(window.Int(QStringLiteral("STUKR")), 25);
    window.VidBox->setCurrentIndex(RecycledCoolingTowers);
    EXPECT_EQ(window.Pages->currentIndex(), 1);
    window.SetValue(QStringLiteral("PR"), 500);
    window.SetValue(QStringLiteral("VR"), 8000);
    window.PostRow();
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_EQ(Codes(), QStringLiteral("2754"));
    // The towers take Q2: 500 * 0.05 * 8000 / 1000 = 200, the figure looked for in the print
    // below. Q1 of 0.2 would give 800.
    EXPECT_DOUBLE_EQ(window.LastResult().M, 500 * 0.05 * 8000 / 1000);
    EXPECT_TRUE(text.contains(QStringLiteral("Градирни"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("200"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, SmokestackShowsTheStoredSettlingAndPrintsItsPollutants)
{
    Exec({"insert into SMOKESTACKUST (UST, NAME, UDCH4, UDCO, UDNO, UDNO2) values (1, 'Печь трубчатая', 0.01, 0.5, 0.1, 1.5)",
          "insert into SMOKESTACKEKV (ID, VID, NAME, EKV) values (1, 0, 'Газ топливный', 1.2)",
          "insert into SMOKESTACKEKV (ID, VID, NAME, EKV) values (2, 1, 'Мазут', 1.3)",
          "insert into SMOKESTACK (ID, KFOSVAN, VIDG, VR, RASHGAZ, SODSV) values (7300000001, 0.06, 1, 8000, 4000, 0.1)"});
    TSmokestackForm window(nullptr, Calculation);
    EXPECT_EQ(window.KFVanBox->currentText(), QStringLiteral("0.05 - для котлов без промежуточных пароперегревателей"));
    // The stored row has no UST, and the window settles on the only unit in the reference table.
    EXPECT_EQ(window.Int(QStringLiteral("UST")), 1);
    // Of the two SMOKESTACKEKV rows only the one with VID 1 belongs in the liquid fuels.
    EXPECT_EQ(window.LiquidFuel->Rows.size(), 1u);
    const QString text = Printed([&] { window.OpAct->trigger(); });
    // Codes() would sort the list; this query leaves the codes in the order the rows come back.
    EXPECT_EQ(Value(QStringLiteral("select list(CODE, ',') from CALC_POLLUTANT where ID = %1").arg(Calculation)),
              QStringLiteral("330,410,337,304,301"));
    EXPECT_TRUE(text.contains(QStringLiteral("Печь трубчатая"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Газ топливный"))) << qPrintable(text);
    window.KFVanBox->setCurrentIndex(0);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself to have the new value written to KFOSVAN.
    emit window.KFVanBox->activated(0);
    EXPECT_DOUBLE_EQ(window.Value(QStringLiteral("KFOSVAN")), 0.07);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, VacuumSystemPrintsTheGroupItUsed)
{
    Exec({"insert into VAKUUMGRP (GRP, QI, KS) values (1, 0.25, 0.013)",
          "insert into VAKUUMGRP (GRP, QI, KS) values (4, 0.05, 0.002)"});
    TVakuumForm window(nullptr, Calculation);
    for (const auto& [column, value] : {std::pair{"COUNTS", 150.0}, {"VR", 8000.0}, {"SODS", 0.0}})
        window.SetValue(QLatin1String(column), value);
    window.PostRow();
    const QString text = Printed([&] { window.OpAct->trigger(); });
    // COUNTS 150 falls into group 1, whose QI of 0.25 must then appear in the print; the row of
    // group 4 is there to be passed over.
    EXPECT_EQ(window.Group(), 1);
    EXPECT_EQ(Codes(), QStringLiteral("333,2754"));   // hydrogen sulphide with zero amounts too
    EXPECT_TRUE(text.contains(QStringLiteral("0,25")) || text.contains(QStringLiteral("0.25"))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

TEST_F(PlantWindowTest, EachMethodCopiesItsInputs)
{
    // The method numbers COPYMETODICS takes, each with the table that holds the method's inputs.
    const std::pair<int, const char*> methods[] = {{16, "LACKR"}, {17, "TBO"}, {31, "ABZ"}, {33, "FILTRATION"},
                                                   {34, "WATEROB"}, {35, "SMOKESTACK"}, {36, "VAKUUM"}};
    for (const auto& [method, table] : methods) {
        // Only the ID is given, so the copy also has to work for a calculation whose inputs are
        // still blank.
        db->Exec(QStringLiteral("insert into %1 (ID) values (7300000001)").arg(QLatin1String(table)));
        db->Exec(QStringLiteral("execute procedure COPYMETODICS(%1, 7300000001, 7300000002)").arg(method));
        db->Transaction().Commit();
        EXPECT_EQ(Value(QStringLiteral("select count(*) from %1 where ID = 7300000002").arg(QLatin1String(table))), "1")
            << table;
    }
    // The source is the LACKR row left by the loop, and the target is a new ID because the loop
    // has already used 7300000002. The component is inserted without a name or FP, so both must
    // come from METSPRLK11 by KOMP 5.
    Exec({"insert into METSPRLK11 (ID, MAR, FP) values (5, 'Лак', 60)",
          "insert into LACKRKOMP (ID, KOMP, RASKGG) values (7300000001, 5, 10)",
          "execute procedure COPYMETODICS(16, 7300000001, 7300000003)"});
    // The cast drops the decimals, so that FP reads "60" whatever the column's scale.
    EXPECT_EQ(Value(QStringLiteral("select NAMEKOMP || ' ' || cast(FP as integer) from LACKRKOMP where ID = 7300000003")),
              QStringLiteral("Лак 60"));
}

}   // namespace plant_window
