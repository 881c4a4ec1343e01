// The main window of a project offscreen: its section tree, the docked section windows, the contents
// set-up, the title page, the text sections and the annotation against the test database.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WasteShow.h"
#include "modules/waste/ui/project/AbstractWnd.h"
#include "modules/waste/ui/project/EditTextWnd.h"
#include "modules/waste/ui/project/MainForm.h"
#include "modules/waste/ui/project/TitleFormWnd.h"
#include "modules/waste/ui/project/TreeSetUpWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/EditText.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace waste;

namespace {

// Drives the project windows as a user would, by clicks, keys and actions, and checks both what
// they show and what they leave in the test database. The state WS names the enterprise, region
// and year, and the data module DM carries the queries; both must be set before a window is made.
// Most tests open the main form and click sections, whose windows appear in DockedWindow, while
// others build a section window directly with a project id. Modal windows block their caller, so
// the handler that closes one is registered beforehand with WhenModal.
class ProjectWindowsTest : public WasteFixture
{
protected:
    void SetUp() override
    {
        ResetState();
        WS.Kodp = QStringLiteral("0000002");
        WS.Region = QStringLiteral("46");
        WS.Year = 2024;
        WS.AppType = 1;
        EnsureDataModule();
    }
    void TearDown() override
    {
        FreeDataModule();
        // Removed on the fixture's own connection and committed, so that the next test again finds
        // an enterprise without a project. Rows put into SPRDOLJ, WASTE_SELECTOR and KOMDATAD are
        // deleted by the tests that insert them.
        Database->Exec(QStringLiteral("delete from LIM_TIT"));
        Database->Exec(QStringLiteral("delete from LIM_ANN"));
        Database->Transaction().Commit();
    }

    // The main window as ShowMainForm prepares it, shown so that its dock panel has its size.
    static std::unique_ptr<TMainForm> openMainForm(int mode = 1)
    {
        auto form = std::make_unique<TMainForm>();
        form->Prepare(mode, QString());
        // Large enough for the title page to dock; the test of floating windows shrinks the form
        // from this size.
        form->resize(1200, 800);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    static void clickSection(TMainForm& form, int code)
    {
        QTreeWidgetItem* node = form.FindSection(code);
        // A failed assertion leaves this helper but not the test that called it, hence the code in
        // the message.
        ASSERT_NE(node, nullptr) << code;
        // The click goes to a point of the viewport, so the node has to be scrolled into view
        // before its rectangle is taken.
        form.TreeView->scrollToItem(node);
        QTest::mouseClick(form.TreeView->viewport(), Qt::LeftButton, {}, form.TreeView->visualItemRect(node).center());
    }
    // Runs on the data module and so needs DM to exist; a test that frees it has to call
    // EnsureDataModule first.
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

// Follows the three outcomes of a click on a section: 100 docks its window, 1000 just closes the
// docked one, and 700 opens a window too large for the panel modally.
TEST_F(ProjectWindowsTest, SectionsDockOrOpenOverTheMainWindow)
{
    auto form = openMainForm();
    const QString project = form->CurrentProject();
    EXPECT_FALSE(project.isEmpty());   // the enterprise had no project: one was made
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_TIT where KODP = '0000002'")), QStringLiteral("1"));
    EXPECT_EQ(form->FactoryEdit->text(), QStringLiteral("ООО \"Полигон\""));
    EXPECT_EQ(form->SubjectEdit->text(), QStringLiteral("Московская область"));

    clickSection(*form, 100);
    auto* title = qobject_cast<TTitleFormWnd*>(form->DockedWindow.data());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Docked());
    // Docking moves the window's DocPanel into the main form's panel; the window object itself
    // stays reachable through DockedWindow.
    EXPECT_EQ(title->DocPanel->parentWidget(), form->DockPanel);
    EXPECT_TRUE(title->StaticText->isVisible());
    EXPECT_FALSE(title->FileToolBar->isVisible());
    EXPECT_EQ(title->LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString(), project);

    // Runs just when the variable names a folder. The values typed here are posted to the title
    // page row, which TearDown deletes with the rest of LIM_TIT.
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        form->TreeView->expandAll();
        title->LIM_TIT->Edit();
        // The first pair is spelled out because the loop takes its element type from it; the bare
        // braces after it are converted to that type.
        for (const auto& [field, text] : {std::pair{"OKPO", "00012345"}, {"DOLJR", "Генеральный директор"},
                                          {"FIOR", "Иванов И.И."}, {"REGION", "г. Балашиха"}})
            title->LIM_TIT->FieldByName(QString::fromLatin1(field))->SetAsString(QString::fromUtf8(text));
        title->LIM_TIT->Post();
        form->grab().save(folder + QStringLiteral("/waste-project-window.png"));
    }

    // a group node closes the docked window and opens nothing
    QPointer<TTitleFormWnd> closed = title;
    clickSection(*form, 1000);
    EXPECT_EQ(form->SelectedSection(), 1000);
    // A QPointer turns null when its object is destroyed, so this proves the window is deleted by
    // the time the click returns, not merely hidden.
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(form->DockedWindow.isNull());

    // a window larger than the dock panel opens over the main window
    QString shownModally;
    // Replaces the window registered under this name by a stand-alone one whose object name
    // records the first argument. Its minimum of 3000 by 3000 cannot fit a form of 1200 by 800,
    // which forces the modal way.
    RegisterWindowFactory(QStringLiteral("TInv1Wnd"), [&](const QVariantList& args) {
        auto* large = new TVestraForm;
        large->setObjectName(QStringLiteral("Inv1:") + args.value(0).toString());
        large->setMinimumSize(3000, 3000);
        return large;
    });
    // Registered before the click, because the click does not return until the modal window is
    // closed.
    WhenModal([&](QWidget* window) {
        shownModally = window->objectName();
        window->close();
    });
    clickSection(*form, 700);
    RegisterModuleWindows();   // the module's own collection window again
    // The name holds the current project's id, so the factory was given the project as its first
    // argument.
    EXPECT_EQ(shownModally, QStringLiteral("Inv1:") + project);
    EXPECT_TRUE(form->DockedWindow.isNull());
}

TEST_F(ProjectWindowsTest, ShowOpensTheMainWindowOfTheGuidelineMode)
{
    // RunWasteShow is to set up a data module of its own, so the one from SetUp is freed first.
    FreeDataModule();
    QString shown;
    bool guideline2014 = false;
    WhenModal([&](QWidget* window) {
        shown = window->windowTitle();
        // Read while the window is open, so it is the mode the window itself works in.
        guideline2014 = WS.Guideline2014;
        window->close();
    });
    RunWasteShow(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("0000002"),
                 QStringLiteral("2024"), QStringLiteral("46"), QStringLiteral("54002;1"));
    EXPECT_EQ(shown, QStringLiteral("Проект нормативов образования отходов и лимитов на их размещение (ПНООЛР)"));
    EXPECT_TRUE(guideline2014);
    EXPECT_EQ(MainForm(), nullptr);
    EXPECT_EQ(DM, nullptr);   // the data module goes with the window
    // Needed again for the query below, since the run has taken its data module down.
    EnsureDataModule();
    // Section 2000 belongs to the 2014 codes, so its row shows that the tree was prepared in that
    // mode and not just the flag set.
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_SODF where KODP = '0000002' and CMD = 2000")),
              QStringLiteral("1"));
}

TEST_F(ProjectWindowsTest, GroupSwitchesToASubdivisionAndItsProject)
{
    // This enterprise has a subdivision, whose code is the enterprise's own code followed by 001;
    // the list holds the enterprise first and the subdivision second.
    WS.Kodp = QStringLiteral("0000001");
    auto form = openMainForm();
    EXPECT_TRUE(form->DropDownFactoryAct->isVisible());
    EXPECT_EQ(form->SubdivisionCodes, (QStringList{QStringLiteral("0000001"), QStringLiteral("0000001001")}));
    ASSERT_EQ(form->FactoryList->actions().size(), 2);
    clickSection(*form, 300);
    EXPECT_NE(qobject_cast<TAbstractWnd*>(form->DockedWindow.data()), nullptr);
    EXPECT_EQ(form->DockedWindow->findChild<QAction*>(QStringLiteral("CloseAct"))->text(), QStringLiteral("Назад"));

    // Choosing a subdivision changes WS.Kodp itself, makes a project for it if it has none, and
    // opens the section that was docked once more for the new project.
    form->FactoryList->actions()[1]->trigger();
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000001001"));
    EXPECT_EQ(form->FactoryEdit->text(), QStringLiteral("Цех аммиака"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_TIT where KODP = '0000001001'")), QStringLiteral("1"));
    auto* annotation = qobject_cast<TAbstractWnd*>(form->DockedWindow.data());   // the section opened again
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->ProjectId, form->CurrentProject());
}

TEST_F(ProjectWindowsTest, DockedWindowFloatsWhenThePanelShrinksBelowIt)
{
    auto form = openMainForm();
    clickSection(*form, 200);
    // The plain pointer stays usable after the resize because floating keeps the same window
    // object. It must not be used after the click on 1000, which closes the window.
    TVestraForm* executor = form->DockedWindow;
    ASSERT_NE(executor, nullptr);
    EXPECT_TRUE(executor->Docked());
    // The panel of a 700 by 500 form is smaller than the window's minimum, so the window leaves
    // the panel and takes exactly that minimum size.
    form->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(executor->Docked());
    EXPECT_EQ(executor->size(), executor->minimumSize());
    clickSection(*form, 1000);
    // A floating window is still the one held in DockedWindow, so a group node closes it just as
    // it closes a docked one.
    EXPECT_TRUE(form->DockedWindow.isNull());
}

TEST_F(ProjectWindowsTest, ReadOnlyTaskDisablesWritingActions)
{
    // Inserted before the form opens and committed, so that the data module's connection can see
    // it. The project is of 2023 while WS.Year is 2024: the form takes the existing project of
    // another year instead of making a new one.
    Database->Exec(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_) values (901, '0000002', '46', 2023)"));
    Database->Transaction().Commit();
    WS.ReadOnly = true;
    auto form = openMainForm();
    EXPECT_FALSE(form->LoadOldAct->isEnabled());
    EXPECT_FALSE(form->TreeGenerateAct->isEnabled());
    EXPECT_FALSE(form->CopyDataAct->isEnabled());
    EXPECT_EQ(form->CurrentProject(), QStringLiteral("901"));
    // Disabled actions are not the sole barrier: the data set itself refuses to enter edit mode.
    EXPECT_ANY_THROW(form->LIM_TIT->Edit());
}

TEST_F(ProjectWindowsTest, ContentsSetUpKeepsLevelsAndRebuildsTheTree)
{
    auto form = openMainForm();
    clickSection(*form, 100);
    // The set-up takes the place of the docked title page, and from then on a click on a section
    // does not replace it.
    form->TreeGenerateAct->trigger();
    auto* setUp = qobject_cast<TTreeSetUpWnd*>(form->DockedWindow.data());
    ASSERT_NE(setUp, nullptr);
    EXPECT_TRUE(setUp->Docked());
    // another section leaves the set-up where it is
    clickSection(*form, 200);
    EXPECT_EQ(form->DockedWindow, setUp);

    // Codes runs parallel to the rows of the list, so the index of a code is its row. A code not
    // in the list gives -1, for which there is no item to read.
    const auto line = [&](int code) { return int(setUp->Codes.indexOf(code)); };
    const auto checked = [&](int code) { return setUp->CheckListBox->item(line(code))->checkState() == Qt::Checked; };
    // The key press goes through the list's own handling of the space bar, as for a user, so the
    // level rule is run; setting the check state directly would test another path.
    const auto toggle = [&](int code) {
        setUp->CheckListBox->setCurrentRow(line(code));
        QTest::keyClick(setUp->CheckListBox, Qt::Key_Space);
    };
    toggle(600);   // a top section with 650 and 666 below it
    EXPECT_FALSE(checked(600));
    EXPECT_FALSE(checked(650));
    EXPECT_FALSE(checked(666));
    EXPECT_TRUE(checked(700));
    toggle(666);   // a subsection brings its section back, not its sibling
    EXPECT_TRUE(checked(666));
    EXPECT_TRUE(checked(600));
    EXPECT_FALSE(checked(650));
    // Two toggles bring 2811 back to its tick; its top section 2810 must be ticked after them.
    toggle(2811);
    toggle(2811);
    EXPECT_TRUE(checked(2810));

    // Taken before saving to show that the whole save adds one journal entry, however many
    // sections are written.
    const QString journal = value(QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'LIMIT_SODF'"));
    QPointer<TTreeSetUpWnd> saved = setUp;
    setUp->SaveAct->trigger();
    // Deletions asked for with deleteLater wait for an event loop, which the test does not run;
    // sending them here lets the QPointer show that saving closes the set-up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(saved.isNull());
    // Of the three lines unticked with 600, the later tick on 666 restored 666 and 600, which
    // leaves 650 as the one section switched off.
    EXPECT_EQ(value(QStringLiteral("select list(CMD) from LIMIT_SODF where KODP = '0000002' and REG = '46' and EN = 0")),
              QStringLiteral("650"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from RIZOZUR_UVURE where TABLE_NAME = 'LIMIT_SODF'")).toInt(),
              journal.toInt() + 1);
    EXPECT_EQ(form->FindSection(650), nullptr);
    EXPECT_NE(form->FindSection(666), nullptr);
    // TearDown does not touch LIMIT_SODF, so section 650 is switched on again here for the tests
    // that follow.
    DM->ExecSql(QStringLiteral("update LIMIT_SODF set EN = 1 where KODP = '0000002'"));
}

TEST_F(ProjectWindowsTest, EmptyContentsAreGeneratedOnceAndReadOnlyGeneratesNothing)
{
    const QString project = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_) values (?, '0000002', '46', 2024)"), {project});
    {
        // Opening the window is enough to generate and store the contents: no action is triggered
        // before it goes out of scope.
        TEditTextWnd window(nullptr, TTextSection::Contents, project);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Содержание"));
    }
    const QString stored = value(QStringLiteral("select SOD from LIM_TIT where ID = ") + project);
    const QStringList lines = stored.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 78);
    EXPECT_EQ(lines[1], QStringLiteral("   АННОТАЦИЯ"));
    // A line is added to the stored text so that a second generation, which would overwrite it,
    // can be told from the text being kept.
    DM->ExecSql(QStringLiteral("update LIM_TIT set SOD = ? where ID = ?"), {stored + QStringLiteral("\r\nДополнение"), project});
    {
        TEditTextWnd window(nullptr, TTextSection::Contents, project);
        EXPECT_TRUE(window.TextPanel->toPlainText().endsWith(QStringLiteral("Дополнение")));
    }
    EXPECT_TRUE(value(QStringLiteral("select SOD from LIM_TIT where ID = ") + project).endsWith(QStringLiteral("Дополнение")));
    {
        // a DOS text read as Windows text is converted back and stored
        TEditTextWnd introduction(nullptr, TTextSection::Introduction, project);
        // Builds the garbled text on purpose: bytes of code page 866 are decoded as Windows-1251,
        // which is the mistake the action undoes. Its result reaches VVED without the save action.
        introduction.TextPanel->setPlainText(FromWin1251(ToCp866(QStringLiteral("Отходы производства"))));
        introduction.DOSTextAct->trigger();
        EXPECT_EQ(introduction.TextPanel->toPlainText(), QStringLiteral("Отходы производства"));
        EXPECT_EQ(value(QStringLiteral("select VVED from LIM_TIT where ID = ") + project), QStringLiteral("Отходы производства"));
    }

    // From here on the same windows open in read-only mode, where an empty text stays empty
    // instead of being generated.
    WS.ReadOnly = true;
    {
        TEditTextWnd literature(nullptr, TTextSection::Literature, project);
        EXPECT_TRUE(literature.TextPanel->toPlainText().isEmpty());
        EXPECT_FALSE(literature.SaveAct->isEnabled());
        // With no project for this year and no id given, neither window may make one; the title
        // page is left on an empty data set.
        WS.Year = 2030;   // no project of that year
        TEditTextWnd noProject(nullptr, TTextSection::Introduction, QString());
        TTitleFormWnd title(nullptr, QString());
        EXPECT_TRUE(title.LIM_TIT->IsEmpty());
    }
    // count(LIT) skips nulls, so "1:0" means that the one project inserted above is still alone
    // and that its literature text was never stored.
    EXPECT_EQ(value(QStringLiteral("select count(*) || ':' || count(LIT) from LIM_TIT")), QStringLiteral("1:0"));
}

TEST_F(ProjectWindowsTest, FillInPrefersTheNamedOfficialOfCodeOne)
{
    DM->ExecSql(QStringLiteral("update B0002 set OKPO = '12345678', DOLJR = 'Директор', FIOR = 'Петров П.П.' "
                               "where KOD = '0000002'"));
    // The official has the code 1 but a name of two blanks, which counts as no name.
    DM->ExecSql(QStringLiteral("insert into SPRDOLJ (ID, KODP, KODD, NDOLJ, FIO) values (1, '0000002', 1, "
                               "'Генеральный директор', '  ')"));
    TTitleFormWnd title(nullptr, QString());
    TkvIBDataSet& row = *title.LIM_TIT;
    EXPECT_EQ(row.FieldByName(QStringLiteral("OKPO"))->AsString(), QStringLiteral("0000002"));   // a new page
    // Reads the current values of the row on each call, so the same lambda serves before and after
    // the official gets his name.
    const auto fields = [&] {
        return row.FieldByName(QStringLiteral("OKPO"))->AsString() + QLatin1Char('|') +
               row.FieldByName(QStringLiteral("DOLJR"))->AsString() + QLatin1Char('|') +
               row.FieldByName(QStringLiteral("FIOR"))->AsString();
    };
    // For want of a named official, the position and the name both come from the enterprise card
    // in B0002.
    title.FillIn();
    EXPECT_EQ(fields(), QStringLiteral("12345678|Директор|Петров П.П."));
    DM->ExecSql(QStringLiteral("update SPRDOLJ set FIO = 'Иванов И.И.' where ID = 1"));
    // With a name present, the position and the name switch together to SPRDOLJ, while OKPO still
    // comes from the card.
    title.FillIn();
    EXPECT_EQ(fields(), QStringLiteral("12345678|Генеральный директор|Иванов И.И."));
    // The row is read from the table, so FillIn has stored the values and not just put them into
    // the data set.
    EXPECT_EQ(value(QStringLiteral("select FIOR from LIM_TIT where KODP = '0000002'")), QStringLiteral("Иванов И.И."));
    // The highest ID is the latest journal entry; it names the year of the project.
    EXPECT_EQ(value(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE where TABLE_NAME = 'LIM_TIT' order by ID desc")),
              QStringLiteral("Изменены реквизиты титульного листа ПНООЛР от 2024"));
    DM->ExecSql(QStringLiteral("delete from SPRDOLJ"));
}

TEST_F(ProjectWindowsTest, AnnotationDataModeNeedsSubdivisionProjects)
{
    WS.Kodp = QStringLiteral("0000001");
    WS.FactoryName = QStringLiteral("АО \"Демохимзавод\"");
    // OTX of SPISOK keeps the data mode of the enterprise. Matching on KODP sets it to 0 whether
    // or not the row exists already.
    DM->ExecSql(QStringLiteral("update or insert into SPISOK (KODP, OTX) values ('0000001', 0) matching (KODP)"));
    // A bare id without a row in LIM_TIT is enough here: the annotation takes it over as its own
    // ID.
    const QString project = DM->NewId();
    TAbstractWnd window(nullptr, project);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Аннотация, суммарные данные по подразделениям"));
    EXPECT_EQ(window.DataMode, 0);
    EXPECT_EQ(window.LIM_ANN->FieldByName(QStringLiteral("ID"))->AsString(), project);
    EXPECT_TRUE(window.LIM_ANN->FieldByName(QStringLiteral("ANN1"))->AsString().contains(QStringLiteral("АО \"Демохимзавод\" с целью")));
    EXPECT_EQ(window.WasteTable->FieldByName(QStringLiteral("KTV"))->AsString(), QStringLiteral("40211001624"));

    {
        MessageBoxWatch watch;
        // With no subdivision projects chosen the user gets the message, yet mode 1 is stored in
        // SPISOK and the query changes to WASTE_ABSTRACT.
        window.Mode1Item->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral(
                                   "Внимание...|Нет данных для суммации т.к. не выбрано ни одного ПНООЛР в подразделениях.\r\n"
                                   "Воспользуйтесь пунктом меню \"Файл\"-\"Подразделения имеющие ПНООЛР\"")});
    }
    EXPECT_EQ(value(QStringLiteral("select OTX from SPISOK where KODP = '0000001'")), QStringLiteral("1"));
    // The opening bracket matters: without it the text would also match WASTE_ABSTRACT_GRP and
    // WASTE_ABSTRACT_703.
    EXPECT_TRUE(window.WasteTable->SelectSQL().Text().contains(QStringLiteral("WASTE_ABSTRACT(")));

    // One row of mode 9 that points from this project to another id is enough for the sum over
    // subdivisions, so the same menu item now selects the grouped query.
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, VAL1, VAL2) values (1, 9, ?, '77')"), {project});
    window.Mode1Item->trigger();
    EXPECT_TRUE(window.WasteTable->SelectSQL().Text().contains(QStringLiteral("WASTE_ABSTRACT_GRP(")));
    window.SelActs[4]->trigger();
    EXPECT_TRUE(window.WasteTable->SelectSQL().Text().contains(QStringLiteral("WASTE_ABSTRACT_GRP(")));
    window.Mode0Item->trigger();
    EXPECT_TRUE(window.WasteTable->SelectSQL().Text().contains(QStringLiteral("WASTE_ABSTRACT_703(")));
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR"));

    // without a project the annotation belongs to the enterprise, region and year
    WS.Guideline2014 = true;
    // No annotation exists for 2025 yet, so the window has to make one with an ID of its own,
    // found by enterprise, region and year.
    WS.Year = 2025;
    TAbstractWnd own(nullptr, QString());
    EXPECT_NE(own.LIM_ANN->FieldByName(QStringLiteral("ID"))->AsString(), project);
    // The name ends in a quotation mark, so finding it directly before the purpose shows the 2014
    // wording, which has no blank there.
    EXPECT_TRUE(own.LIM_ANN->FieldByName(QStringLiteral("ANN1"))->AsString().contains(QStringLiteral("\"с целью")));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_ANN where KODP = '0000001' and REG = '46' and YEAR_ = 2025")),
              QStringLiteral("1"));
}

// What the action prints with the module's templates, as the lines of a PDF.
QStringList PrintedLines(QAction* print)
{
    // Serves as the module's folder for a single print: it holds links to the engine and the
    // templates and is removed on return. WS.ModuleFolder keeps its path, so a later print has to
    // go through this function again.
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/waste/templates")), folder.filePath(QStringLiteral("шаблоны")));
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    return CapturedReportLines([print] { print->trigger(); });
}

TEST_F(ProjectWindowsTest, TitlePagePrintsTheFullRegionOnlyWhereAsked)
{
    // A region of five digits: the print shows its first two, 46, unless KOMDATAD has a row for
    // the full code, as the second half inserts.
    WS.Region = QStringLiteral("46203");
    TTitleFormWnd title(nullptr, QString());
    title.LIM_TIT->Edit();
    // Left unposted on purpose of the check: the name must appear in the print without a separate
    // save.
    title.LIM_TIT->FieldByName(QStringLiteral("FIOR"))->SetAsString(QStringLiteral("Сидоров С.С."));
    QStringList printed = PrintedLines(title.NewPrintAct);
    EXPECT_TRUE(printed.contains(QStringLiteral("Субъект РФ: 46"))) << qPrintable(printed.join(QLatin1Char('\n')));
    EXPECT_TRUE(printed.contains(QStringLiteral("Сидоров С.С."))) << qPrintable(printed.join(QLatin1Char('\n')));
    // The shorter region is a matter of the print alone; the state must hold the full code
    // afterwards, or later windows would work for another region.
    EXPECT_EQ(WS.Region, QStringLiteral("46203"));

    DM->ExecSql(QStringLiteral("insert into KOMDATAD (ID, KOD, REG) values (5, 1, '46203')"));
    printed = PrintedLines(title.NewPrintAct);
    EXPECT_TRUE(printed.contains(QStringLiteral("Субъект РФ: 46203"))) << qPrintable(printed.join(QLatin1Char('\n')));
    EXPECT_EQ(WS.Region, QStringLiteral("46203"));
    DM->ExecSql(QStringLiteral("delete from KOMDATAD"));
}

TEST_F(ProjectWindowsTest, AnnotationAndContentsPrintThroughTheirTemplates)
{
    WS.FactoryName = QStringLiteral("ООО \"Полигон\"");
    const QString project = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_) values (?, '0000002', '46', 2024)"), {project});
    TAbstractWnd annotation(nullptr, project);
    const QStringList annotationLines = PrintedLines(annotation.Print2Act);
    ASSERT_GE(annotationLines.size(), 6) << qPrintable(annotationLines.join(QLatin1Char('\n')));
    // the paragraphs wrap within the page: their text is read joined
    const QString annotationText = annotationLines.join(QLatin1Char(' '));
    EXPECT_TRUE(annotationText.contains(QStringLiteral("Мусор от офисных помещений 73310001724"))) << qPrintable(annotationText);
    // The purpose sentence must appear once, so the fixed text is not repeated for the waste
    // lines.
    EXPECT_EQ(annotationText.count(QStringLiteral("для предприятия ООО \"Полигон\" с целью")), 1);
    // Looks from the last "В разделе" onwards, so it checks which section the closing paragraph of
    // this kind describes.
    EXPECT_TRUE(annotationText.mid(annotationText.lastIndexOf(QStringLiteral("В разделе")))
                    .startsWith(QStringLiteral("В разделе \"Планы мероприятий")));

    // The project was inserted without contents, so opening the window generates the text that is
    // then printed. The heading comes first, and the stored indent of "АННОТАЦИЯ" does not show in
    // the captured lines.
    TEditTextWnd contents(nullptr, TTextSection::Contents, project);
    const QStringList contentsLines = PrintedLines(contents.PrintAct);
    ASSERT_GE(contentsLines.size(), 3);
    EXPECT_EQ(contentsLines.mid(0, 3), (QStringList{QStringLiteral("Содержание"), QStringLiteral("СВЕДЕНИЯ ОБ ИСПОЛНИТЕЛЕ ПРОЕКТА"),
                                                    QStringLiteral("АННОТАЦИЯ")}));
}

}   // namespace

namespace {

// A user fills in the title page, goes back to it, turns to another year of the project (typed, or
// another project of the list) and leaves by "Выход" of the main window, shown as the task shows it.
TEST_F(ProjectWindowsTest, ExitClosesAfterTheTitlePageFilledAndAnotherYear)
{
    // A second project, of 2019, gives the list something to turn to; its id is looked up in
    // ProjectIds by the second way below.
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_) values (900, '0000002', '46', 2019)"));
    // Three ways to change the year: typed in the main form and confirmed with Return, chosen from
    // the project list, or typed in the docked title page. The last sends no Return, so the exit
    // meets an edit still in progress.
    const std::function<void(TMainForm&)> otherYears[] = {
        [](TMainForm& form) {
            form.YearEdit->setFocus();
            form.YearEdit->selectAll();
            QTest::keyClicks(form.YearEdit, QStringLiteral("2023"));
            QTest::keyClick(form.YearEdit, Qt::Key_Return);
        },
        [](TMainForm& form) { form.MenuProjectClick(form.ProjectIds.indexOf(QStringLiteral("900"))); },
        [](TMainForm& form) {
            for (TDBEdit* edit : form.DockedWindow->findChildren<TDBEdit*>())
                if (edit->DataField() == QLatin1String("YEAR_")) {
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, QStringLiteral("2023"));
                }
        },
    };
    for (const auto& otherYear : otherYears) {
        bool closed = false;
        // ShowMainForm blocks until its window closes, so the whole visit runs inside this
        // handler.
        WhenModal([&](QWidget* window) {
            auto* form = qobject_cast<TMainForm*>(window);
            ASSERT_NE(form, nullptr);
            // The window state is cleared first so that the resize decides the size and the title
            // page has room to dock.
            form->setWindowState(Qt::WindowNoState);
            form->resize(1200, 800);
            QApplication::processEvents();
            clickSection(*form, 100);
            auto* title = qobject_cast<TTitleFormWnd*>(form->DockedWindow.data());
            ASSERT_NE(title, nullptr);
            // A second handler, for the message box that the fill-in action opens; it has to be
            // waiting before the action is triggered.
            WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
            title->FillInAct->trigger();
            // Leaving for a group node destroys the title window, so the pointer taken above is
            // not used again; the next click makes a new window on the filled row.
            clickSection(*form, 1000);
            clickSection(*form, 100);
            otherYear(*form);
            form->CloseAct->trigger();
            // Recorded before the fallback below: reject ends the modal loop if the exit was
            // refused, so the test fails on the expectation instead of hanging.
            closed = !form->isVisible();
            if (!closed)
                form->reject();
        });
        ShowMainForm(1, QString());
        EXPECT_TRUE(closed);
    }
}

}   // namespace
