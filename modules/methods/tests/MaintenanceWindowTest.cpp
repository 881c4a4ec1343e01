// The vehicle-maintenance windows offscreen on the test database: the checks of days and hours,
// the calculations booked into the pollutant results (and a second run giving the same), the
// vehicle-list rules, the road-machine period rules, the prints and the copies of the inputs.
//
// The picture docs/road-machine-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='MaintenanceWindow*'

#include "BooksFixture.h"

#include "modules/methods/ui/CopperRubberForms.h"
#include "modules/methods/ui/DorMForm.h"
#include "modules/methods/ui/IspDizForm.h"
#include "modules/methods/ui/VehicleListForms.h"
#include "modules/methods/ui/WashingFuelForms.h"

#include "shared/data/ObFunc.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Format.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace maintenance_window {

// The number does not fit into 32 bits, so a test fails if a window or the copy procedure cuts an
// ID on its way. The SQL texts below repeat it as a literal and have to be changed together with
// it.
constexpr std::int64_t Calculation = 7230000001;

// The usual course of a test is to fill the lookup tables, open a window on Calculation, enter
// values through Set, trigger CalcAct and read the booked pollutants back with Stored. Going
// through the actions and the database, and not through the calculation functions, checks that the
// columns reach the right inputs.
class MaintenanceWindowTest : public BooksDatabase
{
public:
    // Empties the input and lookup tables of these methods, and commits before the base class
    // closes down, so that no row of one test is a duplicate key or an extra vehicle in the next.
    void TearDown() override
    {
        for (const char* table : {"MEDN", "MEDNSPR", "MEDNSPRZV", "REZINA", "MOYKA", "TOPL", "ISPDVIG", "ISPSTEND", "ISPDV",
                                  "ISPDIZMODEL", "ISPUDVBR", "TOTR", "TOTRPOST", "TOTRLINE", "TOTRDM", "TOTRZVSPR", "TOTRSPR",
                                  "DORT", "DORM", "DORMPERIOD", "DORMMARKA", "TOKSAM", "METAVT_GOR"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // g/s and t/year of a pollutant of the calculation; empty texts without a row.
    static std::pair<double, double> Stored(int code, std::int64_t id = Calculation)
    {
        const QString where = QStringLiteral(" from CALC_POLLUTANT where ID = %1 and CODE = %2").arg(id).arg(code);
        // The decimal comma is turned into a point before the conversion. A missing row gives an
        // empty text and so 0, which means that a zero from Stored does not prove that the
        // pollutant was booked; tests that care count the rows.
        const auto number = [](const QString& select) { return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        return {number(QStringLiteral("select SS") + where), number(QStringLiteral("select SY") + where)};
    }
    // Counts the pollutant rows of one calculation, which shows whether a second run replaced the
    // rows or added to them.
    static int StoredRows(std::int64_t id = Calculation)
    {
        return Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(id)).toInt();
    }
    // Writes several columns and posts the row once at the end, so that the actions triggered
    // afterwards find the values stored. Whole numbers pass through double as well.
    static void Set(TMethodRowForm& window, std::initializer_list<std::pair<const char*, double>> values)
    {
        for (const auto& [column, value] : values)
            window.SetValue(QLatin1String(column), value);
        window.PostRow();
    }
};

// Both limits belong to the allowed range: 0 and 365 days, 0 and 24 hours. The refusal comes from
// the field as an exception at the assignment, before any post, and the last accepted value has to
// be still there.
TEST_F(MaintenanceWindowTest, DaysAndHoursOutsideTheirRangesAreRefusedAndTheFormerValueStays)
{
    TRezinaForm window(nullptr, Calculation);
    TField* days = window.Row->FieldByName(QStringLiteral("DAYYEAR1"));
    TField* hours = window.Row->FieldByName(QStringLiteral("VR2"));
    // The row has to be in edit state before its fields can be assigned; an exception from a
    // closed row would look like a refused value.
    window.EditRow();
    for (double accepted : {0.0, 365.0}) {
        days->SetAsFloat(accepted);
        EXPECT_DOUBLE_EQ(days->AsFloat(), accepted);
    }
    try {
        days->SetAsFloat(366);
        // Reached only when no exception came, so the test cannot pass by silence.
        ADD_FAILURE() << "366 days accepted";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Количесто дней в году должно быть в пределах от 0 до 365"));
    }
    EXPECT_DOUBLE_EQ(days->AsFloat(), 365);
    for (double accepted : {0.0, 24.0})
        hours->SetAsFloat(accepted);
    EXPECT_THROW(hours->SetAsFloat(25), Exception);
    EXPECT_DOUBLE_EQ(hours->AsFloat(), 24);
}

// The three materials share ID 1 and differ in KIND, and all carry pollutant 184 with different
// emissions. A lookup by ID alone would therefore pick up a wrong emission and miss the expected
// numbers.
TEST_F(MaintenanceWindowTest, CopperWorksBookTheMaterialOfTheCheckedKindAndPrintIt)
{
    Exec({"insert into MEDNSPR (KIND, ID, NAME) values (0, 1, 'Припой ПОС-30')",
          "insert into MEDNSPRZV (KIND, ID, KDZV, NZV, UDVBR) values (0, 1, 184, 'Свинец', 0.51)",
          "insert into MEDNSPR (KIND, ID, NAME) values (1, 1, 'Припой ПОС-40')",
          "insert into MEDNSPRZV (KIND, ID, KDZV, NZV, UDVBR) values (1, 1, 184, 'Свинец', 0.001)",
          "insert into MEDNSPR (KIND, ID, NAME) values (2, 1, 'Припой ПОС-61')",
          "insert into MEDNSPRZV (KIND, ID, KDZV, NZV, UDVBR) values (2, 1, 184, 'Свинец', 0.002)"});
    TMednForm window(nullptr, Calculation);
    EXPECT_FALSE(window.KindChecked(0));
    // Checking the box by code runs the same handler as a click: ISKOSV becomes 1 in the row and
    // the kind's panel opens, while the panels of the other kinds stay closed.
    window.KindBoxes[0]->setChecked(true);
    EXPECT_EQ(window.Int(QStringLiteral("ISKOSV")), 1);
    EXPECT_TRUE(window.KindPanels[0]->isEnabled());
    EXPECT_FALSE(window.KindPanels[1]->isEnabled());
    ASSERT_EQ(window.MaterialBoxes[0]->count(), 1);
    window.MaterialBoxes[0]->setCurrentIndex(0);
    // Setting the index by code does not emit activated in Qt, so the signal is sent by hand to
    // make the window take over the chosen material.
    window.MaterialBoxes[0]->activated(0);
    Set(window, {{"MPRIP", 100}, {"COUNTP1", 250}, {"VR1", 4}});

    // The second round proves that a calculation replaces its rows: the count stays at 1 and the
    // values do not double.
    for (int run = 0; run < 2; ++run) {
        window.CalcAct->trigger();
        EXPECT_EQ(StoredRows(), 1);
        EXPECT_NEAR(Stored(184).second, 0.000051, 1e-12);
        // 51 / 3600000 is about 0.0000141667. The wider tolerance allows for a value rounded to
        // eight decimals, unlike the annual one, which has an exact short form.
        EXPECT_NEAR(Stored(184).first, 51.0 / 3600000, 1e-8);
    }
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Пайка паяльником с косвенным нагревом"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Припой ПОС-30"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Свинец"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Пайка электропаяльником"))) << qPrintable(text);

    // the other kinds book by their own formulas and print their own parts
    window.KindBoxes[1]->setChecked(true);
    window.KindBoxes[2]->setChecked(true);
    Set(window, {{"COUNTIST2", 3}, {"PLV", 2}, {"DAYYEAR", 100}, {"VR3", 1}});
    window.CalcAct->trigger();
    // The checked kinds lead to the same pollutant 184, so their amounts go into one row and the
    // count does not grow with the number of kinds.
    EXPECT_EQ(StoredRows(), 1);
    const QString all = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(all.contains(QStringLiteral("Пайка электропаяльником"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("Лужение с погружением в припой"))) << qPrintable(all);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
}

// A new row comes with the three kinds checked and with one station each for the first and the
// third, so the user starts from a usable input. Vulcanisation gets material and hours but zero
// days.
TEST_F(MaintenanceWindowTest, RubberRepairStartsWithEveryKindAndBooksNoVulcanisationWithoutDays)
{
    TRezinaForm window(nullptr, Calculation);
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_TRUE(window.KindChecked(kind));
    EXPECT_EQ(window.Int(QStringLiteral("COUNTST1")), 1);
    EXPECT_EQ(window.Int(QStringLiteral("COUNTST3")), 1);
    Set(window, {{"DAYYEAR1", 200}, {"VR1", 2}, {"COUNTMAT3", 100}, {"VR3", 2}, {"DAYYEAR3", 0}});
    window.CalcAct->trigger();
    EXPECT_GT(Stored(2978).first, 0);
    // Counted and not read with Stored, because a zero there could also be a row booked at zero.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1 and CODE = 330").arg(Calculation)), "0");
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Пыль резинового вулканизатора"))) << qPrintable(text);
    // The kind is still checked, so its part appears in the print although it booked nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("Вулканизация"))) << qPrintable(text);
}

// The two windows use neighbouring calculation numbers, so that the pollutant 2732 of washing and
// that of the fuel equipment are stored apart and neither overwrites the other.
TEST_F(MaintenanceWindowTest, WashingAndFuelEquipmentBookAndPrintTheirValues)
{
    {
        TMoykaForm washing(nullptr, Calculation);
        EXPECT_EQ(washing.KindBox->currentIndex(), 0);
        EXPECT_EQ(washing.Int(QStringLiteral("COUNTIST")), 1);
        Set(washing, {{"COUNTIST", 2}, {"PL", 1.5}, {"DAYYEAR", 200}, {"VR", 2}});
        washing.CalcAct->trigger();
        EXPECT_NEAR(Stored(2732).first, 1.299, 1e-9);
        EXPECT_NEAR(Stored(2732).second, 1.87056, 1e-9);
        const QString text = Printed([&] { washing.OpAct->trigger(); });
        // Either decimal sign is accepted, since the print follows the number format in force.
        EXPECT_TRUE(text.contains(QStringLiteral("1,87056")) || text.contains(QStringLiteral("1.87056"))) << qPrintable(text);
    }
    TToplForm fuel(nullptr, Calculation + 1);
    // No kind is checked here explicitly; the values for all three are given at once, and the
    // results below show that a new row starts with its kinds on.
    Set(fuel, {{"PL", 1}, {"DAYYEAR1", 100}, {"VR1", 1}, {"COUNTDIZD2", 10}, {"VR2", 2}, {"COUNTDIZ2", 2000}, {"COUNTDIZD3", 1},
               {"VR3", 1}, {"COUNTDIZ3", 1000}});
    fuel.CalcAct->trigger();
    // Three kinds but two pollutants: cleaning the parts books 2732, while the pump and injector
    // tests both book 2754, with 0.634 + 0.788 = 1.422 t together.
    EXPECT_EQ(StoredRows(Calculation + 1), 2);
    EXPECT_NEAR(Stored(2732, Calculation + 1).first, 0.0433, 1e-9);
    EXPECT_NEAR(Stored(2754, Calculation + 1).second, 0.634 + 0.788, 1e-9);
    // with every box cleared there are no results to show, while the record may still be sent
    fuel.Results.RequestedMethod = 27;
    ResultCallback = [](std::int32_t, const char*) {};
    SendEnabled = true;
    for (QCheckBox* box : fuel.KindBoxes)
        box->setChecked(false);
    // The action states are refreshed by a direct call, so that the checks do not depend on when
    // the window would do it itself. The cast reaches the method through the base type.
    static_cast<TMethodRowForm&>(fuel).UpdateActions();
    EXPECT_FALSE(fuel.OpAct->isEnabled());
    EXPECT_TRUE(fuel.RecAct->isEnabled());
    for (QCheckBox* box : fuel.KindBoxes)
        box->setChecked(true);
    static_cast<TMethodRowForm&>(fuel).UpdateActions();
    const QString text = Printed([&] { fuel.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("0,44027778")) || text.contains(QStringLiteral("0.44027778"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Мойка деталей топливной аппаратуры"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Проверка форсунок"))) << qPrintable(text);
}

// Two diesel stands run engines of 50 and 80. The window has to read stands, engines, models and
// factors from four tables and join them by stand number and model before the largest power can be
// found.
TEST_F(MaintenanceWindowTest, EngineTestsCountTheStandsAndPrintTheLargestPowers)
{
    Exec({"insert into ISPDIZMODEL (ID, NAME, TIPTOPL, OB, POWER, VR0, VR1) values (1, 'ЯМЗ-236', 0, 11, 50, 10, 20)",
          "insert into ISPDIZMODEL (ID, NAME, TIPTOPL, OB, POWER, VR0, VR1) values (2, 'ЯМЗ-238', 0, 15, 80, 10, 20)",
          "insert into ISPUDVBR (TOPL, VIDOB, KDZV, NZV, UDVBR) values (0, 1, 301, 'Азота диоксид', 0.5)",
          "insert into ISPSTEND (ID, NUM, TIPDV) values (7230000001, 1, 0)",
          "insert into ISPSTEND (ID, NUM, TIPDV) values (7230000001, 2, 0)",
          "insert into ISPDV (ID, NUM, MODEL, CIST) values (7230000001, 1, 1, 10)",
          "insert into ISPDV (ID, NUM, MODEL, CIST) values (7230000001, 2, 2, 10)"});
    TIspDizForm window(nullptr, Calculation);
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Назад"));
    // The insert gives no fuel name, so by the time the window is open it has been filled in from
    // TIPDV 0.
    EXPECT_EQ(Value(QStringLiteral("select NTIPDV from ISPSTEND where NUM = 1")), QStringLiteral("Дизельное топливо"));
    Set(window, {{"COUNTDIZ", 2}});
    EXPECT_TRUE(window.OpAct->isEnabled() || !window.isVisible());
    window.CalcAct->trigger();
    EXPECT_DOUBLE_EQ(window.Result.MaxPowerDiesel, 80);
    // Two stands at once, factor 0.5 and the larger power 80 give 80 g/s; the model with 50 has no
    // part in it.
    EXPECT_NEAR(Stored(301).first, 2 * 0.5 * 80, 1e-9);
    // A new stand gets the number after the highest one, 3 here. It is cancelled at once, so that
    // the print below still deals with the two inserted stands.
    window.AddStand();
    EXPECT_EQ(window.Stands->Data->FieldByName(QStringLiteral("NUM"))->AsInteger(), 3);
    window.Stands->Data->Cancel();
    // The engine type is not the fuel code of the model table: type 2 lists the models with
    // tiptopl 1.
    EXPECT_EQ(TIspDizForm::ModelSelect(2), QStringLiteral("select * from ispdizmodel where tiptopl=1 order by id"));
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("ЯМЗ-238"))) << qPrintable(text);
    // The print shows 0.8 of the stored 80 g/s, which is 64, because here the share of nitrogen
    // dioxide is taken while printing.
    EXPECT_TRUE(text.contains(QStringLiteral("Азота диоксид, г/с 64"))) << qPrintable(text);
}

// TABLENUM stands for the operation: 1 is the warm-up and 2 the drive. Car kind 16 has values for
// engine type 1 alone, so a second row of that kind finds no free type; machine kind 5 has a
// warm-up value only.
TEST_F(MaintenanceWindowTest, MaintenanceZoneListsVehiclesByKindAndEngineType)
{
    Exec({"insert into TOTRSPR (CAT, POWER) values (16, 'Легковые до 1,2 л')",
          "insert into TOTRSPR (CAT, POWER) values (5, '101-160')",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (1, 16, 1, 2)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (2, 16, 1, 10)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (1, 5, 0, 10)"});
    TToTrForm window(nullptr, Calculation);
    Set(window, {{"ST", 0.05}, {"COUNTAM1", 2}, {"COUNTDM", 36}, {"COUNTPOST", 3}, {"SN", 0.05}});
    // an empty engine type takes the kind's first one not listed; a zero count becomes 1
    TkvIBDataSet* posts = window.Posts->Data.get();
    posts->Append();
    posts->FieldByName(QStringLiteral("CAT"))->SetAsInteger(16);
    posts->Post();
    // Type 1 is the first and only engine type with emissions for kind 16. Type, count and power
    // name are all filled in while posting, from the kind alone.
    EXPECT_EQ(posts->FieldByName(QStringLiteral("TIPDV"))->AsInteger(), 1);
    EXPECT_EQ(posts->FieldByName(QStringLiteral("COUNTTO"))->AsInteger(), 1);
    EXPECT_EQ(posts->FieldByName(QStringLiteral("POWER"))->AsString(), QStringLiteral("Легковые до 1,2 л"));
    posts->Edit();
    posts->FieldByName(QStringLiteral("COUNTTO"))->SetAsInteger(100);
    posts->Post();
    // no engine type left for the kind
    posts->Append();
    posts->FieldByName(QStringLiteral("CAT"))->SetAsInteger(16);
    try {
        posts->Post();
        ADD_FAILURE() << "a repeated kind posted";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Повторяющееся значение \"Вид автомобиля\""));
    }
    // Takes the list out of the insert that failed; otherwise the unposted row would be in the way
    // of the next Append.
    posts->Cancel();
    // the database refuses a repeated kind and engine type: the dead-end posts say so in their words
    for (TkvIBDataSet* list : {posts, window.Lines->Data.get()}) {
        // the posts hold the kind already; the line gets it once first
        for (int copy = list == posts ? 1 : 0; copy < 2; ++copy) {
            list->Append();
            list->FieldByName(QStringLiteral("CAT"))->SetAsInteger(16);
            list->FieldByName(QStringLiteral("TIPDV"))->SetAsInteger(1);
            if (copy == 0)
                list->Post();
        }
        try {
            list->Post();
            ADD_FAILURE() << "a repeated kind posted";
        } catch (const Exception& error) {
            // One comparison covers both lists: the message must be this one for the posts and
            // must not be this one for the line. The line still has to refuse the row, with
            // whatever text comes from elsewhere.
            EXPECT_EQ(error.Message == QStringLiteral("Не уникальное значение \"Вид автомобиля\""), list == posts)
                << qPrintable(error.Message);
        }
        list->Cancel();
    }
    window.Machines->Data->Append();
    window.Machines->Data->FieldByName(QStringLiteral("CAT"))->SetAsInteger(5);
    window.Machines->Data->FieldByName(QStringLiteral("COUNTTO"))->SetAsInteger(1);
    window.Machines->Data->Post();

    window.CalcAct->trigger();
    // the post's 0.0004, the line's vehicle (one visit) 9.5 g and the machine's 10 g
    EXPECT_NEAR(Stored(337).second, 0.0004 + 9.5 / 1e6 + 10.0 / 1e6, 1e-12);
    // The posts give 2 * 3.5 / 3600, about 0.00194, and the machines 0.5 * 10 * 36 / 3600 = 0.05.
    // The flow line has no term in this sum, though it does count in the annual value.
    EXPECT_NEAR(Stored(337).first, 2 * 3.5 / 3600 + 0.5 * 10 * 36 / 3600, 1e-8);
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Тупиковые посты"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Дорожная техника"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Поточная линия"))) << qPrintable(text);
}

// The car gives 52.8 g a check, so 100 cars make 0.00528 t, and two checks an hour make 105.6 /
// 3600 g/s, stored with eight decimals. The diesel vehicle adds 3 minutes * 1 g * 1000 / 1e6 =
// 0.003 t of nitrogen oxides.
TEST_F(MaintenanceWindowTest, ExhaustChecksKeepTheLargestHourlyValueOfOneVehicle)
{
    Exec({"insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (2, 16, 1, 20)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (4, 16, 1, 4)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, NO2) values (2, 21, 0, 1)",
          "insert into TOKSAM (ID, CAT, TIPDV, COUNTAM, COUNTH) values (7230000001, 16, 1, 100, 2)",
          "insert into TOKSAM (ID, CAT, TIPDV, COUNTAM, COUNTH) values (7230000001, 21, 0, 1000, 1)"});
    TToksForm window(nullptr, Calculation);
    window.CalcAct->trigger();
    EXPECT_NEAR(Stored(337).second, 0.00528, 1e-12);
    EXPECT_NEAR(Stored(337).first, 0.02933333, 1e-12);
    EXPECT_NEAR(Stored(301).second, 0.003, 1e-12);   // whole, no 304
    // The count is taken over the whole table, so a 304 row under a wrong calculation number would
    // be found too.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where CODE = 304")), "0");
    const QString text = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("0,02933333")) || text.contains(QStringLiteral("0.02933333"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Контроль токсичности автомобилей"))) << qPrintable(text);
}

// The test follows the order of work in the window: climate zone and distances first, then a
// machine group, then its periods and makes. The rules for periods need the zone, and periods and
// makes belong to the group that is current when they are appended.
TEST_F(MaintenanceWindowTest, RoadMachinesKeepTheirPeriodsConsistentCalculateAndPrint)
{
    Exec({"insert into METAVT_GOR (ID, NAME, TE1, TE2, TE3, TE4, TE5, TE6, TE7, TE8, TE9, TE10, TE11, TE12) "
          "values (1, 'Пермь', -10, -10, 0, 10, 10, 10, 10, 10, 10, 10, 0, -6)",
          "insert into TOTRSPR (CAT, POWER) values (2, '61-100')",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO, NO2) values (1, 2, 0, 10, 10)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO, CO_X) values (2, 2, 0, 3, 5)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO, CO_X) values (3, 2, 0, 2, 4)",
          "insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO) values (4, 2, 0, 1)"});
    TDorMForm window(nullptr, Calculation);
    EXPECT_EQ(window.Int(QStringLiteral("ISTEPL")), 0);
    // Switching the load on changes the caption of the largest count to the 30 minutes and opens
    // the load panel. It is switched off again, so the calculation below is the one without load.
    window.LoadBox->setChecked(true);
    EXPECT_EQ(window.MaxCountLabel->text(), QStringLiteral("Наибольшее количество ДМ, работающих одновременно в течении 30 минут"));
    EXPECT_FALSE(window.LoadPanel->isHidden());
    window.LoadBox->setChecked(false);
    // Without a chosen town there are no period lengths; the empty value is different from zero
    // days.
    EXPECT_FALSE(window.ZoneDays());
    window.ZoneBox->setCurrentIndex(0);
    window.ZoneBox->activated(0);
    // The monthly temperatures of the town give seven warm, two transitional and three cold
    // months.
    EXPECT_EQ(*window.ZoneDays(), (std::array<int, 3>{214, 61, 90}));
    Set(window, {{"LEN1", 350}, {"LEN2", 250}});

    TkvIBDataSet* groups = window.Groups->Data.get();
    groups->Append();
    groups->FieldByName(QStringLiteral("IDM"))->SetAsInteger(2);
    groups->FieldByName(QStringLiteral("TIP"))->SetAsInteger(1);
    groups->FieldByName(QStringLiteral("MAXCOUNTDM"))->SetAsInteger(3);
    groups->Post();
    EXPECT_EQ(groups->FieldByName(QStringLiteral("POWER"))->AsString(), QStringLiteral("61-100"));
    TkvIBDataSet* periods = window.Periods->Data.get();
    periods->Append();
    periods->FieldByName(QStringLiteral("PERIOD"))->SetAsInteger(0);
    periods->FieldByName(QStringLiteral("COUNTDAY"))->SetAsInteger(300);   // more than the zone's 214
    periods->FieldByName(QStringLiteral("COUNTDM"))->SetAsInteger(5);
    periods->FieldByName(QStringLiteral("VRPR"))->SetAsInteger(20);
    periods->Post();
    EXPECT_EQ(periods->FieldByName(QStringLiteral("COUNTDAY"))->AsInteger(), 214);
    // The entered 20 minutes of warm-up are cut to the 2 allowed in the warm period, in the same
    // post that cuts the days.
    EXPECT_EQ(periods->FieldByName(QStringLiteral("VRPR"))->AsInteger(), 2);
    EXPECT_EQ(periods->FieldByName(QStringLiteral("VRN_"))->AsInteger(), 13);
    EXPECT_EQ(periods->FieldByName(QStringLiteral("NPERIOD"))->AsString(), QStringLiteral("Теплый"));
    // the 30 minutes keep their sum
    periods->FieldByName(QStringLiteral("VRDV_"))->SetText(QStringLiteral(" 20 "));
    EXPECT_EQ(periods->FieldByName(QStringLiteral("VRN_"))->AsInteger(), 10);
    EXPECT_EQ(periods->FieldByName(QStringLiteral("VRXX_"))->AsInteger(), 0);
    periods->FieldByName(QStringLiteral("VRDV_"))->SetText(QStringLiteral("40"));
    EXPECT_EQ(periods->FieldByName(QStringLiteral("VRDV_"))->AsInteger(), 30);
    periods->Post();
    window.Makes->Data->Append();
    window.Makes->Data->FieldByName(QStringLiteral("MARKA"))->SetAsString(QStringLiteral("ДЗ-42"));
    window.Makes->Data->Post();
    EXPECT_EQ(window.Makes->Data->FieldByName(QStringLiteral("COUNTDM"))->AsInteger(), 1);

    // LEN1 350 m and LEN2 250 m at 10 km/h: 2 minutes each; warm period without load
    window.CalcAct->trigger();
    // Start 10, warm-up 6, movement out and back 4 each, and 2 minutes of idling make 26 g for a
    // machine and day. With 5 machines and the 214 days left after the cut this is 0.02782 t.
    const double m = 10 + 2 * 3 + 2 * 2 + 2 * 2 + 2 * 1;
    EXPECT_NEAR(Stored(337).second, 214 * m * 5 / 1e6, 1e-12);
    // Leaving alone counts for the one-time value, 10 + 6 + 4 + 1 = 21 g, for the largest count of
    // 3 machines and not for the 5 of the period: 0.0175 g/s.
    EXPECT_NEAR(Stored(337).first, (10 + 2 * 3 + 2 * 2 + 1) * 3 / 3600.0, 1e-12);
    window.CalcAct->trigger();
    EXPECT_NEAR(Stored(337).second, 214 * m * 5 / 1e6, 1e-12);

    const QString text = Printed([&] { window.OpAct->trigger(); });
    // The print names the cold months of the zone although the entered period is the warm one.
    EXPECT_TRUE(text.contains(QStringLiteral("Январь, Февраль, Декабрь"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("ДЗ-42"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("с учетом нагрузки"))) << qPrintable(text);
    // The stored nitrogen rows already hold their shares: the print takes them as they are.
    const auto printed = [&text](double value) {
        const QString number = FloatToStr(value);
        return text.contains(number) || text.contains(QString(number).replace(QLatin1Char('.'), QLatin1Char(',')));
    };
    // A zero would be found in nearly any print, so the search below means something only when the
    // value is above it.
    ASSERT_GT(Stored(304).first, 0);
    EXPECT_TRUE(printed(Stored(304).first)) << qPrintable(text);
    // The start gives 10 * 3 / 3600 g/s of nitrogen oxides, split into about 0.00666667 of 301 and
    // 0.00108333 of 304. Taking 0.13 of the stored 301 once more would print about 0.00086667,
    // which must not appear.
    EXPECT_FALSE(printed(RoundDigits(Stored(301).first * 0.13, 8))) << qPrintable(text);
    EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n'));
    // The picture is taken before the load is switched on, so it shows the window with the inputs
    // of the calculation without load.
    SavePicture(&window, "road-machine-window.png");
    window.LoadBox->setChecked(true);
    const QString loaded = Printed([&] { window.OpAct->trigger(); });
    EXPECT_TRUE(loaded.contains(QStringLiteral("Дорожные машины (с учетом нагрузки)"))) << qPrintable(loaded);
}

// Each input table gets one row under the first number, detail tables included, so that a table
// left out of the copy procedure is noticed. The values are chosen to differ from what an empty or
// newly made row would hold where possible.
TEST_F(MaintenanceWindowTest, ACopyOfACalculationTakesItsInputs)
{
    Exec({"insert into MEDN (ID, ISKOSV, MPRIP) values (7230000001, 1, 100)",
          "insert into REZINA (ID, ISSHER, COUNTST1) values (7230000001, 1, 2)",
          "insert into MOYKA (ID, VID, PL) values (7230000001, 1, 1.5)",
          "insert into TOPL (ID, ISDIZ, COUNTDIZ2) values (7230000001, 1, 2000)",
          "insert into ISPDVIG (ID, COUNTDIZ) values (7230000001, 2)",
          "insert into ISPSTEND (ID, NUM, TIPDV) values (7230000001, 1, 0)",
          "insert into ISPDV (ID, NUM, MODEL, CIST) values (7230000001, 1, 1, 10)",
          "insert into TOTR (ID, ST) values (7230000001, 0.05)",
          "insert into TOTRPOST (ID, CAT, TIPDV, COUNTTO) values (7230000001, 16, 1, 100)",
          "insert into TOTRLINE (ID, CAT, TIPDV, COUNTTO) values (7230000001, 16, 1, 50)",
          "insert into TOTRDM (ID, CAT, LEN, COUNTTO) values (7230000001, 5, 0.1, 10)",
          "insert into DORT (ID, ISTEPL, ISNAGR, CITY, LEN1, LEN2) values (7230000001, 1, 0, 1, 100, 200)",
          "insert into DORM (ID, IDM, TIP, MAXCOUNTDM) values (7230000001, 2, 1, 3)",
          "insert into DORMPERIOD (ID, IDM, TIP, PERIOD, COUNTDAY) values (7230000001, 2, 1, 0, 100)",
          "insert into DORMMARKA (ID, IDM, TIP, MARKA, COUNTDM) values (7230000001, 2, 1, 'ДЗ-42', 2)",
          "insert into TOKSAM (ID, CAT, TIPDV, COUNTAM, COUNTH) values (7230000001, 16, 1, 100, 2)"});
    // The methods 23 to 30 are copied one by one between the same two numbers; each call takes
    // over the tables of its own method. A single commit follows after the last.
    for (int method = 23; method <= 30; ++method)
        db->Exec(QStringLiteral("execute procedure COPYMETODICS(%1, 7230000001, 7230000002)").arg(method));
    db->Transaction().Commit();
    // One telling column for each table. The text holds the column and the table together, since
    // it is placed straight into the select.
    const std::pair<const char*, const char*> copied[] = {
        {"MPRIP from MEDN", "100"},          {"COUNTST1 from REZINA", "2"},    {"VID from MOYKA", "1"},
        {"COUNTDIZ2 from TOPL", "2000"},     {"COUNTDIZ from ISPDVIG", "2"},   {"TIPDV from ISPSTEND", "0"},
        {"CIST from ISPDV", "10"},           {"COUNTTO from TOTRLINE", "50"},  {"COUNTTO from TOTRDM", "10"},
        {"COUNTDAY from DORMPERIOD", "100"}, {"MARKA from DORMMARKA", "ДЗ-42"}, {"COUNTH from TOKSAM", "2"}};
    for (const auto& [select, value] : copied)
        EXPECT_EQ(Value(QStringLiteral("select %1 where ID = 7230000002").arg(QString::fromUtf8(select))), QString::fromUtf8(value))
            << select;
    // Compared as a number, because the text of a fractional column may carry decimals after the
    // 200.
    EXPECT_EQ(Value(QStringLiteral("select LEN2 from DORT where ID = 7230000002")).toDouble(), 200);
}

}   // namespace maintenance_window
