// The group of like equipment through its buttons: the unit's flows from the structure window's
// "Доп.инф." and "Подробно", the year's captions and classification columns, the part spent on a
// product, and the members a template generates with the copy of the first member's flows or the
// equipment list offers.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefStD.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/kvTreeView.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/files/IniFile.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace prodref;

namespace {

// The rows are laid down anew before each test, so these tests may change the flows of unit 12
// without putting them back. The members call the shared window helpers, with one size for the
// windows.
class GroupWindowTest : public StructureFixture
{
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        // The flow tables are emptied first, as the IDs below are fixed and would collide with
        // rows left by the previous test.
        for (const char* table : {"SPRDET", "SPRDETIN", "SPRENIN", "SPRVIBIN"})
            DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // Unit 12 gets kind 305 and VRG 330, which the generated members should repeat. It has one
        // part, tied through IDP to product 9401, and three emissions, of which 9521 gets a
        // quantity of 2 for year 0.
        for (const char* statement : {
                 "update SPRINV set KOB=305, VRS=24, VRG=330 where KODP='0000009' and IN_='12'",
                 "insert into SPRDET (ID, KODP, KOD, NAME) values (9501, '0000009', 'Д-1', 'Катализатор')",
                 "insert into SPRDETIN (ID, ID1, IN_, ISIN, IDP, TYPP) values (9511, 9501, '12', 1, 9401, 0)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV) values (9521, '0000009', '12', 301)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV) values (9522, '0000009', '12', 303)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV) values (9523, '0000009', '12', 337)",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (9521, 0, 2)",
             })
            DM->ExecQuerySQL(QString::fromUtf8(statement));
        // CommitRetaining makes the rows permanent and keeps the transaction usable for the
        // queries that follow.
        DM->MainTR.CommitRetaining();
    }
    void TearDown() override
    {
        // A test that fails early can leave a watch that never met its window. It is dropped here
        // so that it does not act on a window of the next test.
        ForgetModalWatches();
        StructureFixture::TearDown();
    }
    static void Show(QWidget& window) { ShowWindowAt(window, QSize(1300, 800)); }
    static void Press(QAction* action) { PressAction(action); }
    static void ClickItem(TFProdrefSt& window, int index) { ClickTreeItem(*window.TR, index); }
};

TEST_F(GroupWindowTest, TheUnitsFlowsOpenFromDopInfWithTheProjectYearAndAPartsProduct)
{
    TFProdrefSt structure;
    structure.OpenForFactory();
    Show(structure);
    ClickItem(structure, 4);   // unit 12
    ASSERT_TRUE(structure.InfoAct->isEnabled());
    // The checks sit in the dialog's steps and would be skipped without a sound if no dialog came
    // up. The flag makes that a failure.
    bool visited = false;
    WhenModal([&visited](QWidget* dialog) {
        visited = true;
        auto* group = qobject_cast<TFProdrefStD*>(dialog);
        ASSERT_NE(group, nullptr);
        // The dialog's pending events are handled first, so the checks see it as it stands after
        // opening.
        QApplication::processEvents();
        EXPECT_EQ(group->windowTitle(), QStringLiteral("Сведения о ресурсах, поступающих и производимых оборудованием"));
        EXPECT_FALSE(group->MemberPanel->isVisible());
        EXPECT_EQ(group->YearLabel->text(), QStringLiteral("Данные по фактическому количеству за проектный год"));
        // A part spent on a product shows its OKP code and standard, clicked its full name.
        TFlowBlock& parts = *group->Blocks[flPartsIn];
        EXPECT_EQ(parts.Data->FieldByName(QStringLiteral("OBOZN"))->AsString(), QStringLiteral("214110 ГОСТ 6221"));
        // The column is found by its field name, so the test does not depend on its position.
        // Selecting it gives the click below a cell to aim at.
        for (int i = 0; i < parts.Grid->Columns().Count(); ++i)
            if (parts.Grid->Column(i)->FieldName().toUpper() == QLatin1String("OBOZN"))
                parts.Grid->SetSelectedIndex(i);
        // The click goes to the middle of the selected cell, on the viewport, because that is the
        // widget that receives a table's mouse events.
        QTest::mouseClick(parts.Grid->viewport(), Qt::LeftButton, {},
                          parts.Grid->visualRect(parts.Grid->currentIndex()).center());
        EXPECT_TRUE(group->StatusBar->currentMessage().endsWith(QStringLiteral("Аммиак")))
            << group->StatusBar->currentMessage().toStdString();
        // Input energy starts as electricity with the quantity 0 of the working year.
        Press(group->Blocks[flEnergyIn]->EnterAct);
        TkvIBDataSet& energy = *group->Blocks[flEnergyIn]->Data;
        EXPECT_EQ(energy.FieldByName(QStringLiteral("NAME"))->DisplayText(), QStringLiteral("Электроэнергия, кВт*ч"));
        EXPECT_EQ(energy.FieldByName(QStringLiteral("KOLT"))->AsString(), QStringLiteral("0"));
        group->close();
    });
    // The press returns when the dialog has been closed by the steps above, so the flag and the
    // table are read afterwards.
    Press(structure.InfoAct);
    EXPECT_TRUE(visited);
    // The energy row was saved on closing, together with its quantity row for year 0. The text
    // "0:0" is the kind, electricity, and the quantity.
    EXPECT_EQ(Value(QStringLiteral("select vid||':'||cast(r.kolt as integer) from sprenin e join sprrsy r on r.id=e.id and r.year_=0 "
                                   "where e.in_='12'")),
              QStringLiteral("0:0"));
}

TEST_F(GroupWindowTest, TheClassificationColumnsFollowTheYear)
{
    TFProdrefSt structure;
    for (const auto& [year, okp] : {std::pair{2015, true}, {2016, false}}) {
        // The year is set before the window is made, since the window takes its columns and its
        // caption from the year while it is being built.
        MS.Year = year;
        TFProdrefStD group(structure);
        // Column 0 is visible for 2015 and hidden for 2016, so the change lies between these two
        // years. Column 1 stays in both and shows that the whole grid was not hidden.
        EXPECT_EQ(!group.RawGrid->Column(0)->Visible(), !okp) << year;
        EXPECT_TRUE(group.RawGrid->Column(1)->Visible()) << year;
        EXPECT_EQ(group.YearLabel->text(),
                  QStringLiteral("Данные по фактическому количеству за ") + QString::number(year) + QStringLiteral(" год"));
    }
}

TEST_F(GroupWindowTest, PodrobnoDocksTheFlowsOnTheSecondPageAndKratkoReturns)
{
    QTemporaryDir folder;
    // The docking choice is written to the settings file, so a file of the test's own keeps other
    // settings out of it.
    MS.IniFileName = folder.filePath(QStringLiteral("vestra.ini"));
    // The file is opened anew for each reading, so the value comes from the disk and not from the
    // window's memory.
    const auto docking = [] { return TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_5"), {}); };
    TFProdrefSt structure;
    structure.OpenForFactory();
    Show(structure);
    ClickItem(structure, 4);
    QTest::mouseClick(structure.DetailButton, Qt::LeftButton);
    ASSERT_NE(structure.OwnGroupWindow, nullptr);
    EXPECT_EQ(structure.RightSide->currentIndex(), 1);
    // The docked window has already loaded the flows of unit 12, whose three emissions come from
    // SetUp.
    EXPECT_EQ(structure.OwnGroupWindow->Blocks[flEmissionsOut]->Data->RecordCount(), 3);
    EXPECT_EQ(docking(), QStringLiteral("1"));
    {   // The setting docks the flows in the next structure window at its first unit.
        // The docked window is made on opening, from the stored "1". The second page comes to the
        // front when a unit is selected.
        TFProdrefSt next;
        next.OpenForFactory();
        ASSERT_NE(next.OwnGroupWindow, nullptr);
        next.SelectIndex(4);
        EXPECT_EQ(next.RightSide->currentIndex(), 1);
    }
    // the structure window's year: the docked lists show the project year's quantities
    const int year = MS.Year;
    structure.SetWorkingYear(0);
    EXPECT_EQ(structure.OwnGroupWindow->YearLabel->text(), QStringLiteral("Данные по фактическому количеству за проектный год"));
    TkvIBDataSet& emissions = *structure.OwnGroupWindow->Blocks[flEmissionsOut]->Data;
    // The lists are loaded again for the new year, so the row is located again before its quantity
    // is read.
    ASSERT_TRUE(emissions.Locate(QStringLiteral("ID"), QStringLiteral("9521"), {}));
    EXPECT_EQ(emissions.FieldByName(QStringLiteral("KOLT"))->AsFloat(), 2);
    structure.SetWorkingYear(2024);   // a reporting year without quantities
    EXPECT_EQ(structure.OwnGroupWindow->YearLabel->text(), QStringLiteral("Данные по фактическому количеству за 2024 год"));
    ASSERT_TRUE(emissions.Locate(QStringLiteral("ID"), QStringLiteral("9521"), {}));
    // The emission stays in the list without a quantity: a year with no data gives null, not 0 and
    // not a missing row.
    EXPECT_TRUE(emissions.FieldByName(QStringLiteral("KOLT"))->IsNull());
    structure.SetWorkingYear(year);
    // Unit 13 has no emissions, so the count of 0 shows that the lists changed along with the name
    // of the member.
    ClickItem(structure, 5);   // unit 13 follows
    EXPECT_EQ(structure.OwnGroupWindow->ListBox1->item(0)->text(), QStringLiteral("13"));
    EXPECT_EQ(structure.OwnGroupWindow->Blocks[flEmissionsOut]->Data->RecordCount(), 0);
    // Going back to the short view also stores "0", so the next structure window would not dock
    // the flows.
    QTest::mouseClick(structure.OwnGroupWindow->Button3, Qt::LeftButton);
    EXPECT_EQ(structure.RightSide->currentIndex(), 0);
    EXPECT_EQ(docking(), QStringLiteral("0"));
    // The tree and the detail pages hide and show again.
    QTest::mouseClick(structure.HideTreeButton, Qt::LeftButton);
    EXPECT_FALSE(structure.TreePanel->isVisible());
    EXPECT_TRUE(structure.ShortBar->isVisible());
    QTest::mouseClick(structure.ShowTreeButton, Qt::LeftButton);
    EXPECT_TRUE(structure.TreePanel->isVisible());
    QTest::mouseClick(structure.HideDetailsButton, Qt::LeftButton);
    EXPECT_FALSE(structure.PageControl->isVisible());
    QTest::mouseClick(structure.ShowDetailsButton, Qt::LeftButton);
    EXPECT_TRUE(structure.PageControl->isVisible());
}

TEST_F(GroupWindowTest, ATemplateGeneratesMembersWithTheFirstMembersFlows)
{
    TFProdrefSt structure;
    structure.OpenForFactory();
    Show(structure);
    ClickItem(structure, 4);
    TFProdrefStD group(structure);
    // The place supplies the parts of what is generated: workshop 3 goes into the numbers and into
    // NZ, and 9203 is the node under which the new units are put.
    group.Place = {QStringLiteral("3"), QString(), QStringLiteral("101"), QString(), QStringLiteral("9001"),
                   QStringLiteral("9203")};
    // The member is set and then selected by hand, as this window is not opened from the structure
    // window. Its kind and its flows serve as the pattern for the new members.
    group.SetMember(4, QStringLiteral("12"));
    group.ListBox1Click();
    Show(group);
    // In the template "#" gives the workshop, "$" the kind and "*" the running number. With
    // workshop 3, kind 305 and start 1 the first number is "3-305.1"; a count of 3 ends at
    // "3-305.3".
    group.ComboBox1->setCurrentText(QStringLiteral("#-$.*"));
    group.CountEdit->setValue(3);
    group.StartEdit->setValue(1);
    QTest::mouseClick(group.Button2, Qt::LeftButton);
    QStringList members;
    for (int i = 0; i < group.ListBox1->count(); ++i)
        members << group.ListBox1->item(i)->text();
    EXPECT_EQ(members, (QStringList{"12", "3-305.1", "3-305.2", "3-305.3"}));
    // The start moves on by the count, 1 + 3 = 4, so a second press would continue with new
    // numbers.
    EXPECT_EQ(group.StartEdit->value(), 4);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprstruc where idp=9203 and typ=6 and kod starting '3-305.'")),
              QStringLiteral("3"));
    // The inner join counts an emission if it has a quantity row for year 0. All three copies have
    // one, though SetUp gave a quantity to 9521 alone.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprvibin v join sprrsy r on r.id=v.id and r.year_=0 where "
                                   "v.in_='3-305.2'")),
              QStringLiteral("3"));
    // The new unit takes the kind and VRG from unit 12 and the workshop from the place of the
    // group.
    EXPECT_EQ(Value(QStringLiteral("select kob||':'||vrg||':'||nz from sprinv where kodp=? and in_='3-305.3'"), {K}),
              QStringLiteral("305:330:3"));
    // A template without "*" adds nothing and still advances the start; a placed number is refused.
    group.ComboBox1->setCurrentText(QStringLiteral("#-$"));
    QTest::mouseClick(group.Button2, Qt::LeftButton);
    EXPECT_EQ(group.ListBox1->count(), 4);
    // The start goes from 4 to 7 although the list still has its four members.
    EXPECT_EQ(group.StartEdit->value(), 7);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // Unit 13 already has its node in the structure, so entering it by hand brings the message and
    // adds no member.
    QTest::keyClicks(group.Edit1, QStringLiteral("13"));
    QTest::mouseClick(group.Button1, Qt::LeftButton);
    EXPECT_EQ(seen.Text, QStringLiteral("Данный инв.№ уже описан!"));
    EXPECT_EQ(group.ListBox1->count(), 4);
}

TEST_F(GroupWindowTest, TheEmissionSourceOpensInTheAirModuleOfTheYear)
{
    QTemporaryDir folder;
    // A library that records its calls is copied under the air module's file name. With the
    // program folder set to the same place, the window loads it instead of the real module.
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_RECORDING)), folder.filePath(QStringLiteral("airguard.so"))));
    // Loading the same file a second time gives the library that is already in the process, so the
    // test reads the calls that the window made.
    const LibraryHandle recording = LoadLibraryFile(folder.filePath(QStringLiteral("airguard.so")));
    ASSERT_NE(recording, nullptr);
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    const auto recorded = [recording] {
        return QString::fromUtf8(LibraryFunction<const char* (*)()>(recording, "RecordedCalls")());
    };
    MS.ProgramFolder = folder.path();
    // The source belongs to unit 12 and has number 7 in year 0. That number is expected again in
    // the recorded tasks.
    DM->ExecQuerySQL(QStringLiteral("insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9601, '0000009', 0, 7, '12')"));
    TFProdrefSt structure;
    structure.OpenForFactory();
    ClickItem(structure, 4);
    TFProdrefStD group(structure);
    group.SetMember(4, QStringLiteral("12"));
    // The flows are loaded by a direct call, since no member is clicked here. The menu is tested
    // after that.
    group.LoadEquipmentFlows();
    QList<QAction*> items = group.InfoAct->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    items[0]->trigger();   // the reporting year 0 of the fixture has the source too
    items[1]->trigger();
    // Both items hand over the factory, the year 0 and source 7, and differ in the task number.
    // The texts are searched for in the whole record, so the order of the calls is not tested.
    for (const char* task : {"|0000009|0||3061;1;0;7;modal=1\n", "|0000009|0||3030;1;0;7;modal=1\n"})
        EXPECT_TRUE(recorded().contains(QLatin1String(task))) << recorded().toStdString();
    // The source is looked up for the working year at the moment of the click, so changing the
    // year after the menu was made is enough to stop the call.
    MS.Year = 2020;   // no source in that year: nothing runs
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    items[0]->trigger();
    EXPECT_TRUE(recorded().isEmpty()) << recorded().toStdString();
    DM->ExecSQL(QStringLiteral("delete from B0101"));
    // The functions live in the library, so it is released after the last reading of the record.
    FreeLibraryHandle(recording);
}

}   // namespace

// The list a member is picked from keeps to the group's workshop, section and production, whatever
// the unit's process, and only lets the number be looked up.
TEST_F(GroupWindowTest, TheMemberPickerOffersTheGroupsUnplacedUnitsReadOnly)
{
    // Unit 14 gets a process of its own, which the group does not have. It has to be offered all
    // the same.
    DM->ExecSQL(QStringLiteral("update SPRINV set IDKTP=9101 where KODP='0000009' and IN_='14'"));
    DM->MainTR.CommitRetaining();
    TFProdrefSt structure;
    structure.OpenForFactory();
    ClickItem(structure, 4);
    TFProdrefStD group(structure);
    group.Place = {QStringLiteral("3"), QString(), QStringLiteral("101"), QString(), QStringLiteral("9001"),
                   QStringLiteral("9203")};
    QStringList offered;
    bool readOnly = false;
    WhenModal([&](QWidget*) {
        auto* picker = ShownWindow<TFProdrefO>();
        ASSERT_NE(picker, nullptr);
        // The flag is read while the picker is open, because it is switched off again once the
        // picker is done.
        readOnly = MS.ReadOnly;
        // The numbers are collected before the choice ends the window. The walk leaves the list on
        // its one row, which is the row then chosen.
        offered = ColumnValues(*picker->ob, "IN_");
        picker->ToolButton2Click();
    });
    group.SpeedButton1Click();
    EXPECT_EQ(offered, QStringList{"14"});   // 12 and 13 have sections, 15 another workshop
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(MS.ReadOnly);
    // The chosen number is put into the entry field and not yet among the members; adding it is a
    // separate step.
    EXPECT_EQ(group.Edit1->text(), QStringLiteral("14"));
}
