// The battery works method headless (charging by the batteries charged, melting) and its window
// offscreen (a new calculation, switching the kind of work, the report).

#include "BooksFixture.h"

#include "modules/methods/core/BatteryCalc.h"
#include "modules/methods/ui/BATTARYF.h"
#include "modules/methods/ui/BatteryBooks.h"
#include "modules/methods/ui/MaintenanceBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QMessageBox>

namespace methods_battery {

// Checks the battery calculation on two levels: the formula functions called with plain numbers,
// and the windows driven through their own methods with the stored rows read back by SQL. SetUp
// seeds one calculation and a small reference book, and the window tests rely on those ids. The
// calculation window works on the record found by its constructor arguments, so its tests differ
// only in the kind of work, the inputs and the rows they add. TearDown empties the tables it
// names, so that one test's rows don't reach the next.
class BatteryTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        // The inserts below run on the database that the base class sets up, so this call comes
        // first.
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("77");
        // NIZ 4 and NUM 1 are the numbers the tests pass to TBATTARYF, which leads it to
        // calculation 9201. In METBAT_TO the ID matches the kind of work (1 charging, 2 melting)
        // and IDTO the process within it, so both processes may have IDTO 1. METBAT_ZV1 is tied to
        // a process by the same pair.
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (9201, '77', 22, 4, 1, 'Зарядная', 1)",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 22, 4, 'Аккумуляторная')",
              "insert into KLZAV (KDZV, NAMEK) values ('322', 'Серная кислота')",
              "insert into METBAT_TO (ID, IDTO, NAME) values (1, 1, 'Зарядка кислотных батарей')",
              "insert into METBAT_TO (ID, IDTO, NAME, NAME2, NAME3) values (2, 1, 'Плавка свинца', 'Свинец', '400')",
              "insert into METBAT_ZV1 (ID, IDTO, KDZV, UDEL) values (1, 1, 322, 1)",
              "insert into METBAT_ZV1 (ID, IDTO, KDZV, UDEL) values (2, 1, 184, 0.5)"});
    }
    void TearDown() override
    {
        for (const char* table : {"TABBAT1", "TABBAT21", "TABBAT3", "METBAT_TO", "METBAT_ZV1", "KLZAV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        // The deletes have to be committed while the connection is still there, before the base
        // class takes it down.
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // Charging with two batteries connected at once.
    static void Charging(TBATTARYF& window)
    {
        // The kind is picked before the process, because the process number 1 exists under both
        // kinds. KOL then goes in as the 2 that multiplies the largest battery in MSUT.
        window.KindClick(1);
        window.ProcessClick(1);
        window.SetInput("KOL", 2);
        window.PostInput();
    }
    static double Number(const QString& select)
    {
        return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
};

TEST(BatteryFormulas, ChargingCountsEveryBatteryAndTheLargestOnce)
{
    // Two groups of ten batteries with the same capacity: the yearly sum must take both, 190 * 10
    // + 190 * 10 = 3800, which gives a Mog of 3.42e-6.
    const TBatteryEmission both = BatteryCharging(1, {{190, 10}, {190, 10}}, 2, 10);
    EXPECT_DOUBLE_EQ(both.Mog, 0.9 * 3800 / 1e9);
    // The daily figure takes the largest capacity once, times the 2 connected together: 2 * 190 *
    // 0.9 / 1e9 = 3.42e-7, even though two groups share that capacity.
    EXPECT_DOUBLE_EQ(both.Msut, 2 * 190 * 0.9 / 1e9);
    // 10000 / 360 is 1e6 / (3600 * 10), where 10 is the last argument; Mos comes to 9.5e-6.
    EXPECT_DOUBLE_EQ(both.Mos, both.Msut * 10000 / 360);
    // A zero last argument would be a division by zero, so Mos has to come back as 0.
    EXPECT_EQ(BatteryCharging(1, {{190, 10}}, 2, 0).Mos, 0);
    const TBatteryEmission none = BatteryCharging(1, {}, 2, 10);
    EXPECT_EQ(none.Mog, 0);
    EXPECT_EQ(none.Mos, 0);
    // Mos is 0.5 * 2 = 1 and doesn't depend on the 100 or the 3600; those enter Mog only, 100 * 2
    // * 3600 * 0.5 / 1e6 = 0.36.
    const TBatteryEmission melting = BatteryMelting(0.5, 2, 100, 3600);
    EXPECT_EQ(melting.Mos, 1);
    EXPECT_DOUBLE_EQ(melting.Mog, 100 * 2 * 3600 * 0.5 / 1e6);
    EXPECT_EQ(BatteryReportTemplate(1, 2), "BATAR11.dbr");
    EXPECT_EQ(BatteryReportTemplate(2, 1), "BATAR2.dbr");
}

TEST_F(BatteryTest, NewCalculationIsStoredAtOnce)
{
    TBATTARYF window(nullptr, 4, 1);
    // Nothing is posted here: the constructor alone has to store the row, with no kind or process
    // chosen and CIKL preset to 10.
    EXPECT_EQ(Value(QStringLiteral("select IDTP || ' ' || IDTO || ' ' || CIKL from TABBAT1 where ID=9201")), "0 0 10");
}

TEST_F(BatteryTest, ChargingToMeltingAndBackKeepsTheBatteries)
{
    TBATTARYF window(nullptr, 4, 1);
    Charging(window);
    const QString ids = window.Ids();
    // The rows are written past the window's data set, so they need its IDS. The third group, 55 *
    // 4 = 220, raises the yearly sum but must leave the daily maximum at 190.
    Exec({QStringLiteral("insert into TABBAT21 (IDS, NOM, EMK, KOL) values ('%1', 1, 190, 10)").arg(ids).toUtf8().constData(),
          QStringLiteral("insert into TABBAT21 (IDS, NOM, EMK, KOL) values ('%1', 2, 190, 10)").arg(ids).toUtf8().constData(),
          QStringLiteral("insert into TABBAT21 (IDS, NOM, EMK, KOL) values ('%1', 3, 55, 4)").arg(ids).toUtf8().constData()});
    window.Calculate();
    EXPECT_NEAR(Number(QStringLiteral("select MOG from TABBAT3 where KDZV=322")), 0.9 * (3800 + 220) / 1e9, 1e-20);
    EXPECT_NEAR(Number(QStringLiteral("select MSUT from TABBAT3 where KDZV=322")), 2 * 190 * 0.9 / 1e9, 1e-20);

    window.KindClick(2);
    // Changing the kind drops the old results at once, without waiting for a new calculation.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABBAT3")), "0");
    window.ProcessClick(1);
    EXPECT_EQ(window.Input("NAME2")->AsString(), "Свинец");
    // No melting result is checked here; these values are posted so that the switch back has
    // something to clear.
    for (const auto& [field, value] : {std::pair{"KOL2", 100}, {"PL", 2}, {"VR", 3600}})
        window.SetInput(field, value);
    window.PostInput();
    window.KindClick(1);
    // Going back empties the inputs of both kinds, the charging KOL of 2 included, and leaves CIKL
    // at 10.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABBAT1 where KOL is null and KOL2 is null and PL is null and "
                                   "VR is null and CIKL=10")),
              "1");
    // The battery list outlives both switches, so the user needn't type it again.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABBAT21")), "3");
}

TEST_F(BatteryTest, ReportOfCharging)
{
    TBATTARYF window(nullptr, 4, 1);
    Charging(window);
    window.AddAct->trigger();
    window.TAB2->FieldByName(QStringLiteral("EMK"))->SetAsInteger(190);
    window.TAB2->FieldByName(QStringLiteral("KOL"))->SetAsInteger(10);
    window.TAB2->Post();
    // The test never sets NOM: the window numbers the first battery itself.
    EXPECT_EQ(Value(QStringLiteral("select NOM from TABBAT21")), "1");
    ASSERT_TRUE(window.OpActUpdate());
    const QString printed = Printed([&window] { window.PrintAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Зарядка кислотных батарей"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Серная кислота"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("190"))) << printed.toStdString();
}

TEST_F(BatteryTest, TheBookShowsOnly)
{
    TBATSPR1F book(nullptr);
    book.ProcessGrid->setFocus();
    // Registered before the delete is triggered, since a modal box would hold trigger() until
    // someone answers it. Even a Yes must leave both processes in place.
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    book.DelAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METBAT_TO")), "2");
    // METBAT_ZV shows the row seeded into METBAT_ZV1 under other column names: IDTP for its ID and
    // KOL for its UDEL.
    EXPECT_EQ(Number(QStringLiteral("select KOL from METBAT_ZV where IDTP=2")), 0.5);
}

// The status bar counts the processes, or the emission rows while their grid has the focus.
TEST_F(BatteryTest, TheBookCountsTheListOfTheFocusedGrid)
{
    // Gives the charging process a second substance, so the two counts differ: one process, two
    // emission rows.
    Exec({"insert into METBAT_ZV1 (ID, IDTO, KDZV, UDEL) values (1, 1, 184, 0.2)"});
    TBATSPR1F book(nullptr);
    book.KindGrid->setFocus();
    book.CountRecActUpdate();
    EXPECT_EQ(book.CountPanel->text(), "1");
    book.EmissionGrid->setFocus();
    book.CountRecActUpdate();
    EXPECT_EQ(book.CountPanel->text(), "2");
}

TEST_F(BatteryTest, CopperSmithKindsAndEngineModels)
{
    // Both solders have ID 1, so only KIND tells them apart; the emission row belongs to kind 1.
    Exec({"insert into MEDNSPR (KIND, ID, NAME) values (0, 1, 'Припой ПОС-40')",
          "insert into MEDNSPR (KIND, ID, NAME) values (1, 1, 'Припой ПОС-61')",
          "insert into MEDNSPRZV (KIND, ID, KDZV, NZV, UDVBR) values (1, 1, 184, 'Свинец', 0.0001)"});
    {
        TMednSprForm book(nullptr);
        EXPECT_EQ(book.Materials->FieldByName(QStringLiteral("NAME"))->AsString(), "Припой ПОС-40");
        book.KIndBoxClick(1);
        EXPECT_EQ(book.Materials->FieldByName(QStringLiteral("NAME"))->AsString(), "Припой ПОС-61");
        EXPECT_EQ(book.EmissionGrid->Column(2)->Title(), "Удельное количество, г/c");
        EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KDZV"))->AsInteger(), 184);
    }
    {
        TIspDizSprForm book(nullptr);
        for (const char* model : {"Д-240", "СМД-60"}) {
            book.Models->Append();
            book.Models->FieldByName(QStringLiteral("NAME"))->SetAsString(QString::fromUtf8(model));
            book.Models->Post();
        }
    }
    // The models were added with a name only, so the numbers 1 and 2 come from the book.
    EXPECT_EQ(Value(QStringLiteral("select list(ID) from (select ID from ISPDIZMODEL order by ID)")), "1,2");
    // TearDown doesn't name these tables, so the test empties them itself, after both windows are
    // gone.
    Exec({"delete from MEDNSPR", "delete from MEDNSPRZV", "delete from ISPDIZMODEL"});
}

}   // namespace methods_battery
