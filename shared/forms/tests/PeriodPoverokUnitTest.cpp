/*
 * Checks calibration periods, each a count with a unit type, in three layers: their wording and
 * date arithmetic, the dialog that edits them, and the object parameters that store them. Types 0
 * to 4 mean so many times per day, week, month, quarter or year; 10 to 14 mean once every so many
 * of those units. The dialog blocks its caller, so a test queues its actions before making the
 * call that opens it. The storage tests share one temporary database and refill its tables before
 * each test.
 */
#include "shared/forms/PeriodPoverokUnit.h"

#include "shared/data/ObjParList.h"

#include "shared/data/TabUtil.h"

#include "platform/db/testing/TempDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Takes the entries in display order, so a comparison catches a missing, extra or misplaced unit.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Acts on the period dialog as soon as it shows.
void OnPeriodDialog(std::function<void(TPoverkaPeriod*)> act)
{
    // The zero timer fires inside the dialog's own event loop. The action is captured by copy
    // because this function has returned by then, and it has to end with a button click, or the
    // call that opened the dialog would not return.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TPoverkaPeriod*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

// Setting the text from code does not emit editingFinished, so the signal is sent by hand to make
// the dialog decline its units again.
void LeaveCountEdit(TPoverkaPeriod* dialog, const QString& text)
{
    dialog->N2Edit->setText(text);
    emit dialog->N2Edit->editingFinished();
}

TEST(CalibrationPeriodText, DeclinesUnitsByTheCountItself)
{
    struct Case { int count, type; const char* text; };
    // The form depends on the whole count and not on its last digit: 1, then 2 to 4, then
    // everything else, so 21 and 22 are worded like 5. A count of 0 gives no text, and a type
    // without a unit leaves the unit out, with the space before it kept in the per-unit wording.
    const Case cases[] = {
        {0, 12, ""},
        {1, 12, "через 1 месяц"},
        {3, 1, "3 раза в неделю"},
        {11, 14, "через 11 лет"},
        {1, 10, "через 1 день"},
        {4, 11, "через 4 недели"},
        {2, 13, "через 2 квартала"},
        {21, 10, "через 21 дней"},
        {5, 13, "через 5 кварталов"},
        {1, 4, "1 раз в год"},
        {2, 0, "2 раза в день"},
        {5, 3, "5 раз в квартал"},
        {22, 2, "22 раз в месяц"},
        {2, 15, "через 2"},
        {2, 7, "2 раза в "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCalibrationPeriod(c.count, c.type), QString::fromUtf8(c.text)) << c.count << " " << c.type;
}

TEST(NextCalibrationDate, StepsByDaysMonthsAndFractionsOfAPeriod)
{
    // A TDateTime counts days, so adding 0.5 means noon and 0.25 means six in the morning.
    auto day = [](int y, int m, int d) { return EncodeDate(y, m, d); };
    struct Case { int count, type; TDateTime from, next; };
    // Twice a month from 31 January 2024 spans the 29 days to 29 February; half of that is 14.5
    // days, which gives noon on 14 February. In 2023 the span is 28 days and the result is 14
    // February exactly. Three times a quarter from 30 November 2024 divides the 90 days to 28
    // February by 3.
    const Case cases[] = {
        // one calibration every N units; months keep the day or fall back to the month's end
        {3, 10, day(2023, 12, 30), day(2024, 1, 2)},
        {2, 11, day(2024, 2, 20), day(2024, 3, 5)},
        {1, 12, day(2023, 1, 31), day(2023, 2, 28)},
        {1, 12, day(2024, 1, 31), day(2024, 2, 29)},
        {3, 12, day(2024, 5, 31), day(2024, 8, 31)},
        {1, 13, day(2024, 5, 31), day(2024, 8, 31)},
        {1, 13, day(2024, 11, 30), day(2025, 2, 28)},
        {2, 14, day(2023, 6, 15), day(2025, 6, 15)},
        {1, 14, day(2024, 2, 29), day(2025, 2, 28)},
        {4, 14, day(2024, 2, 29), day(2028, 2, 29)},
        {0, 12, day(2024, 1, 31), day(2024, 1, 31)},
        // N calibrations per unit: the unit's length after From divided by N
        {2, 2, day(2023, 1, 31), day(2023, 2, 14)},
        {2, 2, day(2024, 1, 31), day(2024, 2, 14) + 0.5},
        {2, 1, day(2024, 3, 1), day(2024, 3, 4) + 0.5},
        {4, 0, day(2024, 3, 1), day(2024, 3, 1) + 0.25},
        {3, 3, day(2024, 11, 30), day(2024, 11, 30) + 90.0 / 3},
        {2, 4, day(2024, 1, 1), day(2024, 7, 2)},
        {1, 4, day(2023, 3, 1), day(2024, 3, 1)},
        // no period: From itself
        {0, 2, day(2024, 1, 31), day(2024, 1, 31)},
        {3, 7, day(2024, 1, 31), day(2024, 1, 31)},
        {3, 15, day(2024, 1, 31), day(2024, 1, 31)},
    };
    // Dividing a period leaves fractions of a day in floating point, so dates are compared within
    // a small tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(NextCalibrationDate(c.count, c.type, c.from), c.next, 1e-9)
            << c.count << " " << c.type << " " << DateToQt(c.from).toString(Qt::ISODate).toStdString();
}

TEST(CalibrationPeriodDialog, OffersUnitsFromTheSmallestAndReadsTheShownPage)
{
    // Type 12 belongs to the once-every-N group, so the dialog opens on its second page, with the
    // count already in the edits of both pages.
    int count = 3, type = 12;
    OnPeriodDialog([](TPoverkaPeriod* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Период поверки"));
        EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet2);
        EXPECT_EQ(dialog->N1Edit->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog->N2Edit->text(), QStringLiteral("3"));
        EXPECT_EQ(Items(dialog->ComboBox1), (QStringList{"неделю", "месяц", "квартал", "год"}));
        // the units of the second page are declined for the count left in its edit, not yet for N
        EXPECT_EQ(Items(dialog->ComboBox2), (QStringList{"недель", "месяцев", "кварталов", "лет"}));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("месяцев"));
        LeaveCountEdit(dialog, QStringLiteral("1"));
        // The list is rebuilt for the new count but the selected unit stays the same, only
        // declined differently.
        EXPECT_EQ(Items(dialog->ComboBox2), (QStringList{"неделю", "месяц", "квартал", "год"}));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("месяц"));
        LeaveCountEdit(dialog, QStringLiteral("2"));
        EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("месяца"));
        // the first page decides once it is shown
        dialog->PageControl1->setCurrentWidget(dialog->TabSheet1);
        dialog->N1Edit->setText(QStringLiteral("2"));
        dialog->ComboBox1->setCurrentIndex(0);
        dialog->OkButton->click();
    });
    // The queued actions run within this call. The lowest unit is 1, the week, so days are missing
    // from the lists and index 0 on the first page gives type 0 + 1 = 1. Had the second page been
    // read, the type would have stayed above 10.
    EXPECT_TRUE(EditCalibrationPeriod(count, type, 1));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(type, 1);
}

TEST(CalibrationPeriodDialog, GivesBackTheShownPeriodOnOkAndKeepsItOnCancel)
{
    struct Case { int count, type, minUnit; const char* button; bool accepted; };
    const Case cases[] = {
        {5, 14, 0, "OkButton", true},
        {2, 3, 0, "OkButton", true},
        {7, 11, 1, "OkButton", true},
        {1, 2, 2, "OkButton", true},
        {5, 14, 0, "CancelButton", false},
    };
    // With OK and nothing touched, the pair must survive the trip through the controls. For count
    // 7, type 11 and lowest unit 1, the week stands at index 0 and comes back as 10 + 1 + 0 = 11.
    for (const Case& c : cases) {
        int count = c.count, type = c.type;
        // The case can be captured by reference because the dialog closes before this iteration
        // ends.
        OnPeriodDialog([&c](TPoverkaPeriod* dialog) {
            if (!c.accepted) {   // changes that a cancel throws away
                LeaveCountEdit(dialog, QStringLiteral("9"));
                dialog->ComboBox2->setCurrentIndex(0);
            }
            // The button is looked up by object name, so the names in the table must match those
            // the dialog gives its buttons.
            dialog->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        EXPECT_EQ(EditCalibrationPeriod(count, type, c.minUnit), c.accepted) << c.count << " " << c.type;
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(type, c.type);
    }
}

class CalibrationObjectPeriod : public ::testing::Test
{
protected:
    // The database is created once for the suite, so the tests depend on SetUp to clear what an
    // earlier one wrote.
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        // The shared code reaches the database through this pointer. TearDown resets it, so it is
        // never left pointing at the database deleted when the suite ends.
        SetSqlDatabase(&db->Database());
        db->Exec(QStringLiteral("delete from OBJ_PAR"));
        db->Exec(QStringLiteral("delete from OBJSTR"));
        // Object 7 of type 3 is the one the tests edit; its type is looked up here and becomes
        // part of each parameter's key.
        db->Exec(QStringLiteral("insert into OBJSTR (ID, TYP, NAME) values (7, 3, 'Счётчик')"));
    }
    void TearDown() override { SetSqlDatabase(nullptr); }

    // Value column VAL1 of the object's parameter outside blocks, "<none>" without a row.
    static QString Value(int parId)
    {
        // The key matches the rows inserted by the tests: variant 2 and block -1.
        return db->FirstValue(QStringLiteral("select VAL1 from OBJ_PAR where ID = 7 and TYP = 3 and VARIANT = 2 "
                                             "and BLKNUM = -1 and PARID = %1").arg(parId));
    }

    static TempDatabase* db;
};

TempDatabase* CalibrationObjectPeriod::db = nullptr;

TEST_F(CalibrationObjectPeriod, WritesTextCountAndTypeIntoTheValueColumnOnOk)
{
    // The spaces around 2 must not keep it from being read as a number, and 99 sits in another
    // column to show that saving leaves it alone.
    db->Exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL, VAL1) "
                            "values (7, 10, 3, 2, -1, '99', ' 2 ')"));
    db->Exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL1) "
                            "values (7, 11, 3, 2, -1, '12')"));
    OnPeriodDialog([](TPoverkaPeriod* dialog) {
        EXPECT_EQ(dialog->N2Edit->text(), QStringLiteral("2"));
        EXPECT_EQ(dialog->ComboBox2->currentIndex(), 1);   // months, days not being offered
        LeaveCountEdit(dialog, QStringLiteral("6"));
        dialog->OkButton->click();
    });
    EditCalibrationObjectPeriod(QStringLiteral("7|2|2"));
    // Parameter 3 holds the wording, 10 the count and 11 the type.
    EXPECT_EQ(Value(3), QStringLiteral("через 6 месяцев"));
    EXPECT_EQ(Value(10), QStringLiteral("6"));
    EXPECT_EQ(Value(11), QStringLiteral("12"));
    // the other value columns of an existing row stay
    EXPECT_EQ(db->FirstValue(QStringLiteral("select VAL from OBJ_PAR where ID = 7 and PARID = 10")), QStringLiteral("99"));
    // Two rows were updated and only the wording was inserted, which makes three.
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from OBJ_PAR")), QStringLiteral("3"));
}

TEST_F(CalibrationObjectPeriod, StartsFromZeroWithoutRowsOrWithTextAndCancelWritesNothing)
{
    // A count that is not a number is read as 0. With no type row either, the type is 0 as well,
    // which opens the first page.
    db->Exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL1) "
                            "values (7, 10, 3, 2, -1, 'два')"));
    OnPeriodDialog([](TPoverkaPeriod* dialog) {
        EXPECT_EQ(dialog->N1Edit->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet1);
        dialog->N1Edit->setText(QStringLiteral("4"));
        dialog->CancelButton->click();
    });
    EditCalibrationObjectPeriod(QStringLiteral("7|2|2"));
    // Cancel leaves even the unreadable count as it was and adds no rows.
    EXPECT_EQ(Value(10), QStringLiteral("два"));
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from OBJ_PAR")), QStringLiteral("1"));

    OnPeriodDialog([](TPoverkaPeriod* dialog) {
        dialog->N1Edit->setText(QStringLiteral("4"));
        // The list starts at the week, so index 3 is the year and the stored type is 1 + 3 = 4.
        // That it equals the count here is a coincidence.
        dialog->ComboBox1->setCurrentIndex(3);
        dialog->OkButton->click();
    });
    EditCalibrationObjectPeriod(QStringLiteral("7|2|2"));
    EXPECT_EQ(Value(3), QStringLiteral("4 раза в год"));
    EXPECT_EQ(Value(10), QStringLiteral("4"));
    EXPECT_EQ(Value(11), QStringLiteral("4"));
}

// The parameter list beneath: unwritten values, one row per parameter, the other columns kept.
TEST_F(CalibrationObjectPeriod, ParameterListReadsAndWritesOneRowPerParameter)
{
    TOBj_ParList list(QStringLiteral("7"), 2);
    // Only the object and the variant are passed in; the type comes from the object's row in
    // OBJSTR.
    EXPECT_EQ(list.ObjectType(), 3);
    EXPECT_EQ(list.GetText(4, 1), QString());
    EXPECT_EQ(list.GetInt(4, 1), 0);
    EXPECT_EQ(list.GetDate(4, 1), 0);
    // The reads above return empty or zero for a missing row and must not create one.
    EXPECT_FALSE(list.Exists(4));
    list.SetText(4, 1, QStringLiteral("а"));
    // The date goes into the same column as the text before it and replaces it. It is kept as
    // text, 15.03.2025, which GetDate turns back into a date.
    list.SetDate(4, 1, EncodeDate(2025, 3, 15));
    EXPECT_TRUE(list.Exists(4));
    EXPECT_EQ(list.GetDate(4, 1), EncodeDate(2025, 3, 15));
    list.SetInt(4, 2, 12);
    EXPECT_EQ(list.GetText(4, 1), QStringLiteral("15.03.2025"));
    EXPECT_EQ(list.GetInt(4, 2), 12);
    // Three writes to two columns still leave a single row for the parameter.
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from OBJ_PAR where ID = 7 and PARID = 4 and BLKNUM = -1")),
              QStringLiteral("1"));
}

TEST_F(CalibrationObjectPeriod, PreparesItsStatements)
{
    // An empty result means the statements prepare against the real tables. The matching list
    // names the whole key, which is what makes a second write update the row instead of adding
    // another.
    EXPECT_EQ(db->PrepareErrors({
                  QStringLiteral("select TYP from OBJSTR where ID = :ID"),
                  QStringLiteral("select VAL2 from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                 "and VARIANT = :VARIANT and BLKNUM = :BLKNUM"),
                  QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL2) "
                                 "values (:ID, :PARID, :TYP, :VARIANT, :BLKNUM, :VAL) "
                                 "matching (ID, PARID, TYP, VARIANT, BLKNUM)"),
              }),
              QStringList());
}

}   // namespace
