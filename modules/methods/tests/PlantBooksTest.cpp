// The books of the paint, household-waste and process-plant methods offscreen: the paint materials
// with their components, the additional fuels, the cleaning systems and the asphalt plants.
//
// The picture docs/paint-materials-book.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='PlantBooks*'

#include "BooksFixture.h"

#include "modules/methods/ui/BookTasks.h"
#include "modules/methods/ui/KlSprDM.h"
#include "modules/methods/ui/PaintWasteBooks.h"
#include "modules/methods/ui/PlantBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>

namespace methods_plant_books {

// The fixture shared by the book tests. Each test fills the tables it needs, drives a real book
// form through its data sets and actions, and checks the result in the database or the grid.
// TearDown then empties the tables, so a test can rely on its own rows and on fixed IDs.
class PlantBooksTest : public BooksDatabase
{
public:
    // Clears and commits before the base class takes its own steps. A test that writes to a table
    // missing from this list must add it here, or its rows are not removed by this loop.
    void TearDown() override
    {
        for (const char* table : {"METSPRLK11", "METSPRLK12", "SPRTBOTOPL", "SPRTBORAST", "FILTROBJSPR", "FILTRKONCSPR",
                                  "WATEROBUDSPR", "WATEROBKONCSPR", "ABZOBSPR", "KLZAV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }

    // Reads a field from every row the data set currently lets through, so it also shows what a
    // master selection filtered out. It returns display texts rather than stored values and leaves
    // the cursor at the end.
    static QStringList Column(TDataSet* dataSet, const char* field)
    {
        QStringList values;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            values << dataSet->FieldByName(QString::fromLatin1(field))->DisplayText();
        return values;
    }
    // Actions such as DelAct depend on which grid has the focus, so the window is shown and
    // activated first and the focus events are processed. The action update is called by hand so
    // that the enabled states are current when the test reads them.
    static void Focus(TSprKlForm& book, QWidget* grid)
    {
        book.show();
        QApplication::setActiveWindow(&book);
        grid->setFocus();
        QApplication::processEvents();
        book.ActionList1Update();
    }
    // Answers the next question with the button and returns its text.
    static void Answer(QMessageBox::StandardButton button, QString& question)
    {
        // Must be armed before the action is triggered, because the message box holds the caller
        // until it is closed. The text is written through the reference, so the string has to live
        // until then; a window that is not a message box leaves it empty and is not clicked.
        WhenModal([button, &question](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            question = box ? box->text() : QString();
            if (box)
                box->button(button)->click();
        });
    }
};

TEST_F(PlantBooksTest, PaintMaterialsTakeTheChosenKindAndTheirComponentsTheMaterial)
{
    Exec({"insert into KLZAV (KDZV, NAMEK) values ('616', 'Ксилол')"});
    TSprLK1Form book(nullptr);
    ASSERT_EQ(book.VidBox->count(), 4);
    book.VidBox->setCurrentRow(1);   // "Эмали", ID 2
    Focus(book, book.ZVGrid);        // no material: no component
    EXPECT_FALSE(book.AddAct->isEnabled());
    book.kvDataSet->Append();
    book.kvDataSet->FieldByName(QStringLiteral("MAR"))->SetAsString(QStringLiteral("ПФ-115"));
    book.ActionList1Update();        // the material has no ID until it is posted
    EXPECT_FALSE(book.AddAct->isEnabled());
    book.kvDataSet->Post();
    book.ActionList1Update();
    EXPECT_TRUE(book.AddAct->isEnabled());
    book.AddAct->trigger();
    // Only the code is entered. The name checked below, "Ксилол", comes from the KLZAV row with
    // code 616.
    book.ZVDS->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(616);
    book.ZVDS->FieldByName(QStringLiteral("QX"))->SetAsFloat(45);
    book.ZVDS->Post();
    const QString id = Value(QStringLiteral("select ID from METSPRLK11 where MAR = 'ПФ-115'"));
    EXPECT_FALSE(id.isEmpty());
    // The material takes PARID from the kind selected in VidBox: list row 1 is ID 2.
    EXPECT_EQ(Value(QStringLiteral("select PARID from METSPRLK11 where MAR = 'ПФ-115'")), "2");
    // The component carries the material's generated ID, which is why it could not be added before
    // the post. QX is compared as database text, hence the fourteen decimals after 45.
    EXPECT_EQ(Value(QStringLiteral("select ID || '/' || QX || '/' || NZV from METSPRLK12")), id + "/45.00000000000000/Ксилол");

    // The question names what goes; "No" keeps it.
    QString question;
    book.ActionList1Update();
    Answer(QMessageBox::No, question);
    book.DelAct->trigger();
    EXPECT_EQ(question, "Удалить компонент?");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METSPRLK12")), "1");
    Answer(QMessageBox::Yes, question);
    book.DelAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METSPRLK12")), "0");
    // The same DelAct now removes the material instead of a component, because the focus has moved
    // from ZVGrid to KVGrid.
    Focus(book, book.KVGrid);
    Answer(QMessageBox::Yes, question);
    book.DelAct->trigger();
    EXPECT_EQ(question, "Удалить материал?");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METSPRLK11")), "0");
    book.close();
}

TEST_F(PlantBooksTest, AFuelEnteredAsGasIsStoredAsOneAndShownAsGas)
{
    {
        // The inner scope destroys this form, so the second one below has to read the fuel back
        // from the database.
        TSprTBOToplForm book(nullptr);
        book.kvDataSet->Append();
        book.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Природный газ"));
        // SetText takes the shown word and the field stores its number, "Газ" as 1. The query that
        // follows finds the row although the test never calls Post.
        book.kvDataSet->FieldByName(QStringLiteral("ISGAZ"))->SetText(QStringLiteral("Газ"));
        EXPECT_EQ(Value(QStringLiteral("select ISGAZ from SPRTBOTOPL")), "1");   // posted as the value changed
        book.RashDS->Append();
        book.RashDS->FieldByName(QStringLiteral("Q"))->SetText(QStringLiteral("6"));
        // The join counts the consumption row only if its TOPL holds the ID of the fuel just
        // entered.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from SPRTBORAST R join SPRTBOTOPL T on T.ID = R.TOPL")), "1");
    }
    TSprTBOToplForm book(nullptr);
    EXPECT_EQ(Column(book.kvDataSet, "ISGAZ"), QStringList{"Газ"});
    // The order of the pick list matters: "Газ" stands at index 1, the same number that is stored
    // for it.
    EXPECT_EQ(book.KVGrid->Columns()[book.KVGrid->Columns().Count() - 1]->PickList, QStringList({"Жидкое", "Газ"}));
}

TEST_F(PlantBooksTest, TheCleaningSystemsListTheirOwnObjectsAndConcentrations)
{
    // Both objects have ID 1 and differ only in TIP, so concentrations matched by OBJ alone would
    // mix the two systems.
    Exec({"insert into FILTROBJSPR (TIP, ID, NAME, K3) values (0, 1, 'Песколовка', 1)",
          "insert into FILTROBJSPR (TIP, ID, NAME, K3) values (1, 1, 'Флотатор', 0.5)",
          "insert into FILTRKONCSPR (TIP, OBJ, KDZV, NZV, KONC) values (0, 1, 333, 'Сероводород', 2)",
          "insert into FILTRKONCSPR (TIP, OBJ, KDZV, NZV, KONC) values (1, 1, 415, 'Углеводороды', 97)"});
    TFiltrKoncSprForm filters(nullptr);
    EXPECT_EQ(Column(filters.ObjDS, "NAME"), QStringList{"Песколовка"});
    filters.TipBox->setCurrentRow(1);
    EXPECT_EQ(filters.TipBox->currentItem()->text(), " II система");
    EXPECT_EQ(Column(filters.ObjDS, "NAME"), QStringList{"Флотатор"});
    EXPECT_EQ(Column(filters.KoncDS, "NZV"), QStringList{"Углеводороды"});
    // Switching back checks that the concentrations follow the system in both directions, not just
    // on the first change.
    filters.TipBox->setCurrentRow(0);
    EXPECT_EQ(Column(filters.KoncDS, "NZV"), QStringList{"Сероводород"});

    // One object row holds both values, Q1 and Q2, while the concentrations are separate rows told
    // apart by VID.
    Exec({"insert into WATEROBUDSPR (TIP, NAME, Q1, Q2) values (1, 'Система I', 0.1, 0.25)",
          "insert into WATEROBKONCSPR (TIP, VID, KDZV, NZV, KONC) values (1, 0, 333, 'Сероводород', 3)",
          "insert into WATEROBKONCSPR (TIP, VID, KDZV, NZV, KONC) values (1, 1, 1716, 'Одорант', 5)"});
    TWaterObKoncSprForm water(nullptr);
    EXPECT_EQ(water.ObjGrid->Columns()[1]->FieldName(), "Q1");
    water.TipBox->setCurrentRow(1);
    EXPECT_EQ(water.TipBox->currentItem()->text(), "Градирни");
    // The grid keeps its second column and only points it at another field: 0.1 from Q1 for the
    // first list row, 0.25 from Q2 for the cooling towers.
    EXPECT_EQ(water.ObjGrid->Columns()[1]->FieldName(), "Q2");
    EXPECT_EQ(Column(water.KoncDS, "NZV"), QStringList{"Одорант"});
    EXPECT_FALSE(water.KoncDS->CanModify());
}

TEST_F(PlantBooksTest, ATypedAsphaltPlantGetsTheNextType)
{
    // The existing type 4 is the starting point: the row typed below leaves TIP unset and is
    // stored with 5.
    Exec({"insert into ABZOBSPR (TIP, NAME) values (4, 'Д-508-2А')"});
    TAbzObSprForm book(nullptr);
    book.ActionList1Update();
    EXPECT_FALSE(book.AddAct->isEnabled());   // rows come only through the grid's keys
    book.kvDataSet->Append();
    book.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("ДС-117"));
    book.kvDataSet->Post();
    EXPECT_EQ(Value(QStringLiteral("select TIP from ABZOBSPR where NAME = 'ДС-117'")), "5");
}

// Every book task reaches a menu item, so the host opens whatever the menus open.
TEST_F(PlantBooksTest, EveryBookTaskHasItsMenuItem)
{
    auto* menus = dynamic_cast<TKlSprDM*>(KlSprDM());
    ASSERT_NE(menus, nullptr);
    QStringList missing;
    // Collects the numbers without an item instead of stopping at the first, so one failed run
    // names them all.
    for (int task = FirstBookTask; task <= LastBookTask; ++task)
        if (!menus->Item(BookTaskItem(task)))
            missing << QString::number(task);
    EXPECT_EQ(missing, QStringList());
    EXPECT_EQ(BookTaskItem(100), "");
    EXPECT_EQ(BookTaskItem(177), "");
}

TEST_F(PlantBooksTest, Picture)
{
    // Both materials belong to kind 2, but the components belong to material 1 alone. That is why
    // the test locates ID 1 before it expects two component rows.
    Exec({"insert into KLZAV (KDZV, NAMEK) values ('616', 'Диметилбензол (Ксилол)')",
          "insert into KLZAV (KDZV, NAMEK) values ('2752', 'Уайт-спирит')",
          "insert into METSPRLK11 (ID, PARID, MAR, FP) values (1, 2, 'ПФ-115', 45)",
          "insert into METSPRLK11 (ID, PARID, MAR, FP) values (2, 2, 'МЛ-12', 48)",
          "insert into METSPRLK12 (ID, KDZV, QX) values (1, 616, 50)",
          "insert into METSPRLK12 (ID, KDZV, QX) values (1, 2752, 50)"});
    TSprLK1Form book(nullptr);
    book.VidBox->setCurrentRow(1);
    book.kvDataSet->Locate(QStringLiteral("ID"), 1, {});
    ASSERT_TRUE(ShowWindow(&book));
    const QString materials = GridRows(book.KVGrid).join(QLatin1Char('\n'));
    EXPECT_TRUE(materials.contains(QStringLiteral("ПФ-115")) && materials.contains(QStringLiteral("МЛ-12"))) << materials.toStdString();
    EXPECT_EQ(GridRows(book.ZVGrid).size(), 2);
    SavePicture(&book, "paint-materials-book.png");
}

}   // namespace methods_plant_books
