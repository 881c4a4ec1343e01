// The placement pages of the summary limits window, offscreen against the test database: the
// register picker and its guard, storage at own objects with its totals and marks, and the burial
// grids' headings by the waste's unit and the limit's period.

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/limits/SummaryPlacement.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"
#include "platform/ui/DBGridColumns.h"

#include <QMenu>
#include <QRadioButton>
#include <QTabBar>

using namespace waste;

namespace {

// Each element holds the arguments of one picker call joined by commas, so an empty argument shows
// as nothing between two commas. SetUp empties the list because it outlives a single test.
QStringList PlacementPickerCalls;
QString DumpsitesCall;

// Takes the place of the entry in Siblings.DumpShow, so its signature has to match ShowFunc. It
// joins the last four arguments with bars into DumpsitesCall and drops the first three. A plain
// function pointer cannot capture anything, hence the file-level variable.
std::intptr_t RecordDumpsitesShow(const char*, const char*, const char*, const char* enterprise, const char* year, const char* region,
                                  const char* task)
{
    DumpsitesCall = QString::fromLatin1(enterprise) + '|' + QString::fromLatin1(year) + '|' + QString::fromLatin1(region) + '|' +
                    QString::fromLatin1(task);
    return 0;
}

class SummaryPlacementWindowTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        // This static method hides the one of WasteFixture and gtest calls this one, so the base
        // has to be called by hand, and before Database is used.
        WasteFixture::SetUpTestSuite();
        // The first statement moves the generator on by 2000000, which keeps generated IDs away
        // from the fixed ones 9560 to 9571. B1001OT gives waste 9562 the unit code 168 and waste
        // 9563 the code 113; waste 9561 gets no row there, which is what leaves it without a unit.
        for (const char* statement : {
                 "execute block as declare x bigint; begin x = gen_id(GEN_GENID, 2000000); end",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9561, '0000001', '40211001624', 'Ветошь', 3)",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9562, '0000001', '73310001724', 'Мусор', 4)",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9563, '0000001', '91920401603', 'Опилки', 4)",
                 "insert into B1001OT (ID1, ID, KEI) values (9562, 9564, 168)",
                 "insert into B1001OT (ID1, ID, KEI) values (9563, 9565, 113)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9560, '0000001', '46', 0, "
                 "'Р-1', '2025-01-01', '2026-12-31')",
                 // wastes without a unit, in tonnes and in cubic metres
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9566, 9560, 3, 1, 9561, "
                 "'40211001624', 'Ветошь', 3)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9567, 9560, 3, 1, 9562, "
                 "'73310001724', 'Мусор', 4)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9568, 9560, 3, 1, 9563, "
                 "'91920401603', 'Опилки', 4)",
                 // a limit loaded electronically
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9570, '0000001', '46', 2, "
                 "'Э-2', '2025-01-01', '2025-12-31')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (9571, 9570, 3, 1, 9562)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Rows left uncommitted would stay invisible to other transactions.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        // With type 2 marks can be set and the total of others is locked. Tests that need type 1
        // change it themselves, so it is set again before each test.
        WS.AppType = 2;
        PlacementPickerCalls.clear();
        // Answers at once with a fixed register number instead of opening a window, and logs what
        // it was asked with.
        RegisterOpener(QStringLiteral("SelectGroroObject"), [](const QVariantList& args) {
            QStringList texts;
            for (const QVariant& arg : args)
                texts.append(arg.toString());
            PlacementPickerCalls.append(texts.join(QLatin1Char(',')));
            return QStringLiteral("50-00002-Х");
        });
    }
    void TearDown() override
    {
        // The registration is global, so it is taken back here and cannot answer for tests of
        // other fixtures in the same process.
        UnregisterOpener(QStringLiteral("SelectGroroObject"));
        FreeDataModule();
    }

    // Reads the stored rows, so a check made with it covers what reached the database and not just
    // what a grid shows.
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
};

// Walks through the commands on one limit: first the waste without a unit, where every attempt
// must stop at the guard, then waste 9562, where others and own burial get rows. The later counts
// rely on the refused attempts having stored nothing.
TEST_F(SummaryPlacementWindowTest, RegisterPickerRefusesAWasteWithoutUnitAndFillsTheRows)
{
    TsNewLimitWnd window(QStringLiteral("9560"), QString());
    TSummaryPlacement& placement = *window.Placement;
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9561"), {}));
    const QString noUnit = QStringLiteral("Внимание...|Необходимо выбрать единицу измерения!");
    {
        MessageBoxWatch boxes;
        // The result says that the grid belongs to the placement pages, not that a row was added:
        // it is true here although the guard refuses. The same command on the waste grid below
        // gives false.
        EXPECT_TRUE(placement.Run(TPlacementCommand::Add, placement.OthersGrid));
        EXPECT_TRUE(placement.Run(TPlacementCommand::Add, placement.StorageGrid));
        // The guard also sits on editing the waste row itself. It shows the same message and then
        // leaves by EAbort, so the dataset does not enter the edit state.
        EXPECT_THROW(window.Wastes->Edit(), EAbort);
        EXPECT_EQ(boxes.Boxes, (QStringList{noUnit, noUnit, noUnit}));
    }
    // The unit is checked before the register is opened, so the user is not asked to pick an
    // object that could not be stored.
    EXPECT_TRUE(PlacementPickerCalls.isEmpty());
    EXPECT_EQ(value("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9560"), "0");
    EXPECT_FALSE(placement.Run(TPlacementCommand::Add, window.WasteGrid));

    // with a unit: a new row of others from the register, then the number of the current row replaced
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9562"), {}));
    placement.Run(TPlacementCommand::Add, placement.OthersGrid);
    // The first argument is the number already in the row. It is empty for a new row and
    // "50-00002-Х" when the current row is changed further down.
    EXPECT_EQ(PlacementPickerCalls, QStringList{",,0,1,1,1"});
    // IDM is 9562, the waste's directory ID, and not 9567, the ID of its row in LIMIT_PHSV. A null
    // in any of the columns would make the whole concatenation null, so the match also proves that
    // PLACE, USL1 and USL2 are stored as zeros.
    EXPECT_EQ(value("select GRORO || '|' || PLACE || '|' || USL1 || USL2 || '|' || IDM from WASTE_SUPPLIERS where ID_LIMIT = 9560"),
              "50-00002-Х|0|00|9562");
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("ID_WASTE"))->AsString(), "9562");
    ASSERT_EQ(placement.Others->RecordCount(), 1);
    // Select acts on the grid's selected column; with column 2 selected it opens the register
    // picker.
    placement.OthersGrid->SetSelectedIndex(2);
    placement.Run(TPlacementCommand::Select, placement.OthersGrid);
    EXPECT_EQ(PlacementPickerCalls.value(1), "50-00002-Х,,0,1,1,1");
    // Still one row: Select writes into the current row where Add would make another.
    EXPECT_EQ(value("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9560"), "1");

    // own burial "без нормирования": the number in both register columns and the journal
    placement.OwnAddMenu->actions().value(0)->trigger();
    // The first item of the menu stores PLACE 2 and YEAR_ 0. KEI 168 is the unit seeded for waste
    // 9562 in B1001OT.
    EXPECT_EQ(value("select GRORO || '|' || GRORO2 || '|' || PLACE || '|' || YEAR_ || '|' || KEI from WASTE_ACCOMODATION "
                    "where ID_LIMIT = 9560"),
              "50-00002-Х|50-00002-Х|2|0|168");
    EXPECT_EQ(value("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_ACCOMODATION' and NOTE starting with 'Добавлен полигон '"),
              "1");
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        placement.Run(TPlacementCommand::Delete, placement.OthersGrid);
        EXPECT_EQ(boxes.Boxes.size(), 1);
    }
    EXPECT_EQ(value("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9560"), "0");
    EXPECT_EQ(value("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_SUPPLIERS' and NOTE starting with 'Удален полигон '"),
              "1");
    window.close();
}

// Limit 9570 has NOLIMIT 2, and its only waste, 9562, has a unit. The refusal therefore comes from
// the kind of limit and the application type, not from the unit guard.
TEST_F(SummaryPlacementWindowTest, ElectronicLimitRefusesPlacementOutsideIssuing)
{
    WS.AppType = 1;
    TsNewLimitWnd window(QStringLiteral("9570"), QString());
    TSummaryPlacement& placement = *window.Placement;
    {
        MessageBoxWatch boxes;
        placement.Run(TPlacementCommand::Add, placement.OthersGrid);
        placement.Run(TPlacementCommand::Add, placement.StorageGrid);
        // Two equal entries, one for each refused Add.
        EXPECT_EQ(boxes.Boxes, QStringList(2, QStringLiteral("Внимание...|") + ElectronicLimitText));
    }
    EXPECT_TRUE(PlacementPickerCalls.isEmpty());
    // Type 1 leaves the total of others open for typing even though rows are refused, and the edit
    // keeps the normal background.
    EXPECT_FALSE(placement.NormbEdit->isReadOnly());
    EXPECT_EQ(placement.NormbEdit->palette().color(QPalette::Base), window.palette().color(QPalette::Base));
    window.close();
}

TEST_F(SummaryPlacementWindowTest, OwnStoragePostRecountsTheTotalsAndMarksAccumulation)
{
    TsNewLimitWnd window(QStringLiteral("9560"), QString());
    TSummaryPlacement& placement = *window.Placement;
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9563"), {}));
    // Page and radio buttons follow each other both ways: setting the page checks the radio here,
    // and checking the other radio below changes the page. Storage() returns the dataset that goes
    // with the page.
    placement.SetPage(ppOthersStorage);
    EXPECT_TRUE(placement.OthersStorageRadio->isChecked());
    EXPECT_EQ(placement.Storage(), placement.OthersStorage);
    placement.OwnStorageRadio->setChecked(true);
    EXPECT_EQ(placement.Pages->currentIndex(), ppOwnStorage);
    EXPECT_EQ(placement.StorageGrid->Column(4)->FieldName(), "VK_OB");
    // the window's commands follow the focused storage grid's rows
    window.SetActiveGrid(placement.StorageGrid);
    // With no storage row yet there is nothing to delete or mark, so only adding is offered. After
    // the Add below the other two switch on without another SetActiveGrid.
    EXPECT_TRUE(window.AddAct->isEnabled());
    EXPECT_FALSE(window.DelAct->isEnabled());
    EXPECT_FALSE(window.CheckAct->isEnabled());

    placement.Run(TPlacementCommand::Add, placement.StorageGrid);
    EXPECT_TRUE(window.DelAct->isEnabled());
    EXPECT_TRUE(window.CheckAct->isEnabled());
    // Enterprise and region match those of the limit, and KEI 113 is the unit of waste 9563, so
    // the new row is complete before anything is typed.
    EXPECT_EQ(value("select \"MODE\" || '|' || KSX || '|' || KODP || '|' || REG || '|' || KEI || '|' || GRORO2 from WASTE_TEMPSTORE "
                    "where ID_LIMIT = 9560"),
              "1|19|0000001|46|113|50-00002-Х");
    ASSERT_EQ(placement.OwnStorage->RecordCount(), 1);
    placement.OwnStorage->Edit();
    placement.OwnStorage->FieldByName(QStringLiteral("VALLK_HRAN"))->SetAsFloat(3);
    placement.OwnStorage->FieldByName(QStringLiteral("VALL_HRAN"))->SetAsFloat(6);
    placement.OwnStorage->Post();
    // the waste row is read again with the totals, keeping the waste and the storage row
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("ID_WASTE"))->AsString(), "9563");
    // VALLK_HRAN 3 arrives in NORML and VALL_HRAN 6 in FACTL. Two different numbers are used so
    // that a swap of the totals would show.
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("NORML"))->AsString() + "|" + window.Wastes->FieldByName(QStringLiteral("FACTL"))->AsString(),
              "3|6");
    EXPECT_EQ(placement.OwnStorage->FieldByName(QStringLiteral("VALLK_HRAN"))->AsString(), "3");

    // The caption depends on the mark of the current row: it offers to set the mark while NOPRN is
    // not 1 and to clear it afterwards.
    EXPECT_EQ(window.CheckAct->text(), "Отметить");
    // Burial grids take no marks, so the command is left unhandled there.
    EXPECT_FALSE(placement.Run(TPlacementCommand::Check, placement.OwnGrid));
    window.CheckAct->trigger();
    EXPECT_EQ(value("select NOPRN from WASTE_TEMPSTORE where ID_LIMIT = 9560"), "1");
    EXPECT_EQ(window.CheckAct->text(), "Очистить");
    placement.Run(TPlacementCommand::Check, placement.StorageGrid);
    EXPECT_EQ(value("select NOPRN from WASTE_TEMPSTORE where ID_LIMIT = 9560"), "0");
    // marks are set only when issuing
    WS.AppType = 1;
    // Changing WS.AppType notifies nobody; activating the grid again makes the window work out its
    // commands anew.
    window.SetActiveGrid(placement.StorageGrid);
    EXPECT_FALSE(window.CheckAct->isEnabled());
    // Run goes past the disabled action, so this checks that the command itself refuses. NOPRN was
    // 0 before and a toggle would have made it 1.
    placement.Run(TPlacementCommand::Check, placement.StorageGrid);
    EXPECT_EQ(value("select NOPRN from WASTE_TEMPSTORE where ID_LIMIT = 9560"), "0");

    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        placement.Run(TPlacementCommand::Delete, placement.StorageGrid);
    }
    EXPECT_EQ(value("select count(*) from WASTE_TEMPSTORE where ID_LIMIT = 9560"), "0");
    // Without storage rows the total goes back to null, not to zero.
    EXPECT_TRUE(window.Wastes->FieldByName(QStringLiteral("NORML"))->IsNull());
    EXPECT_EQ(value("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_TEMPSTORE' and ACTION_TYPE = 1"), "1");
    window.close();
}

TEST_F(SummaryPlacementWindowTest, BurialGridsFollowTheUnitAndThePeriod)
{
    TsNewLimitWnd window(QStringLiteral("9560"), QString());
    TSummaryPlacement& placement = *window.Placement;
    // The dates are the limit's LIMD1 and LIMD2. The end date stands in column 11 for others but
    // in column 10 for own burial, so the two grids cannot share one set of column numbers.
    EXPECT_EQ(placement.OthersGrid->Column(10)->Title(), "c 01.01.2025, т.");
    EXPECT_EQ(placement.OthersGrid->Column(11)->Title(), "по 31.12.2026, т.");
    EXPECT_TRUE(placement.OthersGrid->Column(12)->ReadOnly());
    EXPECT_EQ(placement.OwnGrid->Column(10)->Title(), "по 31.12.2026, т.");
    // the total of others is typed only in application type 1
    EXPECT_TRUE(placement.NormbEdit->isReadOnly());
    // A locked total is painted in the button colour to show that it takes no input.
    EXPECT_EQ(placement.NormbEdit->palette().color(QPalette::Base), window.palette().color(QPalette::Button));

    // Moving between wastes is enough to change the grids. With unit code 168 column 8 disappears
    // and titles end in "т."; with code 113 it comes back with "м3". Hidden columns keep their
    // index.
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9562"), {}));
    EXPECT_FALSE(placement.OthersGrid->Column(8)->Visible());   // FACT
    EXPECT_FALSE(placement.OwnGrid->Column(8)->Visible());      // KOLS
    EXPECT_EQ(placement.OwnGrid->Column(3)->Title(), "Заявлено, т.");
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9563"), {}));
    EXPECT_TRUE(placement.OthersGrid->Column(8)->Visible());
    EXPECT_EQ(placement.OthersGrid->Column(8)->Title(), "Лимит, м3");
    EXPECT_EQ(placement.StorageGrid->Column(6)->Title(), "Лимит, м3");

    // the analysis of the shown burial row's object
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, ID_POLIG) values (9569, 9563, 9560, 2, 0, 81)");
    // The row was inserted past the window, so the datasets have to be read again before it can
    // show up. Relocating by ID keeps waste 9563 current.
    window.Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    placement.SetPage(ppOthersBurial);
    // The inserted row has PLACE 2 and belongs to own burial; the page of others has no row to
    // analyse.
    EXPECT_FALSE(placement.AnalizAct->isEnabled());
    placement.SetPage(ppOwnBurial);
    // Triggering a disabled action does nothing, so the test stops here rather than compare a call
    // that was not made.
    ASSERT_TRUE(placement.AnalizAct->isEnabled());
    WS.TaskValue = QStringLiteral("2");
    // The real entry is put back straight after the trigger, with no assertion in between that
    // could leave the recorder installed.
    const ShowFunc dumpsites = Siblings.DumpShow;
    Siblings.DumpShow = RecordDumpsitesShow;
    placement.AnalizAct->trigger();
    Siblings.DumpShow = dumpsites;
    // The enterprise is empty, 46 is the limit's region, and the last part, 81, is ID_POLIG of the
    // inserted row.
    EXPECT_EQ(DumpsitesCall, "|2025|46|51112;2;2;81");
    window.close();
}

}   // namespace
