// The equipment window on the test database: the stored layout and the order it saves, the
// calculated columns, places written into the marked units, marking with a restriction, the
// repeated inventory number, and the hazardous materials added from the raw materials.

#include "ProdrefFixture.h"

#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefVV.h"
#include "modules/production/ui/ProdrefoF.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace prodref;

namespace {

// The rows are inserted once for the whole suite, so a test that changes them has to put them
// back: others count five units and rely on the workshops and productions given here. Unit И-1 is
// not inserted here and comes with the base fixture.
class EquipmentWindowTest : public ProdrefFixture
{
public:
    // И-1 gets two sources, an outlet and a waste. The same kinds of rows are repeated with an
    // empty inventory number, beside a unit whose number is empty too, so a join on equal blanks
    // would show up. Of the materials, 601 and 603 have a hazard code and 602 has none; 603 has
    // PRIZ_OV 0.
    static void SetUpTestSuite()
    {
        ProdrefFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLOBOB (KODP, KOB, NAME, MAR) values ('0000001001', 1, 'Насос', 'Н-1')",
                 "insert into SPRINV (KODP, IN_, KOB, KPP, NZ) values ('0000001001', 'И-2', 1, '10', '2')",
                 "insert into SPRINV (KODP, IN_, KOB, NZ) values ('0000001001', 'И-3', 1, '1')",
                 "insert into SPRINV (KODP, IN_, KOB, NZ) values ('0000001001', 'И-4', 1, '3')",
                 "insert into SPRINV (KODP, IN_, KOB) values ('0000001001', '', 1)",
                 "insert into B0101 (ID, KODP, YEAR_, IN_, NIZ) values (311, '0000001001', 0, 'И-1', 5)",
                 "insert into B0101 (ID, KODP, YEAR_, IN_, NIZ) values (312, '0000001001', 0, 'И-1', 3)",
                 "insert into B0101 (ID, KODP, YEAR_, IN_, NIZ) values (313, '0000001001', 0, '', 9)",
                 "insert into WP_SYS (ID, KODP, TIP, NUM) values ('S1', '0000001001', 4, '2')",
                 "insert into WP_POTR (ID, KODP, IN_, OID) values ('P1', '0000001001', 'И-1', 'S1')",
                 "insert into WP_POTR (ID, KODP, IN_, OID) values ('P2', '0000001001', '', 'S1')",
                 "insert into KLOTX (ID, KODP, KTV786) values (900, '0000001001', '47110101521')",
                 "insert into INVOBR (ID, KODP, ID1, IN_) values (901, '0000001001', 900, 'И-1')",
                 "insert into INVOBR (ID, KODP, ID1, IN_) values (902, '0000001001', 900, '')",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, KOD_OV, NAME_OV, PRIZ_OV) values (601, '0000001001', 'Аммиак жидкий', '12', 'Аммиак', 1)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST) values (602, '0000001001', 'Мел')",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, KOD_OV, NAME_OV, PRIZ_OV) values (603, '0000001001', 'Кислота', '7', 'Кислота', 0)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // A new fixture object is made for each test, so the folder starts empty and no layout saved
    // by one test reaches the next.
    QTemporaryDir Folder;

    void SetUp() override
    {
        ProdrefFixture::SetUp();
        // These follow the base SetUp so that they hold whatever it assigned. The settings file
        // does not exist yet, which makes the windows start from the design layout.
        MS.Factory = QStringLiteral("0000001001");
        MS.IniFileName = Folder.filePath(QStringLiteral("vestra.ini"));
    }
    // Moves the window's current row to the unit and leaves it there. The result of Locate is not
    // checked, so a wrong unit number would give a value from some other row.
    static QString Value(TFProdrefO& window, const QString& unit, const char* field)
    {
        window.ob->Locate(QStringLiteral("IN_"), unit, {});
        return window.ob->FieldByName(QLatin1String(field))->AsString();
    }
    // Lists the units in the order the dataset delivers them. The walk ends at Eof, so a test that
    // needs a certain row afterwards has to call Locate again.
    static QStringList Units(TkvIBDataSet& data)
    {
        QStringList units;
        for (data.First(); !data.Eof(); data.Next())
            units << data.FieldByName(QStringLiteral("IN_"))->AsString();
        return units;
    }
    // Searches the application's widgets, hidden ones included, by type. It gives nullptr when
    // there is none, and with two windows of one type alive it is not fixed which is returned, so
    // a test should keep one at a time.
    template <typename Window>
    static Window* Find()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* window = qobject_cast<Window*>(widget))
                return window;
        return nullptr;
    }
};

TEST_F(EquipmentWindowTest, TheDesignLayoutShowsAndSavingOrdersByThePlacesInTheirNewOrder)
{
    TFProdrefO window;
    window.OpenForFactory();
    EXPECT_EQ(window.KVGrid1->Column(12)->Title(), QStringLiteral("№вып."));
    EXPECT_EQ(window.StretchedColumn, 1);
    // Ordered by IN_, the unit with the empty number comes first.
    EXPECT_EQ(Units(*window.ob), (QStringList{"", "И-1", "И-2", "И-3", "И-4"}));

    // "№ цеха" (column 6) moved in front of "Инв.№".
    window.KVGrid1->horizontalHeader()->moveSection(6, 0);
    // Saving reads the columns in their new visual order and derives the row order from it, so NZ
    // now leads. The calculated columns, such as the name, do not appear in the order.
    window.N7Click();
    EXPECT_EQ(window.CurrentOrder, QStringLiteral("NZ,IN_,NAMEPP,KPP,KOBJ,KTP"));
    // Units without a workshop come first, put in order by IN_ as the second key. Then follow И-3
    // in workshop 1, И-2 in 2 and И-4 in 3.
    EXPECT_EQ(Units(*window.ob), (QStringList{"", "И-1", "И-3", "И-2", "И-4"}));
    EXPECT_EQ(window.KVGrid1->Column(0)->FieldName(), QStringLiteral("NZ"));
    // Going back to the design restores both the row order and the column positions, not just one
    // of them.
    window.N9Click();
    EXPECT_EQ(window.CurrentOrder, QStringLiteral("IN_"));
    EXPECT_EQ(window.KVGrid1->Column(0)->FieldName(), QStringLiteral("IN_"));
}

TEST_F(EquipmentWindowTest, ATitleClickOrdersByAStoredColumnAndTheNextTurnsTheOrder)
{
    TFProdrefO window;
    window.OpenForFactory();
    TkvColumn* workshop = window.KVGrid1->FindColumnByField(QStringLiteral("NZ"));
    ASSERT_TRUE(workshop);
    // The handler is called directly, so no mouse position or column width plays a part. The first
    // click on the column orders ascending and the second, on the same column, adds desc.
    window.KVGrid1->OnTitleClick(workshop);
    EXPECT_TRUE(window.ob->SelectSQL().Text().endsWith(QStringLiteral(" order by NZ")));
    const QStringList ascending = Units(*window.ob);
    window.KVGrid1->OnTitleClick(workshop);
    EXPECT_TRUE(window.ob->SelectSQL().Text().endsWith(QStringLiteral(" order by NZ desc")));
    QStringList descending = Units(*window.ob);
    // Turned round, the descending list should agree with the ascending one. Just the places of
    // И-3 (workshop 1) and И-4 (workshop 3) are compared, because rows that the workshop does not
    // set apart may come in a different sequence.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending.indexOf(QStringLiteral("И-3")) < descending.indexOf(QStringLiteral("И-4")),
              ascending.indexOf(QStringLiteral("И-3")) < ascending.indexOf(QStringLiteral("И-4")));
    EXPECT_LT(ascending.indexOf(QStringLiteral("И-3")), ascending.indexOf(QStringLiteral("И-2")));   // workshop 1 before 2
}

TEST_F(EquipmentWindowTest, SourcesOutletsAndWastesNeedAnInventoryNumber)
{
    TFProdrefO window;
    window.OpenForFactory();
    // The sources were inserted as 5 and then 3, yet "3;5" is expected, so the numbers are listed
    // in order and not as they were inserted. The outlet is reached from WP_POTR through OID to
    // WP_SYS, the waste from INVOBR through ID1 to KLOTX.
    EXPECT_EQ(Value(window, QStringLiteral("И-1"), "IZAV"), QStringLiteral("3;5"));
    EXPECT_EQ(Value(window, QStringLiteral("И-1"), "NVIP"), QStringLiteral("2"));
    EXPECT_EQ(Value(window, QStringLiteral("И-1"), "OTXI"), QStringLiteral("47110101521"));
    // Source 9, outlet link P2 and waste link 902 all carry an empty number. The unit with the
    // empty number must not pick them up, though the two blanks are equal.
    for (const char* field : {"IZAV", "NVIP", "OTXI"})
        EXPECT_EQ(Value(window, QString(), field), QString()) << field;
    // The text is the kind's name and its mark, each followed by a space, so the space at the end
    // belongs to the expected value.
    EXPECT_EQ(Value(window, QStringLiteral("И-2"), "HARI"), QStringLiteral("Насос Н-1 "));
}

TEST_F(EquipmentWindowTest, AProductionChosenForThreeMarkedUnitsGoesIntoAllThree)
{
    TFProdrefO window;
    window.OpenForFactory();
    // The mark goes to the current row, so each unit is located before it is marked.
    for (const char* unit : {"И-2", "И-3", "И-4"}) {
        window.ob->Locate(QStringLiteral("IN_"), QString::fromUtf8(unit), {});
        window.ToolButton3Click();
    }
    // The selected column decides which reference opens and which field receives the choice, so it
    // is set before the button is pressed.
    window.KVGrid1->SetSelectedIndex(5);   // "Код пр-ва"
    // The button does not return until the modal window closes, so the steps inside that window
    // have to be registered first. The same order holds for the other WhenModal calls here.
    WhenModal([](QWidget*) {
        auto* productions = Find<TFProdrefPr>();
        ASSERT_NE(productions, nullptr);
        productions->pr->Locate(QStringLiteral("KP"), QStringLiteral("20"), {});
        productions->ToolButton24Click();
    });
    window.ToolButton8Click();
    // The marks are used up by the write, so a later choice does not fall on the same three units
    // again.
    EXPECT_TRUE(window.Choices.isEmpty());
    // The inner query sorts before the numbers are joined, which gives the text a fixed sequence.
    // Units without a production are left out by the null condition.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(in_ || ':' || kpp, ' ') from (select in_, kpp from sprinv where "
                                        "kodp='0000001001' and kpp is not null order by in_)")),
              QStringLiteral("И-2:20 И-3:20 И-4:20"));
    // The name is a looked-up column, so this shows that the window's rows were refreshed after
    // the write and not just the table.
    EXPECT_EQ(Value(window, QStringLiteral("И-3"), "NKPP"), QStringLiteral("Кислота"));
    // Puts back the starting productions: none for И-3 and И-4, 10 for И-2. The test that copies
    // И-2 expects that 10.
    DM->ExecSQL(QStringLiteral("update sprinv set kpp=null where kodp='0000001001' and in_ in ('И-3', 'И-4')"));
    DM->ExecSQL(QStringLiteral("update sprinv set kpp='10' where kodp='0000001001' and in_='И-2'"));
}

TEST_F(EquipmentWindowTest, AProductionTheStructurePlacesElsewhereIsDropped)
{
    // Node 20 is a production with code 10 and node 21 puts И-2 under it. Production 20, chosen
    // below, therefore disagrees with the structure.
    DM->ExecSQL(QStringLiteral("insert into sprstruc (id, kodp, idp, typ, kod) values (20, '0000001001', null, 1, '10')"));
    DM->ExecSQL(QStringLiteral("insert into sprstruc (id, kodp, idp, typ, kod) values (21, '0000001001', 20, 6, 'И-2')"));
    TFProdrefO window;
    window.OpenForFactory();
    // No unit is marked here, so the choice is meant for the current row.
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-2"), {});
    window.KVGrid1->SetSelectedIndex(5);   // "Код пр-ва"
    WhenModal([](QWidget*) {
        auto* productions = Find<TFProdrefPr>();
        ASSERT_NE(productions, nullptr);
        productions->pr->Locate(QStringLiteral("KP"), QStringLiteral("20"), {});
        productions->ToolButton24Click();
    });
    window.ToolButton8Click();
    // The unit keeps 10, the value it had before; the refused choice neither replaces nor empties
    // it.
    EXPECT_EQ(Value(window, QStringLiteral("И-2"), "KPP"), QStringLiteral("10"));
    // If these nodes stayed, И-2 would be tied to production 10 in the other tests, and the one
    // that gives 20 to three units would fail.
    DM->ExecSQL(QStringLiteral("delete from sprstruc where id in (20, 21)"));
}

TEST_F(EquipmentWindowTest, MarkingAllKeepsToTheCallersUnits)
{
    // The flags are set before the window is made, since they describe how it is to be opened.
    MS.MultiSelect = true;
    MS.CanSelect = true;
    TFProdrefO window;
    window.SetPickerButtons(true, false);
    // The caller's restriction is a query of its own, opened before the window loads its units. It
    // admits И-2, И-3 and И-4, which have a workshop, while the list still shows И-1.
    window.obf->SelectSQL().SetText(QStringLiteral("select in_ from sprinv where kodp='0000001001' and nz is not null"));
    window.obf->Open();
    window.OpenForFactory();
    EXPECT_TRUE(window.MarkAllAct->isVisible());
    // Marking all passes over the rows that the restriction does not admit, so И-1 and the unit
    // with the empty number stay unmarked.
    window.ToolButton14Click();
    EXPECT_EQ(window.Choices, (QStringList{"И-2", "И-3", "И-4"}));
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-1"), {});
    // The select button follows the current row: it is off on a unit outside the restriction and
    // on again at И-3 below.
    EXPECT_FALSE(window.SelectAct->isEnabled());

    // Shift with marks: from the last mark down to the clicked row, or to the end from above it.
    window.Choices = QStringList{"И-1"};
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-3"), {});
    // The last mark is И-1 and the current row И-3, so И-2 and И-3 are added behind it. The
    // existing mark stays in front.
    window.MarkDownToCurrent();
    EXPECT_EQ(window.Choices, (QStringList{"И-1", "И-2", "И-3"}));
    window.Choices = QStringList{"И-3"};
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-1"), {});
    // Here the current row И-1 lies above the last mark И-3. The marking then runs on to the last
    // row, which adds И-4 and leaves И-2 out.
    window.MarkDownToCurrent();
    EXPECT_EQ(window.Choices, (QStringList{"И-3", "И-4"}));
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-3"), {});
    EXPECT_TRUE(window.SelectAct->isEnabled());
}

TEST_F(EquipmentWindowTest, TheFilterKeepsTheUnitsOfTheTickedConditions)
{
    TFProdrefO window;
    window.OpenForFactory();
    // Opens the conditions once, lets the caller fill them in and presses the button with the
    // given object name. The dialog's steps are registered before ToolButton16Click, which opens
    // it.
    const auto filter = [&window](const std::function<void(TFProdrefoF&)>& fill, const char* button) {
        WhenModal([fill, button](QWidget* dialog) {
            auto* conditions = qobject_cast<TFProdrefoF*>(dialog);
            ASSERT_NE(conditions, nullptr);
            fill(*conditions);
            QTest::mouseClick(conditions->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
        window.ToolButton16Click();
    };
    // Condition 3 is the workshop, and И-3 is the one unit in workshop 1.
    filter([](TFProdrefoF& conditions) {
        conditions.CheckBox3->setChecked(true);
        conditions.Edit3->setText(QStringLiteral("1"));
    }, "AcceptButton");
    EXPECT_EQ(Units(*window.ob), QStringList{"И-3"});
    EXPECT_TRUE(window.FilterAct->isChecked());
    filter([](TFProdrefoF& conditions) {
        // The workshop condition is unticked so that the next result depends on the hazardous
        // materials alone.
        conditions.CheckBox3->setChecked(false);
        conditions.CheckBox1->setChecked(true);
    }, "AcceptButton");
    EXPECT_TRUE(Units(*window.ob).isEmpty());   // no unit holds hazardous materials yet
    // Cancel does more than close the dialog: it drops the filter in force, so all five units
    // return and the button is no longer checked.
    filter([](TFProdrefoF&) {}, "CancelButton");
    EXPECT_EQ(Units(*window.ob).size(), 5);
    EXPECT_FALSE(window.FilterAct->isChecked());
}

TEST_F(EquipmentWindowTest, ANewUnitTakesTheChosenKindAndTheGivenNumber)
{
    TFProdrefO window;
    window.OpenForFactory();
    // Two modal windows follow one another, the kinds and then the question for the number. The
    // second watch is set inside the first, before the button that brings the question up.
    WhenModal([](QWidget*) {
        auto* kinds = Find<TFProdrefOb>();
        ASSERT_NE(kinds, nullptr);
        EXPECT_TRUE(kinds->SelectAct->isVisible());
        kinds->obo->Locate(QStringLiteral("KOB"), QStringLiteral("1"), {});
        WhenModal([](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Ввод оборудования"));
            EXPECT_EQ(input->labelText(), QStringLiteral("Укажите инвентарный номер:"));
            input->setTextValue(QStringLiteral("И-9"));
            input->accept();
        });
        kinds->ToolButton2Click();
    });
    window.ToolButton6Click();
    // The window stands on the new unit afterwards, so its number and the name of its kind can be
    // read without a Locate.
    EXPECT_EQ(window.CurrentInventoryNumber(), QStringLiteral("И-9"));
    EXPECT_EQ(window.ob->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Насос"));
    // Choosing a kind needs CanSelect and adding the row needs CanInsert. Both are off again
    // afterwards, so the next window does not open as a picker by accident and the list takes no
    // stray rows.
    EXPECT_FALSE(MS.CanSelect);
    EXPECT_FALSE(window.ob->CanInsert);
    // Other tests compare the full list of units or its count of five, so the added one is
    // removed.
    DM->ExecSQL(QStringLiteral("delete from sprinv where kodp='0000001001' and in_='И-9'"));
}

TEST_F(EquipmentWindowTest, ARepeatedInventoryNumberIsRefused)
{
    TFProdrefO window;
    window.OpenForFactory();
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-2"), {});
    // Sets up the answer to one question for the number. It is called again before the second
    // press, which asks anew.
    const auto answer = [](const char* unit) {
        WhenModal([unit](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->labelText(), QStringLiteral("Укажите инв.№"));
            input->setTextValue(QString::fromUtf8(unit));
            input->accept();
        });
    };
    answer("И-3");
    TMessageBoxSeen seen;
    // The message comes after the number has been entered, so its watch is registered after the
    // one for the question.
    WhenMessageBox(seen);
    window.ToolButton11Click();
    EXPECT_EQ(seen.Text, QStringLiteral("Данный инв.№ уже описан!"));

    answer("И-5");
    // The refusal leaves the window on И-2, so the second press starts from the same unit. И-5
    // takes over its kind 1, production 10 and workshop 2, read back as "1:10:2".
    window.ToolButton11Click();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select kob || ':' || kpp || ':' || nz from sprinv where kodp='0000001001' and "
                                        "in_='И-5'")),
              QStringLiteral("1:10:2"));
    DM->ExecSQL(QStringLiteral("delete from sprinv where kodp='0000001001' and in_='И-5'"));
}

TEST_F(EquipmentWindowTest, MarkedRawMaterialsThatAreHazardousBecomeTheUnitsMaterials)
{
    TFProdrefO window;
    window.OpenForFactory();
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-2"), {});
    // The window has to be shown, because the visibility of the lower panel and the mouse clicks
    // on the toolbar are tested on it.
    window.show();
    // The first click opens the materials of the current unit in the lower panel. The button's
    // text names what is shown, and the later clicks step on from there.
    QTest::mouseClick(window.ToolBar->widgetForAction(window.MaterialsAct), Qt::LeftButton);
    ASSERT_NE(window.HazardWindow, nullptr);
    EXPECT_TRUE(window.LowerPanel->isVisible());
    EXPECT_EQ(window.MaterialsAct->text(), QStringLiteral("Ресурсы,продукция"));
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget*) {
        auto* materials = Find<TFProdrefSr>();
        ASSERT_NE(materials, nullptr);
        EXPECT_TRUE(materials->MarkAct->isVisible());
        // All three are marked, but the choice keeps 601 and 603 and reports 602, which has no
        // hazard code. Material 603 is accepted although its PRIZ_OV is 0.
        for (const char* id : {"601", "602", "603"}) {
            materials->sr->Locate(QStringLiteral("ID"), QString::fromLatin1(id), {});
            materials->ToolButton14Click();
        }
        // The message is raised while the choice is being taken over, with the picker still at
        // work, so its watch is set inside the picker's steps.
        WhenMessageBox(seen);
        materials->ToolButton10Click();
    });
    window.HazardWindow->ToolButton14Click();
    EXPECT_EQ(seen.Text, QStringLiteral("Вещество Мел не опасно! Будьте внимательны при выборе"));
    EXPECT_FALSE(MS.MultiSelect);
    // The join shows that a material comes with a quantity row of the same ID. Both start with
    // year 0 and quantity 0, as in "601:12:0:0", where 12 is the hazard code.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(p.ids || ':' || p.kod_ov || ':' || r.year_ || ':' || "
                                        "cast(r.kolt as integer), ' ') from (select * from sprinvps where kodp='0000001001' "
                                        "and in_='И-2' order by ids) p join sprrsy r on r.id=p.id")),
              QStringLiteral("601:12:0:0 603:7:0:0"));
    TkvIBDataSet& materials = *window.HazardWindow->vv;
    ASSERT_TRUE(materials.Locate(QStringLiteral("IDS"), QStringLiteral("603"), {}));
    EXPECT_EQ(materials.FieldByName(QStringLiteral("NAME_OV"))->AsString(), QStringLiteral("Кислота"));
    // One Post serves two tables: the quantity goes to SPRRSY and the pressure to SPRINVPS.
    materials.Edit();
    materials.FieldByName(QStringLiteral("KOLTY"))->SetAsFloat(12.5);
    materials.FieldByName(QStringLiteral("PRESS"))->SetAsFloat(0.6);
    materials.Post();
    // Multiplying by ten before the cast keeps one decimal and avoids the database's own number
    // format: 12.5 is read as 125 and 0.6 as 6.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select cast(r.kolt * 10 as integer) || ':' || cast(p.press * 10 as integer) from sprinvps p join sprrsy r on r.id=p.id "
                                        "where p.in_='И-2' and p.ids=603 and r.year_=0")),
              QStringLiteral("125:6"));

    // The lower window follows the current unit. И-3 has no materials, so a list that stayed with
    // И-2 would not be empty.
    window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-3"), {});
    EXPECT_TRUE(window.HazardWindow->vv->IsEmpty());
    QTest::mouseClick(window.ToolBar->widgetForAction(window.MaterialsAct), Qt::LeftButton);
    EXPECT_EQ(window.HazardWindow, nullptr);   // the group data next, then the panel goes
    EXPECT_EQ(window.MaterialsAct->text(), QStringLiteral("Кратко"));
    QTest::mouseClick(window.ToolBar->widgetForAction(window.MaterialsAct), Qt::LeftButton);
    EXPECT_FALSE(window.LowerPanel->isVisible());
    // The quantities go first, because the subquery finds them through the materials. Deleted the
    // other way round, they would stay behind. The filter test also expects that no unit holds
    // materials.
    DM->ExecSQL(QStringLiteral("delete from sprrsy where id in (select id from sprinvps where in_='И-2')"));
    DM->ExecSQL(QStringLiteral("delete from sprinvps where in_='И-2'"));
}

}   // namespace

namespace {

TEST_F(EquipmentWindowTest, TheDispatcherOpensRawMaterialsAndEquipmentAsPickers)
{
    // The two tables differ in their letter case as well as in the key they hand back: the ID for
    // raw materials, the inventory number for equipment.
    const struct
    {
        const char* table;
        const char* key;
        std::function<void()> choose;
    } cases[] = {
        {"SPRPSR", "603",
         [] {
             auto* window = Find<TFProdrefSr>();
             ASSERT_NE(window, nullptr);
             window->sr->Locate(QStringLiteral("ID"), QStringLiteral("603"), {});
             window->ToolButton10Click();
         }},
        {"sprinv", "И-3",
         [] {
             auto* window = Find<TFProdrefO>();
             ASSERT_NE(window, nullptr);
             EXPECT_TRUE(window->SelectAct->isVisible());
             window->ob->Locate(QStringLiteral("IN_"), QStringLiteral("И-3"), {});
             window->ToolButton2Click();
         }},
    };
    for (const auto& c : cases) {
        // The flag is set for each opening, since a picker may have switched it off on closing.
        MS.CanSelect = true;
        WhenModal([&c](QWidget*) { c.choose(); });
        // The call returns after the modal steps have run. The form is still alive then, so its
        // Choices can be read, and the caller has to delete it.
        TReferenceForm* form = OpenReferenceForm(QString::fromLatin1(c.table), QString(), QString(), false, false);
        ASSERT_NE(form, nullptr) << c.table;
        EXPECT_EQ(form->Choices, QStringList{QString::fromUtf8(c.key)}) << c.table;
        delete form;
    }
}

// Another module's condition for the equipment picker: its names checked against sprinv and its
// values bound; a text that is no such condition shows nothing and says why.
TEST_F(EquipmentWindowTest, ThePickerKeepsToTheCallersConditionReadSafely)
{
    // The second condition takes И-3 by its workshop and И-1 for having none, while the last part
    // drops the unit with the empty number. The third text carries on after a closing bracket with
    // a statement of its own, and the fourth names a column that the table does not have.
    const struct
    {
        const char* filter;
        QStringList units;
        bool refused;
    } cases[] = {
        {"kodp='0000001001' and NZ='2'", {"И-2"}, false},
        {"(NZ='1' or NZ is null or NZ='') and IN_<>''", {"И-1", "И-3"}, false},
        {"NZ='1' or 1=1); delete from SPRINV --", {}, true},
        {"NOSUCH='1'", {}, true},
    };
    for (const auto& c : cases) {
        MS.CanSelect = true;
        QStringList shown;
        TMessageBoxSeen seen;
        // Reads the units while the picker is open and then leaves it without a choice, which lets
        // the opening call return.
        const auto listUnits = [&shown] {
            WhenModal([&shown](QWidget*) {
                auto* window = Find<TFProdrefO>();
                ASSERT_NE(window, nullptr);
                shown = Units(*window->ob);
                window->ToolButton4Click();
            });
        };
        if (c.refused)
            WhenModal([&](QWidget* box) {
                seen.Text = qobject_cast<QMessageBox*>(box)->text();
                listUnits();
                box->close();
            });
        else
            listUnits();
        delete OpenReferenceForm(QStringLiteral("SPRINV"), QString::fromUtf8(c.filter), QString(), false, false);
        EXPECT_EQ(shown, c.units) << c.filter;
        // Without a message the text stays empty and does not start with these words, so the one
        // comparison covers both outcomes.
        EXPECT_EQ(seen.Text.startsWith(QStringLiteral("Условие отбора оборудования не распознано")), c.refused) << c.filter;
        // The count shows that the text was not run as a statement: the five units are there after
        // each case.
        EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from SPRINV")), QStringLiteral("5"));
    }
}

}   // namespace
