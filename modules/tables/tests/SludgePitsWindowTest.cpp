// The oil-sludge pits window and the places window offscreen on a test group of a head enterprise
// and two branches, with catlib as the recording library: the subject tree and the descent of the
// places window, the pits with their water and free space, the movement lists of a move inside the
// group, transport codes and the pits report.

#include "WindowFixture.h"

#include "modules/tables/core/SludgeEntries.h"
#include "modules/tables/ui/Fsludgehlam.h"
#include "modules/tables/ui/Fsludgehlamm.h"
#include "modules/tables/ui/SludgeListParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

using namespace tables;

namespace {

// Being a branch rests on ownerid in b0002, not on the shared prefix: 0000077009, added by one
// test, has the same prefix but no owner and stands as a root of its own.
const QString BranchA = QStringLiteral("0000077001");
const QString BranchB = QStringLiteral("0000077002");

// Each test starts from the same small group, with one pit, one kind of waste and at least one
// formation record per branch. The windows read their enterprise, year and rights from the shared
// TS and their rows from the database, so tests set both up before they construct or reopen a
// window.
class SludgeWindows : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Ids go by range: 501 and 502 are pits, 601 and 602 kinds of waste, 701 to 703 formation
        // records. Only pit 501 has a capacity (nt 100), so free space can be worked out for it
        // and stays null for 502. It received 30 in February and 10 in March, which gives the
        // March figures an earlier part and a current part. The region codes nest by prefix: 50,
        // 5001, 5001001.
        for (const char* statement : {
                 "insert into b0002 (kod, pnaz, snaz) values ('0000077', 'Головное общество', 'Голова')",
                 "insert into b0002 (kod, pnaz, snaz, ownerid) values ('0000077001', 'Филиал А полностью', 'Филиал А', '0000077')",
                 "insert into b0002 (kod, pnaz, snaz, ownerid) values ('0000077002', 'Филиал Б полностью', 'Филиал Б', '0000077')",
                 "insert into spisokkr (kodp, ngdu) values ('0000077001', '50')",
                 "insert into spisokkr (kodp, ngdu) values ('0000077002', '50')",
                 "insert into klreg (kod, name, lev, tip) values ('50', 'Московская область', 1, 1)",
                 "insert into klreg (kod, name, lev, tip) values ('5001', 'Район', 2, 5)",
                 "insert into klreg (kod, name, lev, tip) values ('5001001', 'Поселок', 3, 12)",
                 "insert into waste_kltempstore (id, kodp, reg, nob, name, nt) values (501, '0000077001', '50', 'A-1', 'Амбар А', 100)",
                 "insert into waste_kltempstore (id, kodp, reg, nob, name) values (502, '0000077002', '50', 'B-2', 'Амбар Б')",
                 "insert into shlama (id) values (501)",
                 "insert into shlama (id) values (502)",
                 "insert into klotx (id, kodp, name, numpas) values (601, '0000077001', 'Нефтешлам А', 11)",
                 "insert into klotx (id, kodp, name, numpas) values (602, '0000077002', 'Нефтешлам Б', 11)",
                 "insert into invobr (id, id1, id_pl, dateotx, kolt) values (701, 601, 501, '2024-03-05', 10)",
                 "insert into invobr (id, id1, id_pl, dateotx, kolt) values (702, 601, 501, '2024-02-05', 30)",
                 "insert into invobr (id, id1, id_pl, dateotx, kolt) values (703, 602, 502, '2024-03-05', 4)"})
            sql(QString::fromUtf8(statement));
        // The module works as the head enterprise unless a test says otherwise. This decides how
        // branch names are written in the lists, as the move test shows after it switches to
        // branch A.
        TS.Kodp = Kodp;
    }
    void TearDown() override
    {
        // The list also covers tables that SetUp leaves empty, because entries made through the
        // windows write to them, such as shlamv for water and invpost and invper for moves.
        for (const char* table : {"invobr", "invpost", "invper", "invisp", "invobz", "invdog", "limit_phsv", "klotx",
                                  "shlamv", "shlama", "waste_kltempstore", "spisokkr", "klreg", "waste_factorylist"})
            tables::DM->ExecQuerySQL(QStringLiteral("delete from ") + QLatin1String(table));
        // The deletions are committed before the base fixture closes down, so the fixed ids can be
        // inserted again by the next test without meeting old rows.
        tables::DM->MainTR.CommitRetaining();
        // The environment belongs to the process, so a pick left set here would answer the
        // catalogue choice of a later test.
        qunsetenv("VESTRA_TEST_PICK");
        WindowFixture::TearDown();
    }
    // The pits window opened for the enterprise in March 2024.
    void openPits(TFsludgehlam& window, const QString& kodp)
    {
        // RF stands in for the navigator: it names the list table with its flag and code fields,
        // and the enterprise and region to show. All of it has to be in place before RFOpenBase
        // reads the pits. Later tests change only RF->Factory, or the list table's rows, and call
        // RFOpenBase again.
        window.RF = new TRFormObj(&window);
        window.RF->TableBird = QStringLiteral("waste_factorylist");
        window.RF->BirdField = QStringLiteral("flag");
        window.RF->BirdFac = QStringLiteral("kodp");
        window.RF->Factory = kodp;
        window.RF->Region = QStringLiteral("50");
        // Replaces the month the constructor picked, so that results don't depend on it. The year
        // still comes from TS.
        window.Per = 3;
        window.RFOpenBase();
    }
    static bool goToPit(TFsludgehlam& window, const char* id)
    {
        // Makes the pit the current row, which is what EnterWater works on. It returns false when
        // the pit isn't listed, so callers assert it before they read fields or enter anything.
        return window.ambi->Locate(QStringLiteral("ID"), QLatin1String(id), {});
    }
    // Returns the ids in the order of the data set, so comparisons check sorting as well as
    // content. The walk leaves the cursor past the last row; a caller that needs a current row
    // afterwards has to call First or Locate.
    static QStringList ids(TkvIBDataSet& dataSet)
    {
        QStringList result;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            result << dataSet.FieldByName(QStringLiteral("ID"))->AsString();
        return result;
    }
    // The node of the subject tree with that caption.
    static QTreeWidgetItem* node(TFsludgehlamm& window, const QString& caption)
    {
        // The search goes through all levels, as districts and villages lie below their region.
        // When a caption occurs more than once the first match is taken, and a missing caption
        // gives nullptr, which some tests expect as the result.
        const auto found = window.SubjView->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

TEST_F(SludgeWindows, ARootWithoutSubordinatesListsItselfOnlyWhereItHasAUnit)
{
    sql(QStringLiteral("insert into b0002 (kod, snaz) values ('0000077009', 'Одиночка')"));
    // The unit is placed at district 5001 and not at region 50, so the two choices below must give
    // different lists.
    sql(QStringLiteral("insert into spisokkr (kodp, ngdu) values ('0000077009', '5001')"));
    TFsludgehlamm window(nullptr, -1, QString(), QStringLiteral("0000077009"));
    ASSERT_NE(node(window, QStringLiteral("Район")), nullptr);
    // Region 50 contains the district, yet the list stays empty: a unit counts for the exact code
    // it was registered under, not for the codes above it.
    window.ChooseSubject(node(window, QStringLiteral("Московская область")));
    EXPECT_TRUE(window.spisok->IsEmpty());
    window.ChooseSubject(node(window, QStringLiteral("Район")));
    EXPECT_EQ(window.spisok->RecordCount(), 1);
    EXPECT_EQ(field(*window.spisok, "KOD"), QStringLiteral("0000077009"));
    EXPECT_EQ(window.ChosenRegion, QStringLiteral("5001"));
}

TEST_F(SludgeWindows, ASubjectWithoutCodeChoosesRegionZeroAndShowsUnplacedPitsInItalics)
{
    sql(QStringLiteral("insert into klreg (kod, name, lev, tip) values ('', 'Без кода', 1, 1)"));
    // Links branch A to code 0, the value that the subject with an empty code is turned into when
    // it is chosen.
    sql(QStringLiteral("insert into spisokkr (kodp, ngdu) values ('0000077001', '0')"));
    // Pit 503 has no region at all, while 504 below has the explicit region 0. Both belong under
    // the subject without code, but only 503 is to be drawn in italics.
    sql(QStringLiteral("insert into waste_kltempstore (id, kodp, nob, name) values (503, '0000077001', 'A-3', 'Без места')"));
    sql(QStringLiteral("insert into waste_kltempstore (id, kodp, reg, nob, name) values (504, '0000077001', '0', 'A-4', 'Нулевой')"));
    sql(QStringLiteral("insert into shlama (id) values (503)"));
    sql(QStringLiteral("insert into shlama (id) values (504)"));
    TFsludgehlamm window(nullptr, 0, QString(), Kodp);
    EXPECT_FALSE(window.ChooseAct->isVisible());
    window.ChooseSubject(node(window, QStringLiteral("Без кода")));
    EXPECT_EQ(window.ChosenRegion, QStringLiteral("0"));
    EXPECT_EQ(window.spisok->RecordCount(), 1);
    EXPECT_EQ(field(*window.spisok, "KOD"), BranchA);
    window.spisok->First();
    // Pit 501 of the same branch is missing here because it lies in region 50.
    EXPECT_EQ(ids(*window.Page), (QStringList{QStringLiteral("503"), QStringLiteral("504")}));
    QFont font;
    QColor color, background;
    window.Page->First();
    // The handler is called directly, without painting. It judges the current row of Page, so
    // moving the cursor is what selects the pit under test.
    window.PageGrid->OnGetCellParams(nullptr, nullptr, font, color, background, false);
    EXPECT_TRUE(font.italic());
    // The handler changes the font it is given. Without a fresh one, the italics set for 503 would
    // still be there when 504 is checked.
    font = QFont();
    window.Page->Next();
    window.PageGrid->OnGetCellParams(nullptr, nullptr, font, color, background, false);
    EXPECT_FALSE(font.italic());
}

TEST_F(SludgeWindows, AVillageListOver200CharactersLimitsTheTreeToTip7)
{
    // Puts a unit in the village itself, so that its absence from the second tree comes from the
    // limit and not from a lack of units.
    sql(QStringLiteral("insert into spisokkr (kodp, ngdu) values ('0000077002', '5001001')"));
    TS.Village = 1;
    TS.RegionList = QStringLiteral("50*;");
    // The tree lines are kept in DM and outlive a window. They are cleared before each
    // construction here so that the tree is built from the current TS settings and not taken from
    // an earlier window.
    DM->SubjectTreeLines.clear();
    {
        TFsludgehlamm window(nullptr, -1, QString(), Kodp);
        EXPECT_NE(node(window, QStringLiteral("Поселок")), nullptr);
        EXPECT_EQ(TS.Village, 1);
    }
    DM->SubjectTreeLines.clear();
    // Four characters repeated 60 times make 240, over the limit of 200. The village has tip 12
    // and drops out, the district has tip 5 and stays, and the window itself sets TS.Village back
    // to 0.
    TS.RegionList = QStringLiteral("50*;").repeated(60);
    TFsludgehlamm window(nullptr, -1, QString(), Kodp);
    EXPECT_EQ(node(window, QStringLiteral("Поселок")), nullptr);
    EXPECT_NE(node(window, QStringLiteral("Район")), nullptr);
    EXPECT_EQ(TS.Village, 0);
    // Keeps the shortened tree from being reused by windows of later tests.
    DM->SubjectTreeLines.clear();
}

TEST_F(SludgeWindows, TwoFoldersDownAndCloseTwiceReturnToTheRootAndAFolderIsNoChoice)
{
    // Builds a chain below branch A: 0000077001 owns 0000077011, which owns 0000077012. Branch A
    // thus becomes a folder, while branch B has no subordinates and can be chosen.
    sql(QStringLiteral("insert into b0002 (kod, snaz, ownerid) values ('0000077011', 'Участок', '0000077001')"));
    sql(QStringLiteral("insert into b0002 (kod, snaz, ownerid) values ('0000077012', 'Бригада', '0000077011')"));
    sql(QStringLiteral("insert into spisokkr (kodp, ngdu) values ('0000077011', '50')"));
    sql(QStringLiteral("insert into spisokkr (kodp, ngdu) values ('0000077012', '50')"));
    DM->SubjectTreeLines.clear();
    TFsludgehlamm window(nullptr, -1, QString(), Kodp);
    window.ChooseSubject(node(window, QStringLiteral("Московская область")));
    ASSERT_TRUE(window.spisok->Locate(QStringLiteral("KOD"), BranchA, {}));
    EXPECT_TRUE(window.CurrentIsFolder());
    TMessageBoxSeen seen;
    // The handler is set before Choose because a message box is modal and would hold up the test.
    // It fills seen with the text of the box.
    WhenMessageBox(seen);
    window.Choose();
    EXPECT_EQ(seen.Text, QStringLiteral("Требуется выбор ОНВ, а не папки!"));
    EXPECT_TRUE(window.ChosenKodp.isEmpty());
    // Going down replaces the list with the subordinates of the current row. Each level here has a
    // single row, so the next OpenFolder needs no Locate.
    window.OpenFolder();
    EXPECT_EQ(field(*window.spisok, "KOD"), QStringLiteral("0000077011"));
    window.OpenFolder();
    EXPECT_EQ(field(*window.spisok, "KOD"), QStringLiteral("0000077012"));
    EXPECT_TRUE(window.CloseAct->isVisible());
    window.CloseFolder();
    window.CloseFolder();
    EXPECT_TRUE(window.spisok->Locate(QStringLiteral("KOD"), BranchB, {}));
    EXPECT_FALSE(window.CloseAct->isVisible());
    // Stack holds the path of opened enterprises. Two steps down and two back leave just the root,
    // and CloseAct is hidden again because there is nothing above it.
    EXPECT_EQ(window.Stack, QStringList{Kodp});
    window.spisok->Locate(QStringLiteral("KOD"), BranchB, {});
    window.Choose();
    EXPECT_EQ(window.ChosenKodp, BranchB);
}

TEST_F(SludgeWindows, TheHeadsPitsTakeWaterOnceAMonthAndShowTheirFreeSpace)
{
    TFsludgehlam window(nullptr);
    openPits(window, Kodp);
    // Pits are entered at the branches, so input is off for the head; another test finds it
    // enabled for branch B.
    EXPECT_FALSE(window.InputAct->isEnabled());
    EXPECT_TRUE(window.ambi->IsEmpty());   // no branch is in the list table yet
    sql(QStringLiteral("insert into waste_factorylist (kodp, flag) values ('0000077001', 1)"));
    // Flag 0 doesn't hide the branch: its pit 502 is still found below. For the head, a row in the
    // list table is what counts, whereas a branch sees its own pits without one.
    sql(QStringLiteral("insert into waste_factorylist (kodp, flag) values ('0000077002', 0)"));
    window.RFOpenBase();
    EXPECT_EQ(window.CaptionPanel->text(), QStringLiteral("Список нефтешламовых амбаров и их заполнение на март 2024 года"));
    ASSERT_TRUE(goToPit(window, "501"));
    // OSTN is the 30 brought over from February. SVOB also takes off the 10 of March: 100 - 30 -
    // 10 = 60.
    EXPECT_DOUBLE_EQ(window.ambi->FieldByName(QStringLiteral("OSTN"))->AsFloat(), 30);
    EXPECT_DOUBLE_EQ(window.ambi->FieldByName(QStringLiteral("SVOB"))->AsFloat(), 60);
    EXPECT_EQ(field(*window.ambi, "SNAM"), QStringLiteral("Филиал А"));

    // The decimal comma is accepted and stored as 5.5, under the key of pit, year and month.
    window.EnterWater(QStringLiteral("5,5"));
    EXPECT_EQ(value("select count(*) from shlamv where id = 501 and year_ = 2024 and per = 3 and v = 5.5"), QStringLiteral("1"));
    // The cursor is still on 501 after the entry, so the next EnterWater goes to the same pit.
    EXPECT_EQ(field(*window.ambi, "ID"), QStringLiteral("501"));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.EnterWater(QStringLiteral("31"));
    EXPECT_EQ(seen.Text, QStringLiteral("Воды не может быть больше общего количества!"));
    // The 31 is not dropped but cut to 30, the amount in OSTN. The count of 1 shows that a second
    // entry for the month overwrites the first instead of adding a row.
    EXPECT_EQ(value("select count(*) || ':' || cast(max(v) as integer) from shlamv"), QStringLiteral("1:30"));
    // typed into the cell: the same entry once the editor is done
    window.ambi->Edit();
    window.ambi->FieldByName(QStringLiteral("V"))->SetText(QStringLiteral("7"));
    // The entry is written only when the event loop runs; before this call the table would still
    // hold 30.
    QApplication::processEvents();
    EXPECT_EQ(value("select count(*) || ':' || cast(max(v) as integer) from shlamv"), QStringLiteral("1:7"));
    EXPECT_EQ(window.ambi->State(), dsBrowse);
    // Water is kept by month, so April starts empty although March has 7.
    window.ChooseMonth(4);
    ASSERT_TRUE(goToPit(window, "501"));
    EXPECT_TRUE(window.ambi->FieldByName(QStringLiteral("V"))->IsNull());

    ASSERT_TRUE(goToPit(window, "502"));
    EXPECT_TRUE(window.ambi->FieldByName(QStringLiteral("SVOB"))->IsNull());
    QFont font;
    // Starts as black so that the red checked below can only have been set by the handler.
    QColor color = Qt::black, background;
    window.PitsGrid->OnGetCellParams(nullptr, nullptr, font, color, background, false);
    EXPECT_EQ(color, QColor(Qt::red));
}

// The navigator's next choice re-reads the pits: the head lists its branches' pits, a branch its own.
TEST_F(SludgeWindows, ThePitsFollowTheNavigatorsEnterprise)
{
    sql(QStringLiteral("insert into waste_factorylist (kodp, flag) values ('0000077001', 1)"));
    sql(QStringLiteral("insert into waste_factorylist (kodp, flag) values ('0000077002', 1)"));
    TFsludgehlam window(nullptr);
    openPits(window, Kodp);
    EXPECT_EQ(ids(*window.ambi), (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    // One window goes through all three choices in turn. Ending on the head again shows that
    // narrowing to a branch leaves no filter behind.
    const std::pair<QString, QStringList> choices[] = {{BranchB, {QStringLiteral("502")}},
                                                       {BranchA, {QStringLiteral("501")}},
                                                       {Kodp, {QStringLiteral("501"), QStringLiteral("502")}}};
    for (const auto& [kodp, pits] : choices) {
        window.RF->Factory = kodp;
        window.RFOpenBase();
        EXPECT_EQ(ids(*window.ambi), pits) << qPrintable(kodp);
    }
}

TEST_F(SludgeWindows, APastYearOpensAtDecemberAndDeletingTheLastPitLeavesNoData)
{
    TS.Year = 2023;
    TFsludgehlam past(nullptr);
    // The month is set by the constructor, before any base is opened.
    EXPECT_EQ(past.Per, 12);
    TS.Year = 2024;
    TFsludgehlam window(nullptr);
    openPits(window, BranchB);
    ASSERT_EQ(ids(*window.ambi), QStringList{QStringLiteral("502")});
    EXPECT_TRUE(window.InputAct->isEnabled());
    EXPECT_TRUE(window.RFGetHasData(BranchB));
    // Answers the confirmation that DeletePit opens. The value given to done is what the box
    // returns to its caller.
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
    window.DeletePit();
    EXPECT_TRUE(window.ambi->IsEmpty());
    EXPECT_FALSE(window.RFGetHasData(BranchB));
    // Deletion takes the pit off the pits list only. Its place in the catalogue and its formation
    // record stay, so the data entered for it isn't lost.
    EXPECT_EQ(value("select count(*) from waste_kltempstore where id = 502"), QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from invobr where id_pl = 502"), QStringLiteral("1"));
}

TEST_F(SludgeWindows, InputAnsweredYesWithAnEmptyDefaultLocationAddsNoPit)
{
    // The place has no region of its own. With TS.Region cleared as well, there is no location to
    // give the new pit, even though the question is answered with Yes.
    sql(QStringLiteral("insert into waste_kltempstore (id, kodp, nob, name) values (505, '0000077002', 'B-5', 'Новый')"));
    TFsludgehlam window(nullptr);
    openPits(window, BranchB);
    TS.Region.clear();
    // The recording library returns this id as the user's choice from the catalogue.
    qputenv("VESTRA_TEST_PICK", "505");
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->done(QMessageBox::Yes); });
    window.AddPit();
    EXPECT_EQ(value("select count(*) from shlama where id = 505"), QStringLiteral("0"));
    // The catalogue is offered only the branch's own places that aren't pits yet, which keeps a
    // place from being added twice.
    EXPECT_TRUE(recorded().contains(QStringLiteral("ShowKl|waste_kltempstore|kodp='0000077002' and id not in (select ID from SHLAMAPITS)")))
        << qPrintable(recorded());
}

TEST_F(SludgeWindows, ReadOnlyWritesNothing)
{
    // Unlike the place in the previous test, this one has a region, so a missing region can't be
    // the reason that nothing is added.
    sql(QStringLiteral("insert into waste_kltempstore (id, kodp, reg, nob, name) values (505, '0000077002', '50', 'B-5', 'Новый')"));
    TS.ReadOnly = true;
    TFsludgehlam window(nullptr);
    openPits(window, BranchB);
    window.EnterWater(QStringLiteral("1"));
    window.DeletePit();
    window.Unlink();
    qputenv("VESTRA_TEST_PICK", "505");
    window.AddPit();
    EXPECT_EQ(value("select count(*) from shlamv"), QStringLiteral("0"));
    // The two are the pits from SetUp: 505 was not added and 502 was not deleted.
    EXPECT_EQ(value("select count(*) from shlama"), QStringLiteral("2"));
    EXPECT_FALSE(window.List(TSludgeList::Formation)->DS->CanEdit);
    TS.ReadOnly = false;
}

TEST_F(SludgeWindows, AMoveFromABranchShowsOnBothSidesAndItsTransportFollows)
{
    sql(QStringLiteral("insert into klt (kto, name) values ('1', 'Собственный')"));
    // The entry is made from the branch's side, so TS has to name the branch before RunSludgeEntry
    // and before the lists are read.
    TS.Kodp = BranchA;
    TSludgeEntryDialogs dialogs;
    // The dialogs are plain functions, so the entry runs without windows. The answers name pit 502
    // of branch B as the other side and 601 as the kind of waste.
    dialogs.ChoosePlace = [](const TSludgePlacePicker&, const QString&, const QString&) {
        return std::optional<TSludgePlace>(TSludgePlace{BranchB, QStringLiteral("502"), QStringLiteral("50")});
    };
    dialogs.ChooseKind = [](const QString&) { return QStringLiteral("601"); };
    dialogs.Message = [](const QString&) {};
    const QString receipt = RunSludgeEntry(TSludgeEntry::BranchReceipt, {QStringLiteral("501"), BranchA, QStringLiteral("50")},
                                           QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 3, 20), dialogs);
    ASSERT_FALSE(receipt.isEmpty());
    // One entry writes two records. The transfer in invper carries the id of the receipt in idsvo,
    // and this link lets later changes reach both sides.
    const QString transfer = value("select id from invper where idsvo = :ID", {receipt});

    TFsludgehlam window(nullptr);
    openPits(window, BranchA);
    TSludgeMovementList* received = window.List(TSludgeList::BranchReceipts);
    EXPECT_EQ(ids(*received->DS), QStringList{receipt});
    EXPECT_EQ(field(*received->DS, "SNAM"), QStringLiteral("Голова Филиал Б"));   // under an owner other than the module's enterprise
    EXPECT_EQ(field(*received->DS, "NPLOT"), QStringLiteral("B-2"));
    // A receipt from inside the group is kept out of the outside list, so it isn't counted twice.
    EXPECT_TRUE(ids(*window.List(TSludgeList::OutsideReceipts)->DS).isEmpty());

    // the transport of the receipt: code "1" asks no organisation and reaches the transfer
    received->DS->First();
    qputenv("VESTRA_TEST_PICK", "1");
    window.ChooseTransport(received);
    EXPECT_EQ(value("select kto from invpost where id = :ID", {receipt}), QStringLiteral("1"));
    EXPECT_EQ(value("select kto from invper where id = :ID", {transfer}), QStringLiteral("1"));
    EXPECT_FALSE(recorded().contains(QStringLiteral("invdog"))) << qPrintable(recorded());

    // the branch pit shows the transfer greyed and locked
    TFsludgehlam branch(nullptr);
    openPits(branch, BranchB);
    TSludgeMovementList* sent = branch.List(TSludgeList::BranchTransfers);
    ASSERT_EQ(ids(*sent->DS), QStringList{transfer});
    sent->DS->First();
    // The lock applies to the current row, hence the call of First after ids has run to the end.
    EXPECT_FALSE(sent->DS->CanEdit);
    QFont font;
    QColor color, background;
    sent->Grid->OnGetCellParams(nullptr, nullptr, font, color, background, false);
    EXPECT_EQ(background, branch.palette().color(QPalette::Button));
    // Even with the box answered by Ok, the transfer stays: it can't be removed from the side that
    // didn't make the entry.
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
    branch.DeleteRecord(sent);
    EXPECT_EQ(value("select count(*) from invper where id = :ID", {transfer}), QStringLiteral("1"));
    StopPrintingShownReports();
}

// The status line under a list holds the clicked cell's full text; the outside lists' code columns
// keep their codes in the grid and name them there.
TEST_F(SludgeWindows, TheStatusLineNamesTheCodesOfTheOutsideLists)
{
    // No idsvo is given, so the record has no counterpart in the group and appears among the
    // outside transfers. The names are stored beside the codes, in nkdo and nkcp.
    sql(QStringLiteral("insert into invper (id, id1, id_pl, dateotx, kolt, kdo, nkdo, kcp, nkcp) "
                       "values (801, 601, 501, '2024-03-07', 2.5, '11', 'Передача на обезвреживание', '2', 'Обезвреживание')"));
    TFsludgehlam window(nullptr);
    openPits(window, BranchA);
    ASSERT_TRUE(goToPit(window, "501"));
    TSludgeMovementList* sent = window.List(TSludgeList::OutsideTransfers);
    ASSERT_EQ(ids(*sent->DS), QStringList{QStringLiteral("801")});
    sent->DS->First();
    const struct
    {
        const char* Column;
        QString Status;
    } cases[] = {{"KDO", QStringLiteral("Передача на обезвреживание")}, {"KCP", QStringLiteral("Обезвреживание")},
                 {"DATEOTX", sent->DS->FieldByName(QStringLiteral("DATEOTX"))->AsString()}};
    for (const auto& c : cases) {
        const int column = ColumnIndex(sent->Grid, QLatin1String(c.Column));
        ASSERT_GE(column, 0) << c.Column;
        sent->Grid->SetSelectedIndex(column);
        // Works from the selected column and the current row, so both are set first.
        window.ShowCellInStatus(sent);
        EXPECT_EQ(sent->Status->text(), c.Status) << c.Column;
    }
    EXPECT_EQ(sent->DS->FieldByName(QStringLiteral("KDO"))->DisplayText(), QStringLiteral("11"));
}

TEST_F(SludgeWindows, TheHeadsReportPrintsTheBranchesPitsWithTheirTotalsUnlessVariant2)
{
    // Only branch A is in the list table, yet the report must also contain B-2: it covers the
    // head's branches whether or not they are listed there.
    sql(QStringLiteral("insert into waste_factorylist (kodp, flag) values ('0000077001', 1)"));
    TFsludgehlam window(nullptr);
    openPits(window, Kodp);
    TS.Variant = 2;
    // Variant 2 yields no report at all, so the list of printed texts is empty.
    EXPECT_TRUE(printed([&] { window.Print(); }).isEmpty());
    TS.Variant = 1;
    const QString report = printed([&] { window.Print(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("A-1"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("B-2"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("B-2 Филиал Б"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("за март 2024 года"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("Итого с начала года"))) << qPrintable(report);
    // The sum is 30 + 10 for branch A and 4 for branch B.
    EXPECT_TRUE(report.contains(QStringLiteral("44"))) << qPrintable(report);   // the formation since January
}

}   // namespace
