// The passport's main window, its contents setup and the frame of its year tables, offscreen.

#include "PassportFixture.h"

#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/core/tables/CostTables.h"
#include "modules/ecopassport/core/tables/PaymentTables.h"
#include "modules/ecopassport/core/tables/ResourceTables.h"
#include "modules/ecopassport/core/tables/WaterUseTable.h"
#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/MainForm.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/SubdivisionsWindow.h"
#include "modules/ecopassport/ui/TreeSetUpWnd.h"
#include "modules/ecopassport/ui/tables/AirEmissionWnd.h"
#include "modules/ecopassport/ui/tables/AirSourcesWnd.h"
#include "modules/ecopassport/ui/tables/EquipmentWaterWnd.h"
#include "modules/ecopassport/ui/tables/ProductionStructureWnd.h"
#include "modules/ecopassport/ui/tables/TableServices.h"
#include "modules/ecopassport/ui/tables/YearTableWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChildForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/SvedPodr.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A section window of the size given.
QWidget* SectionOfSize(int width, int height)
{
    // The window has no parent and no owner: whoever gets the pointer has to dock it or delete it.
    // Only the minimum size is set, so that is what tells a section that fits the dock panel from
    // one that does not.
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("Section"));
    window->setMinimumSize(width, height);
    return window;
}

// Walks the tree depth first, a parent before its children, collapsed branches included. Comparing
// two such lists therefore checks texts and order but not nesting depth.
QStringList TreeTexts(const QTreeWidget* tree)
{
    QStringList texts;
    // The iterator's constructor takes a non-const tree; the cast is needed for that alone, as the
    // loop only reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// Gives each test a started module, a view attached to its data module, and a ProgramPath pointing
// at a temporary folder. The module state lives in globals (DM, CurKODP, CurYear, ES), so a test
// that swaps the data module or edits shared rows has to put them back itself.
class PassportWindows : public PassportFixture
{
protected:
    void SetUp() override
    {
        // The view is attached after the module has started, because it belongs to the current
        // data module. A test that replaces that module attaches the view again.
        StartModule();
        AttachDataModuleView();
        // QTemporaryDir::path() has no trailing slash, so one is added. The printing tests link
        // the report library and the templates into this folder.
        ProgramPath = folder.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The registry outlives the test, so sections put there by a test are removed here, even
        // when an ASSERT left the test early. This also runs after tests that registered neither
        // command, so removing an absent one has to stay harmless.
        for (int command : {10, 201})
            UnregisterSectionWindow(command);
        ProgramPath.clear();
    }

    // The main window, shown, with its first section's timer run.
    std::unique_ptr<TMainForm> openMain()
    {
        // EXPECT is used below instead of ASSERT because ASSERT can only return from a void
        // function; the form is handed back even when it was not exposed in time.
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // qWait runs the event loop, which the section timer needs in order to fire. Without it
        // DockedWindow would still be empty when the caller looks.
        QTest::qWait(50);
        return form;
    }

    // googletest builds a new fixture object for each test, so each test gets its own folder. It
    // is deleted with the fixture, after TearDown.
    QTemporaryDir folder;
};

// Swaps the fixture's database for a copy of the demo one, then drives a single main window
// through its sections by command number, checking known figures in each. The inner block closes
// the window before the demo's data module is freed and the fixture's is started again.
TEST_F(PassportWindows, MainWindowShowsTheDemoPassport)
{
    // Declared outside the inner block so that the database file outlives both the window and the
    // connection to it; the folder goes at the end of the test, after FreeDataModule.
    QTemporaryDir demoFolder;
    const QString demo = demoFolder.filePath(QStringLiteral("demo.fdb"));
    // The copy reports failure as text; an empty string means it succeeded.
    const QString failure = CopyDemoDatabase(demo);
    ASSERT_EQ(failure, QString()) << qPrintable(failure);
    // The old module goes first, then the globals are set, and only then is a new module made and
    // connected. EnsureDataModule and ConnectDatabase take no arguments, so the database and the
    // enterprise must be in the globals by then.
    FreeDataModule();
    DBName = demo;
    CurKODP = QStringLiteral("0000001");
    EnsureDataModule().ConnectDatabase();
    DM->LoadSpisokName();
    AttachDataModuleView();
    {
        // Lives only in this block: a window left open past it would still hold data sets of the
        // module freed below.
        auto form = openMain();
        // Despite its name, YearLabel holds the enterprise's name.
        EXPECT_EQ(form->YearLabel->text(), QStringLiteral("Акционерное общество \"Демонстрационный химический завод\""));
        const QStringList sections = TreeTexts(form->TreeView);
        EXPECT_TRUE(sections.contains(QStringLiteral("Титульный лист")));
        EXPECT_TRUE(sections.contains(QStringLiteral("Водопотребление и водоотведение")));
        EXPECT_FALSE(sections.contains(QStringLiteral("Производство выходного поголовья")));   // left out
        // The demo's years move with the clock, so they are computed: run in 2026, the passport
        // was developed in 2024 and the year box starts there.
        const int developed = QDate::currentDate().year() - 2;
        EXPECT_EQ(form->YearBox->count(), 5);
        EXPECT_EQ(form->YearBox->itemText(0), QString::number(developed));
        EXPECT_EQ(ES.BaseYear, developed);
        EXPECT_EQ(CurRegion, QStringLiteral("50"));
        // Its table 2.1 opens with the demo's costs.
        RegisterPassportWindows();
        // Leaves any maximised state so that the resize takes effect, and processes events so that
        // the dock panel has its new size before a section is opened. A section that does not fit
        // opens modally and leaves DockedWindow empty, which would fail the cast below.
        form->showNormal();
        form->resize(1400, 900);
        QApplication::processEvents();
        form->OpenSection(201);
        auto* table = qobject_cast<TYearTableWnd*>(form->DockedWindow.data());
        ASSERT_NE(table, nullptr);
        // Locate moves the data set's cursor to the row, and FieldByName then reads from that row,
        // so a failed Locate has to stop the test.
        ASSERT_TRUE(table->kvDataSet->Locate(QStringLiteral("NPP"), 4, {}));
        EXPECT_EQ(table->kvDataSet->FieldByName(QStringLiteral("YEAR1"))->AsFloat(), 2480);
        // The picture under docs/:
        //   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/naturecard_tests --gtest_filter='*DemoPassport*'
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            // Runs only when the variable names a folder. Changing the tree's current line also
            // drives the dock panel, so the picture shows the section of the selected line.
            // MatchRecursive is needed to reach a nested line, and value(0) gives null instead of
            // failing when nothing matches.
            form->TreeView->expandAll();
            form->TreeView->setCurrentItem(form->TreeView->findItems(QStringLiteral("Капитальные затраты на ООС по "
                                                                                    "источникам финансирования"),
                                                                     Qt::MatchExactly | Qt::MatchRecursive)
                                               .value(0));
            QApplication::processEvents();
            form->grab().save(shots + QStringLiteral("/naturecard-main-window.png"));
        }
        // The other tables open with theirs; table 6.4.1 is that of the year the host passes.
        struct DemoFigure
        {
            int command;
            int npp;
            const char* field;
            double value;
        };
        // Each entry is a command, a row number, a field and its value: {203, 2, "YEAR1", 460}
        // opens section 203, goes to the row with NPP 2 and expects 460 in its first year column.
        const DemoFigure figures[] = {{203, 2, "YEAR1", 460},    {205, 37, "YEAR1", 38},   {501, 2, "YEAR2", 60800},
                                      {6011, 3, "YEAR3", 215300}, {6031, 1, "YEAR1", 3250}, {6051, 10, "YEAR2", 2790},
                                      {6041, 8, "YEAR5", 313.8}};
        for (const DemoFigure& figure : figures) {
            // Table 6.4.1 ends with CurYear instead of starting with the base year, so with
            // today's year set its YEAR5 column is this year. It stands last in the list, so the
            // change does not reach the other figures.
            if (figure.command == 6041)
                CurYear = QDate::currentDate().year();
            form->OpenSection(figure.command);
            // The docked window is asked for anew after each OpenSection; a pointer taken before
            // it may belong to a section already freed.
            auto* shown = qobject_cast<TYearTableWnd*>(form->DockedWindow.data());
            ASSERT_NE(shown, nullptr) << figure.command;
            ASSERT_TRUE(shown->kvDataSet->Locate(QStringLiteral("NPP"), figure.npp, {})) << figure.command;
            // 313.8 has no exact binary form, so the comparison allows a few units in the last
            // place.
            EXPECT_DOUBLE_EQ(shown->kvDataSet->FieldByName(QString::fromLatin1(figure.field))->AsFloat(), figure.value)
                << figure.command;
        }
        // The picture of table 6.5.1 under docs/:
        //   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/naturecard_tests --gtest_filter='*DemoPassport*'
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            // The loop ended on 6041, so the table wanted in the picture has to be opened again.
            form->OpenSection(6051);
            QApplication::processEvents();
            form->grab().save(shots + QStringLiteral("/naturecard-table-651.png"));
        }
        // Table 4.2 of the first passport year shows the boiler house's equipment; its picture under
        // docs/ is made as above.
        CurYear = developed;
        // The last figure above moved CurYear to today's year, hence the step back before this
        // opening. The sections below are opened on the same year.
        form->OpenSection(402);
        auto* structure = qobject_cast<TwT42*>(form->DockedWindow.data());
        ASSERT_NE(structure, nullptr);
        // Read without a Locate, so it also checks that the table opens standing on this row. The
        // equipment below is a detail data set of it, keyed by text codes such as "0101", leading
        // zero included.
        EXPECT_EQ(structure->kvDataSet->FieldByName(QStringLiteral("NNZ"))->AsString(), QStringLiteral("Котельная"));
        ASSERT_TRUE(structure->TABLE42L4->Locate(QStringLiteral("IN_"), QStringLiteral("0101"), {}));
        EXPECT_EQ(structure->TABLE42L4->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Котел паровой"));
        // docked, the table's grid names its current column in the main window's status bar
        structure->EquipmentGrid->setFocus();
        // Index 1 is the second column. The status update is then called directly, so the check
        // does not depend on when the window would do it by itself.
        structure->EquipmentGrid->SetSelectedIndex(1);
        form->CountRecActUpdate();
        EXPECT_EQ(form->StatusPanels[1]->text(), QStringLiteral("Наименование по технической документации на оборудование"));
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            QApplication::processEvents();
            form->grab().save(shots + QStringLiteral("/naturecard-table-42.png"));
        }
        // Table 6.4.2 of the first passport year shows the boiler house's stack with its boiler and
        // pollutants; its picture under docs/ is made as above.
        form->OpenSection(6042);
        auto* sources = qobject_cast<TwT642*>(form->DockedWindow.data());
        ASSERT_NE(sources, nullptr);
        // The three names come from the first rows of the main data set and of its two detail
        // sets, with no Locate, so the details must already follow the main row when the section
        // opens.
        EXPECT_EQ(sources->kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Дымовая труба котельной"));
        EXPECT_EQ(sources->TABLE642L1->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Котел паровой"));
        EXPECT_EQ(sources->TABLE642L2->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Азота диоксид"));
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            QApplication::processEvents();
            form->grab().save(shots + QStringLiteral("/naturecard-table-642.png"));
        }
        // Every air and water table of that year opens over the demo rows.
        const int airAndWater[] = {6043, 6044, 6045, 6046, 6047, 60482, 60481, 6049, 60410, 60411, 6052, 6053, 6054, 6055, 6056};
        // Checks only that each section docks and has rows. TwT656 is tested on TABLE42, where its
        // rows are, and the others on kvDataSet.
        for (int command : airAndWater) {
            form->OpenSection(command);
            auto* opened = qobject_cast<TChildForm*>(form->DockedWindow.data());
            ASSERT_NE(opened, nullptr) << command;
            if (auto* equipment = qobject_cast<TwT656*>(opened))
                EXPECT_FALSE(equipment->TABLE42->IsEmpty());
            else
                EXPECT_FALSE(opened->kvDataSet->IsEmpty()) << command;
        }
        // The title page and the developer of the demo passport.
        form->OpenSection(10);
        ASSERT_NE(form->DockedWindow.data(), nullptr);
        // The edits are found by object name, so FIO1 here and FIOI below must match the names set
        // in those windows.
        EXPECT_EQ(form->DockedWindow->findChild<QLineEdit*>(QStringLiteral("FIO1"))->text(), QStringLiteral("С.В. Кузнецов"));
        form->OpenSection(30);
        ASSERT_NE(form->DockedWindow.data(), nullptr);
        EXPECT_EQ(form->DockedWindow->findChild<QLineEdit*>(QStringLiteral("FIOI"))->text(), QStringLiteral("Сидорова А.В."));
        // The docked section is freed before its command is unregistered.
        form->FreeDockPanel();
        for (const DemoFigure& figure : figures)
            UnregisterSectionWindow(figure.command);
        for (int command : {10, 30, 402, 6042})
            UnregisterSectionWindow(command);
        UnregisterSectionWindow(201);
    }
    // By now the window is closed. The demo connection is dropped while its file still exists, and
    // the fixture's own module and view come back for the tests that follow.
    FreeDataModule();
    StartModule();
    AttachDataModuleView();
}

TEST_F(PassportWindows, SectionsDockWhenTheyFit)
{
    // The two factories differ only in minimum size: one fits any panel, the other none. Each call
    // makes a new window.
    RegisterSectionWindow(10, [] { return SectionOfSize(0, 0); });
    RegisterSectionWindow(201, [] { return SectionOfSize(5000, 5000); });
    auto form = openMain();
    // The first section opens by itself on a screen of 800 pixels and more.
    ASSERT_TRUE(form->DockedWindow);
    // The section was made without a parent; docking is what puts it under the panel.
    EXPECT_EQ(form->DockedWindow->parentWidget(), form->DockPanel);

    // A heading opens nothing and frees the docked section.
    QTreeWidgetItem* heading = form->TreeView->findItems(QStringLiteral("Эколого-экономические показатели"),
                                                         Qt::MatchExactly)
                                   .value(0);
    // Without MatchRecursive only top-level lines are searched. value(0) turns a missing line into
    // null, which is caught here.
    ASSERT_NE(heading, nullptr);
    form->TreeView->setCurrentItem(heading);
    EXPECT_FALSE(form->DockedWindow);

    // A section larger than the dock panel opens modally; closed, nothing is docked.
    bool modal = false;
    // Has to be set up before OpenSection, which does not return until the modal window closes.
    // The flag starts false and is set only in this handler, so it also proves that a modal window
    // appeared.
    WhenModal([&modal](QWidget* window) {
        modal = window->objectName() == QLatin1String("Section");
        window->close();
    });
    form->OpenSection(201);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(form->DockedWindow);

    // Another year frees the docked section and keeps the tree.
    form->OpenSection(10);
    ASSERT_TRUE(form->DockedWindow);
    const QStringList tree = TreeTexts(form->TreeView);
    form->YearBox->setCurrentIndex(1);
    // Setting the index from code is not a user's choice, so the handler is called by hand. The
    // box starts at the development year 2007, which makes index 1 the year 2008 expected below.
    form->YearBoxClick();
    EXPECT_FALSE(form->DockedWindow);
    EXPECT_EQ(TreeTexts(form->TreeView), tree);
    EXPECT_EQ(CurYear, 2008);
}

// The list is flat and the hierarchy lies in the level of each line. Unticking clears the line and
// the deeper ones after it, up to the next line of its own level; ticking also ticks the headings
// above the line.
TEST_F(PassportWindows, SetupTicksFollowTheLevels)
{
    // Loads the enterprise's contents first, as the setup window lists those lines.
    LoadPassportContents(CurKODP);
    TTreeSetUpWnd setUp;
    QListWidget* lines = setUp.CheckListBox;
    const auto ticked = [lines](int i) { return lines->item(i)->checkState() == Qt::Checked; };
    const int heading = 28;    // "Эколого-производственные показатели"
    const int air = 33;        // its level-1 heading of the air tables
    const int emissions = 34;  // a level-2 line under it
    // The indexes are fixed row numbers, so this stops the test if the contents list has shifted.
    ASSERT_EQ(lines->item(heading)->text(), QStringLiteral("Эколого-производственные показатели"));

    setUp.ClickLine(heading, false);
    for (int i = heading; i <= 52; ++i)
        EXPECT_FALSE(ticked(i)) << i;
    EXPECT_TRUE(ticked(53));   // the next line of its own level stops it

    setUp.ClickLine(0, false);
    setUp.ClickLine(emissions, true);
    EXPECT_TRUE(ticked(air));
    EXPECT_TRUE(ticked(heading));
    EXPECT_FALSE(ticked(0));   // the first line is never ticked by the rule
    EXPECT_FALSE(ticked(35));

    setUp.SaveActExecute();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select EN from PASP_SODYEAR where KODP = ? and REG = '0' and YEAR_ = 0 and "
                                             "ID = 35"),
                              {CurKODP}),
              QStringLiteral("0"));
    // Ticks the enterprise's lines again in the database, so that a later test does not find
    // sections missing from the tree.
    DM->ExecSql(QStringLiteral("update PASP_SODYEAR set EN = 1 where KODP = ?"), {CurKODP});
}

TEST_F(PassportWindows, ClassifierPickerWithoutTheLibrary)
{
    TMessageBoxSeen seen;
    // The handler must be waiting before the call, since the message box blocks until it is
    // answered. Nothing has been linked into the program folder here, and the failed call returns
    // an empty string after the message.
    WhenMessageBox(seen);
    EXPECT_EQ(SelectFromClassifier(QStringLiteral("KLOKATO"), QString(), 0, 1, QString()), QString());
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(seen.Text, QStringLiteral("Ошибка при вызове классификатора"));
}

// ---- the year-table frame on a table of its own ----

class YearTableFrame : public PassportWindows
{
protected:
    // A static SetUpTestSuite hides the inherited one and googletest calls only this, so the base
    // version is called explicitly, and first, because it provides the Database used below.
    static void SetUpTestSuite()
    {
        PassportFixture::SetUpTestSuite();
        for (const char* statement : {
                 "create table TESTT (ID integer not null, NAME varchar(100), EDIZM varchar(20))",
                 "create table TESTYEAR (KODP varchar(15) not null, REG varchar(15) not null, YEAR_ integer not null, "
                 "NPP integer not null, NAME varchar(100), EDIZM varchar(20), YEAR1 double precision, YEAR2 double "
                 "precision, YEAR3 double precision, YEAR4 double precision, YEAR5 double precision, "
                 "constraint PK_TESTYEAR primary key (KODP, REG, YEAR_, NPP))",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The new tables are committed before rows go in: Firebird makes a created table usable by
        // other statements only after the commit.
        Database->Transaction().Commit();
        // Row 3 goes in first, so the expected order of names in the first test holds only if the
        // window sorts by row number and not by order of insertion.
        for (const char* statement : {
                 "insert into TESTT values (3, 'Доля', '%')",
                 "insert into TESTT values (1, 'Всего', 'т')",
                 "insert into TESTT values (2, 'Часть', 'т')",
                 "insert into TESTT values (4, 'Прочее', 'т')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    // A small table with one case of each rule: row 1 is the sum of rows 2 and 4, row 3 is row 2
    // as a percentage of row 1, and row 4 has a name the user may type. Row 2 is plain input.
    static TYearTableSpec spec()
    {
        TYearTableSpec spec;
        spec.Name = QStringLiteral("wTest");
        spec.Caption = QStringLiteral("Проверочная таблица");
        spec.Table = QStringLiteral("TESTYEAR");
        spec.Layouts = {{QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QStringLiteral("TESTT"), std::nullopt, QString()}};
        spec.OffersLayouts = true;
        // Rows computed by a sum or a share are listed here as well; this list is what makes their
        // year columns read-only.
        spec.Rows.ComputedRows = {1, 3};
        spec.Rows.NamedRows = {4};
        spec.Rows.Sums = {{1, {2, 4}}};
        // The target row comes first in both: {3, 2, 1} puts 100 x row 2 / row 1 into row 3. The
        // share depends on the sum, so row 1 has to be up to date before row 3 is computed.
        spec.Rows.Shares = {{3, 2, 1}};
        spec.PrintTemplate = QStringLiteral("test_god.dbr");
        return spec;
    }

    // Types the text into the year column of the row, as the grid's editor does.
    static void type(TYearTableWnd& window, int npp, int year, const QString& text)
    {
        // The ASSERT leaves only this helper, not the test that called it. On success the cursor
        // stays on the typed row, which later checks rely on.
        ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), npp, {}));
        window.kvDataSet->Edit();
        // Year is 1 to 5 and picks YEAR1 to YEAR5. SetText is the entry point of the grid's
        // editor, so the window's recalculation runs as for a user. No Post follows; the table 5.1
        // test posts for itself.
        window.kvDataSet->FieldByName(QStringLiteral("YEAR%1").arg(year))->SetText(text);
    }
    // The stored value, written with a point; empty for none.
    static QString value(int npp, int year)
    {
        // The column name is put into the text because SQL parameters can only stand for values.
        // There is no condition on YEAR_, so this expects the enterprise to have a single copy of
        // the table.
        return DM->GetSqlValue(QStringLiteral("select YEAR%1 from TESTYEAR where KODP = '0000001' and NPP = ?").arg(year),
                               {npp})
            .replace(QLatin1Char(','), QLatin1Char('.'));
    }
};

TEST_F(YearTableFrame, FirstOpeningSeedsTheTemplate)
{
    TYearTableWnd window(spec());
    EXPECT_EQ(ES.BaseYear, 2007);
    EXPECT_EQ(ES.PrintBaseYear, 2007);
    QStringList names;
    // Reads the rows in the order the data set gives them; the expected list is the template's
    // rows 1 to 4.
    for (window.kvDataSet->First(); !window.kvDataSet->Eof(); window.kvDataSet->Next())
        names << window.kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString();
    EXPECT_EQ(names, (QStringList{"Всего", "Часть", "Доля", "Прочее"}));
    // Columns 0 and 1 are the name and the unit, so year column n has index n + 1 and index 2
    // shows the base year: 2007 at index 2, 2011 at index 6.
    EXPECT_EQ(window.DBGrid->Column(2)->Title(), QStringLiteral("2007"));
    EXPECT_EQ(window.DBGrid->Column(6)->Title(), QStringLiteral("2011"));
    // The rows come only from the template; the user can change them but not add any.
    EXPECT_FALSE(window.kvDataSet->CanInsert);

    // Without a development year the current year is the base year.
    StartModule(QStringLiteral("0000003"));
    TYearTableWnd other(spec());
    EXPECT_EQ(ES.BaseYear, 2024);
    EXPECT_EQ(other.DBGrid->Column(2)->Title(), QStringLiteral("2024"));
}

TEST_F(YearTableFrame, TypedValuesRecalculate)
{
    TYearTableWnd window(spec());
    // Row 1 becomes 1 + 15 = 16. Row 3 is 100 x 1 / 16 = 6.25, stored with one decimal as 6.2, so
    // the tie is not rounded up.
    type(window, 2, 1, QStringLiteral("1"));
    type(window, 4, 1, QStringLiteral("15"));
    EXPECT_EQ(value(1, 1), QStringLiteral("16"));
    EXPECT_EQ(value(3, 1), QStringLiteral("6.2"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NPP"))->AsInteger(), 4);   // back on the typed row

    // Text that is no number counts as 0 here, and the dependent rows follow: 0 + 15 = 15, and a
    // share of 0. Table 5.1 stores no value in the same case.
    type(window, 2, 1, QStringLiteral("abc"));
    EXPECT_EQ(value(2, 1), QStringLiteral("0"));
    EXPECT_EQ(value(1, 1), QStringLiteral("15"));
    EXPECT_EQ(value(3, 1), QStringLiteral("0"));

    // A whole of 0 keeps the share's old value.
    type(window, 4, 1, QStringLiteral("0"));
    EXPECT_EQ(value(3, 1), QStringLiteral("0"));
    // The second year shows the rule clearly. Typing 2 makes row 1 equal 2 and the share 100;
    // "abc" then makes both parts 0, and as nothing can be divided by a whole of 0 the share stays
    // at 100.
    type(window, 2, 2, QStringLiteral("2"));
    type(window, 2, 2, QStringLiteral("abc"));
    EXPECT_EQ(value(3, 2), QStringLiteral("100"));

    // Computed rows are read-only, named rows take their names.
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 1, {}));
    // ReadOnly belongs to the column but is set for the current row, so each check needs its
    // Locate first.
    EXPECT_TRUE(window.DBGrid->Column(2)->ReadOnly());
    EXPECT_TRUE(window.DBGrid->Column(0)->ReadOnly());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 4, {}));
    EXPECT_FALSE(window.DBGrid->Column(2)->ReadOnly());
    EXPECT_FALSE(window.DBGrid->Column(0)->ReadOnly());
}

TEST_F(YearTableFrame, RefillAsksFirst)
{
    TYearTableWnd window(spec());
    type(window, 2, 3, QStringLiteral("7"));
    // The order matters: No has to leave the 7 in place, and Yes then removes the same 7.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        TMessageBoxSeen seen;
        // Set up anew for each pass, before the call that opens the question. The casts hold
        // because the modal window expected here is a message box.
        WhenModal([answer, &seen](QWidget* box) {
            seen.Text = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->button(answer)->click();
        });
        window.ActionExecute(0);
        EXPECT_EQ(seen.Text, QStringLiteral("Заполнить таблицу заново?\r\nВнимание! Все ранее занесенные данные будут "
                                            "удалены!"));
        // After Yes the row has been seeded again with an empty year, which reads back as an empty
        // string.
        EXPECT_EQ(value(2, 3), answer == QMessageBox::No ? QStringLiteral("7") : QString());
    }
    // Still four rows, so refilling deletes the old ones instead of adding to them.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TESTYEAR where KODP = '0000001'")), QStringLiteral("4"));
}

TEST_F(YearTableFrame, PrintingPassesThePrintBaseYear)
{
    // The library and the templates folder are links in the temporary program folder, so the
    // module finds them there as in an installation.
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/ecopassport/tests/templates")), folder.filePath(QStringLiteral("шаблоны")));
    // The target file is set before printing and released after it, and the library is unloaded
    // each time, as the folder it is linked in goes with the test. The PDF is read last, once the
    // report is finished. Both calls write to the same file.
    const auto printed = [this](const std::function<void()>& print) {
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        UnloadReportLibrary();
        return PdfTextLines(pdf);
    };
    // contains() on a string list looks for a whole line equal to the text. No year table has been
    // opened yet, so the print base year is still 0; opening one sets it to 2007.
    EXPECT_TRUE(printed([] { PrintReportTemplate(QStringLiteral("test_god.dbr")); }).contains(QStringLiteral("0")));
    TYearTableWnd window(spec());
    EXPECT_TRUE(printed([&window] { window.PrintActExecute(); }).contains(QStringLiteral("2007")));
}

// ---- the tables ----

TEST_F(YearTableFrame, Table21SumsItsGroups)
{
    // The sums are nested. The 10 in row 34 reaches rows 26, 4 and 6, while the 100 in row 2 does
    // not count into row 4. The 5 in row 58 goes through row 53 and brings row 4 to 10 + 5 = 15.
    TYearTableWnd window(Table21Spec());
    EXPECT_EQ(CurYear, 2007);   // the base year is the current year from now on
    // Reads the remaining rows first, so that the count covers the whole table and not just the
    // part read so far.
    window.kvDataSet->FetchAll();
    ASSERT_EQ(window.kvDataSet->RecordCount(), 61);
    type(window, 2, 1, QStringLiteral("100"));
    type(window, 34, 1, QStringLiteral("10"));
    const auto stored = [](int npp) {
        return DM->GetSqlValue(QStringLiteral("select YEAR1 from TABLE21YEARM where KODP = '0000001' and NPP = ?"), {npp});
    };
    EXPECT_EQ(stored(26), QStringLiteral("10"));
    EXPECT_EQ(stored(4), QStringLiteral("10"));
    EXPECT_EQ(stored(6), QStringLiteral("10"));
    type(window, 58, 1, QStringLiteral("5"));
    EXPECT_EQ(stored(53), QStringLiteral("5"));
    EXPECT_EQ(stored(4), QStringLiteral("15"));

    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 13, {}));
    EXPECT_FALSE(window.DBGrid->Column(0)->ReadOnly());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 10, {}));
    // Row 10 has a fixed name but takes year values, while row 13 above also lets its name be
    // typed: the two rights are separate.
    EXPECT_TRUE(window.DBGrid->Column(0)->ReadOnly());
    EXPECT_FALSE(window.DBGrid->Column(2)->ReadOnly());

    // The print holds the typed values under the years of the table.
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/ecopassport/templates")), folder.filePath(QStringLiteral("шаблоны")));
    const QString pdf = folder.filePath(QStringLiteral("t21.pdf"));
    PrintShownReportInto(pdf);
    window.PrintActExecute();
    StopPrintingShownReports();
    UnloadReportLibrary();
    // The lines are joined so that a phrase broken across two of them is still found. 2011 is the
    // last of the five years from 2007.
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("2011"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("другие источники"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("15"))) << qPrintable(text);
}

TEST_F(YearTableFrame, Table22ClassesItsRowsByLayout)
{
    const TYearTableSpec spec = Table22Spec();
    const auto stored = [](int npp) {
        return DM->GetSqlValue(QStringLiteral("select YEAR1 from TABLE22YEARM where KODP = '0000001' and NPP = ?"), {npp});
    };
    {
        // A new copy takes the GOST layout.
        TYearTableWnd window(spec);
        // PRIS is stored in the rows and tells which layout they were made from; 2 is the GOST
        // form here.
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TABLE22YEARM where KODP = '0000001' and PRIS = 2")),
                  QStringLiteral("15"));
        for (int npp : {1, 2, 11}) {
            ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), npp, {}));
            EXPECT_TRUE(window.DBGrid->Column(2)->ReadOnly()) << npp;
        }
        // Only one layout is offered as an action, although the spec also holds the modified form
        // used further down.
        ASSERT_EQ(window.LayoutActions.size(), 1);
        EXPECT_EQ(window.LayoutActions.first()->text(), QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"));
        type(window, 5, 1, QStringLiteral("3"));
        type(window, 14, 1, QStringLiteral("4"));
        EXPECT_EQ(stored(1), QStringLiteral("3"));
        EXPECT_EQ(stored(11), QStringLiteral("4"));
        // Typing over a value must replace it in the sum: row 11 goes from 4 to 6, not to 10, and
        // row 1 does not depend on row 14.
        type(window, 14, 1, QStringLiteral("6"));
        EXPECT_EQ(stored(11), QStringLiteral("6"));
        EXPECT_EQ(stored(1), QStringLiteral("3"));
        ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 6, {}));
        EXPECT_EQ(window.FullNameMemo->toPlainText(), QStringLiteral("другие направления"));
    }
    // A copy in the modified form: rows 5, 8 and 9 do not count into row 1.
    DM->ExecSql(YearTableDelete(spec), {CurKODP, CurRegion, ES.BaseYear});
    // The two statements take their parameters in different orders: the delete above wants
    // enterprise, region, year, and this seed wants enterprise, year, region.
    DM->ExecSql(YearTableSeed(spec, spec.Layouts.at(1)), {CurKODP, ES.BaseYear, CurRegion});
    // Written by SQL because row 8 is read-only in this form, as checked below.
    DM->ExecSql(QStringLiteral("update TABLE22YEARM set YEAR1 = 100 where KODP = '0000001' and NPP = 8"));
    TYearTableWnd window(spec);
    // Row 1 takes only rows 4 and 12: 1 + 2 = 3. The 7, the 9 and the 100 already in row 8 stay
    // out of it.
    for (const auto& [npp, text] : {std::pair{5, "7"}, {9, "9"}, {4, "1"}, {12, "2"}})
        type(window, npp, 1, QString::fromLatin1(text));
    EXPECT_EQ(stored(1), QStringLiteral("3"));
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 8, {}));
    EXPECT_TRUE(window.DBGrid->Column(2)->ReadOnly());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 11, {}));
    // Row 11 was a computed row in the GOST layout; in this form its name can be typed.
    EXPECT_FALSE(window.DBGrid->Column(0)->ReadOnly());
}

TEST_F(YearTableFrame, TablesOfAnEnterpriseWithSubdivisionsShowInTheSubdivisionsWindow)
{
    auto* table = new TYearTableWnd(Table21Spec());
    // The table becomes a child of the window returned, so the one unique_ptr frees both and the
    // plain pointer must not be deleted.
    std::unique_ptr<QWidget> shown(WrapInSubdivisionsWindow(table));
    auto* subdivisions = qobject_cast<TSvedPodrForm*>(shown.get());
    ASSERT_NE(subdivisions, nullptr);
    EXPECT_EQ(subdivisions->windowTitle(), table->windowTitle());
    EXPECT_TRUE(subdivisions->SummButton->isEnabled());
    EXPECT_TRUE(subdivisions->PDVPanel->isAncestorOf(table));

    StartModule(QStringLiteral("0000003"));
    auto* alone = new TYearTableWnd(Table21Spec());
    // Without subdivisions the same pointer comes back, and the unique_ptr then owns the table
    // directly.
    std::unique_ptr<QWidget> itself(WrapInSubdivisionsWindow(alone));
    EXPECT_EQ(itself.get(), alone);
}

TEST_F(YearTableFrame, Tables23And25SeedTheirLayouts)
{
    {
        TYearTableWnd window(Table23Spec());
        window.kvDataSet->FetchAll();
        EXPECT_EQ(window.kvDataSet->RecordCount(), 53);   // rows 36 to 39 stay hidden
        for (int npp = 36; npp <= 39; ++npp)
            EXPECT_FALSE(window.kvDataSet->Locate(QStringLiteral("NPP"), npp, {})) << npp;
        // The hidden rows are stored like the others: 57 in the table, less rows 36 to 39, gives
        // the 53 shown.
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TABLE23YEARM where KODP = '0000001'")),
                  QStringLiteral("57"));
    }
    TYearTableWnd window(Table25Spec());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TABLE25YEARM where KODP = '0000001' and PRIS = 1")),
              QStringLiteral("51"));
    ASSERT_EQ(window.LayoutActions.size(), 2);
    type(window, 14, 2, QStringLiteral("100"));
    const auto stored = [](int npp) {
        return DM->GetSqlValue(QStringLiteral("select YEAR2 from TABLE25YEARM where KODP = '0000001' and NPP = ?"), {npp});
    };
    // The 100 in row 14 goes into row 1, and row 37 is 0.19 of that: 19.
    EXPECT_EQ(stored(1), QStringLiteral("100"));
    EXPECT_EQ(stored(37), QStringLiteral("19"));
}

// A copy whose PRIS names neither layout: row 33 is read only as in the GOST layout, yet an entry
// computes the modified form's rows 33 and 37.
TEST_F(YearTableFrame, Table25RowsOfNoLayoutLookGostAndComputeModified)
{
    {
        // Opened and closed at once, only so that its constructor seeds the rows whose PRIS is
        // changed next.
        TYearTableWnd seeding(Table25Spec());
    }
    DM->ExecSql(QStringLiteral("update TABLE25YEARM set PRIS = 3 where KODP = '0000001'"));
    TYearTableWnd window(Table25Spec());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 33, {}));
    EXPECT_TRUE(window.DBGrid->Column(2)->ReadOnly());
    EXPECT_NE(window.CalcFieldsAct, nullptr);
    // Row 33 takes the 40 from row 34, and row 1 is 40 + 60 = 100, which gives 19 in row 37. The
    // chain needs row 33 before row 1 and row 1 before row 37.
    type(window, 34, 1, QStringLiteral("40"));
    type(window, 14, 1, QStringLiteral("60"));
    const auto stored = [](int npp) {
        return DM->GetSqlValue(QStringLiteral("select YEAR1 from TABLE25YEARM where KODP = '0000001' and NPP = ?"), {npp});
    };
    EXPECT_EQ(stored(33), QStringLiteral("40"));
    EXPECT_EQ(stored(1), QStringLiteral("100"));
    EXPECT_EQ(stored(37), QStringLiteral("19"));   // 0.19 x row 1
    // table 2.4 computes nothing and has no calculation to run
    TYearTableWnd coefficients(Table24Spec());
    EXPECT_EQ(coefficients.CalcFieldsAct, nullptr);
}

TEST_F(YearTableFrame, Table51SeedsTheModifiedFormAndAsksBeforeTheGostOne)
{
    TYearTableWnd window(Table51Spec());   // no question on an empty table
    window.kvDataSet->FetchAll();
    EXPECT_EQ(window.kvDataSet->RecordCount(), 10);
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Назад"));
    type(window, 1, 1, QStringLiteral("5"));
    type(window, 1, 1, QStringLiteral("abc"));   // the data set's own number handling: no value
    // Posted by hand, as the value is read back by SQL and has to be in the database first.
    window.kvDataSet->Post();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select YEAR1 from TABLE51YEARM where KODP = '0000001' and NPP = 1")), QString());
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* box) {
        seen.Text = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    // Action 1 is the GOST layout. The table has rows now, so it asks first; after Yes the 10 rows
    // of the modified form are replaced by the 6 of this one.
    window.ActionExecute(1);
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Заполнить таблицу заново?")));
    window.kvDataSet->FetchAll();
    EXPECT_EQ(window.kvDataSet->RecordCount(), 6);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from TABLE51YEARM where KODP = '0000001' and NPP = 3")),
              QStringLiteral("Котельно-печное топливо"));
}

TEST_F(YearTableFrame, Table641FillsTheFocusedYearFromTheAirTables)
{
    // Source rows for two years: code 101 fills row 2 of the table and code 105 fills row 11. The
    // 70 of 2009 is there to show that a fill of 2008 does not take it.
    for (const char* statement : {
             "insert into F2TPR1 (YEAR_, REG, KODP, CA, C8) values (2008, '50', '0000001', 101, 50)",
             "insert into F2TPR1 (YEAR_, REG, KODP, CA, C8) values (2008, '50', '0000001', 105, 12.34567)",
             "insert into F2TPR1 (YEAR_, REG, KODP, CA, C8) values (2009, '50', '0000001', 101, 70)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    CurYear = 2010;
    // Built after CurYear is set, because this table's five years end with it: 2010 gives 2006 to
    // 2010.
    TwT641 window;
    EXPECT_EQ(window.DBGrid->Column(2)->Title(), QStringLiteral("2006"));
    EXPECT_EQ(window.DBGrid->Column(6)->Title(), QStringLiteral("2010"));
    EXPECT_EQ(ES.BaseYear, 0);   // left alone
    EXPECT_EQ(ES.PrintBaseYear, 0);
    const auto stored = [](int npp, const char* field) {
        return DM->GetSqlValue(QStringLiteral("select %1 from TABLE641YEARM where KODP = '0000001' and YEAR_ = 2010 and "
                                              "NPP = ?")
                                   .arg(QLatin1String(field)),
                               {npp});
    };
    type(window, 11, 1, QStringLiteral("7"));
    EXPECT_EQ(stored(8, "YEAR1"), QStringLiteral("7"));
    // A value that the fill of 2008 must overwrite; the 7 typed for 2006 must survive it.
    type(window, 11, 3, QStringLiteral("1"));

    window.DBGrid->SetSelectedIndex(0);
    window.FillActExecute();
    EXPECT_EQ(stored(11, "YEAR3"), QStringLiteral("1"));   // nothing on NAME

    // Index 4 is the third year column, YEAR3, which is 2008 here. The focused column alone
    // decides which year is filled.
    window.DBGrid->SetSelectedIndex(4);   // 2008
    window.FillActExecute();
    EXPECT_EQ(stored(2, "YEAR3"), QStringLiteral("50"));
    // The source 12.34567 is rounded to three decimals. Row 8, the sum above row 11, is computed
    // again from the rounded value.
    EXPECT_EQ(stored(11, "YEAR3").replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("12.346"));
    EXPECT_EQ(stored(8, "YEAR3").replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("12.346"));
    EXPECT_EQ(stored(12, "YEAR3"), QString());
    EXPECT_EQ(stored(11, "YEAR1"), QStringLiteral("7"));   // the other years stay
    // Selects the key column itself, so an empty result means that the row is not there at all.
    EXPECT_EQ(stored(16, "NPP"), QString());               // the empty optional row is gone
    // The copy is stored under the last year, 2010, not under the first one shown.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TABLE641YEARM where YEAR_ <> 2010")), QStringLiteral("0"));
}

TEST_F(YearTableFrame, Table651TakesTheDevelopmentYearAndPrintsIt)
{
    StartModule(QStringLiteral("0000001001"));   // developed in 2005
    TYearTableWnd window(Table651Spec());
    EXPECT_EQ(CurYear, 2005);
    EXPECT_EQ(window.DBGrid->Column(2)->Title(), QStringLiteral("2005"));
    EXPECT_EQ(window.DBGrid->Column(6)->Title(), QStringLiteral("2009"));
    // Row 15 counts into row 6, and only in the column typed, YEAR2.
    type(window, 15, 2, QStringLiteral("5"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select YEAR2 from TABLE651YEARM where KODP = '0000001001' and YEAR_ = 2005 "
                                             "and NPP = 6")),
              QStringLiteral("5"));
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NPP"), 55, {}));
    // Column 3 is YEAR2; row 55 does not take typed values.
    EXPECT_TRUE(window.DBGrid->Column(3)->ReadOnly());
}

TEST_F(YearTableFrame, EveryTablePrintsWhatWasTyped)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/ecopassport/templates")), folder.filePath(QStringLiteral("шаблоны")));
    // Each spec is paired with a row that accepts typing. The spec functions are called inside the
    // loop, so each window gets a fresh spec.
    const std::pair<TYearTableSpec (*)(), int> tables[] = {
        {Table23Spec, 14}, {Table24Spec, 3},  {Table25Spec, 14},  {Table51Spec, 2},   {Table61Spec, 5},
        {Table62Spec, 5},  {Table63Spec, 4},  {Table632Spec, 10}, {Table651Spec, 15},
    };
    for (const auto& [spec, npp] : tables) {
        TYearTableWnd window(spec());
        type(window, npp, 2, QStringLiteral("4321"));
        // The file name is reused, so the text has to be read before the next table prints over
        // it.
        const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
        PrintShownReportInto(pdf);
        window.PrintActExecute();
        StopPrintingShownReports();
        UnloadReportLibrary();
        const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("4321"))) << qPrintable(spec().Name) << ": " << qPrintable(text);
        // The last heading is the print base year plus 4, whichever base year that table took.
        EXPECT_TRUE(text.contains(QString::number(ES.PrintBaseYear + 4))) << qPrintable(spec().Name);
    }
    // Table 6.4.1 has a class of its own and takes its years from CurYear, so it is printed
    // outside the loop. Year 5 is 2010, and the first heading is 2006.
    CurYear = 2010;
    TwT641 air;
    type(air, 2, 5, QStringLiteral("4321"));
    const QString pdf = folder.filePath(QStringLiteral("t641.pdf"));
    PrintShownReportInto(pdf);
    air.PrintActExecute();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("4321"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("2006"))) << qPrintable(text);
}

}   // namespace
