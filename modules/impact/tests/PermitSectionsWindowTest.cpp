// Sections III.I and IV of the permit application on the demo database, driven as a user drives
// them: the class I-II sources and the second pair of coordinates, the selection mode taking
// sources for the products and the measures, the meteorology and posts, the adverse-weather
// regimes with their totals, and the wastes with the method library's calculations, the
// facilities and their yearly limits.

#include "ApplicationWindowFixture.h"

#include "modules/impact/ui/ImpactregZk.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QLabel>
#include <QToolBar>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The demo nitric acid shop, whose Section III.I the demo fills.
const QString AcidShop = QStringLiteral("0000001002");

// The recording library stands in for the method library, the waste module and the air module of
// the module folder; it keeps its calls while the test holds it.
class RecordingFolder
{
public:
    // The folder must be in place before a window calls a module, so tests create this object
    // before their window. It is then also destroyed after the window.
    RecordingFolder()
    {
        // Each name is a link to one and the same file. The loader treats them as one library, so
        // calls made through any of the names end up in a single record.
        for (const char* name : {"zadez.so", "limit.so", "Airguard.so", "airguard.so", "water.so", "watchpost.so"})
            QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder_.filePath(QString::fromLatin1(name)));
        IR.ModuleFolder = folder_.path();
        // Holding a handle keeps the library loaded after the window has released its own;
        // unloading would lose the record.
        handle_ = LoadLibraryFile(folder_.filePath(QStringLiteral("zadez.so")));
        // The library may still hold calls from an earlier test, so the record is emptied at the
        // start.
        LibraryFunction<void (*)()>(handle_, "ClearRecordedCalls")();
    }
    // The handle is released in the body, before the member folder_ removes the directory with the
    // links.
    ~RecordingFolder() { FreeLibraryHandle(handle_); }
    // Each recorded call is one line. The filter keeps lines containing the given text, and the
    // bar in "ShowKl|" and "Show|" keeps the two kinds of call apart.
    QStringList Calls(const QString& kind = QStringLiteral("ShowKl|")) const
    {
        return QString::fromUtf8(LibraryFunction<const char* (*)()>(handle_, "RecordedCalls")())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .filter(kind);
    }

private:
    QTemporaryDir folder_;
    LibraryHandle handle_ = nullptr;
};

// Tests choose the enterprise in IR.Factory before they construct the window. They then work its
// menus, buttons and grids and check both its data sets and the stored rows.
class PermitSectionsWindow : public DemoApplication
{
protected:
    // Menu entries are addressed by position, so inserting an entry in a section's menu shifts the
    // indexes used in the tests.
    static void menuItem(QMenu* menu, int index) { menu->actions().at(index)->trigger(); }
    // Sorted by id, the links come back in the order in which they were made.
    static QStringList linkedSources(const QString& product)
    {
        QStringList sources;
        for (const QVariantList& row :
             DM->SelectRows(QStringLiteral("select num from pek where nt=71 and idm=:idm order by id"), QVariantList{product}))
            sources << row.value(0).toString();
        return sources;
    }
    // A tool bar shows its buttons through their actions.
    static bool barButtonShown(QToolButton* button)
    {
        // The button must sit directly on a tool bar; with any other parent the cast gives null
        // and the loop below would dereference it.
        auto* bar = qobject_cast<QToolBar*>(button->parentWidget());
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == button)
                return action->isVisible();
        return false;
    }
    // Events are processed after the key so that work the grid queues has run before the test
    // looks at the result.
    static void enter(QWidget* grid)
    {
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(PermitSectionsWindow, SourcesOfClassOneOrTwoAreTakenIntoTheProductsPage)
{
    IR.Factory = AcidShop;
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIIIMenu, 0);
    ASSERT_TRUE(window.DS16->Active());
    // The store's ventilation has no class I-II pollutant; the stack shows its benzene alone.
    QStringList listed;
    for (window.DS16->First(); !window.DS16->Eof(); window.DS16->Next())
        listed << window.DS16->FieldByName(QStringLiteral("NIZ"))->AsString();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1"), QStringLiteral("5999"), QStringLiteral("6000")}));
    // DS16a follows the current row of DS16, so the list is put back on the stack before its
    // pollutants are counted.
    window.DS16->First();
    EXPECT_EQ(window.DS16a->RecordCount(), 1);
    EXPECT_EQ(window.DS16a->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0602"));
    // The fields for the second pair of coordinates are switched by the current source: moving
    // from 5999 to 6000 must enable both.
    for (const auto& [niz, second] : {std::pair{5999, false}, std::pair{6000, true}}) {
        window.DS16->Locate(QStringLiteral("NIZ"), niz, {});
        EXPECT_EQ(window.SourceX2->isEnabled(), second) << niz;
        EXPECT_EQ(window.SourceY2->isEnabled(), second) << niz;
    }

    menuItem(window.SectionIIIMenu, 2);
    ASSERT_EQ(window.PageControl4->currentIndex(), 1);
    window.prod->Locate(QStringLiteral("ID"), 906004, {});
    // The id is kept now because the links are checked after the window has gone to the source
    // page and back.
    const QString product = window.prod->FieldByName(QStringLiteral("ID"))->AsString();
    // Selection borrows the source page: it switches to page 0, shows the button that takes the
    // sources and hides the print button.
    click(window.ToolButton54);
    EXPECT_EQ(window.PageControl4->currentIndex(), 0);
    EXPECT_TRUE(barButtonShown(window.ToolButton56));
    EXPECT_FALSE(barButtonShown(window.SourcesPrint));
    // "Отметить" twice leaves the source unticked; then 6000 and 1 are ticked in that order.
    window.DS16->Locate(QStringLiteral("NIZ"), 5999, {});
    click(window.ToolButton57);
    click(window.ToolButton57);
    EXPECT_TRUE(window.SelectedSources.isEmpty());
    // 6000 is ticked before 1, against the order of the list, so the links can show that the order
    // of ticking is kept.
    window.DS16->Locate(QStringLiteral("NIZ"), 6000, {});
    click(window.ToolButton57);
    window.DS16->Locate(QStringLiteral("NIZ"), 1, {});
    click(window.ToolButton57);
    // Taking the sources ends the selection, returns to the page it was started from and hides the
    // button again.
    click(window.ToolButton56);
    EXPECT_EQ(window.PageControl4->currentIndex(), 1);
    EXPECT_FALSE(barButtonShown(window.ToolButton56));
    EXPECT_EQ(linkedSources(product), (QStringList{QStringLiteral("6000"), QStringLiteral("1")}));
    EXPECT_EQ(window.DS16b->RecordCount(), 2);
    // "Выбор" without ticks takes the current source, already linked: no second link.
    click(window.ToolButton54);
    window.DS16->Locate(QStringLiteral("NIZ"), 1, {});
    click(window.ToolButton56);
    EXPECT_EQ(linkedSources(product), (QStringList{QStringLiteral("6000"), QStringLiteral("1")}));
    // The pollutants of the product's sources are summed and related to its capacity.
    ASSERT_TRUE(window.DS16c->Locate(QStringLiteral("KDZV"), QStringLiteral("0322"), {}));
    // The summed 0.09 over a capacity of 500000 is 1.8e-7, so the tolerance has to be far smaller
    // than that to mean anything.
    EXPECT_NEAR(window.DS16c->FieldByName(QStringLiteral("UDEL"))->AsFloat(), 0.09 / 500000, 1e-12);

    // Measures: the selection of the current source makes its measure, financing starts at Y + 1.
    menuItem(window.SectionIIIMenu, 7);
    click(window.ToolButton67);
    window.DS16->Locate(QStringLiteral("NIZ"), 5999, {});
    // Nothing is ticked, so the current source 5999 is taken, and the window returns to the
    // measures page, not to the products page used before.
    click(window.ToolButton56);
    EXPECT_EQ(window.PageControl4->currentIndex(), 4);
    ASSERT_EQ(window.DS19->RecordCount(), 1);
    EXPECT_EQ(window.DS19b->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0703"));
    // Each click adds the year after the latest one, so two clicks give Y + 1 and Y + 2, and the
    // first row must hold Y + 1.
    click(window.ToolButton70);
    click(window.ToolButton70);
    EXPECT_EQ(window.DS19a->RecordCount(), 2);
    window.DS19a->First();
    EXPECT_EQ(window.DS19a->FieldByName(QStringLiteral("GOD"))->AsInteger(), IR.Year + 1);
}

TEST_F(PermitSectionsWindow, TheMeteorologyRowIsMadeOnceAndPostsNumberOn)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIIIMenu, 3);
    EXPECT_EQ(window.PageControl4->currentIndex(), 2);
    // Reopening the base visits the page again, which must find the existing meteorology row and
    // not add a second one.
    window.RFOpenBase();
    EXPECT_EQ(sql(QStringLiteral("select count(*) from metrchar where nucode='0000001001'")), QStringLiteral("1"));
    // The post is inserted past the window, so it is committed and the data set queried again
    // before the button is tried. The new post then follows 3 with 4.
    DM->ExecQuerySQL(QStringLiteral("insert into back_conc_post (nucode,reg,num) values ('0000001001','50',3)"));
    DM->MainTR.CommitRetaining();
    window.DS17a->ReQuery();
    click(window.ToolButton62);
    EXPECT_EQ(window.DS17a->FieldByName(QStringLiteral("NUM"))->AsInteger(), 4);
}

TEST_F(PermitSectionsWindow, RegimesShowTheirSourcesTotalsAndEfficiency)
{
    IR.Factory = AcidShop;
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIIIMenu, 8);
    ASSERT_EQ(window.PageControl4->currentIndex(), 5);
    // The enterprise's total is the divisor for the efficiency of each regime checked below.
    EXPECT_EQ(window.EnterpriseTotal->text(), QStringLiteral("0,6360021"));
    // Regime 1: the absorption stack, 0.432 g/s less 15 %.
    EXPECT_EQ(window.RegimeBefore[0]->text(), QStringLiteral("0,432"));
    EXPECT_EQ(window.RegimeAfter[0]->text(), QStringLiteral("0,367200000"));
    // 0.432 less 15 % is 0.3672, and 0.3672 / 0.6360021 * 100 rounds to 57.74.
    EXPECT_EQ(window.RegimeEfficiency[0]->text(), QStringLiteral("57,74"));
    EXPECT_EQ(window.RegimeEfficiency[1]->text(), QStringLiteral("0"));

    // The boiler stack joins regime 2 through the selection; regime 3 stays empty.
    click(window.RegimeAdd[1]);
    window.DS16->Locate(QStringLiteral("NIZ"), 5999, {});
    click(window.ToolButton56);
    EXPECT_EQ(window.PageControl4->currentIndex(), 5);
    EXPECT_EQ(window.RegimeData[1]->RecordCount(), 1);
    // "0,00" is a calculated share too small for two decimals, whereas the "0" of regime 3 means
    // that it has no sources.
    EXPECT_EQ(window.RegimeEfficiency[1]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window.RegimeEfficiency[2]->text(), QStringLiteral("0"));
    // Typing its reduction and Enter posts it and reckons the regime again; regime 1 keeps its own.
    window.RegimeGrid[1]->setFocus();
    window.RegimeGrid[1]->SetSelectedIndex(2);
    // The value goes straight into the data set and is not yet stored; Enter in the grid is what
    // posts it, as the query below confirms.
    window.RegimeData[1]->Edit();
    window.RegimeData[1]->FieldByName(QStringLiteral("SN"))->SetAsFloat(50);
    enter(window.RegimeGrid[1]);
    EXPECT_EQ(sql(QStringLiteral("select sn from b0302nmu where kodp=:k and rejim=2"), {AcidShop}), QStringLiteral("50"));
    // Half of 0.0000021 remains. Nine decimals are needed to show it.
    EXPECT_EQ(window.RegimeAfter[1]->text(), QStringLiteral("0,000001050"));
    EXPECT_EQ(window.RegimeEfficiency[0]->text(), QStringLiteral("57,74"));
}

TEST_F(PermitSectionsWindow, WastesAreCalculatedInTheMethodLibraryAndTheirLimitsSummed)
{
    RecordingFolder libraries;
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIVMenu, 0);
    ASSERT_TRUE(window.DS21->Active());
    // The menu items below act on the current waste, so the right row must be found first.
    ASSERT_TRUE(window.DS21->Locate(QStringLiteral("ID"), 906371, {}));
    EXPECT_EQ(window.DS21->FieldByName(QStringLiteral("NAMEM"))->AsString(), QStringLiteral("Экспериментальный метод"));
    // Items are found by object name, and a name missing from the menu would give a null pointer
    // here.
    const auto item = [&](const char* name) { window.PopupMenu5->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    item("N55");
    const QString filter = QStringLiteral("kodp='0000001001' and id='906371'");
    // The recorded line holds the table of the calculation's kind, the filter for the waste and
    // the id of the current calculation, on which the library is to open. Kind 38 leads to
    // raschet3.
    EXPECT_EQ(libraries.Calls().value(0), QStringLiteral("ShowKl|raschet3|") + filter + QStringLiteral("|907501"));
    // A calculation in "udpok" becomes the current one; one through "zadez" leaves it.
    DM->ExecQuerySQL(QStringLiteral("insert into molistm (id,id1,kod,name,mark) values ('907502',906371,35,'Удельный',0)"));
    DM->MainTR.CommitRetaining();
    // The variable names the row that counts as the user's choice in the library, since nobody is
    // there to pick one.
    qputenv("VESTRA_TEST_PICK", "907502");
    item("N21");
    // The last part is empty because the current calculation is of another kind and has no row in
    // udpok to open on.
    EXPECT_EQ(libraries.Calls().value(1), QStringLiteral("ShowKl|udpok|") + filter + QStringLiteral("|"));
    EXPECT_EQ(window.DS21->FieldByName(QStringLiteral("IDC"))->AsString(), QStringLiteral("907502"));
    qputenv("VESTRA_TEST_PICK", "907501");
    item("N27");
    qunsetenv("VESTRA_TEST_PICK");
    // The choice offered was 907501, yet 907502 stays current: a pick made through zadez does not
    // move the mark.
    EXPECT_EQ(window.DS21->FieldByName(QStringLiteral("IDC"))->AsString(), QStringLiteral("907502"));

    // 4.3: a facility added twice is numbered on; the yearly limits sum into P4.
    menuItem(window.SectionIVMenu, 2);
    qputenv("VESTRA_TEST_PICK", "68001");
    click(window.ToolButton79);
    click(window.ToolButton79);
    // The variable belongs to the whole process, so it is removed before it can answer a later
    // choice.
    qunsetenv("VESTRA_TEST_PICK");
    EXPECT_EQ(sql(QStringLiteral("select list(num) from (select num from pek where nt=73 and idm='906371' order by num)")),
              QStringLiteral("1,2"));
    ASSERT_TRUE(window.DS21a1->Active());
    // The first visible year column is the one after the work year.
    EXPECT_EQ(window.KVGrid36->Column(1)->Title(), QString::number(IR.Year + 1));
    window.KVGrid36->setFocus();
    window.DS21a1->Edit();
    // The inputs cover a comma, a point, a word and a blank. They go into P6 to P9, and 1.5 + 2.5
    // + 0 + 0 gives the 4 expected in P4.
    const char* const yearly[] = {"1,5", "2.5", "нет", ""};
    for (int column = 0; column < 4; ++column)
        window.DS21a1->FieldByName(QStringLiteral("P%1").arg(column + 6))->SetAsString(QString::fromUtf8(yearly[column]));
    // Enter posts the yearly row and carries its sum over to P4 of the facility.
    enter(window.KVGrid36);
    EXPECT_EQ(window.DS21a->FieldByName(QStringLiteral("P4"))->AsFloat(), 4);
    // A double-click in the first year column takes the hidden column before it: 0.
    window.KVGrid36->SetSelectedIndex(1);
    window.KVGrid36->OnDblClick(window.KVGrid36);
    EXPECT_EQ(window.DS21a1->FieldByName(QStringLiteral("P6"))->AsFloat(), 0);
    // With the first year set to 0, the 2.5 of the second is what remains, so the double-click
    // also renews the total.
    EXPECT_EQ(window.DS21a->FieldByName(QStringLiteral("P4"))->AsFloat(), 2.5);

    // The waste's place under the summary; the facility's column clicked shown in full under it.
    EXPECT_EQ(window.KVDBMemo22->toPlainText(), window.DS21->FieldByName(QStringLiteral("GDE"))->AsString());
    // The offsets step over the indicator column and the title row, which gives the cell in the
    // first record's second column.
    const QRect owner = window.KVGrid35->CellRect(window.KVGrid35->IndicatorOffset() + 1, window.KVGrid35->TitleOffset());
    // CellRect counts from the grid's corner while the click is sent to the viewport, so the
    // viewport's position is subtracted.
    QTest::mouseClick(window.KVGrid35->viewport(), Qt::LeftButton, {}, owner.center() - window.KVGrid35->viewport()->pos());
    EXPECT_EQ(window.KVDBMemo23->DataField(), QStringLiteral("P3"));
    // The eight years share the yearly grid; name and owner share what number and limit leave.
    const int width = window.KVGrid36->viewport()->width(), year = (width - 12) / 8;
    for (int column = 1; column < 8; ++column)
        EXPECT_EQ(window.KVGrid36->Column(column)->Width(), year - 1);
    EXPECT_EQ(window.KVGrid36->Column(8)->Width(), width - 20 - 7 * year);
    const int shared = (window.KVGrid35->viewport()->width() - 15 - window.KVGrid35->Column(2)->Width() -
                        window.KVGrid35->Column(3)->Width()) / 2;
    // In a narrow window the shared width does not fall below 100.
    EXPECT_EQ(window.KVGrid35->Column(1)->Width(), std::max(shared, 100));
}

TEST_F(PermitSectionsWindow, AWasteWithoutCalculationIsViewedInZadezAndTheGroupListsEveryWaste)
{
    RecordingFolder libraries;
    DM->ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,name) values (907521,'0000001002','Лом черных металлов')"));
    DM->MainTR.CommitRetaining();
    // This enterprise has no wastes, so the menu item finds no current row and must not call the
    // library at all.
    IR.Factory = QStringLiteral("0000009");
    TFImpactregZk none;
    none.show();
    none.RFOpenBase();
    menuItem(none.SectionIVMenu, 0);
    none.PopupMenu5->actions().at(4)->trigger();
    EXPECT_TRUE(libraries.Calls().isEmpty());

    IR.Factory = QStringLiteral("0000001002");
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIVMenu, 0);
    ASSERT_TRUE(window.DS21->Locate(QStringLiteral("ID"), 907521, {}));
    window.PopupMenu5->findChild<QAction*>(QStringLiteral("N55"))->trigger();
    // With no calculation there is neither a kind nor an id: the call falls back to zadez and its
    // last part is empty.
    EXPECT_EQ(libraries.Calls().value(0), QStringLiteral("ShowKl|zadez|kodp='0000001002' and id='907521'|"));

    // The group's code is the beginning of both units' codes. The units are marked for the current
    // user and committed before a new window is opened for the group.
    IR.Factory = QStringLiteral("0000001");
    for (const char* unit : {"0000001001", "0000001002"})
        DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (kodp,flag,username) values (:k,1,:u)"),
                         {QString::fromLatin1(unit), IR.glUser});
    DM->MainTR.CommitRetaining();
    TFImpactregZk group;
    group.show();
    group.RFOpenBase();
    menuItem(group.SectionIVMenu, 0);
    EXPECT_TRUE(group.KVDBMemo20->isVisible());
    QStringList where;
    // In a group the place column names the unit that holds the waste, so finding both short names
    // proves that wastes of both units are listed.
    for (group.DS21->First(); !group.DS21->Eof(); group.DS21->Next())
        where << group.DS21->FieldByName(QStringLiteral("GDE"))->AsString();
    EXPECT_TRUE(where.contains(sql(QStringLiteral("select snaz from b0002 where kod='0000001001'")))) << where.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(where.contains(sql(QStringLiteral("select snaz from b0002 where kod='0000001002'")))) << where.join(QLatin1Char('|')).toStdString();
}

TEST_F(PermitSectionsWindow, TheMethodLibraryMakesTheWastesCalculation)
{
    QTemporaryDir folder;
    // The built zadez library is linked here instead of the recording one, so the calculation and
    // its mark are really written to the database.
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/zadez.so")), folder.filePath(QStringLiteral("zadez.so"))));
    IR.ModuleFolder = folder.path();
    DM->ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,name) values (907531,'0000001001','Обтирочный материал')"));
    DM->MainTR.CommitRetaining();
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    menuItem(window.SectionIVMenu, 0);
    ASSERT_TRUE(window.DS21->Locate(QStringLiteral("ID"), 907531, {}));
    window.PopupMenu5->findChild<QAction*>(QStringLiteral("N29"))->trigger();
    // The window must have read the waste again after the library returned, since KOD comes from
    // the new calculation, here of kind 41.
    EXPECT_EQ(window.DS21->FieldByName(QStringLiteral("KOD"))->AsInteger(), 41);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from molistm where id1=907531 and mark=1")), QStringLiteral("1"));
}

TEST_F(PermitSectionsWindow, PanelsKeepTheirShareOfThePage)
{
    TFImpactregZk window;
    // A fixed size, set before the window is shown, gives the proportions below a known basis.
    window.resize(1500, 900);
    window.show();
    window.RFOpenBase();
    // The allowance is 4 % of the whole: for a third of 1500 that means 500 give or take 60. A
    // share of 1 compares two panels for equal size.
    const auto near = [](int part, int whole, double share) { return std::abs(part - whole * share) <= whole * 0.04; };
    // The page is chosen, opened and given time to lay itself out before it is returned; measured
    // earlier, the panels could still have their old sizes.
    const auto shown = [&](QWidget* page, QTabWidget* pages, int index) {
        window.PageControl1->setCurrentWidget(page);
        pages->setCurrentIndex(index);
        window.OpenActivePage();
        QApplication::processEvents();
        return pages->widget(index);
    };
    QWidget* energy = shown(window.SectionI, window.PageControl2, 2);
    for (const char* panel : {"WaterPanel", "HeatPanel"})
        EXPECT_TRUE(near(energy->findChild<QWidget*>(QString::fromLatin1(panel))->width(), energy->width(), 1.0 / 3)) << panel;
    shown(window.SectionI, window.PageControl2, 3);
    EXPECT_TRUE(near(window.KVGrid10->parentWidget()->height(), window.KVGrid11->parentWidget()->height(), 1));
    shown(window.SectionIII, window.PageControl4, 3);
    EXPECT_TRUE(near(window.KVGrid26->parentWidget()->height(), window.KVGrid27->parentWidget()->height(), 1));
    QWidget* regimes = shown(window.SectionIII, window.PageControl4, 5);
    // The grid lies two levels deep, so the panel to be measured is its parent's parent.
    for (TKVGrid* grid : window.RegimeGrid)
        EXPECT_TRUE(near(grid->parentWidget()->parentWidget()->width(), regimes->width(), 1.0 / 3));
}

}   // namespace

namespace {

TEST_F(PermitSectionsWindow, ThePrintMenusOtherItemsOpenTheDispersionTheDischargeNormsAndTheControlProgramme)
{
    RecordingFolder libraries;
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    QMenu* print = nullptr;
    for (QAction* action : window.PopupMenu1->actions())
        if (action->text() == QStringLiteral("Печать"))
            print = action->menu();
    ASSERT_NE(print, nullptr);
    // Looks through the menu and one level of submenus for a text beginning with the prefix, and
    // triggers the first match. It returns false when nothing fits, so a renamed item fails the
    // test instead of being passed over.
    const auto trigger = [](QMenu* menu, const QString& prefix) {
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(prefix)) {
                action->trigger();
                return true;
            }
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (inner->text().startsWith(prefix)) {
                        inner->trigger();
                        return true;
                    }
        }
        return false;
    };
    // The space after "3.5." keeps a deeper number such as 3.5.1 from matching, and the bar and
    // semicolon around the expected number make it match as a whole. Items 3.5 and 3.6 both expect
    // 3800.
    const std::pair<const char*, const char*> items[] = {{"3.5. ", "|3800;"},
                                                         {"3.6. ", "|3800;"},
                                                         {"Раздел IV Расчеты нормативов допустимых сбросов", "|4008;"},
                                                         {"Раздел VI Проект программы экологического контроля", "|21;"}};
    for (const auto& [item, task] : items) {
        // Calls pile up in one record across the loop, so each item is judged by the growth:
        // exactly one new call, found at the end of the list.
        const qsizetype before = libraries.Calls(QStringLiteral("Show|")).size();
        ASSERT_TRUE(trigger(print, QString::fromUtf8(item))) << item;
        const QStringList shown = libraries.Calls(QStringLiteral("Show|"));
        ASSERT_EQ(shown.size(), before + 1) << item;
        EXPECT_TRUE(shown.last().contains(QLatin1String(task))) << item << ": " << qPrintable(shown.last());
    }
}

}   // namespace
