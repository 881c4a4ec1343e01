// The water accounting journals of order No. 903 on an embedded database: the first opening, the
// points from the picker, the devices, readings and indirect data, the journal the database forms,
// its colours and views, the new record dialog and the print.

#include "modules/water/core/HydroState.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/NewJournalRecord.h"
#include "modules/water/ui/WPrJUW_N.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace hydrouse;

namespace {

// Drives the window of the order's journals over seeded rows in an embedded database and checks
// both what its data sets show and what reaches the tables. SetUp seeds one source point with
// three devices and two readings, and open() builds a window on June 2024, from which the tests
// form the journal, add rows and print. Where a test writes by direct SQL, the window has to
// reload its data before the new rows can be compared. Walking a data set moves its current row,
// so a test locates a particular row again before acting on it.
class Journals903 : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        // The statements need the database that the base SetUp prepares, so they run after it. The
        // figures belong together: device D1 starts at 100 and reads 110 in January and 125 in
        // June, which gives the volumes 10 and 15 expected below. The device numbers skip 2, so a
        // test can tell "highest plus one" from "first gap".
        fill({"JUW_JOURNAL", "JUW_POK", "JUW_DEVICE", "JUW_OBJ", "KLEI"},
             {"insert into KLEI (KOD, NAME, BASEKOD) values (113, 'м3', 113)",
              "insert into KLEI (KOD, NAME, BASEKOD) values (114, 'тыс.м3', 113)",
              "insert into KLEI (KOD, NAME, BASEKOD) values (596, 'м3/сут', 596)",
              "insert into WP_SYS (ID, TIP, NUM, KODP, NAME) values ('S', 0, '1', '0000077', 'Сист 1')",
              "insert into WP_SYS (ID, TIP, NUM, KODP, NAME) values ('O', 4, '5', '0000077', 'Вып 5')",
              "insert into WP_SYS (ID, TIP, KODP, NAME) values ('O2', 4, '0000077', 'Вып без номера')",
              "insert into WP_SYS11 (ID, ID1, NIZ, NAMEIZ) values ('W', 'S', '7', '7')",
              "insert into WP_SYS11 (ID, ID1, NIZ, NAMEIZ) values ('W2', 'S', '8', '8')",
              "insert into JUW_OBJ (ID, KODP, REG, TIP, IDO, NAME) values ('P', '0000077', '5001', 10, 'W', 'Скважина')",
              "insert into JUW_DEVICE (ID, PID, NUMP, VIKV, NAMEP, INIT_POK) values ('D1', 'P', 1, 31, 'Счетчик', 100)",
              "insert into JUW_DEVICE (ID, PID, NUMP, VIKV, NAMEP) values ('D3', 'P', 3, 43, 'По нормам')",
              "insert into JUW_DEVICE (ID, PID, NUMP, VIKV, NAMEP, IDEQUIP) values ('D4', 'P', 4, 32, 'Расходомер', 'E1')",
              "insert into JUW_POK (ID, PID, POK_DATE, POK_VAL) values ('K1', 'D1', '2024-01-15', 110)",
              "insert into JUW_POK (ID, PID, POK_DATE, POK_VAL) values ('K2', 'D1', '2024-06-10', 125)"});
        // A global that outlives the window; the print test changes it, so it is set again before
        // each test of this fixture.
        TaskVariant = 1;
    }
    void TearDown() override
    {
        // The print handler may hold references to locals of the test body that has just ended, so
        // it is dropped first. The window goes next, before the base takes down what its data sets
        // read from.
        ResetReportPrint();
        journals.reset();
        SystemsWindow::TearDown();
    }
    // Builds the window and opens the enterprise with June 2024 as its period. The period is
    // assigned after SetInit and before OpenEnterprise, so the data opens with it. A second call
    // in one test destroys the earlier window, and references returned before that must not be
    // used again.
    TFWPrJUW_N& open(int kind = 1)
    {
        journals = std::make_unique<TFWPrJUW_N>();
        journals->SetWorkContext(kodp, QStringLiteral("5001"), 2024);
        journals->SetInit();
        journals->PeriodStart = EncodeDate(2024, 6, 1);
        journals->PeriodEnd = EncodeDate(2024, 6, 30);
        journals->OpenEnterprise(kodp, QStringLiteral("5001"));
        if (kind != journals->Kind)
            journals->SetKind(kind);
        return *journals;
    }
    // Reads one field of the rows, in data set order, as strings. It leaves the data set past its
    // last row, so the current row has to be located again afterwards; an empty data set gives an
    // empty list.
    static QStringList column(TDataSet* dataSet, const char* field)
    {
        QStringList values;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            values << dataSet->FieldByName(QString::fromLatin1(field))->AsString();
        return values;
    }
    std::unique_ptr<TFWPrJUW_N> journals;
};

TEST_F(Journals903, AFirstOpeningShowsDischargeOnTheInstrumentsPage)
{
    TFWPrJUW_N& w = open(2);
    EXPECT_EQ(w.Kind, 2);
    EXPECT_TRUE(w.DischargeButton->isChecked());
    EXPECT_EQ(w.Pages->currentIndex(), 0);
    EXPECT_EQ(w.FormCode(), QStringLiteral("4"));
    EXPECT_EQ(w.FormLabel->text(), QStringLiteral("форма 1.4 за"));
    EXPECT_EQ(w.PeriodText->text(), QStringLiteral("период с 01.06.2024 по 30.06.2024"));
    // the points' header names the kind's first column and groups the point's name and coordinates
    QStringList titles;
    for (const QLabel* title : w.PointHeader->findChildren<QLabel*>())
        if (!title->text().isEmpty())
            titles << title->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("№ вып"))) << qPrintable(titles.join(QLatin1Char('|')));
    EXPECT_TRUE(titles.contains(QStringLiteral("Пункт учета воды")));
    // The same window is switched here, so the header has to follow SetKind and not just the
    // opening.
    w.SetKind(1);
    titles.clear();
    for (const QLabel* title : w.PointHeader->findChildren<QLabel*>())
        titles << title->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("№ ист")));
}

TEST_F(Journals903, EveryLineOfThePickerMakesAPoint)
{
    TFWPrJUW_N& w = open(1);
    ASSERT_EQ(column(w.Points, "NOB"), QStringList{"Сист 1 ист.№7"});
    // Five pieces come out of this text when it is split at line ends, and only W2 and W hold an
    // id; the empty and blank ones must make no point. W already has the seeded point P, and
    // picking it again still adds a second point, so three rows are expected.
    w.PickObjects = [](int) { return QStringLiteral("W2\n\n  \nW\n"); };
    w.InsertPoints();
    QStringList objects = column(w.Points, "IDO");
    // Sorted because the order in which the window lists new points is not what is being tested.
    objects.sort();
    EXPECT_EQ(objects, (QStringList{"W", "W", "W2"}));
    // Counting distinct ids shows that the two points of the same object W are separate rows with
    // ids of their own.
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(distinct ID) from JUW_OBJ where TIP = 10"), 0), 3);
    w.PickObjects = [](int) { return QStringLiteral(" \n"); };
    w.InsertPoints();
    EXPECT_EQ(w.Points->RecordCount(), 3);

    // an outlet whose system has no number gives no point
    EXPECT_EQ(OutletObjects(QStringLiteral("O\nO2")), QStringLiteral("51\n"));
    // This replaces the window behind w, which is not touched from here on. The picker now hands
    // over an empty list, as O2 has no number, and the insertion has to end without a row.
    TFWPrJUW_N& outlets = open(2);
    outlets.PickObjects = [](int) { return OutletObjects(QStringLiteral("O2")); };
    outlets.InsertPoints();
    EXPECT_EQ(outlets.Points->RecordCount(), 0);
}

TEST_F(Journals903, DevicesTheirNumbersEquipmentAndCards)
{
    TFWPrJUW_N& w = open(1);
    EXPECT_EQ(column(w.Devices, "NUMP"), (QStringList{"1", "3", "4"}));
    answering([&] {
        w.InsertDevice();   // the type pick answers nothing without the classifier library
        return 0;
    });
    // The new number follows the highest one: 1, 3 and 4 are taken, so it is 5 and not the free 2.
    EXPECT_EQ(w.Devices->FieldByName(QStringLiteral("NUMP"))->AsInteger(), 5);

    QStringList cards;
    w.OpenEquipmentCard = [&](const QString& id) { cards << id; };
    w.Devices->Locate(QStringLiteral("ID"), QStringLiteral("D3"), {});
    EXPECT_FALSE(w.OpenEquipmentList());   // the product norms take no equipment
    EXPECT_TRUE(w.EquipmentPanel->isHidden());
    w.Devices->Locate(QStringLiteral("ID"), QStringLiteral("D4"), {});
    // Both columns belong to the device's equipment, so the ellipsis in either opens the card of
    // E1, the equipment stored with D4.
    w.DeviceEllipsis(QStringLiteral("DATEP"));
    w.DeviceEllipsis(QStringLiteral("CONTROL_PERIOD"));
    EXPECT_EQ(cards, (QStringList{"E1", "E1"}));
    w.Devices->Locate(QStringLiteral("ID"), QStringLiteral("D1"), {});
    EXPECT_TRUE(w.OpenEquipmentList());

    // deleting a device takes its readings and records with it
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_JOURNAL (ID, WID, DID, DATEI, FORM) values ('R', 'P', 'D1', "
                                    "'2024-06-10', 2)"));
    // A plain SQL delete bypasses the window, so it is the database itself that removes K1, K2 and
    // R. The check adds the two counts, so 0 means that both tables are empty, while the default
    // of -1 keeps a query without a result from passing as 0.
    mdm::DM->ExecSQL(QStringLiteral("delete from JUW_DEVICE where ID = 'D1'"));
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select (select count(*) from JUW_POK) + (select count(*) from "
                                                "JUW_JOURNAL) from RDB$DATABASE"),
                                 -1),
              0);
}

TEST_F(Journals903, TheFormedJournalItsViewsColoursAndTotals)
{
    TFWPrJUW_N& w = open(1);
    EXPECT_EQ(column(w.Readings, "ID"), (QStringList{"K1", "K2"}));   // the one before the period too
    w.FormJournal();
    // June holds one reading, and its volume is taken against the January one outside the period:
    // 125 - 110 = 15.
    EXPECT_EQ(column(w.Journal, "VOL"), QStringList{"15"});
    w.SetRecordView(ERecordView::All);
    EXPECT_EQ(column(w.Journal, "VOL"), QStringList{"15"});   // formed for June only
    w.PeriodStart = EncodeDate(2024, 1, 1);
    w.FormJournal();
    // January is measured against the device's start value, 110 - 100 = 10. Forming again over a
    // period that already has the June record leaves a single 15, so repeated forming does not
    // duplicate it; the total since the year's start is then 10 + 15 = 25.
    EXPECT_EQ(column(w.Journal, "VOL"), (QStringList{"10", "15"}));
    EXPECT_TRUE(w.Totals->text().contains(QStringLiteral("с начала года, тыс.м3 25,000"))) << qPrintable(w.Totals->text());

    // every record of the point and form, and a second record of a device and day turns both red
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_JOURNAL (ID, WID, DID, DATEI, FORM, VOL) values ('X', 'P', 'D1', "
                                    "'2024-06-10', 2, 1)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_JOURNAL (ID, WID, DID, DATEI, FORM, VOL) values ('Y', 'P', 'D1', "
                                    "'2024-03-01', 4, 1)"));
    // X shares device D1 and 10 June with the formed record, so both turn red. Y has form 4 while
    // the page shows form 2, so it must not appear in the list at all.
    w.ReopenJournal();
    QStringList colours;
    for (w.Journal->First(); !w.Journal->Eof(); w.Journal->Next())
        colours << w.Journal->FieldByName(QStringLiteral("DATEI"))->AsString() + QLatin1Char(' ') +
                       (w.JournalRecordColour() == QColor(Qt::red) ? QStringLiteral("red") : QStringLiteral("plain"));
    EXPECT_EQ(colours, (QStringList{"15.01.2024 plain", "10.06.2024 red", "10.06.2024 red"}));
    w.SetRecordView(ERecordView::All);
    EXPECT_EQ(column(w.Readings, "ID"), (QStringList{"K1", "K2"}));

    // the device column names the point's devices; a text of none stores "0"
    EXPECT_EQ(w.JournalDeviceEntries(), (QStringList{"1 - Счетчик", "3 - По нормам", "4 - Расходомер"}));
    w.Journal->Locate(QStringLiteral("ID"), QStringLiteral("X"), {});
    w.ChooseJournalDevice(QStringLiteral("4 - Расходомер"));
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("DID"))->AsString(), QStringLiteral("D4"));
    w.ChooseJournalDevice(QStringLiteral("9 - нет"));
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("DID"))->AsString(), QStringLiteral("0"));

    // one notice a changed table on leaving
    QStringList sent;
    w.SendNotice = [&](const QString& table) { sent << table; };
    w.CloseDataSets();
    // The second call finds no change since the first, so the list of notices stays at one entry.
    w.CloseDataSets();
    EXPECT_EQ(sent, QStringList{"JUW_JOURNAL"});
}

TEST_F(Journals903, IndirectDataTakeTheNextFreeDayAndOnePseudoDeviceATab)
{
    TFWPrJUW_N& w = open(1);
    w.Pages->setCurrentIndex(1);
    w.IndirectTabs->setCurrentIndex(0);
    EXPECT_EQ(w.FormCode(), QStringLiteral("62"));
    const QDate today = QDate::currentDate();
    w.InsertIndirectData();
    w.Readings->FieldByName(QStringLiteral("POK_VAL"))->SetAsFloat(2);
    // The first row is still unposted when this call comes. It has to be stored and counted as
    // taking today, which moves the new row to tomorrow.
    w.InsertIndirectData();
    w.Readings->Post();
    EXPECT_EQ(column(w.Readings, "POK_DATE"),
              (QStringList{today.toString(QStringLiteral("dd.MM.yyyy")), today.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))}));
    w.IndirectTabs->setCurrentIndex(1);
    w.InsertIndirectData();
    w.IndirectTabs->setCurrentIndex(0);
    w.InsertIndirectData();
    w.Readings->Cancel();
    // Three insertions on tab 0 and one on tab 1 leave two devices, so a tab reuses its
    // pseudo-device. The negative numbers keep them apart from the point's own devices, which
    // count from 1.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select list(NUMP || ':' || VIKV, ' ') from (select NUMP, VIKV from "
                                             "JUW_DEVICE where NUMP < 0 order by NUMP)")),
              QStringLiteral("-3:41 -2:42"));

    // the first record of a method is dated today without a rate, the next the day after
    w.SetRecordView(ERecordView::All);
    w.IndirectTabs->setCurrentIndex(3);
    w.InsertIndirectRecord(3);
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("DATEI"))->AsVariant().toDate(), today);
    EXPECT_TRUE(w.Journal->FieldByName(QStringLiteral("LPOK"))->IsNull());
    w.Journal->Post();
    w.InsertIndirectRecord(3);
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("DATEI"))->AsVariant().toDate(), today.addDays(1));
    w.Journal->Cancel();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select VIKV from JUW_DEVICE where NUMP = -1")), QStringLiteral("43"));
}

TEST_F(Journals903, TheNewRecordDialogProposesConvertsAndStores)
{
    TFWPrJUW_N& w = open(1);
    mdm::DM->ExecSQL(QStringLiteral("insert into JUW_JOURNAL (ID, WID, DID, DATEI, POK, FORM) values ('J1', 'P', 'GONE', "
                                    "'2024-12-31', 118.25, 2)"));
    w.SetRecordView(ERecordView::All);
    w.Journal->Locate(QStringLiteral("ID"), QStringLiteral("J1"), {});
    {
        TNewJournalRecordForm dialog(w);
        dialog.SetInit();
        // The proposed date is the day after the current record's, here across the end of the
        // year.
        EXPECT_EQ(dialog.DateEdit->date(), QDate(2025, 1, 1));
        EXPECT_EQ(dialog.DeviceBox->currentIndex(), 0);   // the record's device is gone: the first
        EXPECT_EQ(dialog.DeviceBox->currentText(), QStringLiteral("1 - Счетчик"));
        EXPECT_FALSE(dialog.Panel31->isHidden());
        EXPECT_EQ(dialog.Previous31->text(), QStringLiteral("118.250"));
        // The input starts with a number and ends in text: 12.5 is stored and the rest is dropped.
        // The check below reads it back with a decimal comma.
        dialog.Current31->setText(QStringLiteral("12.5 тыс"));
        dialog.Previous31->clear();
        dialog.Accept();
    }
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("POK"))->AsString(), QStringLiteral("12,5"));
    EXPECT_TRUE(w.Journal->FieldByName(QStringLiteral("LPOK"))->IsNull());   // an empty input stores null
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("DID"))->AsString(), QStringLiteral("D1"));
    EXPECT_EQ(w.Journal->FieldByName(QStringLiteral("FORM"))->AsString(), QStringLiteral("2"));

}

TEST_F(Journals903, ThePrintHandsTheBridgeItsLines)
{
    TFWPrJUW_N& w = open(1);
    QString name;
    QStringList lines;
    // The replaced bridge keeps its arguments in locals of this test, which is why TearDown resets
    // it before anything else can print.
    ReportPrint() = [&](const QString& templateName, TDataSet*, const QStringList& given) {
        name = templateName;
        lines = given;
    };
    w.PrintJournal();
    EXPECT_EQ(name, QStringLiteral("JUW903_1.1-2.jdbr"));
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"KODP=0000077", "", "WID=P", "", "cex=Не указан", ""}));
    EXPECT_TRUE(lines.contains(QStringLiteral("BD=01.06.2024")));
    TaskVariant = 2;
    // Cleared so that a name still empty after the second call proves that the bridge was not
    // reached under variant 2.
    name.clear();
    w.PrintJournal();
    EXPECT_TRUE(name.isEmpty());
    TaskVariant = 1;
}

}   // namespace
