// The registry of methods offscreen: choosing a method, amendments by kind, additions, the text of
// a method and its print, information sources, the printed registry, and a call without a method.
//
// The picture docs/method-registry.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_tests --gtest_filter='Registry*'

#include "BooksFixture.h"

#include "modules/methods/ui/IstInf.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/Metodics.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ZadezText.h"

#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace methods_registry {

// Fixture for the method registry: it leans on BooksDatabase for the database and the books, and
// undoes after each test what the tests here write into the amendment, addition and source tables.
// The forms under test share DM->kvDataSet with the test body, so a Locate on it moves the form's
// current method. A new test that writes to another table should extend the cleanup.
class RegistryTest : public BooksDatabase
{
public:
    void TearDown() override
    {
        // NORMDOK isn't emptied, because the tests locate methods 2, 4 and 11 in the registry.
        // Just the TEXT and RAZRAB columns are reset, and the row that saving the text of method
        // 200 creates is removed. This goes before the base TearDown, while the fixture is still
        // set up.
        Exec({"delete from NORMDOKDOP", "delete from NORMDOK1", "delete from NORMDOKDOP1", "delete from ISTINF",
              "update NORMDOK set TEXT = null, RAZRAB = null", "delete from NORMDOK where ID = 3 and KOD = 200"});
        BooksDatabase::TearDown();
    }
};

TEST_F(RegistryTest, ADoubleClickChoosesTheMethodAndBackChoosesNothing)
{
    {
        TMetodicsForm registry(nullptr);
        // The choice is taken from the current row, so the cursor has to stand on 11 before the
        // queued double click runs.
        ASSERT_TRUE(DM->kvDataSet.Locate(QStringLiteral("KOD"), 11, {}));
        // exec() blocks, so the click is queued first and runs as soon as the modal loop starts.
        // With the form as context object, the timer dies with the form.
        QTimer::singleShot(0, &registry, [&registry] { registry.KVGrid->OnDblClick(registry.KVGrid); });
        EXPECT_EQ(registry.exec(), QDialog::Accepted);
        EXPECT_EQ(registry.SelectedCode(), 11);
    }
    // A second form, built after the first is destroyed, so the earlier choice can't leak into the
    // Rejected result.
    TMetodicsForm registry(nullptr);
    QTimer::singleShot(0, &registry, [&registry] { registry.CloseAct->trigger(); });
    EXPECT_EQ(registry.exec(), QDialog::Rejected);
}

TEST_F(RegistryTest, TheReferenceButtonFollowsTheCurrentMethod)
{
    TMetodicsForm registry(nullptr);
    DM->kvDataSet.Locate(QStringLiteral("KOD"), 2, {});
    // The test runs no event loop between Locate and the check, so the button has to change while
    // the cursor moves.
    EXPECT_FALSE(registry.KlButton->isEnabled());   // flares have no books
    DM->kvDataSet.Locate(QStringLiteral("KOD"), 11, {});
    ASSERT_TRUE(registry.KlButton->isEnabled());
    EXPECT_EQ(registry.KlButton->menu()->objectName(), "KotItem");
    // Compared by pointer: the button must carry the very menu of KlSprDM, not a copy of it.
    EXPECT_EQ(registry.KlsButton->menu(), KlSprDM()->GetClassifierMenu());
}

TEST_F(RegistryTest, AmendmentsAreListedAndAddedUnderTheChosenKind)
{
    // Both rows have NUM 1 but different VID, so the numbers run separately under each kind.
    Exec({"insert into NORMDOKDOP (KOD, VID, NUM, DESCR) values (11, 0, 1, 'продлено')",
          "insert into NORMDOKDOP (KOD, VID, NUM, DESCR) values (11, 3, 1, 'аннулировано приказом')"});
    TMetodicsForm registry(nullptr);
    DM->kvDataSet.Locate(QStringLiteral("KOD"), 11, {});
    // Tab 0 is current from the start and shows VID 0; the tab index serves as the kind, so index
    // 3 below shows VID 3.
    EXPECT_EQ(registry.DopDS->FieldByName(QStringLiteral("DESCR"))->AsString(), "продлено");
    registry.TabControl1->setCurrentIndex(3);
    ASSERT_EQ(registry.DopDS->RecordCount(), 1);
    EXPECT_EQ(registry.DopDS->FieldByName(QStringLiteral("DESCR"))->AsString(), "аннулировано приказом");

    // The test fills in just DESCR; method, kind and number have to come from the form.
    registry.AddActExecute();
    registry.DopDS->FieldByName(QStringLiteral("DESCR"))->SetAsString(QStringLiteral("новое"));
    registry.DopDS->Post();
    // Method 11, kind 3 of the open tab, and number 2, the next after the seeded 1.
    EXPECT_EQ(Value(QStringLiteral("select KOD || '/' || VID || '/' || NUM from NORMDOKDOP where DESCR = 'новое'")), "11/3/2");

    // A post that fails keeps the tab and says so.
    registry.AddActExecute();
    registry.DopDS->FieldByName(QStringLiteral("NUM"))->SetAsInteger(1);   // taken
    // Changing the tab posts the open row first. Its key would be 11/3/1, which the seeded row
    // holds, so the post fails and the tab goes back to 3.
    registry.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(registry.TabControl1->currentIndex(), 3);
    EXPECT_EQ(Errors, QStringList{"Неверные данные ! "});
    // Drops the row that could not be posted, so none is left in edit when the form is destroyed.
    registry.DopDS->Cancel();
}

TEST_F(RegistryTest, AdditionsTakeTheMethodAndTheirAmendmentsTheAddition)
{
    // The second argument is the method whose additions are shown; it becomes KOD of the new
    // addition.
    TDopMetodicsForm additions(nullptr, 11);
    EXPECT_FALSE(additions.VubAct->isVisible());
    additions.Add1ActExecute();
    additions.kvDataSet->FieldByName(QStringLiteral("NAMEK"))->SetAsString(QStringLiteral("Изменение № 1"));
    additions.kvDataSet->Post();
    EXPECT_EQ(Value(QStringLiteral("select KOD || '/' || NUM from NORMDOK1 where NAMEK = 'Изменение № 1'")), "11/1");
    // Tab 2 gives VID 2, and the amendment hangs on the addition that was just posted.
    additions.TabControl1->setCurrentIndex(2);
    additions.AddActExecute();
    additions.DopDS->FieldByName(QStringLiteral("DESCR"))->SetAsString(QStringLiteral("возобновлено"));
    additions.DopDS->Post();
    // The query has no condition, so it relies on the table holding one row. Expected are parent
    // method 11, addition number 1 and kind 2.
    EXPECT_EQ(Value(QStringLiteral("select KODPAR || '/' || KOD || '/' || VID from NORMDOKDOP1")), "11/1/2");
}

TEST_F(RegistryTest, SavingTheTextOfAMethodWithoutItsRowCreatesIt)
{
    // Makes sure the row is absent, so that saving has to insert it and not just update it.
    Exec({"delete from NORMDOK where ID = 3 and KOD = 200"});
    {
        TZadezTextForm text(nullptr, 200);
        text.RichEdit->setPlainText(QStringLiteral("Методика расчета выбросов от котлов малой мощности"));
        // Closing the window is what saves the text; no save action is called.
        text.close();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from NORMDOK where ID = 3 and KOD = 200 and TEXT containing 'малой'")), "1");

    // A fresh window gets no text from the test, so what it prints must have been read back from
    // the database.
    TZadezTextForm text(nullptr, 200);
    QTemporaryDir folder;
    text.PrintOutputFile = folder.filePath(QStringLiteral("text.pdf"));
    text.PrintText();
    EXPECT_TRUE(PdfTextLines(text.PrintOutputFile).contains("Методика расчета выбросов от котлов малой мощности"));
}

TEST_F(RegistryTest, InformationSourcesAreKeptUnderTheirCode)
{
    TIstInfForm sources(nullptr, 4);
    sources.AddActExecute();
    sources.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Методика определения выбросов"));
    // The new row isn't posted by the test: closing the window has to do it. The result 4/1 is the
    // code given to the constructor and the first number under it.
    sources.close();
    EXPECT_EQ(Value(QStringLiteral("select CODE || '/' || NUM || '/' || NAME from ISTINF")), "4/1/Методика определения выбросов");
}

TEST_F(RegistryTest, TheRegistryPrintsTheMethodNames)
{
    // ProgramPath is global, so the guard puts it back however the test ends; otherwise later
    // tests would look in the report library's folder.
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral(TEST_REPCORE_FOLDER)) + QLatin1Char('/');
    auto restore = qScopeGuard([programPath] { ProgramPath = programPath; });
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("registry.pdf"));
    // Has to be arranged before PrintActExecute, which shows the report whose output is caught.
    PrintShownReportInto(pdf);
    TMetodicsForm registry(nullptr);
    registry.PrintActExecute();
    EXPECT_EQ(Errors, QStringList());
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Расчет выбросов ЗВ от котлов"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Расчет сепараторов")));
}

TEST_F(RegistryTest, ACallWithoutAMethodShowsTheRegistryFirst)
{
    Exec({"insert into B0002 (KOD, PNAZ) values ('1', 'Завод')"});
    CurKODP = QStringLiteral("1");
    ParseCallParams(QStringLiteral("-K=1\r\n-Y=2024"));
    QString first;
    // Armed before RunMethodCall, which doesn't return while the registry is open.
    WhenModal([&first](QWidget* window) {
        first = window->windowTitle();
        window->close();
    });
    RunMethodCall(0);   // cancelled: nothing more opens
    EXPECT_EQ(first, "Программы расчета выбросов");

    QString list;
    // Two modal windows follow each other here. The outer handler picks method 4 and arms the
    // inner one before triggering VubAct, because the list of calculations opens after the
    // registry closes.
    WhenModal([&list](QWidget* window) {
        DM->kvDataSet.Locate(QStringLiteral("KOD"), 4, {});
        WhenModal([&list](QWidget* next) {
            list = next->windowTitle();
            next->close();
        });
        // The cast holds as long as the registry is the first modal window of a call without a
        // method.
        static_cast<TMetodicsForm*>(window)->VubAct->trigger();
    });
    RunMethodCall(0);
    EXPECT_EQ(list, "Список расчетов по сепараторам");
}

TEST_F(RegistryTest, Picture)
{
    // Written before the form is built, so that its developer field is filled from the changed
    // row.
    Exec({"update NORMDOK set RAZRAB = 'НИИ Атмосфера' where ID = 3 and KOD = 11"});
    TMetodicsForm registry(nullptr);
    DM->kvDataSet.Locate(QStringLiteral("KOD"), 11, {});
    ASSERT_TRUE(ShowWindow(&registry));
    const QStringList methods = GridRows(registry.KVGrid);
    // GridRows joins the cells of a row with a bar, so the code and the name are checked as one
    // string.
    EXPECT_TRUE(methods.contains(QStringLiteral("11|Расчет выбросов ЗВ от котлов"))) << methods.join(QLatin1Char('\n')).toStdString();
    auto* developer = registry.findChild<QLineEdit*>(QStringLiteral("RAZRABEdit"));
    ASSERT_TRUE(developer);
    EXPECT_EQ(developer->text(), QStringLiteral("НИИ Атмосфера"));
    SavePicture(&registry, "method-registry.png");
}

}   // namespace methods_registry
