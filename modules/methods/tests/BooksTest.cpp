// The reference books offscreen: the menus, the rules of the base window (read-only grids,
// pending rows on closing, the row count), the pollutant classifier's sorting, and the fuel,
// oil-product, tank, valve, pump and diesel-plant books.
//
// The picture docs/reference-book.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='Books*'

#include "BooksFixture.h"

#include "modules/methods/ui/FuelBooks.h"
#include "modules/methods/ui/KlSprDM.h"
#include "modules/methods/ui/KlZvForm.h"
#include "modules/methods/ui/OilBooks.h"
#include "modules/methods/ui/ValveBooks.h"

#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace methods_books {

// Drives the reference-book windows offscreen through their data sets, grids and actions, and
// reads the stored rows back by SQL, so that what a window shows and what it saves are checked
// apart. A test seeds the tables its book reads, builds the window and then edits, posts or closes
// it. Keys, type codes and links that the book must fill in are left unset by the test and looked
// up afterwards. The tests share these tables, so TearDown empties them before the base class
// closes the data.
class BooksTest : public BooksDatabase
{
public:
    void TearDown() override
    {
        for (const char* table : {"KLZAV", "METSPR5", "SPRTIPG", "BOILER", "KFKOT", "TYPETOPL", "MARTOPL", "GASHAR",
                                  "METSPR7", "METSPR8", "METSPRAZS2", "METSPRAZS3", "METSPRNB1", "METSPRNB2",
                                  "METSPRNB3", "METSPR6", "NAMEPRTEHN", "METSPRSEPAR"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        // Commits the deletes while the connection still exists, so the next test starts with
        // empty tables.
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }

    // The values of a column of the data set's rows, in order.
    static QStringList Column(TDataSet* dataSet, const char* field)
    {
        QStringList values;
        // Walks the data set itself, so its current row ends up at the last one; a test that edits
        // afterwards has to call First again. An empty field comes back as an empty string.
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            values << dataSet->FieldByName(QString::fromLatin1(field))->AsString();
        return values;
    }
};

TEST_F(BooksTest, EachMethodGetsItsBooksAndEveryMethodTheClassifiers)
{
    TReferenceMenus* menus = KlSprDM();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetReferenceMenu(2), nullptr);   // flares: classifiers only
    // Methods 4 and 8 must share one menu object, since the pointers are compared and not the
    // contents.
    EXPECT_EQ(menus->GetReferenceMenu(4), menus->GetReferenceMenu(8));
    EXPECT_EQ(menus->GetReferenceMenu(11)->title(), "Справочники");
    EXPECT_EQ(menus->GetClassifierMenu()->title(), "Классификаторы");
    EXPECT_EQ(menus->GetClassifierMenu()->actions().size(), 1);
}

TEST_F(BooksTest, TypingIntoAReadOnlyBookChangesNothingAndSaysNothing)
{
    Exec({"insert into METSPR5 (ATD, KB) values (100, 1.5)"});
    TSprTehRez9Form book(nullptr);
    book.show();
    book.KVGrid->setFocus();
    book.KVGrid->SetSelectedIndex(1);
    // In an editable grid the digit would start an edit and Return would store it. Closing would
    // post a pending change too, so the state and the stored 1.5 are checked only after the window
    // is closed.
    QTest::keyClicks(book.KVGrid, "7");
    QTest::keyClick(book.KVGrid, Qt::Key_Return);
    book.close();
    EXPECT_EQ(book.kvDataSet->State(), dsBrowse);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METSPR5 where KB = 1.5")), "1");
    EXPECT_EQ(Errors, QStringList());
}

TEST_F(BooksTest, ClosingPostsAHalfEditedRowAndCancelsAnInvalidOne)
{
    Exec({"insert into SPRTIPG (KOD, TIP) values (1, 'ГМГ')"});
    {
        TGorForm book(nullptr);
        book.CountRecActUpdate();
        EXPECT_EQ(book.CountPanel->text(), "1");
        // The edit is left unposted on purpose: closing the window has to store it.
        book.kvDataSet->Edit();
        book.kvDataSet->FieldByName(QStringLiteral("TIP"))->SetAsString(QStringLiteral("ГМГ-2"));
        book.show();
        // close() returns true only when the window accepts closing.
        EXPECT_TRUE(book.close());
    }
    // Read after the window is destroyed, so the new name comes from the table and not from the
    // data set's edit buffer.
    EXPECT_EQ(Value(QStringLiteral("select TIP from SPRTIPG where KOD = 1")), "ГМГ-2");

    TGorForm book(nullptr);
    book.OnAdd();   // a burner without its code cannot be stored
    book.kvDataSet->FieldByName(QStringLiteral("TIP"))->SetAsString(QStringLiteral("без кода"));
    book.show();
    // The row can't be stored, yet the window must still close. It drops the row, which leaves the
    // data set browsing and the single burner of the first half in the table.
    EXPECT_TRUE(book.close());
    EXPECT_FALSE(book.isVisible());
    EXPECT_EQ(book.kvDataSet->State(), dsBrowse);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from SPRTIPG")), "1");
}

TEST_F(BooksTest, ThePollutantClassifierSortsByTheClickedTitleAndReversesOnTheSecondClick)
{
    // Inserted out of code order (0301, 0337, 0330), so the first check proves that the book sorts
    // and doesn't just show the rows as they were added.
    Exec({"insert into KLZAV (KDZV, NAMEK) values ('0301', 'Азота диоксид')",
          "insert into KLZAV (KDZV, NAMEK) values ('0337', 'Углерода оксид')",
          "insert into KLZAV (KDZV, NAMEK) values ('0330', 'Сера диоксид')"});
    TKlZvForm book(nullptr);
    EXPECT_EQ(Column(book.kvDataSet, "KDZV"), QStringList({"0301", "0330", "0337"}));
    // The enabled states are worked out in this update, so it is called before the action is
    // looked at.
    book.ActionList1Update();
    EXPECT_FALSE(book.AddAct->isEnabled());
    // Index 1 is the second column, the one with the names.
    TColumn* name = book.KVGrid->Columns()[1];
    book.KVGrid->OnTitleClick(name);
    EXPECT_EQ(Column(book.kvDataSet, "NAMEK"), QStringList({"Азота диоксид", "Сера диоксид", "Углерода оксид"}));
    book.KVGrid->OnTitleClick(name);
    // The minus goes with the descending order, and 2 is the second column counted from one.
    EXPECT_EQ(book.SortColumn, -2);
    EXPECT_EQ(Column(book.kvDataSet, "NAMEK"), QStringList({"Углерода оксид", "Сера диоксид", "Азота диоксид"}));
}

TEST_F(BooksTest, ABoilersFuelKindsOmitTheKindsItHas)
{
    // The boiler already has fuel kind 10, which leaves kind 11 as the only one the picker may
    // offer.
    Exec({"insert into TYPETOPL (ID, TYPETOPL, NAME) values (10, 2, 'Природный газ')",
          "insert into TYPETOPL (ID, TYPETOPL, NAME) values (11, 3, 'Мазут')",
          "insert into BOILER (ID, NAME) values (1, 'Котел ДКВР')",
          "insert into KFKOT (ID_BOILER, ID_TYPE, Q3) values (1, 10, 0.5)"});
    {
        // The block destroys the window before CloseModuleData takes the connection from under its
        // data sets.
        THarTopForm book(nullptr);
        book.show();
        EXPECT_EQ(Column(book.ToplDS, "NAMETOPL"), QStringList{"Природный газ"});
        // The actions serve the grid that has the focus, so the focus change is processed before
        // their states are updated.
        book.ToplGrid->setFocus();
        QApplication::processEvents();
        book.ActionList1Update();
        EXPECT_TRUE(book.AddAct->isEnabled());

        book.ToplDS->Insert();
        // The handler sets this pointer to the list the grid should open; if it stays null, no
        // list was offered.
        TLookupList* list = nullptr;
        book.ToplGrid->OnSelectedList(book.ToplGrid, list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Column(ListForm()->ListDS, "NAME"), QStringList{"Мазут"});
        book.ToplDS->FieldByName(QStringLiteral("ID_TYPE"))->SetAsInteger(11);
        book.ToplDS->Post();
        // Only ID_TYPE was set, so the link to boiler 1 was filled in by the book from the current
        // boiler.
        EXPECT_EQ(Value(QStringLiteral("select ID_BOILER from KFKOT where ID_TYPE = 11")), "1");

        // A boiler without its code takes no fuel rows yet.
        book.kvDataSet->Append();
        book.ActionList1Update();
        EXPECT_FALSE(book.AddAct->isEnabled());
        EXPECT_FALSE(book.VubAct->isEnabled());
        // Drops the unfinished boiler, so that no pending row is left when the window goes.
        book.kvDataSet->Cancel();
    }
    // The picker works on the connection: it goes with it.
    CloseModuleData();
    EXPECT_EQ(ListForm(), nullptr);
}

TEST_F(BooksTest, AGasLineCreatesItsCompositionOnceAndThenUpdatesIt)
{
    // GASHAR gets no rows here, yet the line must be listed, because the names come from MARTOPL.
    // Fuel type 2 goes to the gas list and type 3 to the other one.
    Exec({"insert into MARTOPL (ID, TYPETOPL, NAME) values (5, 2, 'Газопровод Бухара-Урал')",
          "insert into MARTOPL (ID, TYPETOPL, NAME) values (6, 3, 'Мазут М100')"});
    THimHarToplForm book(nullptr);
    EXPECT_EQ(Column(book.GasDS, "NAME"), QStringList{"Газопровод Бухара-Урал"});
    EXPECT_EQ(Column(book.WDS, "NAME"), QStringList{"Мазут М100"});
    // Column left the data set at its end, so it is moved back before the edit.
    book.GasDS->First();
    book.GasDS->Edit();
    book.GasDS->FieldByName(QStringLiteral("CH4"))->SetAsFloat(94.1);
    // For the user this is an edit, but no composition is stored yet, so the post has to insert a
    // GASHAR row with the line's ID 5.
    book.GasDS->Post();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GASHAR where ID = 5 and CH4 = 94.1")), "1");
    book.GasDS->Edit();
    book.GasDS->FieldByName(QStringLiteral("CH4"))->SetAsFloat(95);
    // The same step now finds a row and must update it: the count stays 1 and the value becomes
    // 95. A second insert would give 2/95.
    book.GasDS->Post();
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(cast(CH4 as integer)) from GASHAR")), "1/95");
}

TEST_F(BooksTest, AFuelTakesItsTypeAndTheAsphaltPlantsBookShowsGasAndLiquidOnly)
{
    THarToplForm fuels(nullptr);
    // The list row counts from zero while the stored type is 3, so the type must not be taken from
    // the row index.
    fuels.TipBox->setCurrentRow(2);   // liquid fuel
    fuels.OnAdd();
    fuels.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Мазут М40"));
    fuels.kvDataSet->Post();
    EXPECT_EQ(Value(QStringLiteral("select TYPETOPL from MARTOPL where NAME = 'Мазут М40'")), "3");
    // The ID comes from the book; the test asks only for a positive one.
    EXPECT_GT(Value(QStringLiteral("select ID from MARTOPL where NAME = 'Мазут М40'")).toInt(), 0);

    THarToplAbzForm asphalt(nullptr);
    QStringList types;
    // The type code travels in the item's user data, apart from the visible text.
    for (int i = 0; i < asphalt.TipBox->count(); ++i)
        types << asphalt.TipBox->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(types, QStringList({"2", "3"}));
    // The columns must still exist in the grid, only hidden, since the lookup result is used
    // without a null check.
    for (const char* hidden : {"MAR", "KLASS", "KDZV"})
        EXPECT_FALSE(asphalt.KVGrid->FindColumnByField(QString::fromLatin1(hidden))->Visible()) << hidden;
}

TEST_F(BooksTest, SubstancesAreNumberedFromOneAndNeedTheirPollutantCode)
{
    TFizHimForm book(nullptr);
    book.kvDataSet->Append();
    book.kvDataSet->FieldByName(QStringLiteral("NZV"))->SetAsString(QStringLiteral("Бензол"));
    // Caught by hand instead of with EXPECT_THROW, because the wording of the message is checked
    // as well.
    try {
        book.kvDataSet->Post();
        ADD_FAILURE() << "posted without a code";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message, "Поле 'Код ЗВ' должно иметь значение");
    }
    // The refused row is still being inserted, so the field can be set without another Append.
    // Zero counts as no code, just like an empty field.
    book.kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(0);
    EXPECT_THROW(book.kvDataSet->Post(), EDatabaseError);
    book.kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(602);
    book.kvDataSet->Post();
    // The two refused posts used up no number.
    EXPECT_EQ(Value(QStringLiteral("select ID from METSPR7")), "1");

    // The second table is numbered on its own, so its first row also gets 1.
    book.AnDS->Append();
    book.AnDS->FieldByName(QStringLiteral("TEMIN"))->SetAsFloat(-10);
    book.AnDS->Post();
    EXPECT_EQ(Value(QStringLiteral("select ID from METSPR8")), "1");
}

TEST_F(BooksTest, ThePetrolsCompositionShowsAndMakesPetrolsOnly)
{
    Exec({"insert into METSPRAZS2 (ID, NAME, KAT, KAT2) values (9001, 'Нефть', 0, 0)",
          "insert into METSPRAZS2 (ID, NAME, KAT, KAT2) values (9002, 'Бензин АИ-92', 1, 0)"});
    // The two numbers are the KAT and KAT2 of the products to show: the row with 0/0 is left out,
    // and the row with 1/0 stays.
    TSostSludgeForm book(nullptr, 1, 0);
    EXPECT_EQ(book.windowTitle(), "Состав бензинов");
    EXPECT_EQ(Column(book.kvDataSet, "NAME"), QStringList{"Бензин АИ-92"});
    book.kvDataSet->Append();
    book.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Бензин АИ-95"));
    book.kvDataSet->Post();
    // The test set only the name. The pair 1/0 comes from the window, and without it the new
    // petrol would be missing from its own list.
    EXPECT_EQ(Value(QStringLiteral("select KAT || '/' || KAT2 from METSPRAZS2 where NAME = 'Бензин АИ-95'")), "1/0");
}

TEST_F(BooksTest, AZoneValueCreatesOneRowOfItsProductAndZone)
{
    Exec({"insert into METSPRNB1 (ID, NAME) values (7, 'Дизельное топливо')"});
    TKoncUdVbrForm book(nullptr);
    // METSPRNB2 is still empty: the three zones are shown for the product whether or not they have
    // a stored row.
    EXPECT_EQ(Column(book.ZVDS, "NAME"), QStringList({"1-я климатическая зона", "2-я климатическая зона",
                                                      "3-я климатическая зона"}));
    EXPECT_EQ(Column(book.ZVDS, "C1"), QStringList({"", "", ""}));
    // Back to the first zone and one further, so the value is entered for zone 2.
    book.ZVDS->First();
    book.ZVDS->Next();
    book.ZVDS->Edit();
    book.ZVDS->FieldByName(QStringLiteral("C1"))->SetAsFloat(3.14);
    book.ZVDS->Post();
    // One row with the product's ID 7 and zone 2; the zones that were not edited get none.
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(ID) || '/' || max(ZONA) from METSPRNB2 where C1 = 3.14")),
              "1/7/2");
    // Another column of the same zone: this post has to update the row made above, so the whole
    // table still counts 1.
    book.ZVDS->Edit();
    book.ZVDS->FieldByName(QStringLiteral("Y2"))->SetAsFloat(12);
    book.ZVDS->Post();
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(cast(Y2 as integer)) from METSPRNB2")), "1/12");
}

TEST_F(BooksTest, ABuriedTankReadsTheRowsWithoutMeans)
{
    // The first two rows differ in SSV but share VP 100, so VP alone can't tell which of them a
    // VID 1 tank reads; the SSV check further down does.
    Exec({"insert into METSPRNB3 (ZONA, VID, SSV, VP, COUNTP) values (0, 1, 0, 100, 0.5)",
          "insert into METSPRNB3 (ZONA, VID, SSV, VP, COUNTP) values (0, 1, 2, 100, 0.2)",
          "insert into METSPRNB3 (ZONA, VID, SSV, VP, COUNTP) values (0, 0, 2, 200, 0.3)"});
    TSprTehRez13Form book(nullptr);
    book.SSVBox->setCurrentIndex(2);
    EXPECT_EQ(Column(book.kvDataSet, "VP"), QStringList{"200"});
    // With VID 1 the choice of SSV makes no sense: the box is disabled and cleared, and the book
    // reads the rows with SSV 0.
    book.VidBox->setCurrentIndex(1);
    EXPECT_FALSE(book.SSVBox->isEnabled());
    EXPECT_EQ(book.SSVBox->currentIndex(), -1);
    EXPECT_EQ(Column(book.kvDataSet, "VP"), QStringList{"100"});
    EXPECT_EQ(book.kvDataSet->FieldByName(QStringLiteral("SSV"))->AsInteger(), 0);
    book.VidBox->setCurrentIndex(0);
    // The box starts again at its first entry and doesn't go back to the 2 chosen earlier.
    EXPECT_EQ(book.SSVBox->currentIndex(), 0);
}

TEST_F(BooksTest, PumpsListTheirThreeConnectionTypesAndNoTechnologyIsHidden)
{
    Exec({"insert into METSPR6 (ID, TIP, KG, KX) values (5, 1, 0.5, 0.2)",
          "insert into METSPR6 (ID, TIP, KG, KX) values (5, 7, 0.1, 0.1)",
          "insert into NAMEPRTEHN (ID, NAMEK, NAME) values (1, 'Нет', 'Без технологии')",
          "insert into NAMEPRTEHN (ID, NAMEK, NAME) values (2, '', 'Пусто')",
          "insert into NAMEPRTEHN (ID, NAMEK, NAME) values (3, 'Нейтрализатор', 'Каталитический нейтрализатор')"});
    TSprTipSNasosForm pumps(nullptr);
    // Only pump 5 has rows in METSPR6, so the list of pumps can't come from that table.
    EXPECT_EQ(Column(pumps.kvDataSet, "VAL"), QStringList({"5", "6", "7"}));
    // The coefficients follow the current pump, so the data set is moved back to pump 5 after
    // Column left it at the end.
    pumps.kvDataSet->First();
    EXPECT_EQ(Column(pumps.KfDS, "TIP"), QStringList({"1", "7"}));
    pumps.KfDS->First();
    // DisplayText gives the name that stands for the stored code: 1 has one, while 7 has none and
    // shows as empty, though its row is still listed.
    EXPECT_EQ(pumps.KfDS->FieldByName(QStringLiteral("TIP"))->DisplayText(), "Легкие и жидкие углеводороды");
    pumps.KfDS->Next();
    EXPECT_EQ(pumps.KfDS->FieldByName(QStringLiteral("TIP"))->DisplayText(), "");
    TSprTipSZraForm valves(nullptr);
    EXPECT_EQ(Column(valves.kvDataSet, "VAL").size(), 7);

    TProdrefTehnDizForm technologies(nullptr);
    // Of the three seeded technologies only the third may appear.
    EXPECT_EQ(Column(technologies.kvDataSet, "NAMEK"), QStringList{"Нейтрализатор"});
}

TEST_F(BooksTest, GasConstantsAreAddedWithTheGridsKeysAndPrinted)
{
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + QLatin1Char('/');
    // Puts the path back on every way out of the test, including an early return from the fatal
    // assertion below.
    auto restore = qScopeGuard([programPath] { ProgramPath = programPath; });
    TSeparSprForm book(nullptr);
    book.show();
    book.DBGrid->setFocus();
    // The key goes to the focused grid and must open a new row; the assertion stops the test if it
    // doesn't, since the fields below could not be set then.
    QTest::keyClick(book.DBGrid, Qt::Key_Insert);
    ASSERT_EQ(book.kvDataSet->State(), dsInsert);
    book.kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(410);
    book.kvDataSet->FieldByName(QStringLiteral("NZV"))->SetAsString(QStringLiteral("Метан"));
    book.kvDataSet->Post();
    EXPECT_EQ(Value(QStringLiteral("select NZV from METSPRSEPAR where KDZV = 410")), "Метан");

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("constants.pdf"));
    // Redirects the report into the file, so it has to come before the print action is triggered.
    PrintShownReportInto(pdf);
    book.PrintAct->trigger();
    // The fixture's handler collects error messages instead of showing them, so a failed print
    // would leave its text here.
    EXPECT_EQ(Errors, QStringList());
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("Метан")));
}

TEST_F(BooksTest, Picture)
{
    Exec({"insert into TYPETOPL (ID, TYPETOPL, NAME) values (10, 2, 'Природный газ')",
          "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, QR, SR, AR) values (1, 2, 10, 'Газопровод Бухара-Урал', 33.5, 0, 0)",
          "insert into MARTOPL (ID, TYPETOPL, ID_TYPE, NAME, QR, SR, AR) values (2, 2, 10, 'Газопровод Уренгой-Помары', 34.1, 0, 0)"});
    THarToplForm book(nullptr);
    // The second entry is the gas type, the one both seeded fuels belong to.
    book.TipBox->setCurrentRow(1);
    ASSERT_TRUE(ShowWindow(&book));
    // Reads the texts from the grid's model, so the check holds even when no picture is saved.
    const QString rows = GridRows(book.KVGrid).join(QLatin1Char('\n'));
    EXPECT_TRUE(rows.contains(QStringLiteral("Газопровод Бухара-Урал")) && rows.contains(QStringLiteral("Газопровод Уренгой-Помары")))
        << rows.toStdString();
    SavePicture(&book, "reference-book.png");
}

}   // namespace methods_books
