// The water accounting journals window on an embedded database: the task's point, the journals of
// the period, the readings' "Ввод" by region, the change notices on leaving, points of outlets.

#include "modules/water/core/JournalPoints.h"
#include "modules/water/core/JournalReadings.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrJUW.h"
#include "modules/water/ui/WaterNavigator.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/forms/IntervalDlg.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace hydrouse;

namespace {

// Exercises the journals window from opening to leaving: which points and journals it lists, how
// its readings, captions, buttons and totals follow the current row, and which changes it reports.
// SetUp seeds two points and five journals around 2024, and openJournals() builds a window for a
// task number, region and year. Points drive the journal list, and the current journal drives the
// readings, so the tests mostly move a current row and look at what follows. Helpers that walk a
// data set leave it past the end, and rows added by direct SQL are expected only after the window
// has loaded them.
class JournalsWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        // Readings go first, then journals, then points, so that no row is deleted while others
        // still refer to it.
        for (const char* table : {"POD11POK", "POD11", "POD11_M"})
            mdm::DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('S', 0, '1', '0000077')"));
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS11 (ID, ID1, NIZ) values ('W', 'S', '7')"));
        // P1 refers to source W of system S, from which its displayed name "Сист 1 ист.№7" is
        // built; P2 has no object.
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11_M (ID, KODP, REG, TIP, IDO) values ('P1', '0000077', '5001', 10, 'W')"));
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11_M (ID, KODP, REG, TIP) values ('P2', '0000077', '5001', 10)"));
        // The dates are chosen around the year limits: 2022, early and late 2023, and 2024 for P1,
        // which lets a test tell "the last journal of the year before" from "the journals before
        // the year". JX belongs to P2 and must stay out of the lists of P1.
        const char* journals[] = {"('J22', 'P1', '2022-03-01')", "('J23', 'P1', '2023-02-01')",
                                  "('J23b', 'P1', '2023-09-01')", "('J24', 'P1', '2024-04-01')",
                                  "('JX', 'P2', '2024-01-10')"};
        // The closing quote and bracket occur once in each text, so the replacement extends the
        // tuple with the shared columns: ('J24', 'P1', '2024-04-01') becomes ('J24', 'P1',
        // '2024-04-01', '0000077', '5001', 10, 11). The journals are therefore of kind 11 unless a
        // test changes that.
        for (const char* journal : journals)
            mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, DATEJ, KODP, REG, TIP, VIKV) values %1")
                                 .arg(QString::fromLatin1(journal).replace(QStringLiteral("')"),
                                                                          QStringLiteral("', '0000077', '5001', 10, 11)"))));
    }
    // Opens a window the way the program does for a task: work context, then task and point, then
    // the enterprise's data. Calling it again in the same test destroys the previous window, so an
    // earlier reference is dead from that moment. The default region has the four digits needed to
    // enter readings.
    TFWPrJUW& openJournals(int task, const QString& point = QString(), const QString& region = QStringLiteral("5001"),
                           int year = 2024)
    {
        journalWindow = std::make_unique<TFWPrJUW>();
        journalWindow->SetWorkContext(kodp, region, year);
        journalWindow->ApplyTask(task, point);
        journalWindow->OpenEnterprise(kodp, region);
        return *journalWindow;
    }
    // Collects the ids of the listed journals in their order. The walk ends past the last journal,
    // so a test that needs a current journal locates it afterwards.
    QStringList journalIds()
    {
        QStringList ids;
        for (journalWindow->JournalSet->First(); !journalWindow->JournalSet->Eof(); journalWindow->JournalSet->Next())
            ids << journalWindow->JournalSet->FieldByName(QStringLiteral("ID"))->AsString();
        return ids;
    }
    void TearDown() override
    {
        // The window is destroyed while the base fixture is still set up, because its data sets
        // depend on it.
        journalWindow.reset();
        SystemsWindow::TearDown();
    }
    std::unique_ptr<TFWPrJUW> journalWindow;
};

TEST_F(JournalsWindow, TaskPointAndJournalsOfTheYear)
{
    TFWPrJUW& w = openJournals(11, QStringLiteral("Сист 1 ист.№7"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Формы ПОД-11, ПОД-12"));
    EXPECT_TRUE(w.InstructionHelp.endsWith(QStringLiteral("help/water_nmd.chm`Первичная документация\\pods.htm")))
        << qPrintable(w.InstructionHelp);
    // The task passed a point by its displayed name, and the window has to find the row behind
    // that name.
    EXPECT_EQ(w.Points->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("P1"));
    EXPECT_EQ(journalIds(), (QStringList{"J23b", "J24"}));   // the 2024 one and the last of 2023
    EXPECT_EQ(w.PeriodLabel->text(), QStringLiteral("за 2024 год"));
    // This choice lists the journals that start before the working year, so J24 drops out and the
    // older ones appear.
    w.PeriodChange(1);
    EXPECT_EQ(journalIds(), (QStringList{"J22", "J23", "J23b"}));

    // an arbitrary range opens on the whole year; Cancel keeps it
    bool openedOnYear = false;
    // The answer has to be arranged before PeriodChange(2), which does not return until its dialog
    // closes. The flag starts as false, so a dialog that never opens fails the check as well.
    WhenModal([&](QWidget* window) {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(window);
        ASSERT_NE(dialog, nullptr);
        openedOnYear = dialog->StartDate() == EncodeDate(2024, 1, 1) && dialog->EndDate() == EncodeDate(2024, 12, 31);
        dialog->CancelButton->click();
    });
    w.PeriodChange(2);
    EXPECT_TRUE(openedOnYear);
    EXPECT_EQ(w.PeriodLabel->text(), QStringLiteral("c 01.01.2024 по 31.12.2024"));
    // With an explicit range the list holds just the journals starting inside it; J23b, shown
    // before as the last one of 2023, is gone although the dates still cover the same year.
    EXPECT_EQ(journalIds(), QStringList{"J24"});
    // the legend of the POD forms, then the order's instruction and legend for its journals
    EXPECT_EQ(w.LegendItems[0]->text(), QStringLiteral("Журнал ПОД-11"));
    EXPECT_EQ(w.LegendItems[0]->palette().color(QPalette::Window), QColor(Qt::cyan));
    // Replaces the window behind w, which is not used again below.
    TFWPrJUW& order205 = openJournals(510);
    EXPECT_TRUE(order205.InstructionHelp.endsWith(QStringLiteral("help/water_nmd.chm`Приказ\\PR205.htm")));
    EXPECT_EQ(order205.LegendItems[0]->text(), QStringLiteral("Журнал учета средствами измерения"));
    EXPECT_EQ(order205.LegendItems[2]->text(), QStringLiteral("Наличие отметок в другом\nжурнале учета"));
}

// The start line: the journal's own start value while the view reaches the journal's start, the
// reading before the period (read only) otherwise, with the volume up to the period's start.
TEST_F(JournalsWindow, TheStartLineFollowsTheViewAndThePeriod)
{
    TFWPrJUW& w = openJournals(11);
    ASSERT_TRUE(w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J24"), {}));   // from 01.04.2024
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, POK) values ('s0', 'J24', 100)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, POK) values ('s1', 'J24', '2024-05-20', 130)"));
    // The journal starts on 1 April, before this June period, so the start line cannot show the
    // journal's own start value of 100. It shows the last reading before the period instead, 130
    // of 20 May.
    w.ReadingStart = EncodeDate(2024, 6, 1);
    w.ReadingEnd = EncodeDate(2024, 6, 30);
    w.SetRecordView(ERecordView::Period);
    EXPECT_FALSE(w.StartLine->isHidden());
    EXPECT_EQ(w.StartLabel->text(), QStringLiteral("Показания на начало периода, тыс.м3"));
    EXPECT_TRUE(w.StartValue->isReadOnly());
    EXPECT_EQ(w.StartValue->text(), QStringLiteral("130"));
    EXPECT_TRUE(w.PeriodStartVolume->text().startsWith(QStringLiteral("Расход воды на начало периода,тыс.м3: ")));
    // The caption must be followed by a figure here; in the view of the whole journal, checked
    // below, the same label ends right after the colon.
    EXPECT_FALSE(w.PeriodStartVolume->text().endsWith(QStringLiteral(": ")));

    // The view now reaches back to the journal's start, so the line shows the stored start value
    // 100 and becomes editable again.
    w.SetRecordView(ERecordView::All);
    EXPECT_EQ(w.StartLabel->text(), QStringLiteral("Начальные показания, тыс.м3"));
    EXPECT_FALSE(w.StartValue->isReadOnly());
    EXPECT_EQ(w.StartValue->text(), QStringLiteral("100"));
    EXPECT_EQ(w.PeriodStartVolume->text(), QStringLiteral("Расход воды на начало периода,тыс.м3: "));
}

TEST_F(JournalsWindow, ReadingsNeedAFullRegionAndSendOneNotice)
{
    // A region of two digits is not enough to enter readings. The window is replaced right after
    // this check, so the reference is not used again.
    TFWPrJUW& short_ = openJournals(11, QString(), QStringLiteral("45"));
    EXPECT_FALSE(short_.ReadingInsertButton->isEnabled());

    TFWPrJUW& w = openJournals(11);
    ASSERT_TRUE(w.ReadingInsertButton->isEnabled());
    // The period is set to the month in which J24 starts, so the reading about to be inserted
    // falls inside the view.
    w.ReadingStart = EncodeDate(2024, 4, 1);
    w.ReadingEnd = EncodeDate(2024, 4, 30);
    w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J24"), {});
    w.InsertReading();   // the start row
    w.InsertReading();   // dated the journal's start
    EXPECT_EQ(w.Readings->FieldByName(QStringLiteral("DATIZM"))->AsString(), QStringLiteral("01.04.2024"));
    EXPECT_TRUE(w.ReadingTitle->text().startsWith(QStringLiteral("ПОД-11 за период с 01.04.2024")));
    // the notices of leaving: one for the readings only
    QStringList sent;
    // Notices are sent on leaving and not on insertion, so the handler can be set after the rows
    // were made. The first change of tab reports the readings' table and clears the mark; the
    // second has nothing left to report.
    w.SendNotice = [&](const QString& table) { sent << table; };
    w.TabChange(1);
    w.TabChange(1);   // nothing changed since
    EXPECT_EQ(sent, QStringList{"POD11POK"});
}

TEST_F(JournalsWindow, RecordViewsCommentsAndReadingsOfSeveralJournals)
{
    // J24 and J23b are both journals of point P1; J24 reads in April, May and June, J23b in May too
    for (const char* reading : {"('R1', 'J24', '2024-04-20', 1, 0)", "('R2', 'J24', '2024-05-10', 2, 0)",
                                "('R3', 'J24', '2024-05-20', 3, 1)", "('R4', 'J24', '2024-06-05', 4, 0)",
                                "('R5', 'J23b', '2024-05-10', 9, 0)", "('R6', 'J23b', '2024-05-20', 9, 0)"})
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, POK, REM) values %1").arg(QLatin1String(reading)));
    TFWPrJUW& w = openJournals(11);
    w.ReadingStart = EncodeDate(2024, 5, 1);
    w.ReadingEnd = EncodeDate(2024, 5, 31);
    w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J24"), {});
    // Lists the current journal's readings as shown in the window and leaves the set past its end,
    // hence the Locate calls that follow.
    const auto listed = [&w] {
        QStringList ids;
        for (w.Readings->First(); !w.Readings->Eof(); w.Readings->Next())
            ids << w.Readings->FieldByName(QStringLiteral("ID"))->AsString();
        return ids.join(QLatin1Char(','));
    };
    w.ShowJournal();
    EXPECT_EQ(listed(), QStringLiteral("R2,R3"));   // the period's, by default
    w.SetRecordView(ERecordView::PeriodAndBounds);
    // Just one reading lies on either side of May, so this view and the full one list the same
    // four rows here; the disabled period button and the title are what tell them apart.
    EXPECT_EQ(listed(), QStringLiteral("R1,R2,R3,R4"));   // the last April and the first June reading too
    w.SetRecordView(ERecordView::All);
    EXPECT_EQ(listed(), QStringLiteral("R1,R2,R3,R4"));
    EXPECT_FALSE(w.ReadingPeriodButton->isEnabled());
    EXPECT_TRUE(w.ReadingTitle->text().contains(QStringLiteral("весь период ведения журнала")));
    w.SetRecordView(ERecordView::Period);

    // a repair shows the other journal of the day; the day's other readings name it in their hint
    ASSERT_TRUE(w.Readings->Locate(QStringLiteral("ID"), QStringLiteral("R3"), {}));
    EXPECT_EQ(w.Readings->FieldByName(QStringLiteral("REM"))->DisplayText(),
              QStringLiteral("Прибор в ремонте; учет по журналу от 01.09.2023"));
    EXPECT_EQ(w.Readings->FieldByName(QStringLiteral("CHECKDATE"))->AsInteger(), 2);
    // R2 shares 10 May with R5 of the other journal, so the hint names that journal by its start
    // date and kind. R1 is alone on 20 April and gives an empty hint.
    EXPECT_EQ(OverlapHint(QStringLiteral("R2")),
              QStringLiteral("Обнаружено пресечение данных по выбранной дате с журналами\nЖурнал от 01.09.2023 с типом учета ") +
                  mdm::DM->GetSQL(QStringLiteral("select NVIKV from POD11 where ID = 'J23b'")));
    EXPECT_TRUE(OverlapHint(QStringLiteral("R1")).isEmpty());

    // a text of the pick list stores its code
    w.Readings->Edit();
    // SetText takes the text as the user picks it, and the field turns it into the code 2 before
    // the row is posted.
    w.Readings->FieldByName(QStringLiteral("REM"))->SetText(QStringLiteral("Показания после ремонта"));
    w.Readings->Post();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select REM from POD11POK where ID = 'R3'")), QStringLiteral("2"));

    // recalculating every reading of the view computes their volumes against the one before
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set REZ = null, VREMR = 1"));
    // R2 is the first reading of the period view, yet its volume is taken against R1 of April,
    // which the view does not show: 2 - 1 = 1. Walking through the rows must also give the current
    // row back, here R3.
    w.RecalculateReadings(true);
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select REZ from POD11POK where ID = 'R2'")), QStringLiteral("1"));
    EXPECT_EQ(w.Readings->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("R3"));   // kept current
}

TEST_F(JournalsWindow, DevicesStatusLinesAndTheNavigatorsMarks)
{
    // the point's source row W carries two measuring devices and a pump
    for (const char* device : {"('E1', 'W', 1, 'Счетчик', 'ВСКМ-40', 3, 1, '2023-05-01')",
                               "('E2', 'W', 1, 'Расходомер', 'РМ-5', 2, 2, '2024-02-01')",
                               "('E3', 'W', 2, 'Насос', 'К-90', null, null, null)"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS_EQUIP (ID, ID1, TYP, VID, MARKA, DPOV, NPOV, DATEP) values %1")
                             .arg(QString::fromUtf8(device)));
    EXPECT_EQ(PointDeviceOwner(10, kodp, QStringLiteral("W")), QStringLiteral("W"));
    // An enterprise that does not own the source gets "00" instead of an owner's id, so no devices
    // of another enterprise are offered.
    EXPECT_EQ(PointDeviceOwner(10, QStringLiteral("0000099"), QStringLiteral("W")), QStringLiteral("00"));
    TFWPrJUW& w = openJournals(11);
    w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J24"), {});
    w.OpenDeviceList();
    ASSERT_TRUE(w.DevicePanel->isVisibleTo(&w));
    EXPECT_EQ(w.DeviceList->rowCount(), 2);   // the measuring devices of kind 11's journal
    EXPECT_TRUE(w.DeviceList->isColumnHidden(3));   // POD mode: no verification columns
    w.DeviceList->selectRow(1);
    // Closing with true takes over the selected row, the second one, E2. Its id, type, mark, date
    // and check interval are copied into the row of J24 and stored, which the query below reads
    // back from the table.
    w.CloseDeviceList(true);
    EXPECT_FALSE(w.DevicePanel->isVisibleTo(&w));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select IDEQUIP || '|' || VIDOB || '|' || MAR || '|' || DATAT || '|' || "
                                             "PERIOD || '|' || NPERIOD from POD11 where ID = 'J24'")),
              QStringLiteral("E2|Расходомер|РМ-5|2024-02-01|2|2"));
    EXPECT_TRUE(w.JournalGrid->Columns()[4]->ReadOnly());   // the device's verification date

    // The status line describes the chosen column of the current row, so the column has to be set
    // before the call.
    w.JournalGrid->SetSelectedIndex(2);
    w.ShowJournalStatus();
    EXPECT_EQ(w.JournalStatusWhat->text() + QLatin1Char('|') + w.JournalStatusValue->text(),
              QStringLiteral("Наименование водомерного устройства|Расходомер"));
    mdm::DM->ExecSQL(QStringLiteral("insert into B0100 (NZ, KODP, NAME) values ('5', '0000077', 'Цех водоподготовки')"));
    mdm::DM->ExecSQL(QStringLiteral("update POD11_M set NZ = '5' where ID = 'P1'"));
    // The workshop and its number were written behind the window's back, so the window has to take
    // them in before the point is located and its status shown. The stored number 5 then appears
    // as the workshop's name.
    w.SchemaSync();
    w.Points->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    w.PointGrid->SetSelectedIndex(1);
    w.ShowPointStatus();
    EXPECT_EQ(w.PointStatusWhat->text() + QLatin1Char('|') + w.PointStatusValue->text(),
              QStringLiteral("Цех(участок)|Цех водоподготовки"));

    // the navigator: data with a reading in the year, and the four criteria
    EXPECT_FALSE(EnterpriseHasReadings(kodp, 2024));
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, POK) values ('RY', 'J23', '2024-03-01', 1)"));
    // The new reading belongs to J23, a journal of 2023, but is dated 2024. The reading's own date
    // decides, so 2024 gains the mark and 2023 does not.
    EXPECT_TRUE(EnterpriseHasReadings(kodp, 2024));
    EXPECT_FALSE(EnterpriseHasReadings(kodp, 2023));
    EXPECT_TRUE(w.hasFilter());
    EXPECT_EQ(w.Filter().size(), 4);
    EXPECT_EQ(w.Filter().first(), QStringLiteral("Водозаборы = select count(*) from wp_sys where kodp=:kodp and tip=0"));
}

TEST_F(JournalsWindow, ReadingColumnsFollowTheKind)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, DATEJ, KODP, REG, TIP, VIKV) values "
                                    "('J13', 'P1', '2024-05-01', '0000077', '5001', 10, 13)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, DATEJ, KODP, REG, TIP, VIKV) values "
                                    "('J42', 'P1', '2024-06-01', '0000077', '5001', 10, 42)"));
    TFWPrJUW& w = openJournals(11);
    // Writes the visible columns as "field=title" in grid order, so one comparison covers which
    // columns are shown, their order and their captions.
    const auto shown = [&w] {
        QStringList columns;
        for (int i = 0; i < w.ReadingGrid->Columns().Count(); ++i)
            if (w.ReadingGrid->Columns()[i]->Visible())
                columns << w.ReadingGrid->Columns()[i]->FieldName() + QLatin1Char('=') + w.ReadingGrid->Columns()[i]->Title();
        return columns.join(QLatin1Char('|'));
    };
    const struct { const char* Journal; const char* Columns; } cases[] = {
        {"J24", "DATIZM=Дата измерения|POK=Разовые показания, тыс м3|REZ=Расход воды, тыс.м3.|REM=Комментарий"},
        {"J13", "DATIZM=Дата измерения|POK=Разовые показания, м3|VRCH=Время работы, ч/сут|RASX=Часовой расход, м3/час|"
                "REZ=Расход воды, м3/сут.|REM=Комментарий"},
        {"J42", "DATIZM=Дата измерения|POK=Расход электроэнергии за период, тыс.кВтч|"
                "RASX=Удельный расход электроэнергии, кВтч/м3|REZ=Расход воды, тыс.м3"},
    };
    for (const auto& each : cases) {
        // Moving to another journal is enough for the reading grid to change its columns; no
        // refresh is called in between.
        ASSERT_TRUE(w.JournalSet->Locate(QStringLiteral("ID"), QString::fromLatin1(each.Journal), {}));
        EXPECT_EQ(shown(), QString::fromUtf8(each.Columns)) << each.Journal;
    }
    // The loop ends on J42, so these two checks speak of a journal of kind 42.
    EXPECT_FALSE(w.ReadingGrid->Columns()[0]->ReadOnly());   // kind 42 types its dates
    EXPECT_TRUE(w.ReadingGrid->Columns()[8]->ReadOnly());

    // a kind typed in the journal list shows its readings' columns on Enter
    ASSERT_TRUE(w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J24"), {}));
    w.JournalSet->Edit();
    // The kind is changed in the row being edited and J24 was of kind 11 until now. Enter in the
    // kind's column has to apply the new value, after which the columns equal those of J13.
    w.JournalSet->FieldByName(QStringLiteral("VIKV"))->SetAsInteger(13);
    w.JournalGrid->SetSelectedIndex(1);
    QTest::keyClick(w.JournalGrid, Qt::Key_Return);
    EXPECT_EQ(shown(), QString::fromUtf8(cases[1].Columns));
}

TEST_F(JournalsWindow, DischargePointsAndJournalCaptions)
{
    // The object's id 31 and its number 3 differ, which shows below that the point stores the id
    // while its name is built from the number.
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS) values ('0000077', 31, 3, 1)"));
    // The year has to be the current one, or the journals inserted below would fall outside the
    // listed period.
    TFWPrJUW& w = openJournals(111, QString(), QStringLiteral("5001"), QDate::currentDate().year());   // new journals start today
    EXPECT_EQ(w.Tab, 2);
    w.InsertPoints({QStringLiteral("31")});
    EXPECT_EQ(value("select IDO from POD11_M where TIP = 20"), QStringLiteral("31"));
    EXPECT_EQ(w.Points->FieldByName(QStringLiteral("NOB"))->AsString(), QStringLiteral("Выпуск № 3"));
    // Kind 42 has a rate, so its caption is stored with the new journal. Kind 11 has none, and its
    // column must stay null and not hold an empty text.
    w.InsertJournal(42);
    EXPECT_EQ(value("select SUDPOK from POD11 where TIP = 20"), QStringLiteral("Удельный расход электроэнергии, кВт/м3"));
    EXPECT_EQ(w.JournalSet->FieldByName(QStringLiteral("TYPJ"))->AsString(),
              QStringLiteral("42 - По расходу электроэнергии"));
    w.InsertJournal(11);
    EXPECT_EQ(value("select count(*) from POD11 where TIP = 20 and VIKV = 11 and SUDPOK is null"), QStringLiteral("1"));
}

// The lists' "Классификатор" runs the chosen column's ellipsis action and is on only in such a column
// over rows; "Поиск" needs rows; the titles are panels, the name and coordinates of a point under
// one caption, the verification columns' by the mode.
TEST_F(JournalsWindow, TheListsClassifierAndSearchButtonsAndTitlePanels)
{
    TFWPrJUW& w = openJournals(11);
    // Button states are worked out in UpdateActions, so the test calls it after each change
    // instead of waiting for the event loop.
    w.UpdateActions();
    EXPECT_TRUE(w.PointFindButton->isEnabled());
    EXPECT_TRUE(w.JournalFindButton->isEnabled());
    // Columns 0 and 4 have an ellipsis action and column 3 has none; the button follows the chosen
    // column in both directions.
    for (const auto& [column, enabled] : {std::pair{0, true}, {3, false}, {4, true}}) {
        w.PointGrid->SetSelectedIndex(column);
        w.UpdateActions();
        EXPECT_EQ(w.PointKlassButton->isEnabled(), enabled) << column;
    }
    w.JournalGrid->SetSelectedIndex(1);
    w.UpdateActions();
    EXPECT_TRUE(w.JournalKlassButton->isEnabled());
    EXPECT_EQ(w.JournalGrid->Columns()[0]->ButtonStyle, cbsEllipsis);   // the start date's, over journals
    const QList<QLabel*> groups = GroupCaptionsOf(w.PointHeader);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->text(), QStringLiteral("Пункт учета воды"));
    QStringList journalTitles;
    // isVisibleTo asks about the title relative to its header, so the answer does not depend on
    // the window being on the screen.
    for (const QLabel* title : w.JournalHeader->findChildren<QLabel*>())
        if (title->isVisibleTo(w.JournalHeader) && !title->text().isEmpty())
            journalTitles << title->text();
    EXPECT_TRUE(journalTitles.contains(QStringLiteral("Дата\nаттестации"))) << journalTitles.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(journalTitles.contains(QStringLiteral("Период\nповерки")));

    // journal rows aqua below kind 40, lime from 40; the coordinates light grey
    const auto background = [](TKVGrid* grid, TDataSet* rows, const char* field) {
        QFont font;
        QColor text, back(Qt::white);
        grid->OnGetCellParams(grid, rows->FieldByName(QLatin1String(field)), font, text, back, false);
        return back;
    };
    EXPECT_EQ(background(w.JournalGrid, w.JournalSet, "VIDOB"), QColor(Qt::cyan));
    // The colour follows the value in the edit buffer, so the row changes at once when the kind
    // passes 40. Cancel puts the stored kind 11 back.
    w.JournalSet->Edit();
    w.JournalSet->FieldByName(QStringLiteral("VIKV"))->SetAsInteger(41);
    EXPECT_EQ(background(w.JournalGrid, w.JournalSet, "VIDOB"), QColor(Qt::green));
    w.JournalSet->Cancel();
    EXPECT_EQ(background(w.PointGrid, w.Points, "COORDS"), w.palette().color(QPalette::Light));
    EXPECT_EQ(background(w.PointGrid, w.Points, "NZ"), QColor(Qt::white));

    // without points the buttons are off
    mdm::DM->ExecSQL(QStringLiteral("delete from POD11_M"));
    // Reopening is needed because the points were deleted by direct SQL. Without a point there are
    // no journals either, and the start date column loses its ellipsis.
    w.OpenEnterprise(kodp, QStringLiteral("5001"));
    w.UpdateActions();
    EXPECT_FALSE(w.PointFindButton->isEnabled());
    EXPECT_FALSE(w.PointKlassButton->isEnabled());
    EXPECT_EQ(w.JournalGrid->Columns()[0]->ButtonStyle, cbsAuto);
}

// The summary of a point's journals: each reading in m3 with the sum since the period's start; its
// row moves the journal list to the row's journal and the totals to the whole month, quarter and
// year of the row's date over all the point's journals.
TEST_F(JournalsWindow, TheSummaryRowsMoveTheJournalAndTheTotals)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, DATEJ, KODP, REG, TIP, VIKV) values "
                                    "('J24b', 'P1', '2024-05-01', '0000077', '5001', 10, 11)"));
    // The volumes are written directly, so no start values or recalculation are involved. The two
    // readings lie in different journals and months but in the same quarter, which separates the
    // month's total from the quarter's.
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, REZ) values ('r1', 'J24', '2024-05-10', 0.5)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, REZ) values ('r2', 'J24b', '2024-06-15', 0.25)"));
    TFWPrJUW& w = openJournals(11);
    ASSERT_TRUE(w.Points->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {}));
    w.ReadingStart = EncodeDate(2024, 5, 1);
    w.ReadingEnd = EncodeDate(2024, 6, 30);
    w.ToggleSummary();
    // The start and end of the period and the two readings make four rows; the third column is the
    // running sum, 500 + 250 = 750 m3.
    ASSERT_EQ(w.SummaryGrid->rowCount(), 4);
    const auto cell = [&](int row, int column) { return w.SummaryGrid->item(row, column)->text(); };
    EXPECT_EQ(cell(0, 0), QStringLiteral("Начало периода"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("500"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("750"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("Конец периода"));
    // Row 2 is the June reading of J24b. The month's total counts June alone, 0.25, while the
    // quarter's runs over both journals of the point, 0.5 + 0.25 = 0.75. The blank after each
    // expected figure keeps a longer number from matching.
    w.SummaryGrid->setCurrentCell(2, 0);
    EXPECT_EQ(w.JournalSet->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("J24b"));
    EXPECT_TRUE(w.Totals->text().contains(QStringLiteral("с начала месяца, тыс.м3: 0.25 "))) << qPrintable(w.Totals->text());
    EXPECT_TRUE(w.Totals->text().contains(QStringLiteral("с начала квартала, тыс.м3: 0.75 "))) << qPrintable(w.Totals->text());
    // Going back to the May reading must move the journal list and the month's total back as well:
    // J24 and 0.5.
    w.SummaryGrid->setCurrentCell(1, 0);
    EXPECT_EQ(w.JournalSet->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("J24"));
    EXPECT_TRUE(w.Totals->text().contains(QStringLiteral("с начала месяца, тыс.м3: 0.5 "))) << qPrintable(w.Totals->text());
}

// Docked in the navigator, the window lists the points and journals of the enterprise chosen there.
TEST_F(JournalsWindow, DockedThePointsFollowTheNavigatorsEnterprise)
{
    TFWPrJUW& w = openJournals(11);
    // The counts of the opened enterprise are kept as the expected values for the second pass of
    // the loop.
    const int points = w.Points->RecordCount();
    const int journals = w.JournalSet->RecordCount();
    ASSERT_GT(journals, 0);
    TRFormObj& navigator = DockingNavigator(&w);
    // The enterprise without points comes first, so the lists have to empty and then fill again;
    // starting with 0000077 would not show that anything was reloaded.
    for (const auto& [enterprise, shown] : {std::pair{"0000078", false}, {"0000077", true}}) {
        navigator.Factory = QString::fromLatin1(enterprise);
        navigator.Region = QStringLiteral("5001");
        navigator.OnOpenBase();
        EXPECT_EQ(w.KODP(), navigator.Factory);
        EXPECT_EQ(w.Points->RecordCount(), shown ? points : 0) << enterprise;
        // With no point to belong to, the journal set may be closed, so its count is asked for
        // only while it is active and taken as 0 otherwise.
        EXPECT_EQ(w.JournalSet->Active() ? w.JournalSet->RecordCount() : 0, shown ? journals : 0) << enterprise;
    }
}

}   // namespace
