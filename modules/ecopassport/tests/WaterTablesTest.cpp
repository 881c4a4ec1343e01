// The passport's water supply tables 6.5.2 to 6.5.6 and the source picker, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/ui/tables/EquipmentWaterWnd.h"
#include "modules/ecopassport/ui/tables/SelectWnd.h"
#include "modules/ecopassport/ui/tables/SurfaceSourcesWnd.h"
#include "modules/ecopassport/ui/tables/WaterSourcesWnd.h"
#include "modules/ecopassport/ui/tables/WellsWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Test rows are committed once for the suite and carry negative IDs. Because the tests share them,
// a test that writes to the tables deletes its rows or sets the old values back before it ends; a
// new test has to do the same, or the counts and lists checked elsewhere shift.
class WaterTables : public TableWindows
{
protected:
    static void SetUpTestSuite()
    {
        // A static member of this name hides the one in the base, and the test framework calls
        // just the most derived, so the base's preparation has to be invoked by hand, before
        // Database is used below.
        TableWindows::SetUpTestSuite();
        // The four sources sit around the limits the tests check: KIW 1 and 59 inside the surface
        // range, 60 just outside, and one with no KIW. The TABLE42 rows form one chain by ID,
        // -6561 to -6562 to -6563, ending in two TABLE42L4 rows, BO 1 for equipment 401 and BO 0
        // for 402.
        for (const char* statement : {
                 "insert into TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS, KIW, BER, ZSOM, VODO, RAS, DIAM) "
                 "values (-6521, '0000001', '50', 2024, '3', 'Река Ока', 1, 2, 150, 'Насосная станция', 1.5, 400)",
                 "insert into TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS, KIW) values (-6522, '0000001', '50', 2024, '12', 'Скважина', 60)",
                 "insert into TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS, KIW) values (-6523, '0000001', '50', 2024, '7', '12-й водозабор', 59)",
                 "insert into TABLE652 (ID, KODP, REG, YEAR_, NS, NA_IS) values (-6524, '0000001', '50', 2024, '8', 'Без кода')",
                 "insert into KLZW (KZW, NAME) values ('N1', 'Азот аммонийный')",
                 "insert into TABLE42 (ID, KODP, REG, YEAR_, NZ) values (-6561, '0000001', '50', 2024, '4')",
                 "insert into TABLE42L1 (ID, ID42, KP) values (-6562, -6561, '11')",
                 "insert into TABLE42L2 (ID, ID42, KTP) values (-6563, -6562, 'TP1')",
                 "insert into TABLE42L4 (ID, ID42, IN_, BO, VRS, VRG) values (-6564, -6563, '401', 1, 16, 300)",
                 "insert into TABLE42L4 (ID, ID42, IN_, BO) values (-6565, -6563, '402', 0)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Without the commit, other transactions, such as the one the windows read through, would
        // not see the rows.
        Database->Transaction().Commit();
    }
    void TearDown() override
    {
        // The watch set by chooseSource captures this fixture and writes to its list, so it must
        // not outlive the test that set it.
        StopChoosingSources();
        TableWindows::TearDown();
    }

    // The next source picker chooses the source with that ID (none: closes with "Выход"), noting
    // the sources it offered.
    void chooseSource(int id)
    {
        // Has to be called before the action that opens the picker: the handler is what closes
        // that modal window, and the action does not go on until it is closed.
        WhenModal([this, id](QWidget* window) {
            auto* picker = qobject_cast<TSprSelectorWnd*>(window);
            if (!picker)
                return;
            offered.clear();
            // The walk leaves the cursor past the last row, which is why the wanted source is
            // located afterwards and not on the way.
            for (picker->TABLE652->First(); !picker->TABLE652->Eof(); picker->TABLE652->Next())
                offered << picker->TABLE652->FieldByName(QStringLiteral("NS"))->AsString();
            // An ID that is not among the offered rows ends in the closing branch, so a wrong ID
            // shows up as a failed expectation and not as a picker left open.
            if (id != 0 && picker->TABLE652->Locate(QStringLiteral("ID"), id, {}))
                picker->GetItActExecute();
            else
                picker->CloseAct->trigger();
        });
    }
    static void StopChoosingSources() { ForgetModalWatches(); }

    // The NS values of the last picker in the order it showed them; cleared each time a picker is
    // handled.
    QStringList offered;
};

// Edits one source through the window and reads the row back with plain SQL, so that columns this
// window must leave alone are compared with the values the suite inserted.
TEST_F(WaterTables, SourcesWriteOnlyTheirOwnColumns)
{
    TwT652 window;
    EXPECT_EQ(window.kvDataSet->RecordCount(), 4);
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6521, {}));
    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("NS"))->SetAsString(QStringLiteral("1"));
    window.kvDataSet->FieldByName(QStringLiteral("M3"))->SetAsFloat(12);
    window.kvDataSet->Post();
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger(), -6521);   // kept after the requery
    // RAS is multiplied by ten before the cast to keep its fraction: the inserted 1.5 reads back
    // as 15.
    EXPECT_EQ(value(QStringLiteral("select BER || ' ' || cast(ZSOM as integer) || ' ' || VODO || ' ' || cast(DIAM as integer) || ' ' || cast(RAS * 10 as integer) "
                            "from TABLE652 where ID = -6521")),
              QStringLiteral("2 150 Насосная станция 400 15"));
    EXPECT_EQ(value(QStringLiteral("select ZAV from TABLE652 where ID = -6521")), QStringLiteral("12"));
    // Setting the index from code does not count as a choice by the user, so the handler is called
    // directly. Index 1 is stored as OCH 2, the position plus one.
    window.ComboBox->setCurrentIndex(1);
    window.ComboBoxChange();
    EXPECT_EQ(value(QStringLiteral("select OCH from TABLE652 where ID = -6521")), QStringLiteral("2"));

    window.AddActExecute();
    window.kvDataSet->FieldByName(QStringLiteral("NS"))->SetAsString(QStringLiteral("2"));
    window.kvDataSet->FieldByName(QStringLiteral("NA_IS"))->SetAsString(QStringLiteral("Пруд-накопитель"));
    window.kvDataSet->Post();
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Пруд-накопитель"))) << qPrintable(text);
    window.close();

    // The new source is offered by the pickers of the wells and of the equipment, by number.
    TwT653 wells;
    // With 0 the picker is closed without a choice, so the new well must vanish again: TABLE653
    // stays empty and the data set is back in browse state.
    chooseSource(0);
    wells.AddActExecute();
    // The numbers are ordered as text, which puts "12" before "2". Source -6521 is listed as "1"
    // because of the edit above.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("7"),
                                    QStringLiteral("8")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE653")), QStringLiteral("0"));
    EXPECT_EQ(wells.kvDataSet->State(), dsBrowse);
    // Later tests expect source -6521 under number 3 and four sources in all, so the edited
    // columns are reset and the added source is removed.
    DM->ExecSql(QStringLiteral("update TABLE652 set NS = '3', OCH = null, M3 = null where ID = -6521"));
    DM->ExecSql(QStringLiteral("delete from TABLE652 where NS = '2'"));
}

// "12" is the number of source -6522 and also the start of the name of -6523, so finding -6522
// proves that numbers are tried first. "без" matches no number and finds "Без кода" by name,
// whatever the case of the letters.
TEST_F(WaterTables, ThePickerFindsANumberBeforeAName)
{
    TSprSelectorWnd picker;
    picker.OpenBase();
    EXPECT_TRUE(picker.FindSource(QStringLiteral("12"), false));
    EXPECT_EQ(picker.TABLE652->FieldByName(QStringLiteral("ID"))->AsInteger(), -6522);
    EXPECT_TRUE(picker.FindSource(QStringLiteral("без"), false));
    EXPECT_EQ(picker.TABLE652->FieldByName(QStringLiteral("ID"))->AsInteger(), -6524);
    picker.TABLE652->First();
    // LocateText searches the selected column, so the name column is selected before "Река" is
    // looked for.
    picker.DBGrid->SetSelectedIndex(1);
    picker.DBGrid->LocateText(QStringLiteral("Река"));
    EXPECT_EQ(picker.TABLE652->FieldByName(QStringLiteral("ID"))->AsInteger(), -6521);
    picker.OrderActExecute();
    // After the switch the rows run by name, and the caption offers the way back to the order by
    // number. "12-й водозабор" comes first since digits sort before letters.
    EXPECT_EQ(picker.OrderAct->text(), QStringLiteral("По номеру"));
    picker.TABLE652->First();
    EXPECT_EQ(picker.TABLE652->FieldByName(QStringLiteral("NA_IS"))->AsString(), QStringLiteral("12-й водозабор"));
}

// Follows a well from the choice of its source to the print, then checks that a row added without
// the action goes through the same question.
TEST_F(WaterTables, AWellTakesTheChosenSource)
{
    TwT653 wells;
    chooseSource(-6523);
    wells.AddActExecute();
    // Gives work queued on the event loop a turn before the table is read.
    QTest::qWait(20);
    ASSERT_EQ(value(QStringLiteral("select count(*) from TABLE653 where ID652 = -6523 and KODP = '0000001'")), QStringLiteral("1"));
    EXPECT_EQ(wells.kvDataSet->FieldByName(QStringLiteral("NS"))->AsString(), QStringLiteral("7"));
    wells.CodeLists[0]->setCurrentIndex(2);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so it is
    // raised by hand. Index 2 is stored as TIP 3.
    QMetaObject::invokeMethod(wells.CodeLists[0], "activated", Q_ARG(int, 2));
    EXPECT_EQ(value(QStringLiteral("select TIP from TABLE653")), QStringLiteral("3"));
    const QString text = printed([&wells] { wells.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("12-й водозабор")) || text.contains(QStringLiteral("7"))) << qPrintable(text);
    // A row the grid's keys add asks for its source too, and goes when none is chosen.
    chooseSource(0);
    // Append goes past AddActExecute, so here the data set itself must bring up the picker. The
    // longer wait lets it open and be closed; the count of 1 afterwards is the first well,
    // untouched.
    wells.kvDataSet->Append();
    QTest::qWait(100);
    EXPECT_EQ(wells.kvDataSet->State(), dsBrowse);
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE653")), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from TABLE653"));
}

// Of the four sources, KIW 1 (number 3) and KIW 59 (number 7) are listed; KIW 60 (number 12) and
// the source without KIW (number 8) are left out.
TEST_F(WaterTables, SurfaceSourcesAreTheKindsOneTo59)
{
    TwT654 window;
    QStringList numbers;
    for (window.kvDataSet->First(); !window.kvDataSet->Eof(); window.kvDataSet->Next())
        numbers << window.kvDataSet->FieldByName(QStringLiteral("NS"))->AsString();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    window.kvDataSet->First();
    // The first row is source -6521, whose BER of 2 shows as "Правый".
    EXPECT_EQ(window.BankList->currentText(), QStringLiteral("Правый"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Река Ока"))) << qPrintable(text);
}

// A double click in a result column opens a classifier, which takes its reply from Answers. With
// no result yet, the first answer must also create the row and tie it to the current source.
TEST_F(WaterTables, AnalysesHangUnderTheirSource)
{
    TwT655 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6521, {}));
    EXPECT_EQ(window.TABLE655->RecordCount(), 0);
    window.KVGrid->SetSelectedIndex(3);
    Answers << QStringLiteral("201");
    window.KVGridDblClick();
    // The recorded call is the classifier's name, a bar and the filter it was given.
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("kleiw|2;201"));
    EXPECT_EQ(value(QStringLiteral("select ID652 || ' ' || EI from TABLE655")), QStringLiteral("-6521 201"));
    window.KVGrid->SetSelectedIndex(1);
    Answers << QStringLiteral("N1");
    window.KVGridDblClick();
    // The code N1 was answered, and the name comes from the KLZW row the suite inserted.
    EXPECT_EQ(window.TABLE655->FieldByName(QStringLiteral("KZW_NAME"))->AsString(), QStringLiteral("Азот аммонийный"));
    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("RAS"))->SetAsFloat(2.5);
    window.kvDataSet->Post();
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Азот аммонийный"))) << qPrintable(text);
    DM->ExecSql(QStringLiteral("delete from TABLE655"));
    // RAS returns to 1.5, the value that the first test reads back as 15.
    DM->ExecSql(QStringLiteral("update TABLE652 set RAS = 1.5 where ID = -6521"));
}

// The top tool bar of the section's tables: "Файл" with the window's actions, separated as the
// tables have them, and "Помощь" (F1), disabled for want of a help topic.
TEST_F(WaterTables, TheTopBarHoldsTheFileMenuAndADisabledHelp)
{
    // Lists the captions of the menu behind "Файл", with "-" for a separator. Where no such button
    // or menu exists the list stays empty and the comparison fails.
    const auto fileMenu = [](TPassportListForm& window) {
        QStringList items;
        const QList<QToolButton*> buttons = window.TopToolBar->findChildren<QToolButton*>();
        for (QToolButton* button : buttons)
            if (button->text() == QStringLiteral("Файл") && button->menu())
                for (QAction* action : button->menu()->actions())
                    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return items;
    };
    const auto help = [](TPassportListForm& window) {
        const QList<QAction*> actions = window.TopToolBar->actions();
        auto found = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == QStringLiteral("Помощь"); });
        return found == actions.end() ? nullptr : *found;
    };
    const QStringList rows{QStringLiteral("Ввод"), QStringLiteral("Удалить"), QStringLiteral("-"), QStringLiteral("Печать"),
                           QStringLiteral("-"), QStringLiteral("Выход")};
    // The surface source and equipment windows offer no adding or deleting here, so their menus
    // start at the print.
    const QStringList printOnly{QStringLiteral("Печать"), QStringLiteral("-"), QStringLiteral("Выход")};
    TwT652 sources;
    TwT653 wells;
    TwT654 surface;
    TwT655 quality;
    TwT656 equipment;
    const std::pair<TPassportListForm*, QStringList> cases[] = {
        {&sources, rows}, {&wells, rows}, {&surface, printOnly}, {&quality, rows}, {&equipment, printOnly}};
    for (const auto& [window, items] : cases) {
        EXPECT_EQ(fileMenu(*window), items) << qPrintable(window->objectName());
        QAction* helpAct = help(*window);
        // A missing action must stop the test here, as the next lines dereference the pointer.
        ASSERT_NE(helpAct, nullptr) << qPrintable(window->objectName());
        EXPECT_FALSE(helpAct->isEnabled());
        EXPECT_EQ(helpAct->shortcut(), QKeySequence(Qt::Key_F1));
    }
}

// Table 6.5.5: the source's name takes the client width less its two neighbours (60 and 50) and
// 14 pixels, the indicator's name less the date, value and unit (80 each) and 16; "Удалить" only
// while the source has results.
TEST_F(WaterTables, AnalysesFitTheirGridsAndDeleteOnlyWhatIsThere)
{
    TwT655 window;
    showSized(window, 1000, 500);
    EXPECT_EQ(window.LeftGrid->Column(1)->Width(), ClientWidthOf(window.LeftGrid) - 60 - 50 - 14);
    EXPECT_EQ(window.KVGrid->Column(1)->Width(), ClientWidthOf(window.KVGrid) - 80 - 80 - 80 - 16);

    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6521, {}));
    QApplication::processEvents();
    EXPECT_FALSE(window.DelAct->isEnabled());
    // The row is inserted behind the window's back, so the window learns of it through the ReQuery
    // that follows.
    DM->ExecSql(QStringLiteral("insert into TABLE655 (ID, ID652, KZW) values (-6551, -6521, 'N1')"));
    window.TABLE655->ReQuery();
    // The action may be enabled from the event loop and not within ReQuery, so the check polls for
    // up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.DelAct->isEnabled(); }, 2000));
    window.close();
    DM->ExecSql(QStringLiteral("delete from TABLE655"));
}

// Equipment with BO 1 has at most one TABLE656 row, made on the first edit. The test takes that
// row through supply, disposal, pollutants and print.
TEST_F(WaterTables, EquipmentDischargingToWaterKeepsOneWaterRow)
{
    TwT656 window;
    ASSERT_EQ(window.TABLE42->RecordCount(), 1);   // 402 does not discharge to water
    EXPECT_EQ(window.TABLE42->FieldByName(QStringLiteral("IN_"))->AsString(), QStringLiteral("401"));
    EXPECT_TRUE(window.TABLE656->IsEmpty());
    window.TABLE656->Edit();
    window.TABLE656->FieldByName(QStringLiteral("NVP"))->SetAsFloat(250);
    window.TABLE656->Post();
    // VRPS and VRPG were not entered: they are the VRS 16 and VRG 300 of the equipment's own
    // TABLE42L4 row.
    EXPECT_EQ(value(QStringLiteral("select cast(VRPS as integer) || ' ' || cast(VRPG as integer) from TABLE656 where ID42 = -6564")), QStringLiteral("16 300"));

    chooseSource(-6521);
    window.SupplyList->setCurrentIndex(0);
    window.SupplyChosen(0);
    window.PickSource();
    EXPECT_EQ(window.TABLE656->FieldByName(QStringLiteral("NA_IS"))->AsString(), QStringLiteral("Река Ока"));
    // Two further links are set with SQL so that the next choice has something to clear. The
    // requery brings them into the window and returns to the same row.
    DM->ExecSql(QStringLiteral("update TABLE656 set IDNV = 1, IDNSIS = 2 where ID42 = -6564"));
    window.TABLE656->ReQueryAndRelocate(QStringLiteral("ID"));
    window.SupplyChosen(2);
    // Supply index 2 is stored as KSV 3 and carries KODS to 3 as well, while the three source
    // links become null, which coalesce turns into "000".
    EXPECT_EQ(value(QStringLiteral("select KSV || ' ' || KODS || ' ' || coalesce(IDNS, 0) || coalesce(IDNV, 0) || coalesce(IDNSIS, 0) "
                                   "from TABLE656 where ID42 = -6564")),
              QStringLiteral("3 3 000"));
    EXPECT_EQ(window.SupplyList->currentIndex(), 2);
    EXPECT_EQ(window.DisposalList->currentIndex(), 2);
    // The link works one way: choosing the supply moved the disposal list, but choosing the
    // disposal leaves the supply where it was.
    window.DisposalChosen(3);
    EXPECT_EQ(window.SupplyList->currentIndex(), 2);

    // The open page decides what AddActExecute adds. On this one it asks the classifier for a
    // substance and adds it to TABLE656ZV.
    window.PageControl->setCurrentIndex(2);
    Answers << QStringLiteral("N1");
    window.AddActExecute();
    EXPECT_EQ(window.TABLE656ZV->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Азот аммонийный"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("401 250"))) << qPrintable(text);
    DM->ExecSql(QStringLiteral("delete from TABLE656"));
}

}   // namespace
