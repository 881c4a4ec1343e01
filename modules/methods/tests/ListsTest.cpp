// The calculation lists and the enterprise window offscreen: sources made for the caller, copies
// of a calculation, which rows can run, the method window opened from a list with its emissions
// view, and the calculations a caller names.
//
// The pictures docs/calculation-list.png and docs/enterprise-window.png come from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='Lists*'

#include "MethodsFixture.h"

#include "modules/methods/ui/LibraryWindows.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MainForm.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/ZadezDDEForm.h"

#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace methods_lists {

// Saves a picture of a window when VESTRA_SCREENSHOTS names a folder and does nothing otherwise,
// so an ordinary run writes no files. The window is shown and its pending events handled first,
// because its layout is settled only then.
void savePicture(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window->show();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

// Fixture with two enterprises. The first has boiler calculations 10, 11 and 12 at source 5,
// numbered 3, 7 and 0, and flare calculation 13 at source 8. The expected numbers and row counts
// of the tests follow from these rows; the second enterprise starts without calculations.
class ListsTest : public MethodsDatabase
{
public:
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        Exec({"insert into B0002 (KOD, PNAZ) values ('1', 'Нефтеперерабатывающий завод')",
              "insert into B0002 (KOD, PNAZ) values ('2', 'Котельная района')",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('1', 11, 5, 'Дымовая труба')",
              "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, PRIM) values (10, '1', 11, 5, 3, 'Котел ДКВР', 'основной')",
              "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (11, '1', 11, 5, 7, 'Котел резервный')",
              "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (12, '1', 11, 5, 0, 'Без номера')",
              "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (13, '1', 2, 8, 1, 'Факел')"});
        CurKODP = QStringLiteral("1");
        // Comes after the rows and the current code are set, since the name loaded is that of the
        // current enterprise.
        DM->LoadEnterpriseName();
    }
};

TEST_F(ListsTest, AListForASourceTheMethodLacksCreatesItUnderTheCallersName)
{
    // Must be set before the list is built, because the constructor already creates the source and
    // takes its name from -IN.
    CallParams = ParamLines(QStringLiteral("-IN=Труба котельной"));
    TListMetForm list(nullptr, 11, 6);
    EXPECT_EQ(Value(QStringLiteral("select NAME from NIZLIST where KODP = '1' and KOD = 11 and NIZ = 6")), "Труба котельной");
    EXPECT_EQ(list.NizLabel->text(), "6");
    // isVisibleTo answers for a window that has not been shown. With the source given by the
    // caller there is nothing to choose, so the grid of sources is hidden.
    EXPECT_FALSE(list.NizGrid->isVisibleTo(&list));
    EXPECT_EQ(list.windowTitle(), "Список расчетов по котлам");
    EXPECT_EQ(list.PredprLabel->text(), "1  Нефтеперерабатывающий завод");
}

TEST_F(ListsTest, ACopyTakesTheNextNumberOfTheSourceWithTheNameAndNote)
{
    TListMetForm list(nullptr, 11, 5);
    // CopyActExecute copies the current row, so the dataset has to stand on calculation 10.
    ASSERT_TRUE(list.kvDataSet->Locate(QStringLiteral("ID"), 10, {}));
    list.CopyActExecute();
    // The copy gets 7 + 1 = 8, the highest number at source 5 plus one, and not 4, which would
    // follow the number 3 of the copied row.
    EXPECT_EQ(Value(QStringLiteral("select NAME || '/' || PRIM from LISTMETODICS where KODP = '1' and NIZ = 5 and NUM = 8")),
              "Котел ДКВР/основной");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from LISTMETODICS where KODP = '1' and KOD = 11")), "4");
}

TEST_F(ListsTest, ANewSourceIsNumberedAboveTheAirModulesSourcesAndTheMethods)
{
    // The highest number is 12 among the air module's sources and 15 among those of the method, so
    // the new source must get 16.
    Exec({"insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('1', 0, 12, 'Печь')",
          "insert into NIZLIST (KODP, KOD, NIZ) values ('1', 11, 15)"});
    TListMetForm list(nullptr, 11, 0);
    list.show();
    list.activateWindow();
    list.NizGrid->setFocus();
    QApplication::processEvents();
    // AddActExecute adds to the grid that has the focus; without it the test would add something
    // else.
    ASSERT_TRUE(list.NizGrid->hasFocus());
    WhenModal([](QWidget*) { ListForm()->LookupList->CloseUp(false); });   // nothing chosen
    list.AddActExecute();
    // The number is set before the row is stored. As nothing was chosen from the list, the row
    // stays in editing and the test posts it itself.
    EXPECT_EQ(list.NizDS->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 16);
    list.NizDS->Post();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from NIZLIST where KODP = '1' and KOD = 11 and NIZ = 16")), "1");
}

// Shows and activates the window first, because a control gets the real focus only in an active
// window. The events are handled so that the focus has arrived when the function returns.
void showFocused(QWidget& window, QWidget* control)
{
    window.show();
    window.activateWindow();
    control->setFocus();
    QApplication::processEvents();
}

// Arms the next choice list: the values of Field it offers go into Offered, and its first row is
// chosen.
void chooseFirstOffered(const char* field, QStringList& offered)
{
    // The handler runs later, inside the action that opens the list, so the string list passed in
    // must live until then.
    WhenModal([field, &offered](QWidget*) {
        TkvIBDataSet* choices = ListForm()->ListDS;
        for (choices->First(); !choices->Eof(); choices->Next())
            offered << choices->FieldByName(QString::fromLatin1(field))->AsString();
        // The walk ends behind the last row. CloseUp(true) takes the current row, so the dataset
        // goes back to the first.
        choices->First();
        ListForm()->LookupList->CloseUp(true);
    });
}

// The choice list offers the air module's sources of year 0 of the enterprise that the method does
// not list yet; the chosen one names the new source.
TEST_F(ListsTest, TheSourceChoiceOffersTheAirModulesSourcesTheMethodLacks)
{
    // Three of the four rows each fail one condition: source 5 is already listed for method 11,
    // source 13 belongs to year 2024 and source 14 to enterprise 2. Source 12 remains.
    Exec({"insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('1', 0, 5, 'Дымовая труба')",
          "insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('1', 0, 12, 'Печь')",
          "insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('1', 2024, 13, 'Печь прошлого года')",
          "insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('2', 0, 14, 'Печь котельной')"});
    TListMetForm list(nullptr, 11, 0);
    showFocused(list, list.NizGrid);
    QStringList offered;
    chooseFirstOffered("NKIZ", offered);
    list.AddActExecute();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Печь")});
    // The number comes from the chosen source and replaces one made by counting up.
    EXPECT_EQ(list.NizDS->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 12);   // posted with the choice
    EXPECT_EQ(Value(QStringLiteral("select NAME from NIZLIST where KODP = '1' and KOD = 11 and NIZ = 12")), "Печь");
}

// The name of a calculation is chosen among the sources of release of its emission source.
TEST_F(ListsTest, TheNameChoiceOffersTheSourcesOfReleaseOfTheCurrentSource)
{
    if (!DM->TableExists(QStringLiteral("B0101")))
        GTEST_SKIP() << "the air module's sources of release are not in this schema";
    // Source 6 has a source of release too, which must not be offered for a calculation at source
    // 5.
    Exec({"insert into B0302 (KODP, YEAR_, NIZ, NKIZ) values ('1', 0, 5, 'Дымовая труба')",
          "insert into B0101 (ID, KODP, YEAR_, NIZ, NKOB) values (901, '1', 0, 5, 'Котел ДЕ-10')",
          "insert into B0101 (ID, KODP, YEAR_, NIZ, NKOB) values (902, '1', 0, 6, 'Печь')"});
    TListMetForm list(nullptr, 11, 5);
    list.KVGrid->SetSelectedIndex(2);
    showFocused(list, list.KVGrid);
    QStringList offered;
    chooseFirstOffered("NKOB", offered);
    list.VubIstActExecute();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Котел ДЕ-10")});
    // The chosen name replaces the one the calculation had in the current row.
    EXPECT_EQ(list.kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString(), "Котел ДЕ-10");
}

TEST_F(ListsTest, AClickIntoTheFirstColumnMarksTheCalculationAndTakesTheMarkAway)
{
    TListMetForm list(nullptr, 11, 5);
    ASSERT_TRUE(list.kvDataSet->Locate(QStringLiteral("ID"), 11, {}));
    list.ToggleMark();
    EXPECT_EQ(Value(QStringLiteral("select MARK from LISTMETODICS where ID = 11")), "1");
    list.ToggleMark();
    // The mark may be taken away as 0 or as null, and coalesce accepts both.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(MARK, 0) from LISTMETODICS where ID = 11")), "0");
}

// The menus of the reference-book module: a method without reference books shows only the
// classifiers.
struct TTestMenus final : TReferenceMenus
{
    // The menus belong to this object and the lists get plain pointers to them, so the object must
    // outlive every button that shows one.
    QMenu boilers, classifiers;
    TTestMenus()
    {
        boilers.addAction(QStringLiteral("Топливо"));
        classifiers.addAction(QStringLiteral("Загрязняющие вещества"));
    }
    // A null menu is how a method without reference books is told apart; here only method 11 has
    // one.
    QMenu* GetReferenceMenu(int method) override { return method == 11 ? &boilers : nullptr; }
    QMenu* GetClassifierMenu() override { return &classifiers; }
};

TEST_F(ListsTest, TheListsButtonsCarryTheReferenceAndClassifierMenus)
{
    // The maker has to be set before CreateReferenceMenus, and the menus must exist before a list
    // is built that should carry them.
    SetReferenceMenusMaker([] { return std::make_unique<TTestMenus>(); });
    CreateReferenceMenus();
    {
        // The block ends the life of both lists before FreeReferenceMenus deletes the menus their
        // buttons point to.
        TListMetForm boilers(nullptr, 11, 0);
        boilers.show();
        EXPECT_TRUE(boilers.KlButton->isVisible());
        EXPECT_EQ(boilers.KlButton->menu()->actions().value(0)->text(), "Топливо");
        TListMetForm flares(nullptr, 2, 0);
        flares.show();
        EXPECT_FALSE(flares.KlButton->isVisible());
        EXPECT_TRUE(flares.KlsButton->isVisible());
    }
    FreeReferenceMenus();
    // The maker is global, so it is taken out again for the tests that follow.
    SetReferenceMenusMaker(nullptr);
    // A list built without menus hides both buttons, even for method 11.
    TListMetForm without(nullptr, 11, 0);
    without.show();
    EXPECT_FALSE(without.KlButton->isVisible());
    EXPECT_FALSE(without.KlsButton->isVisible());
}

TEST_F(ListsTest, TheEnterpriseWindowTakesAMethodFromTheRegistryAndOffersTheExportMenu)
{
    // Stored in reverse order on purpose: the menu must follow ID, which puts item 1 before item
    // 2.
    Exec({"insert into EXPMENU (ID, NAME, BLOCK) values (2, 'Котлы', 11)",
          "insert into EXPMENU (ID, NAME, BLOCK) values (1, 'Резервуары', 6)"});
    TMainForm main(nullptr, QString());
    main.show();
    QApplication::processEvents();
    main.FillExportMenu();
    ASSERT_NE(main.ExpItem->menu(), nullptr);
    QStringList captions;
    for (QAction* item : main.ExpItem->menu()->actions())
        captions << item->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Резервуары"), QStringLiteral("Котлы")}));
    QString exportTitle;
    WhenModal([&exportTitle](QWidget* window) {
        exportTitle = window->windowTitle();
        window->close();
    });
    // Index 1 is the second entry, whose caption has to appear in the title of the export window.
    main.ExpItem->menu()->actions().value(1)->trigger();
    EXPECT_EQ(exportTitle, "Экспорт - Котлы");

    // The second enterprise gets a calculation list of the chosen method; its method list is read anew.
    ASSERT_TRUE(main.PrDS->Locate(QStringLiteral("KOD"), QStringLiteral("2"), {}));
    // Answers the choice of a method with 4 in place of the registry dialog.
    SetRegistryChoice([](QWidget*) { return 4; });
    QString opened;
    WhenModal([&opened](QWidget* window) {
        opened = window->windowTitle();
        auto* list = static_cast<TListMetForm*>(window);
        // The source is posted before the calculation is added, since a calculation takes its
        // place under the current source.
        list->NizDS->Insert();
        list->NizDS->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(1);
        list->NizDS->Post();
        list->kvDataSet->Insert();
        list->kvDataSet->FieldByName(QStringLiteral("NUM"))->SetAsInteger(1);
        list->kvDataSet->Post();
        window->close();
    });
    main.ZadezActExecute();
    EXPECT_EQ(opened, "Список расчетов по сепараторам");
    EXPECT_EQ(CurKODP, "2");
    // The second enterprise had no methods before. The one row shows that the main window read its
    // list again after the calculation list closed.
    EXPECT_EQ(main.kvDataSet->RecordCount(), 1);

    // A method of the Java host goes to the bridge with the enterprise.
    SetRegistryChoice([](QWidget*) { return 38; });
    TMessageBoxSeen seen;
    // Armed for the message that ends the call, which would otherwise wait for an answer.
    WhenMessageBox(seen);
    main.ZadezActExecute();
    // Resets the global choice, so that later tests do not get method 38.
    SetRegistryChoice(nullptr);
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral(TEST_JBRIDGE)));
    // Converted to a string of its own before the bridge is released.
    const QString call = FromWin1251(LibraryFunction<const char* (*)()>(bridge, "LastCall")());
    FreeLibraryHandle(bridge);
    EXPECT_TRUE(call.startsWith(QStringLiteral("CallMetodic|"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("-M=38"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("-K=2"))) << qPrintable(call);
}

// A method window of the test: the list it came from and its results.
struct TOpened
{
    // The starting values differ from those the test expects, so a window that is never made fails
    // each of the checks.
    int requested = -1;
    std::int64_t id = 0;
    bool canSend = true;
};

TEST_F(ListsTest, OnlyARowWithSourceAndNumberRunsItsMethodWindow)
{
    TOpened opened;
    // The maker keeps a reference to the local variable, which is why the test unregisters it
    // before it ends.
    RegisterMethodWindow(11, [&opened](TListRastForm* list, std::int64_t id, int, int) {
        auto* window = new TZadezDDEForm(11, list, id);
        opened.requested = window->RequestedMethod();
        opened.id = window->CalculationId();
        opened.canSend = window->CanSendData();
        return window;
    });
    TListMetForm list(nullptr, 11, 5);
    // Calculation 12 has the number 0, which counts as no number, so it cannot be run.
    ASSERT_TRUE(list.kvDataSet->Locate(QStringLiteral("ID"), 12, {}));
    list.UpdateActions();
    EXPECT_FALSE(list.VuborAct->isEnabled());

    ASSERT_TRUE(list.kvDataSet->Locate(QStringLiteral("ID"), 11, {}));
    // Called by hand, because the state of the action has to follow the new row before it is read.
    list.UpdateActions();
    EXPECT_TRUE(list.VuborAct->isEnabled());
    WhenModal([](QWidget* window) { window->close(); });
    // Runs the registered maker with the current row; the handler armed above closes the window,
    // so that the call returns.
    list.VuborActExecute();
    EXPECT_EQ(opened.requested, 11);
    EXPECT_EQ(opened.id, 11);
    EXPECT_FALSE(opened.canSend);   // no callback stored
    RegisterMethodWindow(11, nullptr);
}

TEST_F(ListsTest, TheEmissionsViewSharesItsWidthByTheWeights)
{
    TZadezDDEForm window(11, nullptr, 10);
    window.ZVDSOpen();
    // One pollutant gives the view a row to show.
    window.AddPollutant(301, 1, 2);
    window.showZvView();
    TZVView* view = window.ZvView();
    QApplication::processEvents();
    TKVGrid* grid = view->KVGrid1;
    // Corrects the view by the difference between the wanted and the present width of the grid's
    // inner area, whatever frames and margins take.
    view->resize(view->width() + 589 - grid->viewport()->width(), view->height());
    QApplication::processEvents();
    // The inner 589 and the indicator's 11 make 600, a width on which the shares come out whole:
    // 105, 192, 144 and 144 are 17.5, 32, 24 and 24 percent. The widths below hold for this sum
    // alone.
    ASSERT_EQ(grid->viewport()->width() + grid->IndicatorWidth(), 600);
    EXPECT_EQ(grid->ColumnWidth(0), 105);
    EXPECT_EQ(grid->ColumnWidth(1), 192);
    EXPECT_EQ(grid->ColumnWidth(2), 144);
    EXPECT_EQ(grid->ColumnWidth(3), 144);
}

TEST_F(ListsTest, GivenCalculationsListExactlyThoseOrTheAccidentRecordsNewOne)
{
    {
        // The two calculations belong to different methods, 11 and 2, so the given numbers decide
        // and not a method.
        TMetListForm list(nullptr, QStringLiteral("-K=1\r\n-Y=2024\r\n-R=10,13"));
        EXPECT_EQ(list.kvDataSet->RecordCount(), 2);
    }
    {
        // A number without a calculation gives an empty list rather than an error, and nothing can
        // be run from it.
        TMetListForm list(nullptr, QStringLiteral("-K=1\r\n-Y=2024\r\n-R=999"));
        EXPECT_TRUE(list.kvDataSet->IsEmpty());
        list.UpdateActions();
        EXPECT_FALSE(list.VuborAct->isEnabled());
    }
    // With this accident record, number 999 no longer means a missing calculation but one to be
    // created.
    Exec({"insert into HELDRA_FAILURE (ID, KODP) values ('999', '1')"});
    // Creating it needs -EU as a number. An empty value ends the constructor with a conversion
    // error.
    EXPECT_THROW(TMetListForm(nullptr, QStringLiteral("-K=1\r\n-Y=2024\r\n-R=999\r\n-M=11\r\n-EU=")), EConvertError);
    // The same call with -EU=77 creates calculation 999 from the parameters: method 11, source 4
    // and the source name.
    TMetListForm list(nullptr, QStringLiteral("-K=1\r\n-Y=2024\r\n-R=999\r\n-M=11\r\n-I=4\r\n-IN=Печь\r\n-EU=77"));
    ASSERT_EQ(list.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(list.kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger(), 11);
    EXPECT_EQ(list.kvDataSet->FieldByName(QStringLiteral("NAMEMET"))->AsString(), "Расчет выбросов ЗВ от котлов");
    // The new row was written in the transaction of MainTR; the query below sees it after this
    // commit.
    DM->MainTR.CommitRetaining();
    EXPECT_EQ(Value(QStringLiteral("select SOURCENAME || '/' || NIZ || '/' || EMISSIONID from LISTMETODICS where ID = 999")),
              "Печь/4/77");
}

TEST_F(ListsTest, PicturesOfTheCalculationListAndTheEnterpriseWindow)
{
    // Gives one row a mark, so that the picture shows one.
    Exec({"update LISTMETODICS set MARK = 1 where ID = 10"});
    TListMetForm list(nullptr, 11, 0);
    list.resize(760, 420);
    savePicture(&list, "calculation-list.png");
    // Opened with source 0, the list shows the sources of the method instead of one fixed source.
    // Method 11 has one.
    EXPECT_EQ(list.NizDS->RecordCount(), 1);

    TMainForm main(nullptr, QString());
    main.resize(760, 420);
    savePicture(&main, "enterprise-window.png");
    EXPECT_EQ(main.PrDS->RecordCount(), 2);
    // The rows are methods, not calculations: the four calculations of the fixture come down to
    // two.
    EXPECT_EQ(main.kvDataSet->RecordCount(), 2);   // boilers and flares of the first enterprise
}

}   // namespace methods_lists
