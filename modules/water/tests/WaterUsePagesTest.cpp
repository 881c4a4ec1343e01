// The shops and consumer pages of the water-use window and its printed tables, on an embedded
// database: locks and grey rows, deleting, the inventory and product picks, the assembled tables
// and the prints through the module's templates.

#include "modules/water/core/HydroState.h"
#include "modules/water/core/HydroTasks.h"
#include "modules/water/core/WaterUseTables.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrP.h"
#include "modules/water/ui/WPrS.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace hydrouse;

namespace {

// Drives TFWPrM by calling its action methods and moving its datasets and grids, then checks the
// widgets and the rows in WP_POTR and its neighbours. Pages, grids and buttons are reached by the
// tag that the input actions take. What the window does at idle is brought about by calling
// ActionList1Update(). Choices in the catalogues come from the environment variables
// VESTRA_TEST_PICK and VESTRA_TEST_PICKS once installRecording() has put the recording library in
// place. Rows written by SQL after openUse() are seen after a requery or a second openUse().
class WaterUsePages : public SystemsWindow
{
protected:
    // The window goes first, while what the base class set up is still there. TaskVariant and the
    // environment variables belong to the process and would carry over into the next test; the
    // test of the assembled tables, for one, leaves TaskVariant at 2.
    void TearDown() override
    {
        use.reset();
        TaskVariant = 1;
        qunsetenv("VESTRA_TEST_PICK");
        qunsetenv("VESTRA_TEST_PICKS");
        SystemsWindow::TearDown();
    }
    TFWPrM& openUse()
    {
        use = std::make_unique<TFWPrM>();
        // The year reaches the window only here, as RFOpenBase() takes just the enterprise and the
        // region.
        use->SetWorkContext(kodp, QStringLiteral("5001"), 2024);
        use->RFOpenBase(kodp, QStringLiteral("5001"));
        return *use;
    }
    // The background the grid gives the current row's cell of the field.
    static QColor background(TKVGrid* grid, TDataSet* rows, const char* field)
    {
        QFont font;
        // The handler may leave the colour alone, in which case white comes back. It judges by the
        // dataset's current row, so a test has to position the dataset first.
        QColor text, back(Qt::white);
        grid->OnGetCellParams(grid, rows->FieldByName(QLatin1String(field)), font, text, back, false);
        return back;
    }
    // The lines of the PDF the call's report prints into, through the module's templates.
    QStringList printed(const std::function<void()>& print)
    {
        // The report library and the templates are linked into the test's folder, the templates
        // under the name "шаблоны". A link already there stays, so the method can be called
        // repeatedly in one test.
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/water/templates")), folder.filePath(QStringLiteral("шаблоны")));
        const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
        // Without this a print that produces nothing would hand back the lines of the previous
        // one; this way an empty list means that nothing was printed.
        QFile::remove(pdf);
        // The redirection has to be on before the print runs and off again afterwards, and the PDF
        // is read only once the library is unloaded.
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        UnloadReportLibrary();
        return QFile::exists(pdf) ? PdfTextLines(pdf) : QStringList();
    }
    // Owned by the fixture: openUse() replaces it and TearDown() frees it, so a reference to the
    // earlier window does not survive a second openUse().
    std::unique_ptr<TFWPrM> use;
};

TEST_F(WaterUsePages, ShopsAndGroupsWithChildrenAreLocked)
{
    fill({"B0100"}, {"insert into B0100 (KODP, NZ, NAMEK, NAME) values ('0000077', '3', 'Цех 3', 'Гальванический цех')"});
    openUse();
    qputenv("VESTRA_TEST_PICK", "3");
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    // The first call adds the shop picked, number 3. The same pick again is refused with a box, so
    // that call runs inside answering().
    use->actInputExecute();
    answering([&] {
        use->actInputExecute();
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Информация|Такой цех уже есть!")});
    // The two shops are the enterprise-level one, made on opening, and number 3.
    ASSERT_EQ(use->cx->RecordCount(), 2);
    // The shop takes the subdivision's NAME, not the short NAMEK.
    EXPECT_EQ(value(QStringLiteral("select NNZ from WP_POTR where NZ = '3'")), QStringLiteral("Гальванический цех"));

    // the enterprise-level shop counts the other shop: grey, read only and never deleted
    ASSERT_TRUE(use->cx->Locate(QStringLiteral("NZ"), QStringLiteral("0"), {}));
    EXPECT_EQ(use->ShopCaned(), 1);
    EXPECT_TRUE(use->KVGrid1->ReadOnly);
    EXPECT_EQ(background(use->KVGrid1, use->cx, "NZ"), use->KVGrid1->palette().color(QPalette::Button));
    // The delete button is pressed on the enterprise-level shop and has to leave both rows.
    use->ToolButton7Click();
    EXPECT_EQ(use->cx->RecordCount(), 2);
    EXPECT_TRUE(use->PageControl1->isTabVisible(WaterUseOrganisations));

    ASSERT_TRUE(use->cx->Locate(QStringLiteral("NZ"), QStringLiteral("3"), {}));
    EXPECT_FALSE(use->KVGrid1->ReadOnly);
    // The tabs follow the current shop: the organisations are shown for the enterprise-level one,
    // while the population is hidden for shop 3.
    EXPECT_FALSE(use->PageControl1->isTabVisible(WaterUsePopulation));
    // Tag 1 adds a group and tag 2 a consumer under the current group, so the order matters. The
    // consumer brings CANED of the group to 1, and that locks the group.
    use->actGrInputExecute(1);
    use->actGrInputExecute(2);
    EXPECT_EQ(use->gr->FieldByName(QStringLiteral("CANED"))->AsInteger(), 1);
    EXPECT_TRUE(use->PrimaryGrids[1]->ReadOnly);
    EXPECT_EQ(background(use->PrimaryGrids[1], use->gr, "NAME"), use->KVGrid1->palette().color(QPalette::Button));
    // a group's own permitted and actual figures, grey as its row; population groups likewise
    for (const auto& [page, group] : {std::pair{WaterUseConsumers, use->gr}, {WaterUsePopulation, use->NNasg}})
        for (TKVGrid* figures : {use->Pages[page].GroupNormGrid, use->Pages[page].GroupFactGrid}) {
            ASSERT_NE(figures, nullptr);
            EXPECT_EQ(figures->DataSource()->DataSet(), group);
        }
    EXPECT_EQ(background(use->Pages[WaterUseConsumers].GroupNormGrid, use->gr, "PNORM"),
              use->KVGrid1->palette().color(QPalette::Button));
    // The equipment has no groups, so its page has no group grids and the pointers are null; code
    // that walks the pages has to allow for that.
    EXPECT_EQ(use->Pages[WaterUseEquipment].GroupNormGrid, nullptr);
    use->ActionList1Update();
    // The group cannot be deleted while it has a consumer, but more consumers may still be added
    // under it.
    EXPECT_FALSE(use->DeleteButtons[1]->isEnabled());
    EXPECT_TRUE(use->InputButtons[2]->isEnabled());
    // The action is called past its disabled button and has to refuse by itself, so the group and
    // the consumer both stay.
    use->actGrDeleteExecute(1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from WP_POTR where TIP in (1, 2)")), QStringLiteral("2"));
    EXPECT_EQ(use->ShopCaned(), 1);

}

// The idle moments keep the pages' buttons by the rows there are and the column picked in: search
// only over rows, a classifier only in a picker column, a population group's only while it has no
// consumers, its consumers' only under a group with a use of water; the runoff pollutants' buttons
// by the sites and the pollutants.
TEST_F(WaterUsePages, TheButtonsFollowTheRowsAndThePickerColumns)
{
    // Nothing has been entered yet, so none of the listed pages has a row to search in.
    openUse();
    use->ActionList1Update();
    for (int tag : {1, 2, 3, 4, 6, 8, 9, 10})
        EXPECT_FALSE(use->FindButtons[tag]->isEnabled()) << tag;
    for (QToolButton* button : use->PollutantInputs)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(use->PollutantDelete->isEnabled());

    // Tag 8 adds a population group. Its own search opens, while that of its consumers, tag 9,
    // waits for a first row.
    use->actGrInputExecute(8);
    use->ActionList1Update();
    EXPECT_TRUE(use->FindButtons[8]->isEnabled());
    EXPECT_FALSE(use->FindButtons[9]->isEnabled());
    TKVGrid* groups = use->PrimaryGrids[8];
    groups->SetSelectedIndex(2);   // the count, typed
    use->ActionList1Update();
    EXPECT_FALSE(use->KlassButtons[8]->isEnabled());
    groups->SetSelectedIndex(3);   // the kind of use, picked
    use->ActionList1Update();
    EXPECT_TRUE(use->KlassButtons[8]->isEnabled());

    // The consumer added here changes the rules for the group above it: the group's use of water
    // may no longer be picked.
    use->actGrInputExecute(9);
    use->PrimaryGrids[9]->SetSelectedIndex(0);
    use->ActionList1Update();
    EXPECT_TRUE(use->FindButtons[9]->isEnabled());
    EXPECT_FALSE(use->KlassButtons[9]->isEnabled());   // the group has no use of water
    EXPECT_FALSE(use->KlassButtons[8]->isEnabled());   // the group has a consumer
    EXPECT_FALSE(groups->ReadOnly);                      // but its figures stay open
    // The lock is on a single column here, the first, and not on the grid as it is for the groups
    // of tag 1.
    EXPECT_TRUE(groups->Columns()[0]->ReadOnly());
    // the consumer's actual figures are stored when the column changes
    use->NNRasp->Edit();
    use->NNRasp->FieldByName(QStringLiteral("FACT"))->SetAsFloat(12.5);
    // Moving to another column writes the figure to the table, yet the dataset remains in edit
    // state, so the user can go on typing in the same row. Cancel then ends that edit before the
    // requery below.
    use->Pages[WaterUsePopulation].FactGrid->SetSelectedIndex(1);
    EXPECT_EQ(value(QStringLiteral("select FACT from WP_POTR where TIP = 9")), QStringLiteral("12,5"));
    EXPECT_EQ(use->NNRasp->State(), dsEdit);
    use->NNRasp->Cancel();
    // A group counts as having a use of water once CALCID is filled. The update goes past the
    // dataset, so the group is read again and found by its ID to stay the current row.
    mdm::DM->ExecSQL(QStringLiteral("update WP_POTR set CALCID = '5' where TIP = 8"));
    use->NNasg->ReQueryAndRelocate(QStringLiteral("ID"));
    use->ActionList1Update();
    EXPECT_TRUE(use->KlassButtons[9]->isEnabled());

    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, VRG1, NKWI) values ('r1', :K, 2024, 7, 1, "
                                    "'Полив')"),
                     {kodp});
    // The site was inserted by SQL, so the dataset has to read it before the buttons can react. A
    // site opens the pollutant inputs; deleting also needs a pollutant, and there is none yet.
    use->liv->ReQuery();
    use->ActionList1Update();
    for (QToolButton* button : use->PollutantInputs)
        EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(use->PollutantDelete->isEnabled());
    // Column 6 is where the kind of use is picked: the classifier button appears and the status
    // shows the name stored in the row. On column 7 the button goes again.
    use->KVGrid8->SetSelectedIndex(6);
    use->ActionList1Update();
    // isHidden() tells the button's own state even if the window is not on screen, where
    // isVisible() would be false in both cases.
    EXPECT_FALSE(use->RunoffClassifier->isHidden());
    EXPECT_EQ(use->RunoffStatus->text(), QStringLiteral("Полив"));
    use->KVGrid8->SetSelectedIndex(7);
    use->ActionList1Update();
    EXPECT_TRUE(use->RunoffClassifier->isHidden());

    // the equipment's classifier stands aside while a figures grid has the focus
    QFocusEvent focusIn(QEvent::FocusIn);
    // The focus event is sent straight to the grid, so the check does not depend on the test's
    // window being active on the desktop.
    QCoreApplication::sendEvent(use->Pages[WaterUseEquipment].NormGrid, &focusIn);
    EXPECT_TRUE(use->KlassButtons[3]->isHidden());
    QCoreApplication::sendEvent(use->PrimaryGrids[3], &focusIn);
    EXPECT_FALSE(use->KlassButtons[3]->isHidden());
}

// The systems embedded in the window, and its summary, follow the enterprise the navigator chooses.
TEST_F(WaterUsePages, TheSectionOnShowFollowsTheEnterprise)
{
    // One system for each of two enterprises; a section that failed to follow the switch would
    // still show a1.
    fill({}, {"insert into WP_SYS (ID, KODP, TIP, NUM, NAME) values ('a1', '0000077', 0, '1', 'Своя')",
              "insert into WP_SYS (ID, KODP, TIP, NUM, NAME) values ('b1', '0000078', 0, '7', 'Соседняя')"});
    openUse();
    // Systems is filled by showing the section, so it may be read only after this call.
    use->ShowSection(TFWPrM::SupplySection);
    ASSERT_TRUE(use->Systems);
    EXPECT_EQ(use->Systems->sys->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("a1"));
    use->RFOpenBase(QStringLiteral("0000078"), QStringLiteral("5001"));
    EXPECT_EQ(use->Systems->KODP(), QStringLiteral("0000078"));
    EXPECT_EQ(use->Systems->sys->RecordCount(), 1);
    EXPECT_EQ(use->Systems->sys->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("b1"));
    // With no enterprise chosen the list has to be empty, not keep the rows of the last one.
    use->RFOpenBase(QString(), QStringLiteral("5001"));
    EXPECT_TRUE(use->Systems->sys->IsEmpty());

    use->RFOpenBase(kodp, QStringLiteral("5001"));
    use->ShowSection(TFWPrM::SummarySection);
    // The summary is on show during this switch, so its dataset has to be opened again for the new
    // enterprise without another ShowSection().
    use->RFOpenBase(QStringLiteral("0000078"), QStringLiteral("5001"));
    ASSERT_TRUE(use->svt->Active());
    ASSERT_FALSE(use->svt->IsEmpty());
    EXPECT_EQ(use->svt->FieldByName(QStringLiteral("KODP_"))->AsString(), QStringLiteral("0000078"));
}

// "Выход" of the embedded systems ends the navigator the water-use window is docked in.
TEST_F(WaterUsePages, TheSystemsExitClosesTheNavigator)
{
    // ShowWaterUse() takes no arguments, so enterprise, region and year are handed over through
    // these globals.
    CurKODP = kodp;
    CurRegion = QStringLiteral("5001");
    CurYear = 2024;
    bool closed = false;
    // ShowWaterUse() blocks until its frame closes, so the steps are registered first and run once
    // the frame is up.
    WhenModal([&](QWidget* frame) {
        TFWPrM* docked = nullptr;
        // The water-use window is docked inside the frame, so it is looked for among all widgets
        // and not only the top-level ones.
        for (QWidget* widget : QApplication::allWidgets())
            if ((docked = qobject_cast<TFWPrM*>(widget)))
                break;
        ASSERT_TRUE(docked);
        docked->ShowSection(TFWPrM::SupplySection);
        ASSERT_TRUE(docked->Systems);
        docked->Systems->ExitButton->click();
        closed = frame->isHidden();
        // If the button did not close the frame, it is closed here, so that ShowWaterUse() returns
        // and the expectation below can fail instead of the test hanging.
        if (!closed)
            frame->close();
    });
    ShowWaterUse();
    EXPECT_TRUE(closed);
}

// The passport items of the print menu run the passport window's section prints, by their tags.
TEST_F(WaterUsePages, ThePassportItemsPrintTheirSections)
{
    openUse();
    QStringList printed;
    // PassportSectionPrint() gives access to a replaceable hook. The lambda put there notes the
    // template names instead of printing.
    PassportSectionPrint() = [&](const QString& templateName, const QString&) { printed << templateName; };
    // Tags and templates pair up in order: tag 4 gives Pvx_Ist.dbr, tag 6 gives Pvx_31.dbr and so
    // on to tag 24 with Pvx_522.dbr.
    for (int tag : {4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24})
        use->N6Click(tag);
    // The hook holds a reference to the local list, so it has to be cleared before the test
    // returns.
    PassportSectionPrint() = nullptr;
    EXPECT_EQ(printed, (QStringList{"Pvx_Ist.dbr", "Pvx_31.dbr", "Pvx_321.dbr", "Pvx_322.dbr", "Pvx_33.dbr",
                                    "Pvx_34.dbr", "Pvx_42.dbr", "Pvx_43.dbr", "Pvx_44.dbr", "Pvx_45.dbr", "Pvx_46.dbr",
                                    "Pvx_471.dbr", "Pvx_472.dbr", "Pvx_51.dbr", "Pvx_521.dbr", "Pvx_522.dbr"}));
}

TEST_F(WaterUsePages, ABathsTypeSwitchesItsDetailsAndItsIndicatorsAreOnce)
{
    // The first opening makes the enterprise-level shop, whose ID the bath needs as its parent.
    // The second opening reads the bath inserted in between.
    openUse();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, IN_) values ('b1', :S, :KODP, 2024, 4, "
                                    "'V1')"),
                     {use->cx->FieldByName(QStringLiteral("ID"))->AsString(), kodp});
    openUse();
    ASSERT_EQ(use->vn->RecordCount(), 1);
    // The detail fields are switched when the current bath changes, so the handler is called to
    // bring them in line with its type.
    use->vnAfterScroll();
    EXPECT_FALSE(use->BathCombos[0].Combo->isHidden());   // the processing method
    EXPECT_TRUE(use->BathCombos[1].Combo->isHidden());
    EXPECT_EQ(use->vn->FieldByName(QStringLiteral("TIP"))->DisplayText(), QStringLiteral("Технологическая"));
    use->vn->Edit();
    // The type is shown as a word and stored as a number: 4 is "Технологическая" and 5
    // "Промывочная". Setting the word stores the new type at once, without a Post.
    use->vn->FieldByName(QStringLiteral("TIP"))->SetText(QStringLiteral("Промывочная"));
    EXPECT_EQ(value(QStringLiteral("select TIP from WP_POTR where ID = 'b1'")), QStringLiteral("5"));
    use->vnAfterScroll();
    EXPECT_TRUE(use->BathCombos[0].Combo->isHidden());
    EXPECT_FALSE(use->BathCombos[1].Combo->isHidden());

    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICK", "1");
    // The first button adds an empty indicator row and the second picks its code. The second round
    // picks code 1 again, which is refused.
    use->ToolButton36Click();
    use->ToolButton35Click();
    use->ToolButton36Click();
    answering([&] {
        use->ToolButton35Click();
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Информация|Такой показатель уже есть!")});
    // The refused pick leaves its row without a code, so one row shows "-" and the other "1".
    // Nulls sort first here.
    EXPECT_EQ(value(QStringLiteral("select list(coalesce(KZW, '-')) from (select KZW from WP_VANN order by KZW)")),
              QStringLiteral("-,1"));
}

TEST_F(WaterUsePages, AnOrganisationReportingIn2TPIsGreyInItsDischarge)
{
    openUse();
    use->actGrInputExecute(10);
    use->DrOrg->Edit();
    // The mixed case shows that the answer is compared without regard to case. Only the discharge
    // is greyed: ONORM and ONAME take the button colour, PNORM keeps its own.
    use->DrOrg->FieldByName(QStringLiteral("NAME2"))->SetAsString(QStringLiteral("дА"));
    use->DrOrg->Post();
    TKVGrid* norm = use->Pages[WaterUseOrganisations].NormGrid;
    const QColor face = use->KVGrid1->palette().color(QPalette::Button);
    EXPECT_EQ(background(norm, use->DrOrg, "ONORM"), face);
    EXPECT_NE(background(norm, use->DrOrg, "PNORM"), face);
    EXPECT_EQ(background(use->PrimaryGrids[10], use->DrOrg, "ONAME"), face);

    // the contract's date is typed in a date editor over its cell, each change stored at once
    TKVGrid* organisations = use->PrimaryGrids[10];
    organisations->SetSelectedIndex(2);
    // The editor is placed by the click handler, which goes by the selected column; 2 is the
    // column of the date.
    use->T10GridCellClick();
    ASSERT_TRUE(use->JvDBDateEdit1 && !use->JvDBDateEdit1->isHidden());
    // The editor reaches one pixel beyond the cell on each side.
    EXPECT_EQ(use->JvDBDateEdit1->geometry(),
              organisations->visualRect(organisations->currentIndex()).adjusted(-1, -1, 1, 1));
    use->JvDBDateEdit1->setDate(QDate(2024, 3, 15));
    EXPECT_EQ(value(QStringLiteral("select DATED from WP_POTR where TIP = 10")), QStringLiteral("15.03.2024"));
    // On another column the same handler hides the editor again.
    organisations->SetSelectedIndex(0);
    use->T10GridCellClick();
    EXPECT_TRUE(use->JvDBDateEdit1->isHidden());
}

TEST_F(WaterUsePages, InventoryNumbersAndProductsAreAddedOnce)
{
    openUse();
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("prodref.so"));
    // The list feeds one pick to each call, parted by bars. Both calls choose M1, and the second
    // must add no row.
    qputenv("VESTRA_TEST_PICKS", "M1|M1");
    use->actGrInputExecute(3);
    use->actGrInputExecute(3);
    EXPECT_EQ(value(QStringLiteral("select list(IN_) from WP_POTR where TIP = 3")), QStringLiteral("M1"));

    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICKS", "101|102");
    // The two products differ, so both are added, but the system of kind 7 they discharge to is
    // made by the first and shared by the second: two rows with one distinct OID.
    use->actGrInputExecute(6);
    use->actGrInputExecute(6);
    EXPECT_EQ(value(QStringLiteral("select count(*) from WP_SYS where TIP = 7")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select cast(count(*) as varchar(9)) || '|' || cast(count(distinct p.OID) as "
                                   "varchar(9)) from WP_POTR p join WP_SYS s on s.ID = p.OID and s.TIP = 7 where "
                                   "p.TIP = 6")),
              QStringLiteral("2|1"));

    // a product shows its row of the finished products, the name by OKP also under the grid
    mdm::DM->ExecSQL(QStringLiteral("update or insert into SPRPPR (ID, KODP, OKP, GOST, NAMEGOST, PRMOSH) values (101, "
                                    ":K, '2141', 'ТУ 1', 'Кислота', 12.5) matching (ID)"),
                     {kodp});
    mdm::DM->ExecSQL(QStringLiteral("update or insert into OKP (KOD, NAME) values ('2141', 'Кислоты') matching (KOD)"));
    // Both reference rows were written past the dataset, so it is read again before the product is
    // looked up.
    use->pr->ReQuery();
    ASSERT_TRUE(use->pr->Locate(QStringLiteral("IDI"), QStringLiteral("101"), {}));
    EXPECT_EQ(use->pr->FieldByName(QStringLiteral("OKP"))->AsString(), QStringLiteral("2141"));
    EXPECT_EQ(use->pr->FieldByName(QStringLiteral("NAMEGOST"))->AsString(), QStringLiteral("Кислота"));
    EXPECT_DOUBLE_EQ(use->pr->FieldByName(QStringLiteral("PRMOSH"))->AsFloat(), 12.5);
    auto* okpName = use->findChild<QLineEdit*>(QStringLiteral("NKOBEdit"));
    ASSERT_TRUE(okpName);
    EXPECT_EQ(okpName->text(), QStringLiteral("Кислоты"));
    // the kind of use is picked in its column after the five of the product
    qputenv("VESTRA_TEST_PICK", "11");
    use->PrimaryGrids[6]->SetSelectedIndex(5);
    use->KlassBtnClick(6);
    EXPECT_EQ(value(QStringLiteral("select KWI from WP_POTR where TIP = 6 and IDI = '101'")), QStringLiteral("11"));
}

TEST_F(WaterUsePages, TheAssembledTablesAndTheirPrints)
{
    // Plant l1 has two indicator rows for the same substance: TIP 1 cleans 100 down to 10, TIP 0
    // down to 5. They fill two columns of one table row.
    fill({}, {"insert into WP_SYS (ID, KODP, TIP, NUM, NAME) values ('w1', '0000077', 0, '1', 'ВС 1')",
              "insert into WP_SYS (ID, KODP, TIP, NUM, NAME) values ('w2', '0000077', 0, '2', 'ВС 2')",
              "insert into WP_SYS (ID, KODP, TIP, NUM, NAME) values ('v1', '0000077', 4, '1', 'Выпуск 1')",
              "insert into WP_SYS (ID, KODP, TIP, NUM, NAME, PDNORM, PDFACT) values ('l1', '0000077', 3, '1', 'ЛОУ', 0, "
              "12)",
              "insert into WP_SYS31 (ID, ID1, TIP, KZW, NKZW, POKDO, POKPOSLE) values ('i1', 'l1', 1, '0301', 'Взвешенные', 100, 10)",
              "insert into WP_SYS31 (ID, ID1, TIP, KZW, NKZW, POKDO, POKPOSLE) values ('i0', 'l1', 0, '0301', 'Взвешенные', 100, 5)"});
    // three groups of supply system and kind of use, one outlet
    for (const char* row : {"('c1', 'w1', '1', 'v1', 2, 1)", "('c2', 'w1', '1', 'v1', 3, 2)", "('c3', 'w1', '2', null, 4, 0)",
                            "('c4', 'w2', '1', null, 5, 0)"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, PID, KWI, OID, PFACT, OFACT, KODP, YEAR_, TIP, VRG) "
                                        "values ") +
                             QString::fromUtf8(row).chopped(1) + QStringLiteral(", :KODP, 2024, 3, 100)"),
                         {kodp});
    const QList<TTableRow> rows = Table6515Rows(kodp, 2024);
    // Four consumers make three rows, since c1 and c2 share system w1 and kind of use 1.
    ASSERT_EQ(rows.size(), 3);
    // The merged row holds sums: PFACT 2 + 3 gives 5,00, and below OFACT 1 + 2 gives 3,00.
    EXPECT_EQ(rows[0].mid(0, 4), QStringList({"Сист 1", "1", "5,00", "0,50"}));
    EXPECT_EQ(rows[0].mid(6), QStringList({"3,00", "0,30", "0,00", "0,00", "Вып 1"}));
    EXPECT_EQ(rows[1][1] + rows[2][0], QStringLiteral("2Сист 2"));
    // Rows without an outlet leave the last column empty.
    EXPECT_EQ(rows[1][10] + rows[2][10], QString());

    const QList<TTableRow> plants = Table943Rows(kodp, 2024);
    ASSERT_EQ(plants.size(), 1);
    // The yearly 12 is in thousands. Over the 366 days of 2024 it gives 12000 / 366 = 32,79 a day,
    // and over 24 hours 1,37.
    EXPECT_EQ(plants[0].mid(2, 5), QStringList({"ЛОУ 1", "", "1,37", "32,79", "12,00"}));
    // The degrees of cleaning are (100 - 10) / 100 = 90 percent for TIP 1 and (100 - 5) / 100 = 95
    // percent for TIP 0.
    EXPECT_EQ(plants[0].mid(7), QStringList({"Взвешенные", "0301", "90,00", "95,00"}));

    openUse();
    const QString assembled = printed([&] { use->PrintEcoPassportTable(6515); }).join(QLatin1Char(' '));
    EXPECT_TRUE(assembled.contains(QStringLiteral("Вып 1")) && assembled.contains(QStringLiteral("5,00")))
        << qPrintable(assembled);
    const QString plantPrint = printed([&] { use->PrintSafetyRecordTable(QStringLiteral("9.4.3")); }).join(' ');
    EXPECT_TRUE(plantPrint.contains(QStringLiteral("32,79")) && plantPrint.contains(QStringLiteral("1,37")))
        << qPrintable(plantPrint);

    // task 251: table 6.5.6 under its own number; variant 2 prints none of the passport's tables
    EXPECT_EQ(WindowOfTask(ParseHydroTask(QStringLiteral("251")), kodp, QStringLiteral("50"), 2024).Args.value(1), 6506);
    // This print starts from the task's own function and not from a method of the open window.
    const QString equipment = printed([&] { PrintEcoPassportTask(6506); }).join(' ');
    EXPECT_TRUE(equipment.contains(QStringLiteral("6.5.6"))) << qPrintable(equipment);
    TaskVariant = 2;
    // The print writes no file, and printed() turns that into an empty list. TearDown() sets the
    // variant back.
    EXPECT_TRUE(printed([&] { use->PrintEcoPassportTable(6506); }).isEmpty());
}

TEST_F(WaterUsePages, AMissingTemplateOfAnAssembledTableIsNamed)
{
    // Only the report library is linked, not the folder of templates, so the print gets as far as
    // looking for its template.
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    openUse();
    answering([&] {
        use->PrintEcoPassportTable(6515);
        return 0;
    });
    UnloadReportLibrary();
    // The size is asserted first because first() must not be called on an empty list.
    ASSERT_EQ(Boxes.size(), 1);
    // The middle of the message is the path of the test's folder, which differs from run to run,
    // so only the two ends are compared.
    EXPECT_TRUE(Boxes.first().startsWith(QStringLiteral("Сообщение|Отсутствует файл шаблона: ")) &&
                Boxes.first().endsWith(QStringLiteral("Таблица 6.5.15.dbr")))
        << qPrintable(Boxes.first());
}

TEST_F(WaterUsePages, RunoffSitesFromTheProjectAndTheirDailyVolumes)
{
    // Project p1 ties outlet 5 to calculation c1 and outlet 6 to c2. The volumes are rows of
    // WATER_MET_CALC told apart by KSUM, and the row with a KZW gives a pollutant.
    fill({"WATER_PROJ_UOUNSET", "WATER_PROJ_UOUNSET_LIST", "WATER_MET_CALC_LIST", "WATER_MET_CALC"},
         {"insert into WATER_OBJ (KODP, ID, NUM, KLASS, KIW, NAIM, PLACE) values ('0000077', 5, 7, 1, 82, 'Ливневый выпуск', "
          "'у ворот')",
          "insert into WATER_OBJ (KODP, ID, NUM, KLASS, KIW, NAIM, PLACE) values ('0000077', 6, 8, 1, 82, 'Выпуск 8', 'склад')",
          "insert into WATER_PROJ_UOUNSET (ID, KODP, STATUS, YEAR_, NUMYEAR) values ('p1', '0000077', 1, 2023, 5)",
          "insert into WATER_PROJ_UOUNSET_LIST (ID, KODP, IDPROJ, IDWO, IDCALC) values ('l1', '0000077', 'p1', 5, 'c1')",
          "insert into WATER_PROJ_UOUNSET_LIST (ID, KODP, IDPROJ, IDWO, IDCALC) values ('l2', '0000077', 'p1', 6, 'c2')",
          "insert into WATER_MET_CALC_LIST (ID, KODP, MET) values ('c1', '0000077', 2)",
          "insert into WATER_MET_CALC_LIST (ID, KODP, MET) values ('c2', '0000077', 2)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, VAL) values ('c1', 2, 10, 3660)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, VAL) values ('c1', 2, 20, 183)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, VAL) values ('c1', 2, 30, 183)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, VAL) values ('c1', 2, 40, 732)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, VAL) values ('c2', 2, 10, 0)",
          "insert into WATER_MET_CALC (ID, MET, KSUM, KZW, VAL) values ('c1', 2, 1, '1', 0.5)"});
    openUse();
    // twice: one site of the outlet, refreshed; the object whose runoff is 0 is left out
    for (int run = 0; run < 2; ++run)
        use->ToolButton56Click();
    // The volumes are multiplied by 1000 and cast, so that no decimal sign enters the text. The
    // expected figures follow from c1 over 366 days: 183 + 183 gives 1 a day, 732 gives 2, and
    // 3660 is kept in thousands as 3.66.
    EXPECT_EQ(value(QStringLiteral("select list(cast(VRG1 as integer) || ':' || NAME || ':' || cast(VRG as integer) || ':' "
                                   "|| cast(OFACT * 1000 as integer) || ':' || cast(OGFACT * 1000 as integer) || ':' || "
                                   "cast(PFACT * 1000 as integer)) from WP_POTR where TIP = 7")),
              QStringLiteral("1:Ливневый выпуск, у ворот:366:1000:3660:2000"));
    // The outlet's system is made along with the site, numbered 7 as the water object is, and the
    // second run has to find it.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WP_SYS where TIP = 4 and NUM = '7'")), QStringLiteral("1"));
    ASSERT_EQ(use->liv->RecordCount(), 1);
    // The yearly volume is worked out from the daily one: 1 over 366 days is 366, or 0.366 in
    // thousands.
    EXPECT_DOUBLE_EQ(use->liv->FieldByName(QStringLiteral("VG1"))->AsFloat(), 0.366);
    use->FillPollutants(1);
    // The concentration 0.5 is multiplied by 10 before the cast, which would otherwise lose the
    // fraction.
    EXPECT_EQ(value(QStringLiteral("select KZW || ':' || cast(C * 10 as integer) || ':' || INP from WP_SYS7")),
              QStringLiteral("1:5:1"));

    // the shown daily volume typed again changes nothing; another one is stored at once
    TField* shown = use->liv->FieldByName(QStringLiteral("VS1"));
    shown->SetText(shown->Text());
    EXPECT_EQ(use->liv->State(), dsBrowse);
    shown->SetText(QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select OFACT from WP_POTR where TIP = 7")), QStringLiteral("2"));
}

// A new runoff site is offered the outlets its enterprise's sites have not taken, left out by their
// numbers; a system numbered otherwise than by a whole number is no outlet and stays out of the filter.
TEST_F(WaterUsePages, ANewRunoffSiteIsOfferedTheOutletsNotTaken)
{
    // Site r7 holds the outlet numbered 7, and rx a system whose number is a word. Put into the
    // filter, the word would make a condition that compares Num with text.
    for (const char* sql : {"insert into WP_SYS (ID, KODP, TIP, NUM) values ('s7', :KODP, 4, '7')",
                            "insert into WP_SYS (ID, KODP, TIP, NUM) values ('sx', :KODP, 4, 'Проверка')",
                            "insert into WP_POTR (ID, KODP, YEAR_, TIP, OID) values ('r7', :KODP, 2024, 7, 's7')",
                            "insert into WP_POTR (ID, KODP, YEAR_, TIP, OID) values ('rx', :KODP, 2024, 7, 'sx')"})
        mdm::DM->ExecSQL(QString::fromUtf8(sql), {kodp});
    openUse();
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICK", "0");
    use->ToolButton47Click();
    // The two blanks before "and" belong to the text compared.
    EXPECT_TRUE(recorded().contains(QStringLiteral("ShowKl|Water_Obj_Out|7<>Num  and KIW=82|"))) << qPrintable(recorded());
    // nothing chosen: the new site goes again
    EXPECT_EQ(value(QStringLiteral("select count(*) from WP_POTR where TIP = 7")), QStringLiteral("2"));
}

TEST_F(WaterUsePages, RunoffSitesAreAddedOnlyForAnEnterpriseOfAFullRegion)
{
    // The window is made without openUse(), so that the first enterprise and region it sees are
    // those of the table below.
    use = std::make_unique<TFWPrM>();
    const struct
    {
        QString Kodp, Region;
        bool Input, Fill;
    } cases[] = {
        {kodp, QStringLiteral("5001"), true, true},
        {kodp, QStringLiteral("50"), false, true},
        {QString(), QStringLiteral("5001"), false, false},
    };
    for (const auto& [enterprise, region, input, fill] : cases) {
        use->RFOpenBase(enterprise, region);
        EXPECT_EQ(use->RunoffInput->isEnabled(), input) << qPrintable(enterprise + ' ' + region);
        EXPECT_EQ(use->RunoffFill->isEnabled(), fill) << qPrintable(enterprise + ' ' + region);
        // Without an enterprise the dataset is closed, not just empty.
        EXPECT_EQ(use->liv->Active(), !enterprise.isEmpty());
    }
}

TEST_F(WaterUsePages, PicksWriteTheCodeAndSiteNumbersStayUnique)
{
    fill({"KLWW"}, {"insert into KLWW (KWI, NAME) values ('2', 'Хозяйственно-питьевые нужды')"});
    openUse();
    use->actGrInputExecute(1);
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICK", "2");
    // Column 3 is the one in which the kind of use is picked; KlassBtnClick() writes to the field
    // of the selected column.
    use->PrimaryGrids[1]->SetSelectedIndex(3);
    use->KlassBtnClick(1);
    // One pick fills two fields, the code 2 in KWI and the name found for it in KLWW in NKWI.
    EXPECT_EQ(value(QStringLiteral("select KWI || ':' || NKWI from WP_POTR where TIP = 1")),
              QStringLiteral("2:Хозяйственно-питьевые нужды"));

    for (const char* row : {"('r1', 1)", "('r2', 2)"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, VRG1, KODP, YEAR_, TIP) values ") +
                             QLatin1String(row).chopped(1) + QStringLiteral(", :KODP, 2024, 7)"),
                         {kodp});
    // The sites were inserted by SQL, and a new window reads them.
    openUse();
    ASSERT_TRUE(use->liv->Locate(QStringLiteral("ID"), QStringLiteral("r2"), {}));
    use->liv->Edit();
    // Number 1 is already held by r1. Post shows the warning and then throws EAbort, so the row is
    // not written and r2 keeps its 2.
    use->liv->FieldByName(QStringLiteral("VRG1"))->SetAsInteger(1);
    answering([&] {
        EXPECT_THROW(use->liv->Post(), EAbort);
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Предупреждение|Такой номер площадки уже существует. Введите другой номер.")});
    EXPECT_EQ(value(QStringLiteral("select cast(VRG1 as integer) from WP_POTR where ID = 'r2'")), QStringLiteral("2"));
}

TEST_F(WaterUsePages, TheSectionsShowSystemsAndTheSummary)
{
    fill({"B0100"}, {"insert into WP_SYS (ID, KODP, TIP, NUM) values ('w1', '0000077', 0, '1')"});
    openUse();
    // The consumer hangs under the enterprise-level shop, which opening the window has made. Its
    // PFACT of 4 and OFACT of 0 give the loss checked at the end.
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, PID, KWI, PFACT, OFACT) values ('e1', "
                                    ":S, :KODP, 2024, 3, 'w1', '11', 4, 0)"),
                     {use->cx->FieldByName(QStringLiteral("ID"))->AsString(), kodp});
    use->ShowSection(TFWPrM::SupplySection);
    ASSERT_TRUE(use->Systems);
    EXPECT_EQ(use->Sections->currentWidget(), use->SystemsPanel);
    EXPECT_EQ(use->Systems->windowTitle(), QStringLiteral("Системы водопотребления"));
    EXPECT_TRUE(use->SystemsTitleLabel->text().endsWith(QStringLiteral("   Данные за 2024 год")))
        << qPrintable(use->SystemsTitleLabel->text());
    // Leaving the section must not destroy the embedded window.
    use->ShowSection(TFWPrM::ConsumersSection);
    EXPECT_TRUE(use->Systems);   // hidden, not freed

    use->ShowSection(TFWPrM::SummarySection);
    ASSERT_TRUE(use->svt->Active());
    ASSERT_TRUE(use->svt->Locate(QStringLiteral("ID"), QStringLiteral("e1"), {}));
    EXPECT_EQ(use->svt->FieldByName(QStringLiteral("NKWIT"))->AsString(), QString());   // no such kind named
    // the consumers' total row is bold, a consumer's row is not; the page's detail texts follow the row
    auto* consumers = use->findChild<TKVGrid*>(QStringLiteral("SummaryGrid11"));
    ASSERT_TRUE(consumers && consumers->OnGetCellParams);
    // The handler judges the current row of svt, so the row is located before each call. The font
    // starts out plain, and only the handler can make it bold.
    const auto bold = [&] {
        QFont font;
        QColor text, background;
        consumers->OnGetCellParams(consumers, use->svt->FieldByName(QStringLiteral("NZ")), font, text, background, false);
        return font.bold();
    };
    EXPECT_FALSE(bold());
    // The total row is the one with PSUM equal to 0.
    ASSERT_TRUE(use->svt->Locate(QStringLiteral("PSUM"), 0, {}));
    EXPECT_TRUE(bold());
    ASSERT_TRUE(use->svt->Locate(QStringLiteral("ID"), QStringLiteral("e1"), {}));
    // the systems by kinds show their capacity beside their consumption
    use->SummaryTabs[0]->setCurrentIndex(3);
    // The mode is made of page and tab, both counted from 1: the first page with tab index 3 gives
    // 14, and further down the second page with index 4 gives 25.
    EXPECT_EQ(use->SummaryMode(), 14);
    auto* kinds = use->findChild<TKVGrid*>(QStringLiteral("SummaryGrid14"));
    ASSERT_TRUE(kinds);
    QStringList fields;
    for (int i = 0; i < kinds->Columns().Count(); ++i)
        fields << kinds->Columns()[i]->FieldName();
    EXPECT_EQ(fields.mid(5, 4), (QStringList{"OFACT", "OGFACT", "ONORM", "OGNORM"}));
    // by outlets the outlet's name and its two volumes stand under one caption, each volume
    // under its own
    auto* outlets = use->findChild<QWidget*>(QStringLiteral("SummaryGrid23Header"));
    ASSERT_TRUE(outlets);
    // Gathers the column numbers found under a caption. The search starts from the caption's
    // parent and goes down through nested captions, so an outer caption yields the columns of the
    // inner ones too. The numbers are sorted, as the order of the child labels need not be that of
    // the columns.
    const auto columnsUnder = [outlets](const QString& caption) {
        QList<int> columns;
        for (const QLabel* label : outlets->findChildren<QLabel*>())
            if (label->text() == caption)
                for (const QLabel* title : label->parentWidget()->findChildren<QLabel*>())
                    if (title->property("headerColumn").isValid())
                        columns << title->property("headerColumn").toInt();
        std::sort(columns.begin(), columns.end());
        return columns;
    };
    EXPECT_EQ(columnsUnder(QStringLiteral("Сброс сточных вод")), (QList<int>{5, 6, 7}));
    EXPECT_EQ(columnsUnder(QStringLiteral("Лимит")), QList<int>{7});
    EXPECT_EQ(columnsUnder(QStringLiteral("Водоотведение на предприятии")), (QList<int>{0, 1, 2, 3, 4}));
    use->PageControl2->setCurrentIndex(1);
    use->SummaryTabs[1]->setCurrentIndex(4);
    EXPECT_EQ(use->SummaryMode(), 25);
    ASSERT_TRUE(use->svt->Locate(QStringLiteral("KWI"), QStringLiteral("11"), {}));
    // RecordCount() is exact only once all rows have been fetched.
    use->svt1->FetchAll();
    // The seven rows are the kinds of system on the discharge side, listed whether or not they
    // hold a figure.
    EXPECT_EQ(use->svt1->RecordCount(), 7);
    // Nothing of the 4 consumed is discharged, so the loss is (4 - 0) / 4, or 100 percent.
    EXPECT_EQ(use->svt->FieldByName(QStringLiteral("POTF"))->AsString(), QStringLiteral("100,00"));
}

}   // namespace
