// The proposals window offscreen against the test database, with doubles of the waste directory,
// the classifier library and the disposal objects library answering their pickers in turn.
// The picture of the window:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_limits_tests --gtest_filter='OffersOnQuota*Picture*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "ScriptedPickers.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/limits/OffersOnQuotaWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <memory>

using namespace waste;

namespace {

// Does nothing. SetUp points Siblings.CatSetFactory here, so a call through that pointer needs no
// real library behind it.
void IgnoreSetFactory(const char*) {}

// Boxes are compared as title, bar and text, so these constants must match the window's messages
// letter for letter, line breaks included.
const QString NoUnit = QStringLiteral("Предупреждение...|Необходимо указать едуницу измерения отхода");
const QString Duplicate = QStringLiteral(
    "Предупреждение...|Данный отход с таким составом и кодами РККО и ФККО уже есть в списке.\r\n"
    "При необходимости ввести еще один отход с тем же кодом по РККО и ФККО\r\n"
    "но другим составом или физико-химическими свойствами, продублируйте данный отход в справочнике отходов");

// Opens the proposals window on rows that are inserted once for the suite. The pickers take their
// replies from Answers and log their calls in PickerCalls. Tests that work on the worksheet get a
// new one from worksheet(), while those on a project share draft 9430 or insert their own, so a
// change to the common rows can reach several tests.
class OffersOnQuotaWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        // Comes first because the statements below run through Database.
        WasteFixture::SetUpTestSuite();
        // The generator is moved on by a million, so that ids it gives later do not meet the
        // handwritten ones around 9400. The three wastes differ in their unit: 9401 is measured in
        // tonnes, 9402 has no B1001OT row and so no unit, and 9403 is counted in pieces with WW
        // 0.5. The tests of adding wastes depend on exactly these differences.
        for (const char* statement : {
                 "execute block as declare x bigint; begin x = gen_id(GEN_GENID, 1000000); end",
                 "insert into KLEIK (KEI, NAME) values (168, 'т')",
                 "insert into KLEIK (KEI, NAME) values (796, 'шт')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (9401, '0000001', '40211001624', 'Ветошь', 3)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (9402, '0000001', '91920401603', 'Опилки', 4)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (9403, '0000001', '47110101521', 'Лампы', 1)",
                 "insert into B1001OT (ID1, ID, KEI) values (9401, 9411, 168)",
                 "insert into B1001OT (ID1, ID, KEI, WW) values (9403, 9413, 796, 0.5)",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM, KODPD) values (9420, '0000001', 2, '46', 'ООО \"Полигон\"', "
                 "'0000002')",
                 // a draft standards project with a storage site of its waste
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_) values (9430, '0000001', '46', 2024)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, WKIND) values (9431, 9430, 9401, 2)",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, NAME, KOVX) values (9433, '0000001', 'Площадка у цеха №2', '1')",
                 "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, KL_ID, KODP, LVALLK_HRAN, LVALL_HRAN) values (9432, 9401, 9430, "
                 "9433, '0000001', 3, 3)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Once committed, the rows do not depend on how a later transaction of a test ends.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        UseScriptedPickers();
        Siblings.CatSetFactory = IgnoreSetFactory;
    }
    void TearDown() override
    {
        // Frees in the reverse order of SetUp, where the enterprise comes first and the pickers
        // after it.
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params).trimmed(); }
    // The enterprise's worksheet, made afresh for each test.
    static std::unique_ptr<TOffersOnQuotaWnd> worksheet()
    {
        // With every worksheet row gone, ProposalWorksheetId has to make a new one. Tests count
        // rows by the new ProjectId, so what an earlier worksheet left behind does not disturb
        // them.
        DM->ExecSql(QStringLiteral("delete from LIM_TIT where ID_LIMIT = '5050'"));
        // The window gets no parent, so the returned pointer is its only owner.
        std::unique_ptr<TOffersOnQuotaWnd> window(
            TOffersOnQuotaWnd::CreateForProposal(nullptr, ProposalWorksheetId(WS.Kodp, WS.Region, 2024)));
        // The mode is set before UpdateData, so that the data are read with the worksheet mode
        // already on.
        window->SetWorksheetMode(true);
        window->UpdateData();
        return window;
    }
    // Triggers one action as a user would and returns the texts of the message boxes it raised.
    // The add, select and delete actions are shared by the grids, so the active grid must be set
    // before the trigger. PickerCalls is not cleared here: a test that compares it after earlier
    // picks has to clear it first.
    static QStringList pick(TOffersOnQuotaWnd& window, TKVGrid* grid, QAction* action, const QStringList& answers)
    {
        Answers = answers;
        window.SetActiveGrid(grid);
        // The watch has to exist before the trigger, because it answers Yes to the boxes that come
        // up while the action runs.
        MessageBoxWatch boxes(QMessageBox::Yes);
        action->trigger();
        return boxes.Boxes;
    }
};

TEST_F(OffersOnQuotaWindowsTest, AddingWastesRefusesDuplicatesAndWastesWithoutUnitOnce)
{
    auto window = worksheet();
    // The count is tied to this worksheet, so wastes listed in other projects do not enter it.
    const QString count = QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = ") + window->ProjectId;
    const QString journalled = QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'LIMIT_PHSV' and NOTE starting "
                                              "'Планшет \"Предложения по лимиту размещения отходов\". Добавлен перечень отходов'");
    // One answer carries three ids. 9401 is added, 9402 is refused for want of a unit, and the
    // second 9401 is passed over without a message of its own. One row and one journal entry
    // result.
    EXPECT_EQ(pick(*window, window->WasteGrid, window->AddAct, {QStringLiteral("9401\n9402\n9401\n")}), QStringList{NoUnit});
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("klotx|0000001;01.01.2030")});
    EXPECT_EQ(value(count), QStringLiteral("1"));
    EXPECT_EQ(value(journalled), QStringLiteral("1"));
    // Now 9401 is in the list already and raises the duplicate message, 9403 is added, and 9402 is
    // refused again. The boxes come in the order of the ids, and a refusal does not stop the ids
    // after it.
    EXPECT_EQ(pick(*window, window->WasteGrid, window->AddAct, {QStringLiteral("9401\n9403\n9402\n")}), (QStringList{Duplicate, NoUnit}));
    EXPECT_EQ(value(count), QStringLiteral("2"));
    EXPECT_EQ(value(journalled), QStringLiteral("2"));
    // The picker gives only the waste's id. The year, enterprise and region are those the
    // worksheet was made with.
    EXPECT_EQ(value(QStringLiteral("select WKIND || '|' || YEAR_ || '|' || KODP || '|' || REG from LIMIT_PHSV where ID_WASTE = 9403 "
                                   "and ID_LIMIT = ") + window->ProjectId),
              QStringLiteral("2|2024|0000001|46"));
    // all refused: nothing inserted, nothing journalled
    EXPECT_EQ(pick(*window, window->WasteGrid, window->AddAct, {QStringLiteral("9401\n9402\n")}), (QStringList{Duplicate, NoUnit}));
    // Both totals stay as they were after the second pick, so a pick that adds nothing leaves no
    // trace in the journal either.
    EXPECT_EQ(value(count), QStringLiteral("2"));
    EXPECT_EQ(value(journalled), QStringLiteral("2"));
    // a waste in pieces shows the weight of one piece and its tonnes
    ASSERT_TRUE(window->Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9403"), {}));
    // The captions follow the current row of Wastes, so the Locate above is what switches them.
    // Waste 9403 has unit 796, hence pieces in the label and in the column title.
    EXPECT_EQ(window->DensityLabel->text(), QStringLiteral("Вес одной\r\nштуки:"));
    EXPECT_EQ(window->OwnGrid->Column(3)->Title(), QStringLiteral("Количество, шт"));
    EXPECT_TRUE(window->AmountEdits[1]->isVisibleTo(window.get()));
    // the typed amount makes the worksheet's row of the waste
    window->Amounts->Edit();
    // Only the amount is typed. KSX 19 and the enterprise in the row read back below are filled in
    // by the window.
    window->Amounts->FieldByName(QStringLiteral("LVALL_HRAN"))->SetAsFloat(4);
    window->Amounts->Post();
    EXPECT_EQ(value(QStringLiteral("select KSX || '|' || LVALL_HRAN || '|' || KODP from WASTE_TEMPSTORE where IDM = 9403 and ID_LIMIT = ") +
                    window->ProjectId),
              QStringLiteral("19|4.000000000000000|0000001"));
    // replacing the waste by one listed is refused
    EXPECT_EQ(pick(*window, window->WasteGrid, window->SelectAct, {QStringLiteral("9401")}), QStringList{Duplicate});
    EXPECT_EQ(value(count), QStringLiteral("2"));
    // deleting a waste removes its rows of the worksheet (the refused choice moved the list to the waste listed)
    EXPECT_EQ(FieldText(window->Wastes, "ID_WASTE"), QStringLiteral("9401"));
    // The list stands on 9401 after the refused choice. Without going back to 9403 the deletion
    // would hit the wrong waste.
    ASSERT_TRUE(window->Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9403"), {}));
    // The question is confirmed by the watch in pick. Reading the first box with value(0) gives an
    // empty text when none came up, so the check fails instead of reading past the end of the
    // list.
    EXPECT_TRUE(pick(*window, window->WasteGrid, window->DelAct, {}).value(0).startsWith(QStringLiteral("Вопрос...|Удалить Лампы?")));
    EXPECT_EQ(value(count), QStringLiteral("1"));
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, SupplierTakesContractAndAtMostThePurposesThreeAndFour)
{
    auto window = worksheet();
    // A supplier belongs to the current waste, so the worksheet needs one before the supplier grid
    // can be tried.
    pick(*window, window->WasteGrid, window->AddAct, {QStringLiteral("9401")});
    ASSERT_EQ(window->Wastes->RecordCount(), 1);
    // Drops the call of the waste picker, leaving the contract picker's call alone for the
    // comparison.
    PickerCalls.clear();
    EXPECT_TRUE(pick(*window, window->SupplierGrid, window->AddAct, {QStringLiteral("9420")}).isEmpty());
    // The filter keeps to contracts of the enterprise with VID up to 3. The suite's contract 9420
    // has VID 2 and passes.
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("INVDOG|kodp starting '0000001' and VID<=3")});
    // From the one id picked the window fills the whole row: KODP_P is the contract's KODPD, IDM
    // is the current waste and YEAR_ is the worksheet's year.
    EXPECT_EQ(value(QStringLiteral("select IDDOG || '|' || KODP_P || '|' || REG || '|' || IDM || '|' || YEAR_ from WASTE_SUPPLIERS "
                                   "where ID_LIMIT = ") + window->ProjectId),
              QStringLiteral("9420|0000002|46|9401|2024"));
    // The journal note is built from the contract's name and the waste's code and name, so a
    // change to either row of the suite changes this text.
    EXPECT_EQ(value(QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_SUPPLIERS' and NOTE = 'Добавлена запись о "
                                   "размещении на общегородском, муниц. и др. объекте принадлежащем ООО \"Полигон\" для отхода 40211001624 "
                                   "Ветошь'")),
              QStringLiteral("1"));
    // the parts of a registered number make the object's id
    window->Suppliers->Edit();
    // The parts are padded with zeros to 2, 2, 5 and 5 digits and joined: 12, 03, 00045 and 00006
    // give 12030004500006. The small values are chosen so that the padding shows.
    const std::pair<const char*, int> parts[] = {{"RGN0", 12}, {"RGN1", 3}, {"RGN2", 45}, {"NOB", 6}};
    for (const auto& [field, part] : parts)
        window->Suppliers->FieldByName(QString::fromLatin1(field))->SetAsInteger(part);
    window->Suppliers->Post();
    EXPECT_EQ(value(QStringLiteral("select ID_POLIG from WASTE_SUPPLIERS where ID_LIMIT = ") + window->ProjectId),
              QStringLiteral("12030004500006"));
    // the purpose picker never offers a purpose the supplier has
    PickerCalls.clear();
    // The first call carries the base filter alone. After purpose 3 is stored the second one gets
    // "and KCP<>3" added, which leaves only 4 to choose.
    pick(*window, window->PurposeGrid, window->AddAct, {QStringLiteral("3")});
    pick(*window, window->PurposeGrid, window->AddAct, {QStringLiteral("4")});
    EXPECT_EQ(PickerCalls, (QStringList{QStringLiteral("KLCPO|((KCP=3) or (KCP=4)) "), QStringLiteral("KLCPO|((KCP=3) or (KCP=4)) and KCP<>3")}));
    EXPECT_EQ(ColumnTexts(window->Purposes, QStringLiteral("KCP")), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    window->SetActiveGrid(window->PurposeGrid);
    // With the purpose grid active a purpose cannot be exchanged for another, only added or
    // deleted.
    EXPECT_FALSE(window->SelectAct->isEnabled());
    // moving below the last row starts no purpose
    window->Purposes->Last();
    // Append is what a grid calls when the cursor goes below the last row. The data set stops it
    // with EAbort, the exception that shows no message, and the count below proves that no empty
    // row stayed.
    EXPECT_THROW(window->Purposes->Append(), EAbort);
    EXPECT_EQ(window->Purposes->RecordCount(), 2);
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, ProjectKeepsStorageSitesAndRereadsTheAmountsAfterAnOwnObject)
{
    // Project 9430 is opened without SetWorksheetMode, so the window stays in the mode of a draft
    // project.
    std::unique_ptr<TOffersOnQuotaWnd> window(TOffersOnQuotaWnd::CreateForProposal(nullptr, QStringLiteral("9430")));
    EXPECT_FALSE(window->WorksheetMode);
    // The storage site from WASTE_TEMPSTORE appears among the own objects as PLACE 1.
    ASSERT_EQ(ColumnTexts(window->Own, QStringLiteral("PLACE")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(window->AmountEdits[0]->isReadOnly());
    // a storage site can be neither edited nor deleted here
    EXPECT_THROW(window->Own->Edit(), EAbort);
    // The refusal must come as a message and also leave the table alone, so the row itself is
    // counted afterwards.
    EXPECT_EQ(pick(*window, window->OwnGrid, window->DelAct, {}),
              QStringList{QStringLiteral("Сообщение...|Объекты введенные в \"Характеристике мест хранения (накопления) отходов\"\r\n"
                                         "можно удалить только там")});
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_TEMPSTORE where ID = 9432")), QStringLiteral("1"));
    // an own object; its tonnes posted show in the amounts at once
    EXPECT_EQ(pick(*window, window->OwnGrid, window->AddAct, {QStringLiteral("81")}), QStringList());
    // The new object has PLACE 2 and sorts before the site.
    ASSERT_EQ(ColumnTexts(window->Own, QStringLiteral("PLACE")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The edit below needs the new object as the current row. On the storage site Edit would raise
    // EAbort, as checked above.
    ASSERT_TRUE(window->Own->Locate(QStringLiteral("PLACE"), 2, {}));
    EXPECT_EQ(FieldText(window->Own, "NAMEP_CLC"), QStringLiteral("Полигон ТКО"));
    // The starting zero shows that the 4.5 read after Post comes from this edit. Amounts is not
    // reopened by the test, so the window has to reread it when an own object is posted.
    EXPECT_EQ(window->Amounts->FieldByName(QStringLiteral("DE6"))->AsFloat(), 0.0);
    window->Own->Edit();
    window->Own->FieldByName(QStringLiteral("FACT"))->SetAsFloat(4.5);
    window->Own->Post();
    EXPECT_EQ(window->Amounts->FieldByName(QStringLiteral("DE6"))->AsFloat(), 4.5);
    // None of these fields was typed. The window stores -1 in FACT01 and fills KODP_P from the
    // picked object and YEAR_ from the project.
    EXPECT_EQ(value(QStringLiteral("select FACT01 || '|' || KODP_P || '|' || YEAR_ from WASTE_ACCOMODATION where ID_LIMIT = 9430")),
              QStringLiteral("-1.000000000000000|0000002|2024"));
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, ReadOnlyModuleChangesNothing)
{
    // Set before the window is made, so that its actions and data sets are prepared for a module
    // that may not write.
    WS.ReadOnly = true;
    auto window = worksheet();
    // The actions are shared, and their state is worked out for the active grid, so each grid has
    // to be made active in turn.
    for (TKVGrid* grid : {window->WasteGrid, window->SupplierGrid, window->PurposeGrid, window->OwnGrid}) {
        window->SetActiveGrid(grid);
        EXPECT_FALSE(window->AddAct->isEnabled()) << qPrintable(grid->objectName());
        EXPECT_FALSE(window->DelAct->isEnabled()) << qPrintable(grid->objectName());
    }
    for (TDBEdit* amount : window->AmountEdits)
        EXPECT_TRUE(amount->isReadOnly());
    // An answer lies ready, so a picker that opened by mistake would have something to insert.
    // AddWaste and GetPoligon are called directly, past the disabled actions, and have to refuse
    // by themselves before any picker is asked.
    Answers = {QStringLiteral("9401")};
    window->AddWaste(0);
    window->GetPoligon(0);
    EXPECT_TRUE(PickerCalls.isEmpty());
    // Typing into a grid goes through the data set and not through an action, so the sets must
    // refuse changes too.
    for (TkvIBDataSet* set : {window->Suppliers, window->Purposes, window->Own, window->Amounts})
        EXPECT_FALSE(set->CanInsert || set->CanEdit || set->CanDelete) << qPrintable(set->Name);
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, RegulationFormPrintsTheProjectsProposals)
{
    std::unique_ptr<TOffersOnQuotaWnd> window(TOffersOnQuotaWnd::CreateForProposal(nullptr, QStringLiteral("9430")));
    // The action is looked up by its object name, so renaming it in the window breaks this test.
    const QStringList lines = PrintedByModule([&] { window->findChild<QAction*>(QStringLiteral("PrintForm0Act"))->trigger(); });
    const QString printed = lines.join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Предложения по лимитам размещения отходов"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("АО \"Демохимзавод\"")));
    // The heading comes from waste 9401, which has class 3 in the suite's rows.
    EXPECT_TRUE(printed.contains(QStringLiteral("Отходы 3 класса опасности")));
    // Printing leaves the project's id and the first day of its year in WS. Project 9430 has YEAR_
    // 2024, hence 1 January 2024.
    EXPECT_EQ(WS.ReportId, QStringLiteral("9430"));
    EXPECT_EQ(WS.PeriodStart, QDate(2024, 1, 1));
    // the project's two prints show outside the worksheet only
    EXPECT_TRUE(window->ProjectPrintItems[0]->isVisible());
    // The mode is switched on the open window, so the menu items have to follow at once and not
    // only when the window is made.
    window->SetWorksheetMode(true);
    EXPECT_FALSE(window->ProjectPrintItems[0]->isVisible());
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, MenuTemplatesPrintTheProjectsProposals)
{
    // a project of its own: typed amounts of the waste, an own object and a storage site
    for (const char* statement : {
             "insert into LIM_TIT (ID, KODP, REG, YEAR_) values (9450, '0000001', '46', 2024)",
             "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, WKIND) values (9451, 9450, 9401, 2)",
             "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, KSX, LVALLK_HRAN, LVALLK_HRAN_SP) values (9452, 9401, 9450, 19, 12, 2)",
             "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, KL_ID, KODP, LVALLK_HRAN) values (9453, 9401, 9450, 9433, '0000001', 3)",
             "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG, KODP_P) values (9454, 9401, 9450, 2, "
             "2024, 5, 81, '0000002')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    // Pairs a template with the pieces of text its print must contain.
    struct Print
    {
        const char* Template;
        QStringList Shown;
    };
    // The pieces can be traced to the rows above. 12 is the typed amount of waste 9401, 2 is its
    // LVALLK_HRAN_SP, and "2 14" ends in their sum, 12 + 2. The 3 after the name is the hazard
    // class. The storage site's own amount of 3 is not added to the 12. A piece may span several
    // cells.
    const Print prints[] = {
        {"Лимиты_ПредложенияПостT_2020.dbr",
         {"Планируемое ежегодное размещение отходов, образующихся у хозяйствующего субъекта", "Ветошь 3 Полигон ТКО"}},
        {"Лимиты_ПредложенияПост_2020.dbr", {"принятых от других хозяйствующих субъектов", "Ветошь 3 2"}},
        {"Лимиты_Предложения_2020.dbr", {"Нормативы образования отходов", "Ветошь 3 12"}},
        {"Лимиты_ПредложенияСГ_2020.dbr", {"Сводные данные о нормативах образования отходов", "Количество видов отходов", "3 1 12 12"}},
        {"Лимиты_Предложения_2014.dbr", {"Нормативы образования отходов, осредненные за год", "40211001624 Ветошь 3 12"}},
        {"Лимиты_ПредложенияПостT_2014.dbr",
         {"Ежегодное размещение отходов на самостоятельно эксплуатируемых", "Ветошь 3 Полигон ТКО", "Ветошь 3 Площадка у цеха №2"}},
        {"Лимиты_ПредложенияПост.dbr", {"с учетом поступления отходов", "40211001624 Ветошь 3 12", "2 14"}},
    };
    // Opened after the inserts, so the window reads the complete project.
    std::unique_ptr<TOffersOnQuotaWnd> window(TOffersOnQuotaWnd::CreateForProposal(nullptr, QStringLiteral("9450")));
    for (const Print& print : prints) {
        const QString name = QString::fromUtf8(print.Template);
        const QStringList lines = PrintedByModule([&] { window->PrintTemplate(name); });
        // The printed texts are joined by blanks, which lets a piece such as "Ветошь 3 12" match
        // across neighbouring cells.
        const QString printed = lines.join(QLatin1Char(' '));
        EXPECT_TRUE(printed.contains(QStringLiteral("АО \"Демохимзавод\""))) << qPrintable(name);
        for (const QString& shown : print.Shown)
            EXPECT_TRUE(printed.contains(shown)) << qPrintable(name + QStringLiteral(": ") + shown + QLatin1Char('\n') + lines.join('\n'));
    }
    window->close();
}

TEST_F(OffersOnQuotaWindowsTest, Picture)
{
    // The picture is made only on request. In an ordinary run the variable is empty and the test
    // is skipped before it touches the database.
    const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names the folder of the picture";
    // Adds an own object to the draft project, so that the grid shows one beside the storage site.
    // FACT01 is -1, the value the window itself stores for a new object.
    DM->ExecSql(QStringLiteral("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, FACT01, ID_POLIG, KODP_P, KOR) "
                               "values (9434, 9401, 9430, 2, 2024, 6.5, -1, 81, '0000002', '3')"));
    std::unique_ptr<TOffersOnQuotaWnd> window(TOffersOnQuotaWnd::CreateForProposal(nullptr, QStringLiteral("9430")));
    window->resize(1100, 700);
    window->show();
    window->Pages->setCurrentIndex(1);
    // Lets the pending layout and paint events run, otherwise the picture could catch a window
    // that is not fully drawn.
    QApplication::processEvents();
    // The save gives false when the folder is missing or cannot be written to, and the test then
    // fails.
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("waste-limit-offers.png"))));
    window->close();
}

}   // namespace
