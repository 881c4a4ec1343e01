// The material balance through its buttons and grids: walking the levels, the sums at a workshop,
// the unit's own and received rows, the panel order, entering raw materials and products from
// their pickers, the receiving unit, the waste operation and the energy kinds, the columns an entry is
// looked up from; the structure chart offered while a structure window is there.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/ProdrefB.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefSt.h"

#include "shared/data/CatlibBinding.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/kvTreeView.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace prodref;

namespace {

// Lays known rows over the structure of StructureFixture and drives the balance window through its
// actions and grids. The helpers walk down the levels in the order a user would, because the
// blocks show the rows of the unit that is current in the units grid.
class BalanceWindowTest : public StructureFixture
{
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        for (const char* table : {"SPRDET", "SPRDETIN", "SPRENIN", "SPROTIN", "KLOTX"})
            DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // One part, 9501, is entered twice: for unit 12 itself and for unit 13 with unit 12 as its
        // receiver, so that unit 12 shows an own row and a received one. Waste 9701 likewise has
        // two rows, of operations 3 and 1, and energy has the kinds 8 and 0.
        for (const char* statement : {
                 "insert into SPRDET (ID, KODP, KOD, NAME, VES) values (9501, '0000009', 'Д-1', 'Катализатор', 0.2)",
                 "insert into SPRDETIN (ID, ID1, IN_, ISIN) values (9511, 9501, '12', 1)",
                 "insert into SPRDETIN (ID, ID1, IN_, IN_TO) values (9512, 9501, '13', '12')",
                 "insert into SPRRSY (ID, YEAR_, KOLT, KOLS) values (9312, 2019, 5, 1)",
                 "insert into SPRPSR (ID, KODP, GOST, NAMEGOST) values (9303, '0000009', 'ГОСТ 2184', 'Кислота серная')",
                 "insert into SPRPPR (ID, KODP, GOST, NAMEGOST) values (9402, '0000009', 'ГОСТ 2', 'Селитра')",
                 "insert into SPRPPRS (ID, ID1, ID2, IN_) values (9412, 9205, 9402, '13')",
                 "insert into KLOTX (ID, KODP, KTV, NAME) values (9701, '0000009', '36122101424', 'Шлам')",
                 "insert into SPROTIN (ID, ID1, IN_, KCP) values (9711, 9701, '12', 3)",
                 "insert into SPROTIN (ID, ID1, IN_, KCP) values (9712, 9701, '12', 1)",
                 "insert into SPRENIN (ID, KODP, IN_, VID, ISIN) values (9721, '0000009', '12', 8, 1)",
                 "insert into SPRENIN (ID, KODP, IN_, VID, ISIN) values (9722, '0000009', '12', 0, 1)",
             })
            DM->ExecQuerySQL(QString::fromUtf8(statement));
        DM->MainTR.CommitRetaining();
        // MS is global, so the year is set again before each test; one of them moves it to 2031.
        // It matches the year of the quantity inserted above.
        MS.Year = 2019;
    }
    void TearDown() override
    {
        // A watch whose dialog did not open would otherwise wait on into the next test.
        ForgetModalWatches();
        StructureFixture::TearDown();
    }
    static void Show(QWidget& window) { ShowWindowAt(window, QSize(1300, 800)); }
    static void Press(QAction* action) { PressAction(action); }
    // Clicks the unit's row in the units grid.
    static void ClickUnit(TFProdrefB& window, const char* id)
    {
        // The assertion ends this helper alone, not the test that called it. Locating first makes
        // the wanted row current, so the click has a cell rectangle to aim at.
        ASSERT_TRUE(window.pr->Locate(QStringLiteral("ID"), QLatin1String(id), {}));
        QTest::mouseClick(window.KVGrid1->viewport(), Qt::LeftButton, {},
                          window.KVGrid1->visualRect(window.KVGrid1->currentIndex()).center());
    }
    // Selects the column of the block's grid whose field is Field.
    static void SelectColumn(TFlowBlock& block, const char* field)
    {
        for (int i = 0; i < block.Grid->Columns().Count(); ++i)
            if (block.Grid->Column(i)->FieldName().toUpper() == QLatin1String(field))
                block.Grid->SetSelectedIndex(i);
    }
    static QStringList Column(TkvIBDataSet& data, const char* field) { return ColumnValues(data, field); }
    // Opens the levels down to workshop 3, then unit 12.
    static void WalkToUnit12(TFProdrefB& window)
    {
        Press(window.OpenAct);   // the site's children
        Press(window.OpenAct);   // the production's
        // 9203 is the row of workshop 3, made current but not opened; reaching a unit takes one
        // more OpenAct, as in ShowAtUnit.
        ClickUnit(window, "9203");
    }
    // Shows the window and chooses the unit (9204 is unit 12, 9205 unit 13) under workshop 3.
    static void ShowAtUnit(TFProdrefB& window, const char* unit)
    {
        window.OpenForFactory();
        Show(window);
        WalkToUnit12(window);
        Press(window.OpenAct);
        ClickUnit(window, unit);
    }
};

TEST_F(BalanceWindowTest, TheLevelsOpenDownToAUnitWithItsOwnAndReceivedRows)
{
    TFProdrefB window;
    window.OpenForFactory();
    Show(window);
    EXPECT_FALSE(window.UpAct->isVisible());
    EXPECT_TRUE(window.OpenAct->isVisible());
    WalkToUnit12(window);
    EXPECT_EQ(window.Panel4->text(),
              QStringLiteral("Комбинат; Промплощадка: Площадка 1; Производство: Производство аммиака"));
    EXPECT_TRUE(window.UpAct->isVisible());
    // At the workshop one raw material of two units shows once with the year's sum, read-only.
    TFlowBlock& raw = *window.Blocks[flRawMaterials];
    EXPECT_EQ(Column(*raw.Data, "KOLT"), QStringList{QStringLiteral("35")});
    EXPECT_FALSE(raw.EnterAct->isVisible());
    EXPECT_EQ(raw.ClassifierAct->text(), QStringLiteral("Доп.инф."));
    Press(window.OpenAct);
    ClickUnit(window, "9204");
    EXPECT_FALSE(window.OpenAct->isVisible());   // a unit without children
    EXPECT_EQ(window.KVGrid1->Column(0)->Title(), QStringLiteral("Инв.№"));
    TFlowBlock& parts = *window.Blocks[flPartsIn];
    EXPECT_EQ(Column(*parts.Data, "ID"), (QStringList{QStringLiteral("9511"), QStringLiteral("9512")}));
    // The cursor stands on 9511, the unit's own row; Next moves to 9512, which belongs to unit 13
    // and so can be neither edited nor deleted from here.
    EXPECT_TRUE(parts.RowEditable());
    parts.Data->Next();
    EXPECT_FALSE(parts.RowEditable());
    EXPECT_FALSE(parts.DeleteAct->isEnabled());
    // "Назад" returns to the workshop's level on the workshop's row.
    Press(window.UpAct);
    EXPECT_EQ(window.pr->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("9203"));
}

TEST_F(BalanceWindowTest, AYearWithoutQuantitiesShowsThemEmptyAndTheEntryWritesThatYear)
{
    MS.Year = 2031;
    TFProdrefB window;
    window.OpenForFactory();
    Show(window);
    EXPECT_EQ(window.Label4->text(), QStringLiteral("Данные по фактическому количеству приведены за 2031 год"));
    WalkToUnit12(window);
    Press(window.OpenAct);
    ClickUnit(window, "9204");
    TFlowBlock& raw = *window.Blocks[flRawMaterials];
    // The row must stay in the list although 2031 has no quantity; a query that dropped it would
    // give no rows instead of one empty value.
    EXPECT_EQ(Column(*raw.Data, "KOLT"), QStringList{QString()});
    raw.Data->Edit();
    raw.Data->FieldByName(QStringLiteral("KOLT"))->SetAsFloat(4);
    raw.Data->Post();
    // The entry adds a quantity row for 2031 beside that of 2019. The inner query sorts the years
    // so that their joined text does not depend on the storage order.
    EXPECT_EQ(Value(QStringLiteral("select list(year_) from (select year_ from sprrsy where id=9311 order by year_)")),
              QStringLiteral("2019,2031"));
}

TEST_F(BalanceWindowTest, ThePanelOrderPutsTheOutputsLeftAndFallsBackOnBadTexts)
{
    // In a valid order the digits 1 to 3 stand for the panels from left to right. "12" is too
    // short and "124" has a digit without a panel, so both fall back to the inputs first.
    for (const auto& [stored, first] : {std::pair{"321", "OutputsPanel"}, {"12", "InputsPanel"}, {"124", "InputsPanel"}}) {
        MS.ProdrefBalance = QLatin1String(stored);
        TFProdrefB window;
        EXPECT_EQ(window.Panels->widget(0)->objectName(), QLatin1String(first)) << stored;
    }
    MS.ProdrefBalance = QStringLiteral("123");
    TFProdrefB window;
    window.OpenForFactory();
    Show(window);
    EXPECT_FALSE(window.Arrows[0][0]->isVisible());   // the inputs touch the left edge
    // The right arrow of the inputs swaps them with their neighbour: 123 becomes 213, which puts
    // the inputs at index 1.
    QTest::mouseClick(window.Arrows[0][1], Qt::LeftButton);
    EXPECT_EQ(window.PanelOrder, QStringLiteral("213"));
    EXPECT_EQ(window.Panels->widget(1), window.InputsPanel);
}

TEST_F(BalanceWindowTest, ThreeRawMaterialsChosenAtOnceAddThreeRowsWithQuantityZero)
{
    TFProdrefB window;
    ShowAtUnit(window, "9205");   // unit 13
    // Armed before the press, because the press does not return until the picker is closed.
    WhenModal([](QWidget*) {
        auto* materials = ShownWindow<TFProdrefSr>();
        ASSERT_NE(materials, nullptr);
        materials->Choices = QStringList{"9301", "9302", "9303"};
        materials->ToolButton10Click();
    });
    Press(window.Blocks[flRawMaterials]->EnterAct);
    // Both the unit's row and a quantity row of 2019 with 0 must exist for the join to count it.
    // 9301 is not counted here; the four rows of the grid below cover it.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprinvps a join sprrsy b on b.id=a.id and b.year_=2019 and "
                                   "b.kolt=0 where a.in_='13' and a.ids in (9302, 9303)")),
              QStringLiteral("2"));
    EXPECT_EQ(Column(*window.Blocks[flRawMaterials]->Data, "IDS").size(), 4);
}

TEST_F(BalanceWindowTest, AProductAnotherNodeMakesIsOfferedOnEntryOnly)
{
    TFProdrefB window;
    ShowAtUnit(window, "9204");
    QStringList offered;
    const auto listed = [&offered](QWidget*) {
        auto* products = ShownWindow<TFProdrefP>();
        ASSERT_NE(products, nullptr);
        offered = Column(*products->prod, "ID");
        products->ToolButton30Click();
    };
    WhenModal(listed);
    Press(window.Blocks[flProducts]->ClassifierAct);
    EXPECT_EQ(offered, QStringList{"9401"});   // 9402 is unit 13's
    WhenModal(listed);
    Press(window.Blocks[flProducts]->EnterAct);
    EXPECT_EQ(offered, (QStringList{"9401", "9402"}));
}

TEST_F(BalanceWindowTest, TheReceivingUnitMustBeEquipmentAndWasteOfOperationThreeHasNone)
{
    TFProdrefB window;
    ShowAtUnit(window, "9204");
    TFlowBlock& waste = *window.Blocks[flWasteOut];
    ASSERT_EQ(Column(*waste.Data, "ID"), (QStringList{QStringLiteral("9711"), QStringLiteral("9712")}));
    SelectColumn(waste, "IN_TO");
    bool picked = false;
    // This dialog must not open. Should it do so, the handler records it and cancels, so the test
    // fails instead of hanging.
    WhenModal([&picked](QWidget* dialog) {
        picked = true;
        qobject_cast<TFProdrefSt*>(dialog)->ToolButton4Click();
    });
    Press(waste.ClassifierAct);   // operation 3: no receiver
    EXPECT_FALSE(picked);
    // The watch is still waiting; left in place, it would take the next structure window and
    // cancel it.
    ForgetModalWatches();
    waste.Data->Next();           // operation 1 offers one; a workshop is refused
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* dialog) {
        auto* structure = qobject_cast<TFProdrefSt*>(dialog);
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(structure->windowTitle(), QStringLiteral("Выберите очистное оборудование, куда поступают стоки для очистки"));
        structure->SelectIndex(structure->Tree.IndexOfId(QStringLiteral("9203")));
        WhenMessageBox(seen);
        structure->ToolButton10Click();
    });
    Press(waste.ClassifierAct);
    EXPECT_EQ(seen.Text, QStringLiteral("Необходимо выбрать инв.№ оборудования!"));
    // The dash stands for NULL: the refused workshop must leave the receiver unset.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(in_to, '-') from sprotin where id=9712")), QStringLiteral("-"));
    WhenModal([](QWidget* dialog) {
        auto* structure = qobject_cast<TFProdrefSt*>(dialog);
        structure->SelectIndex(structure->Tree.IndexOfId(QStringLiteral("9205")));
        structure->ToolButton10Click();
    });
    Press(waste.ClassifierAct);
    // The stored receiver is the inventory number 13, not the ID 9205 by which the tree finds the
    // unit.
    EXPECT_EQ(Value(QStringLiteral("select in_to from sprotin where id=9712")), QStringLiteral("13"));
    // Output parts need a receiving unit first: cancelled, nothing is added.
    WhenModal([](QWidget* dialog) { qobject_cast<TFProdrefSt*>(dialog)->ToolButton4Click(); });
    Press(window.Blocks[flPartsOut]->EnterAct);
    // Unit 12's own part row 9511 has no IN_TO, so the count starts at 0 and a row added with a
    // receiver would show.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprdetin where in_='12' and in_to is not null")),
              QStringLiteral("0"));
}

TEST_F(BalanceWindowTest, OnlyBoilerFuelOffersAFuelAndTheStatusLineShowsTheKind)
{
    TFProdrefB window;
    ShowAtUnit(window, "9204");
    TFlowBlock& energy = *window.Blocks[flEnergyIn];
    ASSERT_EQ(Column(*energy.Data, "ID"), (QStringList{QStringLiteral("9721"), QStringLiteral("9722")}));
    SelectColumn(energy, "NAMET");
    // Row 9722 is kind 0 and row 9721 kind 8, the boiler fuel. Moving forth and back shows that
    // the action follows the current row, not just the selected column.
    energy.Data->Next();
    EXPECT_FALSE(energy.ClassifierAct->isEnabled());
    energy.Data->Prior();
    EXPECT_TRUE(energy.ClassifierAct->isEnabled());
    SelectColumn(energy, "NAME");
    QTest::mouseClick(energy.Grid->viewport(), Qt::LeftButton, {},
                      energy.Grid->visualRect(energy.Grid->currentIndex()).center());
    EXPECT_EQ(window.StatusBar->currentMessage(), QStringLiteral("Котельное топливо, Т.у.т."));
}

}   // namespace

TEST_F(BalanceWindowTest, TheStructureChartIsOfferedWhileAStructureWindowIsThere)
{
    {
        // The inner block destroys this window before the structure window is made, so the first
        // check sees no structure window at all.
        TFProdrefB alone(QStringLiteral("SPRBAL"));
        EXPECT_FALSE(alone.N5->isVisible());
    }
    // Declared first so that it outlives the balance window, since locals are destroyed in reverse
    // order.
    TFProdrefSt structure;
    TFProdrefB fromStructure(QStringLiteral("SPRBALS"));
    EXPECT_TRUE(fromStructure.N5->isVisible());
}

// An output waste row looks its waste up from the code and name, not from its quantity; an input
// waste row from any column.
TEST_F(BalanceWindowTest, TheWasteIsLookedUpFromTheColumnsTheListNames)
{
    // Static because the plain function pointer below takes a lambda without captures. It keeps
    // its content between repeated runs, hence the clear.
    static QStringList opened;
    opened.clear();
    Catlib.ShowKl = [](unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                       std::uint8_t, const char*, const unsigned char*) {
        opened << QString::fromLatin1(name);
        // A length byte of 0 is an empty short string, so the lookup comes back without a code.
        result[0] = 0;
    };
    // Catlib is global. The guard resets it also when an assertion leaves the test early, so that
    // no later test calls this lambda.
    const auto unbind = qScopeGuard([] { Catlib = TCatlibEntries(); });
    // The other two waste rows are entered without ISIN and show on the output side; this one
    // gives the input list the row its case needs.
    DM->ExecSQL(QStringLiteral("insert into SPROTIN (ID, ID1, IN_, ISIN) values (9713, 9701, '12', 1)"));
    DM->MainTR.CommitRetaining();
    TFProdrefB window;
    ShowAtUnit(window, "9204");
    const struct
    {
        int List;
        const char* Field;
        QStringList Opened;
    } cases[] = {{flWasteOut, "KOLT", {}},
                 {flWasteOut, "KTV", {"klotx"}},
                 {flWasteOut, "NAME", {"klotx"}},
                 {flWasteIn, "KOLT", {"klotx"}}};
    for (const auto& c : cases) {
        opened.clear();
        TFlowBlock& block = *window.Blocks[c.List];
        // An empty block could leave ClassifierAct without effect and let the first case pass for
        // the wrong reason.
        ASSERT_FALSE(block.Data->IsEmpty()) << c.List;
        SelectColumn(block, c.Field);
        Press(block.ClassifierAct);
        EXPECT_EQ(opened, c.Opened) << c.List << c.Field;
    }
}
