// The products, productions and equipment windows on the demo database as the host's tasks open
// them: docked in the navigator on the demo enterprise's ammonia shop, whose products are deleted at
// the end; the equipment with the hazardous materials of the synthesis column; the object structure
// of the nitric acid shop and the material balance of its absorption column.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/prodref_tests --gtest_filter='DemoWindows*'

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/ProdrefB.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefVV.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefStD.h"
#include "modules/production/ui/ProdrefStR.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/kvTreeView.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QMessageBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace prodref;

namespace {

// Opens the module's windows on a temporary copy of the demo database and checks what they show
// and what their buttons do. The copy is made once for the suite, while each test gets a fresh
// module state and its own data module connection. Where a window opens inside the navigator, the
// test first registers a WhenModal callback and then calls OpenReferenceForm; the callback does
// the checks and closes the navigator, which lets the call return. The tests share one database,
// so the deletions made by the products and structure tests stay for the tests after them, and the
// order of the tests matters.
class DemoWindows : public ::testing::Test
{
public:
    // Created and deleted by the suite's set-up and tear-down, not by static initialisation;
    // path() may be used only between the two.
    static inline QTemporaryDir* Folder = nullptr;

    static void SetUpTestSuite()
    {
        Folder = new QTemporaryDir;
        // An empty result means the copy succeeded; otherwise the returned text shows up in the
        // failure message.
        ASSERT_EQ(CopyDemoDatabase(path()), QString());
    }
    static void TearDownTestSuite()
    {
        // Destroying the QTemporaryDir also removes the folder with the database copy in it.
        delete Folder;
        Folder = nullptr;
    }

protected:
    static QString path() { return Folder->filePath(QStringLiteral("demo.fdb")); }
    // Searches all widgets of the application, hidden ones included, and returns null when there
    // is none of that class. With several of them the last one met wins, and allWidgets promises
    // no order, so a test should have just one such window alive.
    template <typename Window>
    static Window* Find()
    {
        Window* found = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* window = qobject_cast<Window*>(widget))
                found = window;
        return found;
    }
    // With VESTRA_SCREENSHOTS set, the picture into that folder.
    static void SavePicture(const QImage& picture, const QString& name)
    {
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
            picture.save(shots + QLatin1Char('/') + name);
    }
    // With VESTRA_SCREENSHOTS set, the navigator's picture of the size into that folder.
    static void SaveScreenshot(QWidget* navigator, const QString& name, const QSize& size)
    {
        const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (shots.isEmpty())
            return;
        // A maximized window would not take the given size, so the state is reset before the
        // resize.
        navigator->setWindowState(Qt::WindowNoState);
        navigator->resize(size);
        // Handling the resize can post further layout and paint events; the second pass lets these
        // finish before the grab.
        QApplication::processEvents();
        QApplication::processEvents();
        navigator->grab().save(shots + QLatin1Char('/') + name);
    }

    void SetUp() override
    {
        // The whole state is replaced, so an enterprise chosen by one test does not carry over to
        // the next. Tests on another enterprise change MS.Factory after this and before they open
        // their window.
        MS = TModuleState();
        MS.Factory = QStringLiteral("0000001001");
        MS.Region = QStringLiteral("50");
        // The current year, not a fixed one: the products test expects the last yearly row to be
        // of this year.
        MS.Year = QDate::currentDate().year();
        AcquireDataModule([](TDM& dm) { dm.ConnectAs(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), path()); });
    }
    void TearDown() override
    {
        // Releases until DM is null, so holds on the data module that a failed test left behind do
        // not keep its connection open for the next one.
        while (DM)
            ReleaseDataModule();
    }
};

TEST_F(DemoWindows, ProductsShowDockedInTheNavigator)
{
    bool visited = false;
    // Must be registered before OpenReferenceForm below, which blocks while the navigator is open.
    // The visited flag catches the case where no modal window came up and none of the checks ran.
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        auto* window = Find<TFProdrefP>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(navigator->isAncestorOf(window->KVGrid6));
        QStringList names;
        // Collects the names in the window's own order, so the comparison checks the sorting as
        // well as the content.
        for (window->prod->First(); !window->prod->Eof(); window->prod->Next())
            names << window->prod->FieldByName(QStringLiteral("NAMEGOST"))->AsString();
        EXPECT_EQ(names, (QStringList{"Аммиак жидкий технический", "Аммиак водный технический"}));
        // The loop left the cursor past the last product; the yearly rows and NAME34 below are
        // those of the first product.
        window->prod->First();
        window->prody->Last();
        EXPECT_EQ(window->prody->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), QDate::currentDate().year());
        EXPECT_EQ(window->prod->FieldByName(QStringLiteral("NAME34"))->AsString(), QStringLiteral("Аммиак безводный"));
        SaveScreenshot(navigator, QStringLiteral("prodref-products-window.png"), QSize(1280, 720));
        // The user deletes both products, each after the question.
        for (int i = 0; i < 2; ++i) {
            // The answer is registered before each click because ToolButton27Click waits in the
            // message box. Two products mean two questions, hence one registration per pass.
            WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
            window->ToolButton27Click();
        }
        EXPECT_TRUE(window->prod->IsEmpty());
        EXPECT_FALSE(window->HasData(QStringLiteral("0000001001")));
        navigator->close();
    });
    delete OpenReferenceForm(QStringLiteral("SPRPPR"), QString(), QString(), false, false);
    EXPECT_TRUE(visited);
}

TEST_F(DemoWindows, EquipmentShowsTheHazardousMaterialsOfAUnit)
{
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        auto* window = Find<TFProdrefO>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(navigator->isAncestorOf(window->KVGrid1));
        // Moves the list to the synthesis column first, as the button below opens the materials of
        // the current unit.
        ASSERT_TRUE(window->ob->Locate(QStringLiteral("IN_"), QStringLiteral("1001-01"), {}));
        EXPECT_EQ(window->ob->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Колонна синтеза аммиака"));
        EXPECT_EQ(window->ob->FieldByName(QStringLiteral("NKPP"))->AsString(), QStringLiteral("Производство аммиака"));
        window->ToolButton15Click();
        ASSERT_NE(window->HazardWindow, nullptr);
        TkvIBDataSet& materials = *window->HazardWindow->vv;
        EXPECT_EQ(materials.FieldByName(QStringLiteral("NAME_OV"))->AsString(), QStringLiteral("Аммиак"));
        EXPECT_EQ(materials.FieldByName(QStringLiteral("KOLTY"))->AsFloat(), 38);
        SaveScreenshot(navigator, QStringLiteral("prodref-equipment-window.png"), QSize(1280, 800));
        navigator->close();
    });
    delete OpenReferenceForm(QStringLiteral("SPRINV"), QString(), QString(), false, false);
    EXPECT_TRUE(visited);
}

// The equipment window's lower panel cycles through the hazardous materials and the group data of
// the current unit; the group data follow the unit the list moves to.
TEST_F(DemoWindows, EquipmentGroupDataFollowTheCurrentUnit)
{
    MS.Factory = QStringLiteral("0000001002");
    // Here the window is created directly, without the navigator, so no modal callback is needed
    // and OpenForFactory is called by the test itself.
    TFProdrefO window;
    window.OpenForFactory();
    // Walks one block of the group data and returns its record IDs. GroupWindow is read again at
    // each call, so the lambda still works if the window has been recreated after a move in the
    // list.
    const auto ids = [&window](int list) {
        QStringList rows;
        TkvIBDataSet& data = *window.GroupWindow->Blocks[list]->Data;
        for (data.First(); !data.Eof(); data.Next())
            rows << data.FieldByName(QStringLiteral("ID"))->AsString();
        return rows;
    };
    ASSERT_TRUE(window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("1002-02"), {}));
    // MaterialsAct steps through three states: the first trigger opens the hazardous materials,
    // the second swaps them for the group data, and the third, at the end of the test, closes the
    // panel. The action's text changes along with the state.
    window.MaterialsAct->trigger();
    ASSERT_NE(window.HazardWindow, nullptr);
    window.MaterialsAct->trigger();
    EXPECT_EQ(window.HazardWindow, nullptr);
    EXPECT_EQ(window.MaterialsAct->text(), QStringLiteral("Кратко"));
    ASSERT_NE(window.GroupWindow, nullptr);
    EXPECT_TRUE(window.LowerPanel->isAncestorOf(window.GroupWindow->RawGrid));
    EXPECT_EQ(window.GroupWindow->ListBox1->item(0)->text(), QStringLiteral("1002-02"));
    EXPECT_EQ(ids(flPartsIn), QStringList{"907412"});   // sent by the converter
    EXPECT_EQ(ids(flWasteOut), QStringList{"907451"});
    // the host's row moves to the converter: the group data are its own
    ASSERT_TRUE(window.ob->Locate(QStringLiteral("IN_"), QStringLiteral("1002-01"), {}));
    // The same part 907412 that came in to unit 1002-02 is now listed as going out of the
    // converter, which shows that both ends read one record from opposite sides.
    ASSERT_NE(window.GroupWindow, nullptr);
    EXPECT_EQ(window.GroupWindow->ListBox1->item(0)->text(), QStringLiteral("1002-01"));
    EXPECT_EQ(ids(flPartsIn), QStringList{"907411"});
    EXPECT_EQ(ids(flPartsOut), QStringList{"907412"});
    EXPECT_EQ(ids(flEmissionsOut), QStringList{"907431"});
    window.MaterialsAct->trigger();
    EXPECT_EQ(window.GroupWindow, nullptr);
    // isVisibleTo asks whether the panel would show if the window did, so the check does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(window.LowerPanel->isVisibleTo(&window));
    EXPECT_EQ(window.MaterialsAct->text(), QStringLiteral("Сырье,материалы"));
}

TEST_F(DemoWindows, BalanceShowsWhatTheAbsorptionColumnTakesInAndPutsOut)
{
    MS.Factory = QStringLiteral("0000001002");
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        auto* window = Find<TFProdrefB>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(navigator->isAncestorOf(window->KVGrid1));
        // ToolButton1Click works on the current row, so each node is located before its click. The
        // nodes are taken in this order before the column 907018 is looked up.
        for (const char* node : {"907011", "907012", "907013", "907017"}) {
            ASSERT_TRUE(window->pr->Locate(QStringLiteral("ID"), QLatin1String(node), {})) << node;
            window->ToolButton1Click();
        }
        ASSERT_TRUE(window->pr->Locate(QStringLiteral("ID"), QStringLiteral("907018"), {}));
        const auto ids = [window](int list) {
            QStringList rows;
            TkvIBDataSet& data = *window->Blocks[list]->Data;
            for (data.First(); !data.Eof(); data.Next())
                rows << data.FieldByName(QStringLiteral("ID"))->AsString();
            // Back to the first row, since the NAME check below reads the current record of the
            // waste block.
            data.First();
            return rows;
        };
        EXPECT_EQ(ids(flPartsIn), QStringList{"907412"});        // sent by the converter
        EXPECT_EQ(ids(flEmissionsIn), QStringList{"907431"});
        EXPECT_EQ(ids(flWasteOut), QStringList{"907451"});
        EXPECT_EQ(window->Blocks[flWasteOut]->Data->FieldByName(QStringLiteral("NAME"))->AsString(),
                  QStringLiteral("Шлам нефтеотделителей"));
        SaveScreenshot(navigator, QStringLiteral("prodref-balance-window.png"), QSize(1400, 900));
        // the column's scheme: the part and the emission the converter sends come in from the left
        EXPECT_FALSE(window->Picture.isNull());
        SavePicture(window->Picture, QStringLiteral("prodref-balance-scheme.png"));
        navigator->close();
    });
    delete OpenReferenceForm(QStringLiteral("SPRBAL"), QString(), QString(), false, false);
    EXPECT_TRUE(visited);
}

// "Печать" of a reference window opens its print menu at a click.
TEST_F(DemoWindows, PrintOpensThePrintMenu)
{
    // Takes the common base class so that the three windows share one check. Both the window's own
    // bar and the top bar must carry a print action with a menu that is not empty.
    const auto opensMenu = [](TReferenceForm* window) {
        ASSERT_NE(window, nullptr);
        for (const auto& [bar, action] : {std::pair{window->ToolBar, window->PrintAct},
                                          std::pair{window->TopBar, window->TopPrintAct}}) {
            ASSERT_NE(action->menu(), nullptr);
            EXPECT_FALSE(action->menu()->isEmpty());
            // widgetForAction gives null when the action is not on that bar, so the assert after
            // it also proves that the button is there.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            ASSERT_NE(button, nullptr);
            // InstantPopup makes a plain click open the menu; in the delayed mode the click would
            // trigger the action and the menu would need a long press.
            EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        }
    };
    for (const char* prefix : {"SPRINV", "SPRBAL", "SPRSTRUC"}) {
        // Adds the prefix to each failure message of this pass, as the checks are the same for all
        // three windows.
        SCOPED_TRACE(prefix);
        MS.Factory = QStringLiteral("0000001002");
        // Declared inside the loop, so a navigator opened in an earlier pass cannot hide one that
        // did not open in this pass.
        bool visited = false;
        WhenModal([&](QWidget* navigator) {
            visited = true;
            QApplication::processEvents();
            if (QLatin1String(prefix) == QLatin1String("SPRINV"))
                opensMenu(Find<TFProdrefO>());
            else if (QLatin1String(prefix) == QLatin1String("SPRBAL"))
                opensMenu(Find<TFProdrefB>());
            else
                opensMenu(Find<TFProdrefSt>());
            navigator->close();
        });
        delete OpenReferenceForm(QLatin1String(prefix), QString(), QString(), false, false);
        EXPECT_TRUE(visited);
    }
}

TEST_F(DemoWindows, StructureShowsTheStripsOfAUnitAndTheirSumsAtTheShop)
{
    MS.Factory = QStringLiteral("0000001002");
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        auto* window = Find<TFProdrefSt>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(navigator->isAncestorOf(window->TR));
        ASSERT_EQ(window->TR->Count(), 11);   // the enterprise and its ten nodes
        for (int i = 0; i < window->TR->Count(); ++i) {   // every kind's page and the strips open
            window->SelectIndex(i);
            EXPECT_TRUE(window->sr->Active() && window->pr->Active()) << i;
        }
        // SelectIndex takes a position in the tree, not an ID, so the node's ID is turned into its
        // index first.
        window->SelectIndex(window->Tree.IndexOfId(QStringLiteral("907016")));
        QStringList materials;   // every row, fetched or not
        for (window->sr->First(); !window->sr->Eof(); window->sr->Next())
            materials << window->sr->FieldByName(QStringLiteral("IDS"))->AsString();
        EXPECT_EQ(materials, (QStringList{"907201", "907202"}));
        // The strip in pr belongs to the current material, so the cursor goes back to the first
        // one, 907201, before its amount is read.
        window->sr->First();
        EXPECT_EQ(window->pr->FieldByName(QStringLiteral("KOLT"))->AsFloat(), 365000);
        SaveScreenshot(navigator, QStringLiteral("prodref-structure-window.png"), QSize(1280, 1000));
        {   // the whole structure as the chart prints it
            // The chart is built on the window's tree and lives only in this block, so it is gone
            // before the structure is deleted below.
            TFProdrefStR chart(window->Tree, 0, QString());
            // The last entry of the list stands for the whole depth: with it the chart has one box
            // for each tree node.
            chart.ComboBox1->setCurrentIndex(chart.ComboBox1->count() - 1);
            EXPECT_EQ(chart.Chart.Boxes.size(), window->Tree.Count());
            SavePicture(chart.Picture, QStringLiteral("prodref-structure-chart.png"));
        }
        window->SelectIndex(window->Tree.IndexOfId(QStringLiteral("907013")));   // the shop
        // The shop's materials are searched by ID, not by position. The amount checked is the
        // shop's total for 907201, not that of the single unit above.
        ASSERT_TRUE(window->sr->Locate(QStringLiteral("IDS"), QStringLiteral("907201"), {}));
        EXPECT_EQ(window->sr->FieldByName(QStringLiteral("KOLTY"))->AsFloat(), 48535);
        // Deleting the site deletes the whole structure: the shop has no data for the navigator.
        window->SelectIndex(1);
        // Registered before the click, which blocks until the question is answered.
        WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
        window->ToolButton16Click();
        EXPECT_EQ(window->TR->Count(), 1);
        EXPECT_FALSE(window->HasData(QStringLiteral("0000001002")));
        navigator->close();
    });
    delete OpenReferenceForm(QStringLiteral("SPRSTRUC"), QString(), QString(), false, false);
    EXPECT_TRUE(visited);
}

TEST_F(DemoWindows, ProductionsOfTheGroupAreTheUnitsAndThePlant)
{
    // The seven-digit code is that of the group, so the list is expected to gather the productions
    // of the enterprises under it.
    MS.Factory = QStringLiteral("0000001");
    TFProdrefPr window;
    window.OpenForFactory();
    QStringList codes;
    for (window.pr->First(); !window.pr->Eof(); window.pr->Next())
        codes << window.CurrentCode();
    EXPECT_EQ(codes, (QStringList{"2015", "2016", "2017", "3530"}));
    // With the group chosen, the window lists productions but its EnterAct is disabled.
    EXPECT_FALSE(window.EnterAct->isEnabled());
}

}   // namespace
